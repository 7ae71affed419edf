// The ray-cast batcher of the cast service. Rays are filled from pool commands, which carry the
// physics world of the active scene.
#pragma once
#include "core/casts/PhysicsGenericAsync.h"
#include "engine/physics/RaycastCommand.h"

class PhysicsRaycastAsync : public PhysicsGenericAsync<eng::RaycastCommand> {
public:
    bool Raycast(const eng::Vector3& origin, const eng::Vector3& direction, float maxDistance, int layerMask,
                 eng::Component* caller, const HitCallback& callback, uint32_t token = 0);
    /// The hit count only raises the batch's maxHits; the cast is still answered with one hit.
    bool Raycast(const eng::Vector3& origin, const eng::Vector3& direction, float maxDistance, int layerMask,
                 int maxHits, eng::Component* caller, const HitCallback& callback, uint32_t token = 0);

protected:
    eng::JobHandle CreateJob() override;
};
