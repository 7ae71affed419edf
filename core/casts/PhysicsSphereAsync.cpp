/*
 * Turns each sphere cast into an engine command and queues it in the shared batcher; TrySchedule
 * later calls CreateJob to start them as one job.
 */
#include "core/casts/PhysicsSphereAsync.h"

bool PhysicsSphereAsync::SphereCast(const eng::Vector3& origin, float radius, const eng::Vector3& direction,
                                    float maxDistance, int layerMask, eng::Component* caller,
                                    const HitCallback& callback, uint32_t token) {
    eng::SpherecastCommand cmd(origin, radius, direction, maxDistance, layerMask);
    return AddCommand(cmd, caller, callback, token);
}

// `results` keeps its full 500 entries while at most 499 commands are scheduled, so each command
// has a slot at its own index.
eng::JobHandle PhysicsSphereAsync::CreateJob() {
    return eng::SpherecastCommand::ScheduleBatch(std::span<const eng::SpherecastCommand>(*commands),
                                                 std::span<eng::RaycastHit>(results), 4, 1);
}
