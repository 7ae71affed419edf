/*
 * Turns each ray cast into an engine command and queues it in the shared batcher, which calls
 * CreateJob once it has gathered the waiting commands.
 */
#include "core/casts/PhysicsRaycastAsync.h"

bool PhysicsRaycastAsync::Raycast(const eng::Vector3& origin, const eng::Vector3& direction, float maxDistance,
                                  int layerMask, eng::Component* caller, const HitCallback& callback,
                                  uint32_t token) {
    eng::RaycastCommand cmd(origin, direction, maxDistance, layerMask);
    return AddCommand(cmd, caller, callback, token);
}

// Needs `commands` filled. The job works on these buffers directly, so neither may be resized or
// freed before it completes.
eng::JobHandle PhysicsRaycastAsync::CreateJob() {
    return eng::RaycastCommand::ScheduleBatch(std::span<const eng::RaycastCommand>(*commands),
                                              std::span<eng::RaycastHit>(results), 4, 1);
}
