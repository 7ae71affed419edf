// The Bullet side on its own: casts against raw shapes and meshes, and casts from many threads.
#include "engine/physics/bullet/CollisionWorld.h"
#include "engine/physics/WorkerPool.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace eng::phys;

namespace {

// Owns everything the world and Bullet refer to by plain pointer. The vectors hold unique_ptrs, so
// entries, objects and shapes keep their addresses as more are added.
struct Holder {
    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<float> verts;
    std::vector<int> idx;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    // Starts at 1 because a collider id of 0 is what a result without a hit carries.
    uint64_t nextId = 1;

    // Takes ownership of the shape and places it without rotation. The returned reference stays
    // valid as long as the Holder lives.
    Entry& Add(CollisionWorld& w, btCollisionShape* s, const btVector3& pos, int layer = 0, bool trigger = false) {
        shapes.emplace_back(s);
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(s);
        btTransform xf;
        xf.setIdentity();
        xf.setOrigin(pos);
        o->setWorldTransform(xf);
        auto e = std::make_unique<Entry>();
        e->object = o.get();
        e->layer = layer;
        e->trigger = trigger;
        e->colliderIds = {nextId++};
        w.AddStatic(*e);
        objects.push_back(std::move(o));
        entries.push_back(std::move(e));
        return *entries.back();
    }
    // A wavy grid of n x n quads, 10 m apart, clockwise seen from above.
    Entry& AddTerrain(CollisionWorld& w, int n) {
        // Makes (n + 1) squared vertices centred on the origin: for n = 4, 25 of them from -20 to
        // 20. Heights stay within 7 m of zero.
        for (int z = 0; z <= n; ++z)
            for (int x = 0; x <= n; ++x) {
                verts.push_back(x * 10.f - n * 5.f);
                verts.push_back(std::sin(x * 0.3f) * 4 + std::cos(z * 0.2f) * 3);
                verts.push_back(z * 10.f - n * 5.f);
            }
        for (int z = 0; z < n; ++z)
            for (int x = 0; x < n; ++x) {
                // For n = 4 the first quad has a = 0, b = 1, c = 5 and d = 6, giving triangles 0,
                // 5, 1 and 1, 5, 6. Swapping two indices would turn the face downwards and casts
                // from above would miss it.
                int a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
                idx.insert(idx.end(), {a, c, b, b, c, d});
            }
        // Bullet keeps pointers into verts and idx and does not copy them. Growing either vector
        // afterwards could move its storage, so a Holder can carry only one terrain.
        array = std::make_unique<btTriangleIndexVertexArray>((int)idx.size() / 3, idx.data(), 3 * sizeof(int),
                                                             (int)verts.size() / 3, verts.data(), 3 * sizeof(float));
        return Add(w, new btBvhTriangleMeshShape(array.get(), true), btVector3(0, 0, 0), 3);
    }
};

}  // namespace

TEST(CollisionWorldTest, InsideStartsBackfacesAndSpheres) {
    Holder h;  // outlives the world, which still holds its objects
    CollisionWorld w;
    h.Add(w, new btBoxShape(btVector3(1, 1, 1)), btVector3(0, 0, 10));
    h.AddTerrain(w, 4);
    CastHit hit;
    // The box front is at 10 - 1 = 9. Along x = 0 the terrain is more than 4 m up, so this cast
    // passes underneath it.
    ASSERT_TRUE(w.Raycast(btVector3(0, 0, 0), btVector3(0, 0, 1), 100, {}, hit));
    EXPECT_NEAR(hit.distance, 9, 1e-3);
    EXPECT_NEAR(hit.normal.z(), -1, 1e-3);
    // From inside the box: passes through it.
    EXPECT_FALSE(w.Raycast(btVector3(0, 0, 10), btVector3(0, 0, 1), 100, {}, hit));
    // Terrain from above hits; from below it does not (back faces).
    EXPECT_TRUE(w.Raycast(btVector3(3, 50, -7), btVector3(0, -1, 0), 100, {}, hit));
    EXPECT_GT(hit.normal.y(), 0.5f);
    EXPECT_FALSE(w.Raycast(btVector3(3, -50, -7), btVector3(0, 1, 0), 100, {}, hit));
    ASSERT_TRUE(w.SphereCast(btVector3(0, 0, 0), 0.5f, btVector3(0, 0, 1), 100, {}, hit));
    // The distance is how far the centre travels, 9 - 0.5, while the point is the contact on the
    // box itself.
    EXPECT_NEAR(hit.distance, 8.5f, 1e-2);
    EXPECT_NEAR(hit.point.z(), 9, 1e-2);
    // The sphere already reaches 8.8 + 0.5 = 9.3, past the front at 9, and an overlap at the start
    // is not reported as a hit.
    EXPECT_FALSE(w.SphereCast(btVector3(0, 0, 8.8f), 0.5f, btVector3(0, 0, 1), 100, {}, hit));
}

TEST(CollisionWorldTest, ParallelCastsMatchSerial) {
    Holder h;  // outlives the world, which still holds its objects
    CollisionWorld w;
    h.AddTerrain(w, 100);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-480, 480);
    for (int i = 0; i < 256; ++i) h.Add(w, new btBoxShape(btVector3(3, 3, 3)), btVector3(u(rng), 10, u(rng)), 8);
    const int n = 4000;
    std::vector<btVector3> o(n), d(n);
    for (int i = 0; i < n; ++i) {
        o[i] = btVector3(u(rng), 30, u(rng));
        d[i] = btVector3(u(rng), -200, u(rng)).normalized();
    }
    std::vector<CastHit> serial(n), par(n), sserial(n), spar(n);
    // The serial answers come first, and the world stays unchanged between the two passes, so they
    // serve as the reference.
    for (int i = 0; i < n; ++i) {
        w.Raycast(o[i], d[i], 300, {}, serial[i]);
        w.SphereCast(o[i], 2, d[i], 300, {}, sserial[i]);
    }
    // Each call writes only the slots from b up to e, so the threads share the result vectors
    // without a lock.
    auto job = WorkerPool::Instance().Run(n, 4, [&](size_t b, size_t e) {
        for (size_t i = b; i < e; ++i) {
            w.Raycast(o[i], d[i], 300, {}, par[i]);
            w.SphereCast(o[i], 2, d[i], 300, {}, spar[i]);
        }
    });
    // The lambda refers to locals of this test, so the job must end before the results are read or
    // the test returns.
    job->Wait();
    int hits = 0;
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(serial[i].colliderId, par[i].colliderId) << i;
        // Compared exactly: the same cast on the same world must give the same bits on whichever
        // thread it runs.
        ASSERT_EQ(serial[i].distance, par[i].distance) << i;
        ASSERT_EQ(sserial[i].colliderId, spar[i].colliderId) << i;
        ASSERT_EQ(sserial[i].distance, spar[i].distance) << i;
        hits += serial[i].colliderId != 0;
    }
    // Guards against a comparison of misses only, which would match without proving anything.
    EXPECT_GT(hits, n / 2);
}
