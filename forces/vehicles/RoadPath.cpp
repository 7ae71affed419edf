/*
 * Finds the vertex row nearest to a point and runs the signed counter that makes a vehicle wait or
 * drive between forward probes.
 */
#include "forces/vehicles/RoadPath.h"

#include <cmath>
#include <cstdlib>

#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "forces/AIPilot.h"

int RoadPath::FindNearestVertice(const std::vector<eng::Vector3>& vertices, const eng::Vector3& p) {
    float best = 81000000.0f;
    int bestIdx = 0;
    for (size_t i = 1; i < vertices.size(); i += 4) {
        const float dx = vertices[i].x - p.x, dz = vertices[i].z - p.z;
        const float d = dx * dx + dz * dz;
        if (d < best) {
            best = std::trunc(d);
            bestIdx = static_cast<int>(i);
        }
    }
    // The loop visits 1, 5, 9 and so on, so the rounding only changes an untouched 0, which
    // becomes 1.
    return bestIdx / 4 * 4 + 1;
}

int RoadPath::Probe(const eng::Transform* t, float range) {
    const eng::Vector3 from = t->position() + eng::Vector3(0, 1, 0);
    return eng::Physics::Raycast(from, t->forward(), range, AIPilot::hullLayerMask) ? 60 : -30;
}

bool RoadPath::StepObstacle(int& obstacle, const eng::Transform* t, float range) {
    // Positive values wait, negative ones drive, and both move towards zero: 60 gives the next
    // probe on the 59th call, -30 on the 29th. A counter of 0 probes at once.
    obstacle += obstacle < 0 ? 1 : -1;
    if (std::abs(obstacle) <= 1) obstacle = Probe(t, range);
    return obstacle > 0;
}
