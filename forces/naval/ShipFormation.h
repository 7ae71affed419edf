// A side's formation of warships (or of naval drones): numbered slot markers placed on the side's sea
// track. Each ship that registers takes the next slot and its own copy of the track, moved sideways by
// its distance from the formation's course, sailed at a speed that makes every ship's lap take the same
// time.
#pragma once
#include <string>
#include <vector>

#include "combat/damage/Hull.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class Ship;
class TrackBoat;

class ShipFormation : public eng::Component {
    ZEL_COMPONENT(ShipFormation, eng::Component)
public:
    /// One task of the mission as the template choice reads it: its kind (eTask) and equipment type.
    struct TaskInfo {
        int kind = 0;
        int eType = 0;
    };

    static inline const std::string prefabShips = "SHIPS/Formation";
    static inline const std::string prefabBoats = "SHIPS/FormationBoat";
    eParty party = eParty::none;
    eng::Handle<TrackBoat> track;
    float moveSpeed = 20;
    float turnSpeed = 3;
    float nextTurnDist = 300;
    /// Slot markers, in slot order.
    std::vector<eng::Handle<eng::Transform>> pos;
    int shipsNum = 0;
    /// The track's node positions, from the node nearest the formation.
    std::vector<eng::Vector3> trackPos;
    float trackLength = 0;
    /// The mission's formations; read as absent once their scene is gone.
    static inline eng::Handle<ShipFormation> instanceFriend;
    static inline eng::Handle<ShipFormation> instanceFriendNavalDrone;
    static inline eng::Handle<ShipFormation> instanceEnemy;
    static inline eng::Handle<ShipFormation> instanceEnemyNavalDrone;

    static void Register(Ship* ship);
    /// The ship's formation, created on first use.
    static ShipFormation* InitInstance(Ship* ship);
    /// The formation resource for a side, from the running mission's tasks.
    static std::string GetFormationPrefab(eParty party);
    /// The same choice from a given task list.
    static std::string GetFormationPrefab(eParty party, const std::vector<TaskInfo>& tasks);
    void Init(eParty party, bool reverseTrack);
    void RegisterInt(Ship* ship);
    void InitTrack();
    std::vector<eng::Vector3> GetTrackNodesPos() const;
    static float GetTrackLength(const std::vector<eng::Vector3>& t);
    /// The formation's track moved sideways through S, along each corner's bisector.
    std::vector<eng::Vector3> GetOffsetedTrackNodesPos(const eng::Vector3& s) const;
    static std::vector<eng::Vector3> OffsetTrack(const std::vector<eng::Vector3>& t, const eng::Vector3& s);
    TrackBoat* FindTrackBoat() const;
    static TrackBoat* CreateRingTrack();
};
