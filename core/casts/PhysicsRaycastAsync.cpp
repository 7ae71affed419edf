#include "core/casts/PhysicsRaycastAsync.h"

bool PhysicsRaycastAsync::Raycast(const eng::Vector3& origin, const eng::Vector3& direction, float maxDistance,
                                  int layerMask, eng::Component* caller, const HitCallback& callback,
                                  uint32_t token) {
    return Raycast(origin, direction, maxDistance, layerMask, 1, caller, callback, token);
}

bool PhysicsRaycastAsync::Raycast(const eng::Vector3& origin, const eng::Vector3& direction, float maxDistance,
                                  int layerMask, int hits, eng::Component* caller, const HitCallback& callback,
                                  uint32_t token) {
    // Refused before a pool command is taken, so the pool index never runs past the pool.
    if (disposed()) return false;
    if (!HasRoom()) {
        eng::Log::Error("PhysicsAsync: Exceeded current batch query count");
        return false;
    }
    eng::RaycastCommand cmd = RequestCommand();
    cmd.from = origin;
    cmd.direction = direction;
    cmd.distance = maxDistance;
    cmd.layerMask = layerMask;
    return AddCommand(cmd, caller, callback, hits, token);
}

eng::JobHandle PhysicsRaycastAsync::CreateJob() {
    return eng::RaycastCommand::ScheduleBatch(std::span<const eng::RaycastCommand>(*commands),
                                              std::span<eng::RaycastHit>(results), 4, 1);
}
