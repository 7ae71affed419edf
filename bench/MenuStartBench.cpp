// How soon the main menu shows: the program started in a window (software GL on a virtual display, a
// fresh data folder each run) until the menu's first drawn frame, beside the same start into a nearly
// empty scene; and, in one process, a tap on the main screen to the first drawn frame of the screen it
// shows in place (languages, credits, settings), beside a frame with nothing tapped.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "HeadlessEngine.h"
#include "VirtualDisplay.h"
#include "engine/io/DataFolder.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "ui/Fade.h"

namespace {

// Runs the program once with a script in a fresh data folder; false when it did not pass.
bool RunOnce(const std::string& display, const std::string& args, const std::string& script) {
    char dir[] = "/tmp/zel-bench-menu-XXXXXX";
    if (!mkdtemp(dir)) return false;
    const std::string file = std::string(dir) + "/run.zscript";
    std::ofstream(file) << script;
    const std::string cmd = std::string("ZELVANITH_DATA_DIR=") + dir + " DISPLAY=" + display + " \"" ZEL_PROGRAM "\" " +
                            args + " --script " + file + " >/dev/null 2>&1";
    const int code = std::system(cmd.c_str());
    std::filesystem::remove_all(dir);
    return code == 0;
}

void ProcessStart(benchmark::State& state, const std::string& args, const std::string& script) {
    static zeltest::VirtualDisplay display(1280, 1024);
    if (!display.ok()) {
        state.SkipWithError(display.error().c_str());
        return;
    }
    for (auto _ : state) {
        if (!RunOnce(display.name(), args, script)) {
            state.SkipWithError("the run failed");
            return;
        }
    }
}

// Both end with the first frame drawn after the scene is up; the quit itself is in both.
void BM_StartToEmptyScene(benchmark::State& state) {
    ProcessStart(state, "--scene e2e_input_test --frames 600", "wait frames 1\nquit\n");
}
void BM_StartToMainMenu(benchmark::State& state) {
    ProcessStart(state, "--frames 600", "wait scene menu timeout 20\nwait frames 1\nquit\n");
}
BENCHMARK(BM_StartToEmptyScene)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_StartToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

class MenuInProcess {
public:
    MenuInProcess() {
        std::string d = (std::filesystem::temp_directory_path() / "zel-bench-menu-XXXXXX").string();
        if (!mkdtemp(d.data())) std::abort();
        folder_ = d;
        eng::DataFolder::SetRoot(folder_);
        zeltest::StartHeadlessEngine();
        if (!eng::RenderSystem::Init(eng::RenderMode::Offscreen, 1280, 720)) std::abort();
        eng::SceneManager::LoadScene("menu");
        for (int i = 0; i < 4 || Fade::GetVal() > 0; ++i) eng::Engine::RunFrame();
        eng::Engine::RunFrame();
    }
    ~MenuInProcess() {
        eng::Engine::Shutdown();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

private:
    std::string folder_;
};

MenuInProcess& Menu() {
    static MenuInProcess menu;
    return menu;
}

void Click(const char* name) {
    if (eng::GameObject* go = eng::GameObject::Find(name)) go->SendMessage("Click");
}

void BM_FrameWithNothingTapped(benchmark::State& state) {
    Menu();
    for (auto _ : state) eng::Engine::RunFrame();
}

void TapToScreen(benchmark::State& state, const char* button, const char* back) {
    Menu();
    for (auto _ : state) {
        Click(button);
        eng::Engine::RunFrame();
        state.PauseTiming();
        Click(back);
        eng::Engine::RunFrame();
        state.ResumeTiming();
    }
}
void BM_TapToLanguages(benchmark::State& state) { TapToScreen(state, "LanguagesButton", "LangBack"); }
void BM_TapToCredits(benchmark::State& state) { TapToScreen(state, "CreditsButton", "CreditsBack"); }
void BM_TapToSettings(benchmark::State& state) { TapToScreen(state, "SettingsButton", "Close"); }
BENCHMARK(BM_FrameWithNothingTapped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TapToLanguages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TapToCredits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TapToSettings)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
