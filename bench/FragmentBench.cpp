// Where the mission's fragments go: campaign 0 mission 0 drawn offscreen at 1280 x 720, flown by the
// test pilot for ten seconds after its loading screen, then drawn in turns with the new fragment path
// and the old one (the background first under everything, fog and the sun term per pixel). Each turn
// gives its frame times, the CPU all the process's threads spent on them, and one frame counted by
// shader: fragments shaded and samples passed per screen pixel, in all and for each shader (with its
// keywords; "NAME:passed" for the samples), so every layer's share can be read off. The driver counts a fragment as shaded before the depth test that
// may then skip its shading, so "passed" is the closer figure for what the early test saves.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "HeadlessEngine.h"
#include "core/devtools/MissionTestHook.h"
#include "engine/base/TestReset.h"
#include "engine/input/ScriptRunner.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GLBackend.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "ui/Fade.h"

using namespace eng;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kFlightFrames = 10 * 60;  // ten seconds at the headless 60 frames a second
constexpr int kTurns = 10, kTimedFrames = 20;

void UseNewPath(bool on) {
    GLBackend::backgroundAfterOpaque = on;
    GLBackend::vertexShading = on;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// CPU time of the whole process (the raster threads with the rest), in milliseconds.
double ProcessCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

struct Path {
    std::vector<double> frameMs;
    double cpuMs = 0;  // over the timed frames
    std::map<std::string, FragmentCount> counts;  // summed over the turns' counted frames
    int countedFrames = 0;
};

// One turn: frames timed, then one frame counted.
void Turn(Path& p) {
    using Clock = std::chrono::steady_clock;
    // The first frame after a switch compiles the path's program variants the first time: not timed.
    Engine::RunFrame();
    const double cpu0 = ProcessCpuMs();
    for (int i = 0; i < kTimedFrames; ++i) {
        const auto t0 = Clock::now();
        Engine::RunFrame();
        p.frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    p.cpuMs += ProcessCpuMs() - cpu0;
    GLBackend::ClearFragmentCounts();
    GLBackend::countFragments = true;
    Engine::RunFrame();
    GLBackend::countFragments = false;
    for (const FragmentCount& c : GLBackend::fragmentCounts()) {
        FragmentCount& sum = p.counts[c.shader];
        sum.shader = c.shader;
        sum.queue = c.queue;
        sum.draws += c.draws;
        sum.passed += c.passed;
        sum.shaded = c.shaded < 0 || sum.shaded < 0 ? -1 : sum.shaded + c.shaded;
    }
    ++p.countedFrames;
}

void Report(benchmark::State& state, const Path& p) {
    const double pixels = static_cast<double>(kWidth) * kHeight * std::max(p.countedFrames, 1);
    double shaded = 0, passed = 0;
    for (const auto& [name, c] : p.counts) {
        state.counters[name] = static_cast<double>(c.shaded) / pixels;
        state.counters[name + ":passed"] = static_cast<double>(c.passed) / pixels;
        shaded += static_cast<double>(c.shaded);
        passed += static_cast<double>(c.passed);
    }
    state.counters["frameMs"] = Median(p.frameMs);
    // All threads' CPU per frame: the work done, which the machine's load changes less than the wall.
    state.counters["cpuMsPerFrame"] = p.frameMs.empty() ? 0 : p.cpuMs / static_cast<double>(p.frameMs.size());
    state.counters["shadedPerPixel"] = shaded / pixels;
    state.counters["passedPerPixel"] = passed / pixels;
}

// Both paths' turns, measured once in one flight; false (with the reason) when it could not run.
struct Measured {
    bool done = false;
    std::string error;
    Path fresh, old;
};

Measured& Measure() {
    static Measured m;
    if (m.done) return m;
    m.done = true;
    zeltest::StartHeadlessEngine();
    if (RenderSystem::Init(RenderMode::Offscreen, kWidth, kHeight), !RenderSystem::hasGL()) {
        m.error = "no offscreen OpenGL";
        return m;
    }
    MissionTestHook::Choice choice;
    choice.requested = true;
    choice.seeded = true;
    choice.seed = 1;
    if (!MissionTestHook::Prepare(choice)) {
        m.error = "the mission could not be prepared";
        return m;
    }
    ScriptRunner pilot;
    pilot.SetQuitWhenDone(false);
    pilot.LoadText("wait scene mission\nwait seconds 4\npilot attack\nwait seconds 100000\n", "pilot");
    pilot.Start();
    SceneManager::LoadScene("mission");
    int flight = 0, frames = 0;
    while (flight < kFlightFrames && ++frames < 3000) {
        const Fade* fade = Fade::instance.get();
        if (!(fade ? fade->fade && fade->fadeIn && fade->black > 0 : frames < 5)) ++flight;
        Engine::RunFrame();
    }
    // Turns alternate, so both paths see the same stretch of flight.
    // ZEL_FRAGMENT_SHOTS=DIR keeps each turn's counted frame as DIR/turnN-new.png or -old.png, to
    // look at the two paths side by side.
    const char* shots = std::getenv("ZEL_FRAGMENT_SHOTS");
    for (int t = 0; t < kTurns; ++t) {
        UseNewPath(t % 2 == 0);
        Turn(t % 2 == 0 ? m.fresh : m.old);
        if (!shots) continue;
        if (auto shot = RenderSystem::CaptureScreen()) {
            const auto png = shot->EncodeToPNG();
            std::ofstream(std::string(shots) + "/turn" + std::to_string(t) + (t % 2 == 0 ? "-new" : "-old") + ".png",
                          std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
    }
    UseNewPath(true);
    Engine::Shutdown();
    RenderSystem::Shutdown();
    TestReset::All();
    return m;
}

void MissionFragments(benchmark::State& state, bool fresh) {
    for (auto _ : state) Measure();
    const Measured& m = Measure();
    if (!m.error.empty()) {
        state.SkipWithError(m.error.c_str());
        return;
    }
    Report(state, fresh ? m.fresh : m.old);
}

void BM_MissionFragments(benchmark::State& state) { MissionFragments(state, true); }
void BM_MissionFragmentsOldPath(benchmark::State& state) { MissionFragments(state, false); }

}  // namespace

BENCHMARK(BM_MissionFragments)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_MissionFragmentsOldPath)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

BENCHMARK_MAIN();
