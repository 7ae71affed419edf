// A batch of casts in flight: the commands in Bullet form, the hits the workers write, and the
// caller's result buffer that completion fills. Internal to engine/physics.
#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/JobHandle.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorkerPool.h"
#include "engine/physics/bullet/CollisionWorld.h"

namespace eng::phys {

struct CastCmd {
    btVector3 origin;
    btVector3 direction;  // unit, or zero (hits nothing)
    float distance = 0;
    float radius = -1;    // < 0: a ray
    CastFilter filter;
};

class CastBatch : public std::enable_shared_from_this<CastBatch> {
public:
    /// Schedules the batch on the worker pool (the world is synced first); returns its handle.
    static JobHandle Schedule(std::vector<CastCmd> cmds, std::span<RaycastHit> results, int minPerJob);
    /// Waits for the workers' part (the calling thread helps).
    void WaitWork();
    bool workDone() const { return !job_ || job_->done(); }
    void Complete();

private:
    std::vector<CastCmd> cmds_;
    std::vector<CastHit> hits_;
    std::span<RaycastHit> results_;
    std::shared_ptr<ParallelJob> job_;
    bool completed_ = false;
};

}  // namespace eng::phys
