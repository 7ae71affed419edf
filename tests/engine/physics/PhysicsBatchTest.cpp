// Batched casts: the same answers as immediate casts, and colliders removed while a batch is out.
#include <gtest/gtest.h>

#include <random>

#include "PhysicsScenes.h"
#include "SceneTestSupport.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastCommand.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SpherecastCommand.h"

using namespace eng;
using namespace phystest;

class PhysicsBatchTest : public SceneTest {};

TEST_F(PhysicsBatchTest, BatchesAnswerLikeImmediateCasts) {
    // 100 x 100 quads: 20,000 triangles over 1 km, and 256 boxes on two layers.
    MeshObject("terrain", TerrainMesh(100, 10));
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> u(-480, 480);
    for (int i = 0; i < 256; ++i)
        Box("box" + std::to_string(i), {u(rng), 8, u(rng)}, {6, 6, 6}, i % 2 ? Layers::Hull : Layers::Building);
    // Commands take these masks in turn by i % 3, so each kind of filter meets about a third of
    // the casts.
    const int masks[] = {LayerMask::Everything, LayerMask::GetMask({"Ground"}), LayerMask::GetMask({"Hull", "Building"})};
    std::vector<RaycastCommand> rays(499);
    std::vector<SpherecastCommand> spheres(499);
    // About one length in 21 is negative (20 of the 420 span), which mixes casts that cannot hit
    // in among the others.
    std::uniform_real_distribution<float> d(-1, 1), len(-20, 400);
    for (int i = 0; i < 499; ++i) {
        Vector3 o(u(rng), 30, u(rng));
        // The y part runs from -2 to 0, so casts point downwards at varied slopes. The directions
        // are not unit length, so both paths must normalise them alike.
        Vector3 dir(d(rng), -1 - d(rng), d(rng));
        rays[i] = RaycastCommand(o, dir, len(rng), masks[i % 3]);
        spheres[i] = SpherecastCommand(o, 2, dir, len(rng), masks[i % 3]);
    }
    std::vector<RaycastHit> rayHits(499), sphereHits(499);
    // Both batches are out at the same time, so they must be able to read the same world side by
    // side.
    JobHandle js = SpherecastCommand::ScheduleBatch(spheres, sphereHits, 4);
    JobHandle jr = RaycastCommand::ScheduleBatch(rays, rayHits, 4);
    js.Complete();
    jr.Complete();
    EXPECT_TRUE(jr.IsCompleted());
    int rayHitCount = 0, sphereHitCount = 0;
    for (int i = 0; i < 499; ++i) {
        RaycastHit a;
        // Nothing in the scene has changed since the batches ran, so the immediate answers must be
        // identical, which is why floats are compared with ASSERT_EQ.
        bool hit = Physics::Raycast(rays[i].from, rays[i].direction, a, rays[i].distance, rays[i].layerMask);
        ASSERT_EQ(hit, rayHits[i].hit()) << i;
        ASSERT_EQ(a.collider.get(), rayHits[i].collider.get()) << i;
        ASSERT_EQ(a.distance, rayHits[i].distance) << i;
        ASSERT_EQ(a.point, rayHits[i].point) << i;
        ASSERT_EQ(a.normal, rayHits[i].normal) << i;
        rayHitCount += hit;
        RaycastHit s;
        hit = Physics::SphereCast(spheres[i].origin, spheres[i].radius, spheres[i].direction, s,
                                  spheres[i].distance, spheres[i].layerMask);
        ASSERT_EQ(hit, sphereHits[i].hit()) << i;
        ASSERT_EQ(s.collider.get(), sphereHits[i].collider.get()) << i;
        ASSERT_EQ(s.distance, sphereHits[i].distance) << i;
        ASSERT_EQ(s.point, sphereHits[i].point) << i;
        sphereHitCount += hit;
    }
    // The table exercises hits and misses alike.
    EXPECT_GT(rayHitCount, 100);
    EXPECT_LT(rayHitCount, 499);
    EXPECT_GT(sphereHitCount, 100);
}

TEST_F(PhysicsBatchTest, RunsThatMustRepeatThemselvesFindABigBatchDoneWhenTheyPoll) {
    MeshObject("terrain", TerrainMesh(100, 10));
    std::vector<RaycastCommand> rays(2000, RaycastCommand({0, 30, 0}, {0.3f, -1, 0.2f}, 400));
    std::vector<RaycastHit> hits(2000);
    // While this is set, IsCompleted waits for the job before it answers, so the result no longer
    // depends on how fast the workers are.
    JobHandle::SetWaitWhenPolled(true);
    JobHandle h = RaycastCommand::ScheduleBatch(rays, hits, 1);
    // Kept in a variable so that the setting is switched back before anything is checked. It is
    // static and would otherwise carry over into later tests.
    const bool done = h.IsCompleted();
    JobHandle::SetWaitWhenPolled(false);
    EXPECT_TRUE(done);
    h.Complete();
    EXPECT_TRUE(hits.back().hit());
}

TEST_F(PhysicsBatchTest, ColliderDestroyedBeforeCompletionReadsNone) {
    GameObject* a = Box("a", {0, 0, 10}, {2, 2, 2});
    GameObject* b = Box("b", {5, 0, 10}, {2, 2, 2});
    // The two rays run parallel, 5 m apart, and each meets only its own box.
    std::vector<RaycastCommand> cmds = {RaycastCommand({0, 0, 0}, {0, 0, 1}, 100),
                                        RaycastCommand({5, 0, 0}, {0, 0, 1}, 100)};
    std::vector<RaycastHit> hits(2);
    // Destroyed at once (the removal waits for the job).
    JobHandle h = RaycastCommand::ScheduleBatch(cmds, hits);
    Object::DestroyImmediate(a);
    h.Complete();
    // The box stood in the ray's path when the batch was scheduled, but it is gone by Complete.
    // The result then reads as a plain miss with distance 0 and holds no stale collider, while the
    // other hit is untouched.
    EXPECT_FALSE(hits[0].hit());
    EXPECT_EQ(hits[0].distance, 0);
    ASSERT_TRUE(hits[1].hit());
    EXPECT_EQ(hits[1].gameObject(), b);
    // Destroyed at the end of a frame that ran while the job was out.
    h = RaycastCommand::ScheduleBatch(cmds, hits);
    // Destroy takes effect at the end of the frame, so a frame has to run before the collider is
    // gone.
    Object::Destroy(b);
    RunFrames(1);
    EXPECT_TRUE(h.IsCompleted());
    // The job is already done here, but the results are read only after Complete, which finishes
    // the batch for the caller.
    h.Complete();
    EXPECT_FALSE(hits[1].hit());
    h.Complete();  // a second completion is harmless
}

TEST_F(PhysicsBatchTest, WorldChangesWaitForARunningBatch) {
    Box("a", {0, 0, 10}, {2, 2, 2});
    std::vector<RaycastCommand> cmds(499, RaycastCommand({0, 0, 0}, {0, 0, 1}, 100));
    std::vector<RaycastHit> hits(499);
    JobHandle h = RaycastCommand::ScheduleBatch(cmds, hits, 1);
    // Moving the box while the job may still run: the job answers for the old place.
    GameObject::Find("a")->transform()->SetPosition({0, 0, 30});
    RaycastHit now;
    // The immediate cast sees the box at its new place, with its front at 30 - 1 = 29, even though
    // the batch has not been completed yet.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, now, 100));
    EXPECT_NEAR(now.distance, 29, 1e-3);
    h.Complete();
    // Each result must show the old front at 10 - 1 = 9. A move applied while the job still ran
    // would make some of the 499 read 29.
    for (const RaycastHit& hit : hits) ASSERT_NEAR(hit.distance, 9, 1e-3);
}

TEST_F(PhysicsBatchTest, EdgeCommands) {
    Box("a", {0, 0, 10}, {2, 2, 2});
    // In order: zero length, negative length, zero direction, a mask without the box's layer, and
    // one valid cast. The last shows that bad commands do not spoil their neighbours.
    std::vector<RaycastCommand> rays = {RaycastCommand({0, 0, 0}, {0, 0, 1}, 0),
                                        RaycastCommand({0, 0, 0}, {0, 0, 1}, -3),
                                        RaycastCommand({0, 0, 0}, {0, 0, 0}, 100),
                                        RaycastCommand({0, 0, 0}, {0, 0, 1}, 100, LayerMask::GetMask({"Hull"})),
                                        RaycastCommand({0, 0, 0}, {0, 0, 1}, 100)};
    std::vector<RaycastHit> hits(rays.size());
    RaycastCommand::ScheduleBatch(rays, hits).Complete();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(hits[i].hit()) << i;
    EXPECT_TRUE(hits[4].hit());
    // Too few results: refused with an error, nothing written.
    LogCapture cap;
    std::vector<RaycastHit> few(2);
    // Five commands against two results. The refusal covers the whole batch and does not fill the
    // two slots that would fit.
    JobHandle h = RaycastCommand::ScheduleBatch(rays, few);
    EXPECT_TRUE(cap.ContainsError("one result per command"));
    // A refused batch returns a handle with nothing to wait for, so calling Complete on it does no
    // harm.
    EXPECT_FALSE(h.pending());
    h.Complete();
    EXPECT_FALSE(few[0].hit());
    // An empty batch completes at once.
    std::vector<SpherecastCommand> none;
    // Zero results for zero commands still meets the rule of one result per command, so this is
    // not refused.
    JobHandle e = SpherecastCommand::ScheduleBatch(none, std::span<RaycastHit>());
    EXPECT_TRUE(e.IsCompleted());
    e.Complete();
}
