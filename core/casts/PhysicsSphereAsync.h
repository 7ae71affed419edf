// The sphere-cast batcher of the cast service.
#pragma once
#include "core/casts/PhysicsGenericAsync.h"
#include "engine/physics/SpherecastCommand.h"

// Adds only the sphere's command and batch call to the base, which owns the buffers that the job
// reads and writes.
class PhysicsSphereAsync : public PhysicsGenericAsync<eng::SpherecastCommand> {
public:
    // A false return means nothing was queued, so the caller must not wait for an answer.
    bool SphereCast(const eng::Vector3& origin, float radius, const eng::Vector3& direction, float maxDistance,
                    int layerMask, eng::Component* caller, const HitCallback& callback, uint32_t token = 0);

protected:
    eng::JobHandle CreateJob() override;
};
