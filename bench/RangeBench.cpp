// A frame of the flight range at full load with rendering off, on the main thread: the first
// location built, 32 aircraft flying with their stick written every frame, 256 projectiles kept in
// flight, 256 hulls in all (the aircraft's and 224 targets on the ground), and 499 rays plus 499
// sphere casts a frame through the cast service. Beside it the same location with nothing in it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>

#include <string>
#include <vector>

#include "HeadlessEngine.h"
#include "combat/damage/Hull.h"
#include "combat/projectiles/Missile.h"
#include "combat/projectiles/MissileManager.h"
#include "core/casts/HitCallback.h"
#include "core/casts/InitiateLayerMasks.h"
#include "core/casts/PhysicsAsync.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/aircraft/PlaneManager.h"
#include "forces/AIPilot.h"
#include "missions/Mission.h"
#include "missions/MissionGenerator.h"
#include "world/roads/RoadManager.h"
#include "world/town/TownGenerator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "flight/PlaneCamera.h"
#include "world/L_O_D.h"
#include "world/preview/WorldPreview.h"

using namespace eng;

namespace {

// Scripted fliers: each writes its aircraft's stick and throttle every frame, in wide turns.
class RangeFliers : public Component {
    ZEL_COMPONENT(RangeFliers, Component)
public:
    std::vector<Handle<PlaneBody>> planes;
    int frame = 0;
    void Update() override {
        ++frame;
        for (size_t i = 0; i < planes.size(); ++i) {
            PlaneBody* p = planes[i].get();
            if (!p) continue;
            const float phase = static_cast<float>((frame + static_cast<int>(i) * 37) % 600) / 600.0f;
            p->SetJoystickPlayer(Vector2(phase < 0.5f ? 0.5f : -0.5f, -0.15f));
            p->SetTrottle(1.0f);
        }
    }
};

// Keeps a number of shells in flight, firing a new one where one has hidden, and casts a ray and a
// sphere per line of sight every frame as the guns and pilots do.
class RangeShooter : public Component {
    ZEL_COMPONENT(RangeShooter, Component)
public:
    int inFlight = 256;
    int castsPerKind = 499;
    std::vector<Handle<Missile>> shells;
    long answers = 0;
    HitCallback callback;
    RangeShooter() {
        callback = HitCallback([this](bool, const RaycastHit&) { ++answers; });
    }
    void Update() override {
        if (shells.size() < static_cast<size_t>(inFlight)) shells.resize(static_cast<size_t>(inFlight));
        for (size_t i = 0; i < shells.size(); ++i) {
            Missile* m = shells[i].get();
            if (m && !m->Hidden()) continue;
            m = MissileManager::Get(eMissileModel::bullet_med_20mm);
            if (!m) continue;
            const float a = static_cast<float>(i) * 0.7f;
            m->Setup(Vector3(std::cos(a) * 300.0f, 400.0f + static_cast<float>(i % 16) * 5.0f, std::sin(a) * 300.0f),
                     Quaternion::Euler(10, static_cast<float>(i * 13 % 360), 0), Vector3::zero, eParty::enemy, nullptr, 0);
            shells[i] = Handle<Missile>(m);
        }
        const int mask = AIPilot::hullGroundBuildingLayerMask;
        for (int i = 0; i < castsPerKind; ++i) {
            const float a = static_cast<float>(i) * 0.37f;
            const Vector3 from(std::cos(a) * 500.0f, 300.0f, std::sin(a) * 500.0f);
            const Vector3 dir = Vector3(-std::cos(a), -0.4f, -std::sin(a)).normalized();
            PhysicsAsync::Raycast(from, dir, 600.0f, mask, this, callback);
            PhysicsAsync::SphereCast(from, 2, dir, 600.0f, mask, this, callback);
        }
    }
};

}  // namespace

ZEL_REGISTER(RangeFliers) {}
ZEL_REGISTER(RangeShooter) {}

namespace {

const char* kGroup[] = {"Ef__Spitfire", "Ef__Hurricane", "Gf__BF109_E4", "Gs__FW_190"};

void BuildLocation(bool drawn = false) {
    zeltest::StartHeadlessEngine();
    if (drawn) {
        // A flight camera over the town under a clear midday sky, looking down across it.
        RenderSystem::Init(RenderMode::Offscreen, 1280, 720);
        WorldPreview::PlainWeather(GameObject::Create("Sun"));
        GameObject* eye = GameObject::Create("Flight Camera");
        eye->transform()->SetPosition({0, 420, -1400});
        eye->transform()->SetEulerAngles({16, 0, 0});
        auto* cam = eye->AddComponent<Camera>();
        cam->nearClipPlane = 2;
        cam->farClipPlane = 20000;
        cam->backgroundColor = Color(0.62f, 0.74f, 0.9f, 1);
        PlaneCamera::t = Handle<Transform>(eye->transform());
    }
    GameObject::Create("masks")->AddComponent<InitiateLayerMasks>();
    MissionGenerator::hType = eTerrainH::hills;
    MissionGenerator::townType = 105;
    MissionGenerator::townParty = eParty::enemy;
    RoadManager::roads = {};
    Random::InitState(1);
    Mission::on = true;
    PlaneManager::planes.clear();
    Template::Instantiate("MISSIONS/LOCATION_0");
    for (int f = 0; f < 16; ++f) Engine::RunFrame();  // the location builds over its first frames
}

int waitHook = -1;

// CPU time of the calling thread: the main thread's own work, the driver's per-triangle work on it
// included, without the raster threads and without waiting.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void FillRange(benchmark::State& state) {
    PhysicsAsync::Initialize();
    // Rendering is where the cast batch runs; with nothing to draw the frame waits for it there, so
    // the figure holds the batch's own time.
    waitHook = Engine::AddHook(FramePhase::AfterRender, [] { PhysicsWorld::Instance().WaitForJobs(); });
    MissileManager::Init();
    auto* fliers = GameObject::Create("fliers")->AddComponent<RangeFliers>();
    for (int i = 0; i < 32; ++i) {
        GameObject* go = Template::Instantiate(std::string("PLAYER_PLANES/") + kGroup[i % 4]);
        if (!go) {
            state.SkipWithError("no player aircraft template");
            return;
        }
        go->transform()->SetPosition(Vector3(static_cast<float>(i % 8) * 120.0f - 420.0f, 600.0f + (i / 8) * 60.0f,
                                             static_cast<float>(i / 8) * 150.0f));
        if (auto* body = go->GetComponent<PlaneBody>()) fliers->planes.push_back(Handle<PlaneBody>(body));
    }
    for (int i = 0; i < 224; ++i) {
        GameObject* t = GameObject::Create("target");
        t->SetLayer(Layers::Hull);
        t->transform()->SetPosition(Vector3(static_cast<float>(i % 16) * 40.0f - 300.0f, 30.0f,
                                            static_cast<float>(i / 16) * 40.0f - 300.0f));
        t->AddComponent<BoxCollider>()->SetSize({8, 4, 8});
        t->AddComponent<Hull>();
    }
    GameObject::Create("shooter")->AddComponent<RangeShooter>();
    for (int f = 0; f < 30; ++f) Engine::RunFrame();  // everything launched and the cast queue full
}

void End() {
    if (waitHook >= 0) Engine::RemoveHook(waitHook);
    waitHook = -1;
    if (PhysicsAsync::running()) PhysicsAsync::Dispose();
    Mission::on = false;
    PlaneManager::planes.clear();
    MissionGenerator::townType = 0;
    MissionGenerator::townParty = eParty::none;
    RoadManager::roads = {};
    TownGenerator::area = Vector4(20000, 20000, 20000, 20000);
    Engine::Shutdown();
    if (RenderSystem::hasGL()) RenderSystem::Shutdown();
}

// Peak memory of a 60-second headless flight over the range scene (3,600 fixed 60 fps frames), as
// the program runs it; registered first, so the figure is this flight's and not a later benchmark's.
void BM_RangeFlight60sPeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        zeltest::StartHeadlessEngine();
        SceneManager::LoadScene("flight_range");
        for (int f = 0; f < 3600; ++f) Engine::RunFrame();
        End();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_RangeFlight60sPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void RangeFrameFullLoad(benchmark::State& state, bool skipIdleSteps) {
    SceneRuntime::skipIdleSteps = skipIdleSteps;
    BuildLocation();
    FillRange(state);
    auto* shooter = GameObject::FindObjectOfType<RangeShooter>();
    const long answersBefore = shooter ? shooter->answers : 0;
    long frames = 0;
    for (auto _ : state) {
        Engine::RunFrame();
        ++frames;
    }
    // What the frames carried: aircraft still flying, shells in flight, cast answers per frame.
    int flying = 0, shells = 0;
    for (auto& h : GameObject::FindObjectOfType<RangeFliers>()->planes)
        if (h && h->transform()->position().y > 50) ++flying;
    if (shooter)
        for (auto& m : shooter->shells) shells += m && !m->Hidden();
    state.counters["aircraft"] = flying;
    state.counters["shells"] = shells;
    state.counters["castsPerFrame"] =
        frames ? static_cast<double>((shooter ? shooter->answers : 0) - answersBefore) / static_cast<double>(frames) : 0;
    End();
    SceneRuntime::skipIdleSteps = true;
}
void BM_RangeFrameFullLoad(benchmark::State& state) { RangeFrameFullLoad(state, true); }
BENCHMARK(BM_RangeFrameFullLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// The baseline calls every step of every component each frame, as the frame loop did before it
// left out the steps a component's type does not have.
void BM_RangeFrameFullLoadEveryStepCalled(benchmark::State& state) { RangeFrameFullLoad(state, false); }
BENCHMARK(BM_RangeFrameFullLoadEveryStepCalled)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The baseline: the same location's frame with nothing flying, shooting or casting.
void BM_RangeFrameEmptyLocation(benchmark::State& state) {
    BuildLocation();
    for (auto _ : state) Engine::RunFrame();
    End();
}
BENCHMARK(BM_RangeFrameEmptyLocation)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The range drawn offscreen at 1280 x 720 (software GL here) from a camera over the town, with the
// aircraft and targets in view; frames per second and draw calls per frame. The baselines draw
// every renderer on its own, as the renderer did before it instanced repeated meshes, and with the
// point-light loop in every program, as it did before programs left it out where no point light is.
// The overlap baseline shows each frame before the next one's steps start, as the frame loop did
// before the raster was left working into the next frame.
// The staging baseline keeps every mesh upload's staging, as the renderer did before it let big ones go.
// The apart baseline uploads and draws each trail on its own, as the renderer did before it merged
// world-space meshes of one material side by side in the draw order.
// The near-models baseline shows every object's near model at any distance, as before the templates
// carried distance switches. The every-size baseline draws renderers under a pixel across too, as the
// renderer did before it left them out.
void ShowNearModelsOnly() {
    for (L_O_D* l : GameObject::FindObjectsOfType<L_O_D>()) {
        l->SetCloseLOD();
        l->SetEnabled(false);
    }
    for (L_O_D_r* l : GameObject::FindObjectsOfType<L_O_D_r>()) {
        l->ChangeLOD(0);
        l->DisableLOD(true);
    }
    for (L_O_D_r_childs* l : GameObject::FindObjectsOfType<L_O_D_r_childs>()) {
        l->ChangeLOD(0);
        l->DisableLOD(true);
    }
}

void RangeDrawn(benchmark::State& state, bool instancing, bool sunOnly = true, bool overlap = true,
                bool keepStaging = false, bool merge = true, bool distanceSwitches = true, float minPixels = 1) {
    GLBackend::uploadScratchKeptBytes = keepStaging ? ~size_t{0} : size_t{1} << 20;
    BuildLocation(true);
    if (!RenderSystem::hasGL()) {
        state.SkipWithError("no offscreen OpenGL");
        End();
        return;
    }
    FillRange(state);
    GLBackend::instancing = instancing;
    GLBackend::sunOnlyPrograms = sunOnly;
    RenderSystem::overlapRaster = overlap;
    GLBackend::mergeWorldSpaceMeshes = merge;
    GLBackend::minPixelsAcross = minPixels;
    if (!distanceSwitches) ShowNearModelsOnly();
    Engine::RunFrame();
    // The main thread's CPU in all and in the rendering phase (our queueing and the driver's work on
    // the calling thread); waits for the raster are not CPU.
    double mainThread = 0, rendering = 0, renderStart = 0;
    const int before = Engine::AddHook(FramePhase::Render, [&] { renderStart = ThreadCpuSeconds(); }, -1000);
    const int after = Engine::AddHook(FramePhase::Render, [&] { rendering += ThreadCpuSeconds() - renderStart; }, 1000);
    for (auto _ : state) {
        const double cpu0 = ThreadCpuSeconds();
        Engine::RunFrame();
        mainThread += ThreadCpuSeconds() - cpu0;
    }
    Engine::RemoveHook(before);
    Engine::RemoveHook(after);
    const double frames = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["mainThreadMs"] = 1000.0 * mainThread / frames;
    state.counters["renderingMs"] = 1000.0 * rendering / frames;
    state.counters["trianglesK"] = static_cast<double>(RenderSystem::stats().triangles) / 1000.0;
    state.counters["textureUploads"] = RenderSystem::stats().textureUploads;
    state.counters["meshUploads"] = RenderSystem::stats().meshUploads;
    state.counters["meshUploadKB"] = static_cast<double>(RenderSystem::stats().meshUploadBytes) / 1024.0;
    state.counters["merged"] = RenderSystem::stats().merged;
    state.counters["uploadStagingMB"] = static_cast<double>(GLBackend::uploadScratchBytes()) / (1024.0 * 1024.0);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = RenderSystem::stats().drawCalls;
    state.counters["culledSmall"] = RenderSystem::stats().culledSmall;
    state.counters["instanced"] = RenderSystem::stats().instances;
    GLBackend::instancing = true;
    GLBackend::sunOnlyPrograms = true;
    RenderSystem::overlapRaster = true;
    GLBackend::mergeWorldSpaceMeshes = true;
    GLBackend::minPixelsAcross = 1;
    GLBackend::uploadScratchKeptBytes = size_t{1} << 20;
    End();
}
void BM_RangeDrawnOverTheTown(benchmark::State& state) { RangeDrawn(state, true); }
void BM_RangeDrawnOverTheTownOneDrawEach(benchmark::State& state) { RangeDrawn(state, false); }
void BM_RangeDrawnOverTheTownPointLightLoop(benchmark::State& state) { RangeDrawn(state, true, false); }
void BM_RangeDrawnOverTheTownNoOverlap(benchmark::State& state) { RangeDrawn(state, true, true, false); }
void BM_RangeDrawnOverTheTownKeepingStaging(benchmark::State& state) { RangeDrawn(state, true, true, true, true); }
void BM_RangeDrawnOverTheTownEachTrailApart(benchmark::State& state) { RangeDrawn(state, true, true, true, false, false); }
void BM_RangeDrawnOverTheTownNearModelsOnly(benchmark::State& state) {
    RangeDrawn(state, true, true, true, false, true, false);
}
void BM_RangeDrawnOverTheTownEverySize(benchmark::State& state) { RangeDrawn(state, true, true, true, false, true, true, 0); }
// Both baselines at once: the frame as it was before distance detail and the size test.
void BM_RangeDrawnOverTheTownNearModelsEverySize(benchmark::State& state) {
    RangeDrawn(state, true, true, true, false, true, false, 0);
}
BENCHMARK(BM_RangeDrawnOverTheTown)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();
BENCHMARK(BM_RangeDrawnOverTheTownOneDrawEach)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();
BENCHMARK(BM_RangeDrawnOverTheTownPointLightLoop)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();
BENCHMARK(BM_RangeDrawnOverTheTownNoOverlap)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();
BENCHMARK(BM_RangeDrawnOverTheTownKeepingStaging)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();
BENCHMARK(BM_RangeDrawnOverTheTownEachTrailApart)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();
BENCHMARK(BM_RangeDrawnOverTheTownNearModelsOnly)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();
BENCHMARK(BM_RangeDrawnOverTheTownEverySize)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();
BENCHMARK(BM_RangeDrawnOverTheTownNearModelsEverySize)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
