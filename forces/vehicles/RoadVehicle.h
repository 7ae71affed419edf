// A vehicle that drives along a road strip, keeping to the right, waiting behind hulls in its way and
// stopping for good at a road end (or reversing there with `repeat`) or far outside the mission area.
#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class Road;

class RoadVehicle : public eng::Component {
    ZEL_COMPONENT(RoadVehicle, eng::Component)
public:
    /// 0 stopped, 1 toward higher vertex rows, 2 toward lower rows.
    int state = 1;
    /// Reverse at the road's ends instead of stopping.
    bool repeat = false;
    float speed = 10;
    eng::Handle<Road> road;
    /// Vertex 1 of the target row (4·row + 1).
    int vIndex = 1;
    /// Distance left to the current target point.
    float dist = 0;
    std::vector<eng::Vector3> vertices;
    bool ready = false;
    int obstacle = 0;
    /// Vehicles placed since the last Reset; spreads the cars of a convoy along the road.
    static inline float startTime = 0;

    static void Reset() { startTime = 0; }
    /// Receiver of "DestroyRoadVechicle": the vehicle stands still.
    void DestroyRoadVechicle();
    eng::Vector3 FindPosition() const;
    float DistToNextPoint() const;
    void MoveIndex();
    void Rotate();
    void FollowTheRoad(float dt);
    int GetObstacle() const;
    int FindNearestVertice(const eng::Vector3& p) const;

    void Start() override;
    void Update() override;

private:
    eng::Routine StartYielded();
};
