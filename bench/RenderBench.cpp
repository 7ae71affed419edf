// Offscreen frames (EGL, software GL here) with 2,000 meshes and 200 3D texts, the screen's read-back
// apart; and the CPU side of text alone.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

using namespace eng;

namespace {

void BuildScene() {
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 20, -60});
    cam->transform()->SetRotation(Quaternion::Euler(15, 0, 0));
    cam->farClipPlane = 500;
    GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetRotation(Quaternion::Euler(50, 30, 0));
    auto cube = Mesh::CreateCube();
    std::shared_ptr<Material> mats[4];
    for (int i = 0; i < 4; ++i) {
        mats[i] = Material::Create(i == 3 ? "Transparent" : "Lit");
        mats[i]->SetColor("_Color", Color(0.2f * i, 0.5f, 1.0f - 0.2f * i, i == 3 ? 0.5f : 1.0f));
    }
    for (int i = 0; i < 2000; ++i) {
        auto* go = GameObject::Create("m");
        go->transform()->SetPosition({static_cast<float>(i % 50) * 2 - 50, static_cast<float>((i / 50) % 8) * 2,
                                      static_cast<float>(i / 400) * 4});
        go->AddComponent<MeshFilter>()->SetSharedMesh(cube);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(mats[i % 4]);
    }
    for (int i = 0; i < 200; ++i) {
        auto* go = GameObject::Create("t");
        go->transform()->SetPosition({static_cast<float>(i % 20) * 5 - 50, 18 + static_cast<float>(i / 20), 0});
        auto* t = go->AddComponent<TextMesh>();
        t->SetCharacterSize(0.2f);
        t->SetText("Target " + std::to_string(i) + " <color=#FF8040FF>1200 m</color>");
    }
}

bool StartOffscreen(benchmark::State& state) {
    Engine::Init({});
    Resources::SetRoot(ZEL_RESOURCE_DIR);
    if (RenderSystem::Init(RenderMode::Offscreen, 1280, 720)) return true;
    state.SkipWithError("no offscreen OpenGL");
    return false;
}

void Stop() {
    Engine::Shutdown();
    RenderSystem::Shutdown();
}

// An offscreen frame ends when it is drawn, so the time per frame is the drawing's.
void BM_RenderFrame2000Meshes200Texts(benchmark::State& state) {
    if (!StartOffscreen(state)) return;
    BuildScene();
    Engine::RunFrame();  // uploads and shader compiles out of the timing
    for (auto _ : state) Engine::RunFrame();
    state.counters["drawCalls"] = RenderSystem::stats().drawCalls;
    state.counters["instanced"] = RenderSystem::stats().instances;
    Stop();
}
BENCHMARK(BM_RenderFrame2000Meshes200Texts)->Unit(benchmark::kMillisecond)->Iterations(20);

// The baseline for the frame above: the same scene with every renderer drawn on its own.
void BM_RenderFrame2000MeshesOneDrawEach(benchmark::State& state) {
    if (!StartOffscreen(state)) return;
    GLBackend::instancing = false;
    BuildScene();
    Engine::RunFrame();
    for (auto _ : state) Engine::RunFrame();
    state.counters["drawCalls"] = RenderSystem::stats().drawCalls;
    GLBackend::instancing = true;
    Stop();
}
BENCHMARK(BM_RenderFrame2000MeshesOneDrawEach)->Unit(benchmark::kMillisecond)->Iterations(20);

// The baseline: the same frames with no GL, everything but the drawing.
void BM_FrameWithoutGL2000Meshes200Texts(benchmark::State& state) {
    Engine::Init({});
    Resources::SetRoot(ZEL_RESOURCE_DIR);
    RenderSystem::Init(RenderMode::Null, 1280, 720);
    BuildScene();
    Engine::RunFrame();
    for (auto _ : state) Engine::RunFrame();
    Stop();
}
BENCHMARK(BM_FrameWithoutGL2000Meshes200Texts)->Unit(benchmark::kMillisecond)->Iterations(20);

// Reading the 1280x720 screen back (screenshots, image tests), apart from drawing it.
void BM_ScreenReadBack(benchmark::State& state) {
    if (!StartOffscreen(state)) return;
    BuildScene();
    Engine::RunFrame();
    for (auto _ : state) benchmark::DoNotOptimize(RenderSystem::CaptureScreen());
    Stop();
}
BENCHMARK(BM_ScreenReadBack)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same read into the render service's kept 8-bit buffer, with no texture made.
void BM_ScreenReadBackKeptBuffer(benchmark::State& state) {
    if (!StartOffscreen(state)) return;
    BuildScene();
    Engine::RunFrame();
    int w = 0, h = 0;
    for (auto _ : state) benchmark::DoNotOptimize(RenderSystem::CaptureScreen32(w, h));
    Stop();
}
BENCHMARK(BM_ScreenReadBackKeptBuffer)->Unit(benchmark::kMillisecond)->Iterations(20);

// Text changing every frame: layout and mesh rebuild on the CPU, no GL.
void BM_TextRelayout200(benchmark::State& state) {
    Engine::Init({});
    Resources::SetRoot(ZEL_RESOURCE_DIR);
    std::vector<TextMesh*> texts;
    for (int i = 0; i < 200; ++i) texts.push_back(GameObject::Create("t")->AddComponent<TextMesh>());
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < texts.size(); ++i) {
            texts[i]->SetText("Speed " + std::to_string(frame + static_cast<int>(i)) + " km/h");
            benchmark::DoNotOptimize(texts[i]->textMesh());
        }
    }
    Engine::Shutdown();
}
BENCHMARK(BM_TextRelayout200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
