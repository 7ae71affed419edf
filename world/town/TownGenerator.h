// The town of a structure mission: one ready-made site for the special structure types, or a grid of
// town blocks with the target structure among the border blocks, turned and merged into one mesh per
// material. It publishes the town area: the terrain levels the ground inside it and the forest plants
// no trees there.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

namespace eng {
class GameObject;
}

class TownGenerator : public eng::Component {
    ZEL_COMPONENT(TownGenerator, eng::Component)
public:
    using Templates = std::vector<std::shared_ptr<eng::Template>>;

    bool generateOnStart = false;
    eng::Vector2 size{3, 3};
    Templates prefabHi, prefabLo, prefabSide;
    Templates prefabFactory, prefabStorage, prefabFuelTank, prefabTownAA;
    Templates prefabAirfield, prefabRefinery, prefabHQ, prefabCoalMine, prefabWindFarm, prefabSeaWindFarm,
        prefabOilField;
    bool factory = false;
    int blockSize = 300;
    bool ready = false;
    std::vector<int> rotation;
    std::vector<eng::Handle<eng::GameObject>> parts;
    /// The target block of the last grid (kept apart from the merge), none without one.
    eng::Handle<eng::GameObject> target;

    /// (min x, min z, max x, max z); a point far outside every location while no town is set.
    static inline eng::Vector4 area{20000, 20000, 20000, 20000};

    /// Inside the town area widened by margin on every side (the bounds count as inside).
    static bool InsideTown(const eng::Vector3& p, float margin);
    static bool InsideTown(const eng::Vector3& p) { return InsideTown(p, 100); }
    /// 19.5 inside the town area, else the given height.
    static float GetH(const eng::Vector3& p, float h) { return InsideTown(p, 0) ? 19.5f : h; }
    /// "TownType=" log name of a structure type.
    static std::string TownTypeName(int t);

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    /// Fixes the size and the town area.
    void SetSize(eng::Vector2 s);
    /// Receiver of "SetSize": the size in x and y (messages carry no 2D vectors).
    void SetSizeMessage(eng::Vector3 s) { SetSize(eng::Vector2(s.x, s.y)); }
    /// Receiver of "Generate": starts the generation (once).
    void Generate();
    void GenerateTown();

private:
    eng::Routine Generation();
};
