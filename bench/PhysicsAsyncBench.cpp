// A full frame of 499 rays and 499 sphere casts of projectile length against a 20,000-triangle
// terrain and 256 hulls: queued through the cast service (answered early in the next frame), beside
// the same casts made immediately one by one in the frame step. Both count every answer per frame.
#include <benchmark/benchmark.h>

#include "PhysicsScenes.h"

#include <cmath>
#include <random>
#include <vector>

#include "core/casts/HitCallback.h"
#include "core/casts/InitiateLayerMasks.h"
#include "core/casts/PhysicsAsync.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "forces/AIPilot.h"

using namespace eng;

namespace {

struct Shot {
    Vector3 from, dir;
    float length;
};

// Casts every shot each frame, queued or immediate.
class Shooter : public Component {
    ZEL_COMPONENT(Shooter, Component)
public:
    std::vector<Shot> shots;
    bool immediate = false;
    long answers = 0, hits = 0;
    HitCallback callback;

    Shooter() {
        callback = HitCallback([this](bool isHit, const RaycastHit&) {
            ++answers;
            hits += isHit;
        });
    }
    void Update() override {
        const int mask = AIPilot::hullGroundBuildingLayerMask;
        if (immediate) {
            RaycastHit h;
            for (const Shot& s : shots) {
                ++answers;
                hits += Physics::Raycast(s.from, s.dir, h, s.length, mask);
                ++answers;
                hits += Physics::SphereCast(s.from, 2, s.dir, h, s.length, mask);
            }
            return;
        }
        for (const Shot& s : shots) {
            PhysicsAsync::Raycast(s.from, s.dir, s.length, mask, this, callback);
            PhysicsAsync::SphereCast(s.from, 2, s.dir, s.length, mask, this, callback);
        }
    }
};

}  // namespace

ZEL_REGISTER(Shooter) {}

namespace {

Shooter* BuildWorld() {
    Log::SetEcho(false);
    Engine::Init({});
    phystest::TerrainWithBoxes();
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(-480, 480), d(-1, 1), len(20, 120);
    GameObject::Create("masks")->AddComponent<InitiateLayerMasks>();
    auto* shooter = GameObject::Create("shooter")->AddComponent<Shooter>();
    for (int i = 0; i < 499; ++i)
        shooter->shots.push_back({{u(rng), 30 + d(rng) * 20, u(rng)}, Vector3(d(rng), -0.5f + d(rng) * 0.5f, d(rng)).normalized(),
                                  len(rng)});
    return shooter;
}

void BM_Frame_499Rays499Spheres_CastService(benchmark::State& state) {
    Shooter* s = BuildWorld();
    PhysicsAsync::Initialize();
    // Rendering is where the batch runs; with nothing to draw, the frame waits for it there, so every
    // frame's casts are answered early in the next one and the figure includes the batch's own time.
    const int hook = Engine::AddHook(FramePhase::AfterRender, [] { PhysicsWorld::Instance().WaitForJobs(); });
    Engine::RunFrame();
    Engine::RunFrame();
    s->answers = s->hits = 0;
    for (auto _ : state) Engine::RunFrame();
    state.counters["answers/frame"] = benchmark::Counter(static_cast<double>(s->answers) / state.iterations());
    state.counters["hits/frame"] = benchmark::Counter(static_cast<double>(s->hits) / state.iterations());
    Engine::RemoveHook(hook);
    PhysicsAsync::Dispose();
    Engine::Shutdown();
}

void BM_Frame_499Rays499Spheres_Immediate(benchmark::State& state) {
    Shooter* s = BuildWorld();
    s->immediate = true;
    Engine::RunFrame();
    s->answers = s->hits = 0;
    for (auto _ : state) Engine::RunFrame();
    state.counters["answers/frame"] = benchmark::Counter(static_cast<double>(s->answers) / state.iterations());
    state.counters["hits/frame"] = benchmark::Counter(static_cast<double>(s->hits) / state.iterations());
    Engine::Shutdown();
}

}  // namespace

BENCHMARK(BM_Frame_499Rays499Spheres_CastService)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_499Rays499Spheres_Immediate)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
