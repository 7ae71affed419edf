// The frame loop over many components, and creating and destroying many objects.
#include <benchmark/benchmark.h>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

using namespace eng;

namespace {

// One Update and one LateUpdate together move angle by +0.5. Each override is a single addition,
// so the measured time is mostly the engine's own work.
class Spinner : public Component {
    ZEL_COMPONENT(Spinner, Component)
public:
    float angle = 0;
    void Update() override { angle += 1.0f; }
    void LateUpdate() override { angle -= 0.5f; }
};

}  // namespace

ZEL_REGISTER(Spinner) {}

static void BM_FrameOver10000Components(benchmark::State& state) {
    Engine::Init({true, 1.0f / 60.0f});
    for (int i = 0; i < 10000; ++i) GameObject::Create("s")->AddComponent<Spinner>();
    // One frame runs before timing starts, so work that only a first frame does stays out of the
    // result.
    Engine::RunFrame();
    for (auto _ : state) Engine::RunFrame();
    Engine::Shutdown();
}
BENCHMARK(BM_FrameOver10000Components)->Unit(benchmark::kMicrosecond);

static void BM_Create10000AndDestroy(benchmark::State& state) {
    Engine::Init({true, 1.0f / 60.0f});
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) GameObject::Create("o")->AddComponent<Spinner>();
        for (GameObject* go : GameObject::All()) Object::Destroy(go);
        // The frame is timed too: each iteration measures creating the objects, destroying every
        // one that exists, and the frame that follows.
        Engine::RunFrame();
    }
    Engine::Shutdown();
}
BENCHMARK(BM_Create10000AndDestroy)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
