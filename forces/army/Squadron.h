// A task's squadron: the units of one template (aircraft, helicopters, drones, vehicles, artillery,
// boats or ships) in waves and formations; a wave that is wiped out is followed by the next, so a task
// keeps its enemies coming until its waves are spent.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "combat/damage/Hull.h"
#include "core/audio/eRadio.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "missions/SpawnArea.h"

namespace eng {
class GameObject;
class Template;
}  // namespace eng
class VehiclesGroup;

enum class eFormation { lineRight = 0, lineFollow = 1, v = 2, square = 3 };

class Squadron : public eng::Component {
    ZEL_COMPONENT(Squadron, eng::Component)
public:
    /// Formation slots per row of the table; later units step on from the last slot.
    static constexpr int kSlots = 9;
    /// Units per wave and waves that a custom mission may ask for.
    static constexpr int kMaxCustomCount = 10;
    /// Right and forward steps of slots 0-8, per formation.
    static constexpr std::array<std::array<int, 2 * kSlots>, 4> aFormation = {{
        {0, 0, 1, 0, -1, 0, 2, 0, -2, 0, 3, 0, -3, 0, 4, 0, -4, 0},
        {0, 0, 0, -1, 0, -2, 0, -3, 0, -4, 0, -5, 0, -6, 0, -7, 0, -8},
        {0, 0, 1, -1, -1, -1, 2, -2, -2, -2, 3, -3, -3, -3, 4, -4, -4, -4},
        {0, 0, 1, 0, 0, 1, 1, 1, -1, 0, -1, 1, 0, 2, 1, 2, -1, 2},
    }};

    int ID = 0;
    eParty party = eParty::enemy;
    std::shared_ptr<eng::Template> prefab;
    int numInWaveStart = 3;
    int wavesStart = 1;
    int numInWave = 3;
    int waves = 1;
    eFormation formation = eFormation::lineRight;
    /// Metres per formation step: x along the right axis, z along forward; y is the vertical scatter.
    eng::Vector3 spread{40, 0, 60};
    bool randomXY = false;
    bool randomR = false;
    eSpawnArea spawnInArea = eSpawnArea::num;
    /// The units keep their road or rail drive.
    bool onRoad = false;
    bool isObjective = false;
    /// Played when the second and every later wave deploys.
    eRadio radioMsg = eRadio::none;
    bool ace = false;
    /// The current wave's units by slot; a removed unit reads as none.
    std::vector<eng::Handle<eng::GameObject>> planes;
    bool planesMade = false;
    bool isPlanesPrefab = false;
    /// Units spawned so far in the running deployment.
    int deplyingCnt = 0;
    /// The extra aircraft of odd waves.
    eng::Handle<eng::GameObject> extraPlane;
    std::shared_ptr<VehiclesGroup> vehiclesGroup;
    eng::RoutineHandle startSquadron;
    /// Every spawn area of the kind; set only for radar templates.
    std::vector<eng::Handle<SpawnArea>> allSpawnAreas;
    /// One heading shared by the squadron's artillery.
    float artilleryAngle = 0;

    void StartSquadron();
    void Refresh();
    /// Units of the current wave still present, and the extra aircraft.
    int GetFlyingCount() const;
    /// Units still to come or alive.
    int GetCount() const;
    eng::GameObject* SpawnObject(const eng::Vector3& pos, const std::shared_ptr<eng::Template>& t);
    /// The position of unit `i` with the squadron where it stands; `r` is its vertical scatter draw.
    eng::Vector3 FormationPosition(int i, int k, float r) const;

private:
    eng::Routine CheckNextWave();
    eng::Routine Deploy();
    void MoveToArea(SpawnArea* area);
    static eng::Vector3 AboveGround(eng::Vector3 pos, float clearance);
    void ClampCounts();
    std::shared_ptr<eng::Template> ReferenceTemplate() const;
    eng::RoutineHandle deploying_;
};
