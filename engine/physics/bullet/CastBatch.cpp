/*
 * Turns ray and sphere commands into one common form, runs them on the worker pool and copies the
 * hits back to the caller. ScheduleBatch builds the list, Schedule syncs the world and starts the
 * job, and the workers write only to the batch's own hits_. The caller's results are filled in
 * Complete, on the completing thread, where collider ids are resolved, so that buffer must stay
 * valid until then.
 */
#include "engine/physics/bullet/CastBatch.h"

#include "engine/base/Log.h"
#include "engine/physics/JobHandle.h"
#include "engine/physics/RaycastCommand.h"
#include "engine/physics/SpherecastCommand.h"
#include "engine/physics/bullet/PhysicsWorld.h"

namespace eng {

namespace phys {

namespace {
CastCmd MakeCmd(const Vector3& o, const Vector3& d, float distance, float radius, int mask,
                QueryTriggerInteraction q) {
    CastCmd c;
    c.origin = btVector3(o.x, o.y, o.z);
    Vector3 n = d.normalized();
    c.direction = btVector3(n.x, n.y, n.z);
    c.distance = distance;
    c.radius = radius;
    c.filter.layerMask = static_cast<uint32_t>(mask);
    c.filter.hitTriggers = Physics::HitsTriggers(q);
    return c;
}
}  // namespace

JobHandle CastBatch::Schedule(std::vector<CastCmd> cmds, std::span<RaycastHit> results, int minPerJob) {
    if (results.size() < cmds.size()) {
        Log::Error("Physics: a cast batch needs one result per command (" + std::to_string(cmds.size()) +
                   " commands, " + std::to_string(results.size()) + " results); nothing scheduled");
        return JobHandle();
    }
    PhysicsWorld& world = PhysicsWorld::Instance();
    world.Sync();
    auto batch = std::make_shared<CastBatch>();
    // Both lists are filled before Run, since a worker may start before Run returns; neither may
    // be resized afterwards.
    batch->cmds_ = std::move(cmds);
    batch->hits_.resize(batch->cmds_.size());
    batch->results_ = results.first(batch->cmds_.size());
    CastBatch* b = batch.get();
    const CollisionWorld* core = &world.core();
    // The lambda holds a plain pointer because a shared one would form a cycle through job_; the
    // world's batch list keeps the batch alive while workers run. Each index belongs to one chunk,
    // so hits_ needs no lock.
    batch->job_ = WorkerPool::Instance().Run(b->cmds_.size(), (size_t)std::max(1, minPerJob), [b, core](size_t s, size_t e) {
        for (size_t i = s; i < e; ++i) {
            const CastCmd& c = b->cmds_[i];
            // A skipped command keeps its default hit, collider id 0, which Fill turns into an
            // empty result.
            if (c.direction.isZero()) continue;
            if (c.radius < 0)
                core->Raycast(c.origin, c.direction, c.distance, c.filter, b->hits_[i]);
            else
                core->SphereCast(c.origin, c.radius, c.direction, c.distance, c.filter, b->hits_[i]);
        }
    });
    world.AddBatch(batch);
    return JobHandle(batch);
}

void CastBatch::WaitWork() {
    if (job_) job_->Wait();
}

void CastBatch::Complete() {
    if (completed_) return;
    WaitWork();
    completed_ = true;
    PhysicsWorld& world = PhysicsWorld::Instance();
    for (size_t i = 0; i < hits_.size(); ++i) world.Fill(hits_[i], results_[i]);
    world.RemoveBatch(this);
}

}  // namespace phys

namespace {
bool gWaitWhenPolled = false;
}

void JobHandle::SetWaitWhenPolled(bool on) { gWaitWhenPolled = on; }

bool JobHandle::IsCompleted() const {
    if (!batch_) return true;
    if (gWaitWhenPolled) batch_->WaitWork();
    return batch_->workDone();
}

void JobHandle::Complete() {
    if (!batch_) return;
    // Moving the reference out empties this handle, so a second call does nothing, and keeps the
    // batch alive when RemoveBatch drops the world's reference.
    auto b = std::move(batch_);
    b->Complete();
}

bool JobHandle::pending() const { return batch_ != nullptr; }

JobHandle RaycastCommand::ScheduleBatch(std::span<const RaycastCommand> commands, std::span<RaycastHit> results,
                                        int minCommandsPerJob, int maxHits) {
    std::vector<phys::CastCmd> cmds;
    cmds.reserve(commands.size());
    for (const auto& c : commands)
        cmds.push_back(phys::MakeCmd(c.from, c.direction, c.distance, -1, c.layerMask, c.queryTriggerInteraction));
    return phys::CastBatch::Schedule(std::move(cmds), results, minCommandsPerJob);
}

JobHandle SpherecastCommand::ScheduleBatch(std::span<const SpherecastCommand> commands,
                                           std::span<RaycastHit> results, int minCommandsPerJob, int maxHits) {
    std::vector<phys::CastCmd> cmds;
    cmds.reserve(commands.size());
    for (const auto& c : commands) {
        // A negative radius hits nothing; zero is a ray.
        float r = c.radius < 0 ? 0 : c.radius;
        // Radius -2 with distance 10 becomes 0 and 0, and SphereCast then rejects the distance.
        // Passing -2 on would select the ray branch instead.
        phys::CastCmd cmd = phys::MakeCmd(c.origin, c.direction, c.radius < 0 ? 0 : c.distance, r, c.layerMask,
                                          c.queryTriggerInteraction);
        cmds.push_back(cmd);
    }
    return phys::CastBatch::Schedule(std::move(cmds), results, minCommandsPerJob);
}

}  // namespace eng
