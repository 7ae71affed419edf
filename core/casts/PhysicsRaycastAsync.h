// The ray-cast batcher of the cast service.
#pragma once
#include "core/casts/PhysicsGenericAsync.h"
#include "engine/physics/RaycastCommand.h"

// Adds only what is particular to rays, building the command and scheduling the batch; queueing,
// delivery and disposal come from the base.
class PhysicsRaycastAsync : public PhysicsGenericAsync<eng::RaycastCommand> {
public:
    // False when the batcher is full or disposed; the callback is then never called.
    bool Raycast(const eng::Vector3& origin, const eng::Vector3& direction, float maxDistance, int layerMask,
                 eng::Component* caller, const HitCallback& callback, uint32_t token = 0);

protected:
    eng::JobHandle CreateJob() override;
};
