// The most crowded mission of the shipped campaigns, flown in the "mission" scene once every squadron
// has its first wave up: a frame without drawing on the main thread, the same mission drawn offscreen
// at 1280 x 720, and the peak memory of a minute's headless flight. The baseline is the same scene and
// location with the squadrons taken out, measured in the same run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "HeadlessEngine.h"
#include "core/devtools/MissionTestHook.h"
#include "combat/damage/HullManager.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/io/Resources.h"
#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GLBackend.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "forces/army/Squadron.h"
#include "missions/Campaigns.h"
#include "missions/Mission.h"
#include "missions/MissionGenerator.h"

using namespace eng;

namespace {

struct Crowded {
    int campaign = 0;
    int mission = 0;
    int units = 0;
    int squadrons = 0;
};

// Units a prepared mission puts up at once: the first wave of every squadron.
int UnitsAtOnce() {
    int n = 0;
    for (int i = 0; i < MissionGenerator::sNum; ++i)
        if (Squadron* s = MissionGenerator::squadrons[static_cast<size_t>(i)].get()) n += s->numInWaveStart;
    return n;
}

void StartEngine(bool drawn) {
    zeltest::StartHeadlessEngine();
    if (drawn) RenderSystem::Init(RenderMode::Offscreen, 1280, 720);
}

void StopEngine() {
    Engine::Shutdown();
    if (RenderSystem::hasGL()) RenderSystem::Shutdown();
    TestReset::All();
}

// Prepares every mission of every shipped campaign once and keeps the one with the most units up at
// once (the first of equals).
Crowded FindMostCrowded() {
    static Crowded found;
    static bool done = false;
    if (done) return found;
    StartEngine(false);
    for (int c = 0; Campaigns::GetCampaignTemplate(c); ++c) {
        for (int m = 0; m < Campaigns::GetMaxMissions(c); ++m) {
            MissionTestHook::Choice choice;
            choice.requested = true;
            choice.campaign = c;
            choice.mission = m;
            choice.seeded = true;
            choice.seed = 1;
            if (!MissionTestHook::Prepare(choice)) continue;
            const int units = UnitsAtOnce();
            if (units > found.units) found = {c, m, units, MissionGenerator::sNum};
            MissionGenerator::Clear();
        }
    }
    StopEngine();
    done = true;
    return found;
}

int waitHook = -1;

// Loads the mission scene for the crowded mission (or, for the baseline, with its squadrons taken out)
// and flies until every squadron's first wave is up.
bool FlyInto(benchmark::State& state, bool drawn, bool empty) {
    const Crowded c = FindMostCrowded();
    StartEngine(drawn);
    if (drawn && !RenderSystem::hasGL()) {
        state.SkipWithError("no offscreen OpenGL");
        return false;
    }
    MissionTestHook::Choice choice;
    choice.requested = true;
    choice.campaign = c.campaign;
    choice.mission = c.mission;
    choice.seeded = true;
    choice.seed = 1;
    if (!MissionTestHook::Prepare(choice)) {
        state.SkipWithError("the mission could not be prepared");
        return false;
    }
    if (empty) MissionGenerator::Clear();
    SceneManager::LoadScene("mission");
    // With nothing to draw the frame waits for the cast batch here, so the figure holds its time.
    if (!drawn) waitHook = Engine::AddHook(FramePhase::AfterRender, [] { PhysicsWorld::Instance().WaitForJobs(); });
    int up = 0;
    for (int f = 0; f < 60 * 30; ++f) {
        Engine::RunFrame();
        if (f < 60 * 6) continue;  // the start sequence puts the squadrons up in its first seconds
        up = 0;
        for (int i = 0; i < MissionGenerator::sNum; ++i)
            if (Squadron* s = MissionGenerator::squadrons[static_cast<size_t>(i)].get()) up += s->GetFlyingCount() > 0;
        if (up == MissionGenerator::sNum) break;
    }
    state.counters["campaign"] = c.campaign;
    state.counters["mission"] = c.mission;
    state.counters["squadronsUp"] = up;
    state.counters["squadrons"] = MissionGenerator::sNum;
    state.counters["hulls"] = HullManager::Count();
    return Mission::instance.get() != nullptr;
}

void End() {
    if (waitHook >= 0) Engine::RemoveHook(waitHook);
    waitHook = -1;
    StopEngine();
}

void MissionFrame(benchmark::State& state, bool empty) {
    if (FlyInto(state, false, empty))
        for (auto _ : state) Engine::RunFrame();
    End();
}
void BM_MissionFrameMostCrowded(benchmark::State& state) { MissionFrame(state, false); }
void BM_MissionFrameNoSquadrons(benchmark::State& state) { MissionFrame(state, true); }

void MissionDrawn(benchmark::State& state, bool empty) {
    if (FlyInto(state, true, empty)) {
        for (auto _ : state) Engine::RunFrame();
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["drawCalls"] = RenderSystem::stats().drawCalls;
    }
    End();
}
void BM_MissionDrawnMostCrowded(benchmark::State& state) { MissionDrawn(state, false); }
void BM_MissionDrawnNoSquadrons(benchmark::State& state) { MissionDrawn(state, true); }

// A minute of the crowded mission flown headless, as the program runs it; registered first, so the
// peak is this flight's own.
void BM_MissionFlight60sPeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        if (FlyInto(state, false, false))
            for (int f = 0; f < 3600; ++f) Engine::RunFrame();
        End();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

BENCHMARK(BM_MissionFlight60sPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MissionFrameMostCrowded)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_MissionFrameNoSquadrons)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_MissionDrawnMostCrowded)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();
BENCHMARK(BM_MissionDrawnNoSquadrons)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

BENCHMARK_MAIN();
