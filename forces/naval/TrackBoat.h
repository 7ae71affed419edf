// A closed sea track in a location: the player's side's, the enemy's, or common to both (with a
// start point per side). Ship formations, boats and naval drones sail its points.
#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class TrackBoat : public eng::Component {
    ZEL_COMPONENT(TrackBoat, eng::Component)
public:
    struct Node {
        eng::Vector3 position;
        int index = 0;
        bool valid = false;
    };

    eng::Handle<eng::Transform> commonSpawnpointEnemy;
    eng::Handle<eng::Transform> commonSpawnpointFriend;
    bool ourShip = false;
    bool enemyShip = false;
    /// The track's points in sailing order; the last connects back to the first.
    std::vector<eng::Handle<eng::Transform>> point;
    /// A reversed copy made at run time.
    bool clonedReverseTrack = false;
    std::vector<Node> nodes;

    /// Nearest node in 3D within 9000 m; an invalid node when none is.
    Node FindNearestNode(const eng::Transform* t) const;
    /// The node after n, wrapping to the first; invalid for a node not on this track.
    Node GetNextNode(const Node& n) const;
    /// Turns this (copied) track round in place; nodes keep their indices.
    void InitClonedReverseTrack();
    int GetPointsCount() const { return static_cast<int>(point.size()); }
    bool IsClonedReverseTrack() const { return clonedReverseTrack; }
    bool IsCommon() const { return !ourShip && !enemyShip; }

    void Awake() override;
};
