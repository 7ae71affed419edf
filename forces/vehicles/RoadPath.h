// What road vehicles and trains share about driving along a road strip: the nearest row and the
// obstacle counter with its forward probe.
#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace eng {
class Transform;
}

class RoadPath {
public:
    /// Vertex index 4·row + 1 of the row nearest to p (flat distance); 1 when none is within 9000 m.
    static int FindNearestVertice(const std::vector<eng::Vector3>& vertices, const eng::Vector3& p);
    /// 60 when a hull lies within `range` ahead of 1 m above `t`, else −30.
    static int Probe(const eng::Transform* t, float range);
    /// One step of the obstacle counter; true when the vehicle waits this step.
    static bool StepObstacle(int& obstacle, const eng::Transform* t, float range);
    /// Flat distance from the world origin beyond which vehicles stop for good (2900 m).
    static bool BeyondMissionArea(const eng::Vector3& p) { return p.x * p.x + p.z * p.z > 8410000.0f; }
};
