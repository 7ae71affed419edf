// The first mission of campaign 0 loaded and flown for its first five seconds, drawn offscreen at
// 1280 x 720: every frame's wall time from the scene load, split into the loading frames (the fade's
// black frames, where the location builds) and the frames of flight after them. Beside the run with
// the loading warm-up (every new material drawn once into one pixel while the screen is black) is
// the same run without it, and the same frames with rendering off, which is the build's own share.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "HeadlessEngine.h"
#include "core/devtools/MissionTestHook.h"
#include "engine/base/TestReset.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "ui/Fade.h"

using namespace eng;

namespace {

constexpr int kFlightFrames = 5 * 60;  // five seconds of flight at the headless 60 frames a second

struct FrameTimes {
    std::vector<double> loading, flight;  // milliseconds
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

double Max(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

bool FlyFirstSeconds(benchmark::State& state, bool drawn, FrameTimes& out) {
    zeltest::StartHeadlessEngine();
    if (drawn && (RenderSystem::Init(RenderMode::Offscreen, 1280, 720), !RenderSystem::hasGL())) {
        state.SkipWithError("no offscreen OpenGL");
        return false;
    }
    MissionTestHook::Choice choice;
    choice.requested = true;
    choice.seeded = true;
    choice.seed = 1;
    if (!MissionTestHook::Prepare(choice)) {
        state.SkipWithError("the mission could not be prepared");
        return false;
    }
    SceneManager::LoadScene("mission");
    using Clock = std::chrono::steady_clock;
    while (static_cast<int>(out.flight.size()) < kFlightFrames && out.loading.size() < 600) {
        // A frame the fade starts black is behind the loading screen, as is every frame before the
        // new scene's fade is there.
        const Fade* fade = Fade::instance.get();
        const bool loading = fade ? fade->fade && fade->fadeIn && fade->black > 0 : out.loading.size() < 5;
        const auto t0 = Clock::now();
        Engine::RunFrame();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        (loading ? out.loading : out.flight).push_back(ms);
    }
    return true;
}

void Stop() {
    Engine::Shutdown();
    if (RenderSystem::hasGL()) RenderSystem::Shutdown();
    TestReset::All();
    RenderSystem::warmUpWhileLoading = true;
}

void FirstSeconds(benchmark::State& state, bool drawn, bool warmUp) {
    FrameTimes last;
    for (auto _ : state) {
        RenderSystem::warmUpWhileLoading = warmUp;
        FrameTimes t;
        const bool ok = FlyFirstSeconds(state, drawn, t);
        Stop();
        if (!ok) return;
        last = std::move(t);
    }
    const double median = Median(last.flight);
    state.counters["loadingFrames"] = static_cast<double>(last.loading.size());
    state.counters["loadingMaxMs"] = Max(last.loading);
    state.counters["loadingSumMs"] = [&] {
        double s = 0;
        for (double ms : last.loading) s += ms;
        return s;
    }();
    state.counters["flightMedianMs"] = median;
    state.counters["flightMaxMs"] = Max(last.flight);
    state.counters["flightMaxOverMedian"] = median > 0 ? Max(last.flight) / median : 0;
    state.counters["flightFramesOver3xMedian"] = static_cast<double>(
        std::count_if(last.flight.begin(), last.flight.end(), [&](double ms) { return ms > 3 * median; }));
}

void BM_FirstSecondsWarmedUp(benchmark::State& state) { FirstSeconds(state, true, true); }
void BM_FirstSecondsNoWarmUp(benchmark::State& state) { FirstSeconds(state, true, false); }
void BM_FirstSecondsRenderingOff(benchmark::State& state) { FirstSeconds(state, false, false); }

}  // namespace

BENCHMARK(BM_FirstSecondsWarmedUp)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_FirstSecondsNoWarmUp)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_FirstSecondsRenderingOff)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

BENCHMARK_MAIN();
