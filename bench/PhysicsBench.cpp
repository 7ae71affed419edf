// 499 rays and 499 sphere casts against a 20,000-triangle terrain (60,000 indices) and 256 boxes:
// cast one by one on the main thread, against the two batched jobs on the worker pool.
#include <benchmark/benchmark.h>

#include "PhysicsScenes.h"

#include <cmath>
#include <random>
#include <vector>

#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastCommand.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SpherecastCommand.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

using namespace eng;

namespace {

// The scene and its casts, shared by both benchmarks so they do the same work. The vectors run in
// parallel: ray i and sphere i have one origin and direction, and their answers go to index i of
// rayHits and sphereHits.
struct World {
    std::vector<RaycastCommand> rays;
    std::vector<SpherecastCommand> spheres;
    std::vector<RaycastHit> rayHits, sphereHits;

    World() {
        Log::SetEcho(false);
        Engine::Init({});
        phystest::TerrainWithBoxes();
        // The fixed seed repeats the same casts on each run of a build, so hit counts can be
        // compared.
        std::mt19937 rng(3);
        std::uniform_real_distribution<float> u(-480, 480), d(-1, 1);
        int mask = LayerMask::GetMask({"Hull", "Ground", "Building"});
        for (int i = 0; i < 499; ++i) {
            Vector3 o(u(rng), 20 + d(rng) * 10, u(rng));
            // Before normalizing, y lies between -0.9 and -0.1, so every cast slopes downward and
            // the vector can't have zero length.
            Vector3 dir = Vector3(d(rng), -0.5f + d(rng) * 0.4f, d(rng)).normalized();
            rays.emplace_back(o, dir, 20.0f, mask);  // about one frame of a fast projectile
            spheres.emplace_back(o, 2.0f, dir, 20.0f, mask);
        }
        rayHits.resize(499);
        sphereHits.resize(499);
        // No frame is run before the casts, so the placed colliders are brought up to date here.
        Physics::SyncTransforms();
    }
};

World& GetWorld() {
    // Built on the first call, which both benchmarks make before their timed loops.
    static World w;
    return w;
}

void BM_Casts499Rays499Spheres_ImmediateOneByOne(benchmark::State& state) {
    World& w = GetWorld();
    int hits = 0;
    for (auto _ : state) {
        // Reset each pass, so the counter shows one pass, at most 998.
        hits = 0;
        for (int i = 0; i < 499; ++i) {
            const auto& r = w.rays[i];
            hits += Physics::Raycast(r.from, r.direction, w.rayHits[i], r.distance, r.layerMask);
            const auto& s = w.spheres[i];
            hits += Physics::SphereCast(s.origin, s.radius, s.direction, w.sphereHits[i], s.distance, s.layerMask);
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}

void BM_Casts499Rays499Spheres_BatchedParallelJob(benchmark::State& state) {
    World& w = GetWorld();
    int hits = 0;
    for (auto _ : state) {
        JobHandle s = SpherecastCommand::ScheduleBatch(w.spheres, w.sphereHits, 4);
        // Queued before either wait, so the two batches can overlap; the hit arrays are read only
        // after both complete.
        JobHandle r = RaycastCommand::ScheduleBatch(w.rays, w.rayHits, 4);
        s.Complete();
        r.Complete();
        hits = 0;
        for (int i = 0; i < 499; ++i) hits += w.rayHits[i].hit() + w.sphereHits[i].hit();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}

}  // namespace

BENCHMARK(BM_Casts499Rays499Spheres_ImmediateOneByOne)->Unit(benchmark::kMicrosecond);
// Wall time is used because the main thread's CPU time would miss the work done on the pool.
BENCHMARK(BM_Casts499Rays499Spheres_BatchedParallelJob)->Unit(benchmark::kMicrosecond)->UseRealTime();

BENCHMARK_MAIN();
