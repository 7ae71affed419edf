// How soon the base shows after a mission: from the loader's load to the base scene's first drawn
// frame (offscreen GL, a career with one finished mission), beside the mission scene's load to its
// first drawn frame in the same process.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "HeadlessEngine.h"
#include "career/Player.h"
#include "engine/io/DataFolder.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "missions/Campaigns.h"
#include "missions/MissionGenerator.h"

namespace {

class Career {
public:
    Career() {
        std::string d = (std::filesystem::temp_directory_path() / "zel-bench-base-XXXXXX").string();
        if (!mkdtemp(d.data())) std::abort();
        folder_ = d;
        eng::DataFolder::SetRoot(folder_);
        zeltest::StartHeadlessEngine();
        if (!eng::RenderSystem::Init(eng::RenderMode::Offscreen, 1280, 720)) std::abort();
        Player::SetAdvancedMode(true);
        Player::SetNation(eNation::us);
        Player::finishedMissions = 1;
        Campaigns::LoadFromString("cmp|1");
        Player::Save();
    }
    ~Career() {
        eng::Engine::Shutdown();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

private:
    std::string folder_;
};

Career& TheCareer() {
    static Career c;
    return c;
}

/// Frames until `scene` is the loaded one, then its first drawn frame; false after `limit` frames.
bool RunUntilDrawn(const char* scene, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
        eng::Engine::RunFrame();
        if (eng::SceneManager::activeSceneName() == scene && !eng::SceneManager::HasPendingLoad()) {
            eng::Engine::RunFrame();
            return true;
        }
    }
    return false;
}

void BM_LoaderToBaseFirstFrame(benchmark::State& state) {
    TheCareer();
    for (auto _ : state) {
        eng::SceneManager::LoadScene("loader");
        if (!RunUntilDrawn("base")) {
            state.SkipWithError("the base did not load");
            return;
        }
    }
}

void BM_MissionLoadFirstFrame(benchmark::State& state) {
    TheCareer();
    for (auto _ : state) {
        state.PauseTiming();
        Campaigns::ActivateCampaign(0);
        MissionGenerator::InitCurrentMission(nullptr);
        state.ResumeTiming();
        eng::SceneManager::LoadScene("mission");
        if (!RunUntilDrawn("mission")) {
            state.SkipWithError("the mission did not load");
            return;
        }
    }
}

BENCHMARK(BM_LoaderToBaseFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_MissionLoadFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
