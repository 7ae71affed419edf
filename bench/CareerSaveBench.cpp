// The career's save with its flush, and its load, for a large career: 90 bombers with paint and five
// seats each, 450 pilots and 500 shared-campaign records. The screens save on every change, so one
// save belongs inside a frame. Beside them the same store writing and flushing one small key.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "HeadlessEngine.h"
#include "career/PlaneColorSetup.h"
#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "core/stores/SaveWrapper.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"
#include "engine/math/Random.h"
#include "engine/scene/Engine.h"

namespace {

// Gives a benchmark a data folder of its own for as long as the object lives. The stores are reset
// after the root has moved, and on the way out the secure store is reset while the folder still
// exists.
class TempFolder {
public:
    TempFolder() {
        std::string d = (std::filesystem::temp_directory_path() / "zel-bench-career-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's writable buffer.
        if (!mkdtemp(d.data())) std::abort();
        path_ = d;
        eng::DataFolder::SetRoot(path_);
        eng::SecureStore::ResetForTests();
        SaveWrapper::ResetForTests();
    }
    ~TempFolder() {
        eng::SecureStore::ResetForTests();
        eng::DataFolder::SetRoot("");
        // With an error code remove_all reports a failed delete there instead of throwing out of
        // the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

private:
    std::string path_;
};

// Fills the static Player data. The fixed seed makes random draws repeat from run to run, and
// planes and pilots are cleared because they outlive a single benchmark. Pilots are topped up to
// 450, however many are there once the planes are added.
void LargeCareer() {
    eng::Random::InitState(3);
    Player::SetAdvancedMode(true);
    Player::SetNation(eNation::us);
    Player::planes.clear();
    Player::pilots.clear();
    for (int i = 0; i < 90; ++i) {
        auto p = Player::AddStartPlane("Ab__B17_FlyingFortress", 1);
        auto paint = std::make_shared<PlaneColorSetup>();
        paint->texAid = 1;
        // Runs from 0 to 63 and starts over, so plane 70 gets 6 and neighbouring planes differ.
        paint->texBid = i % 64;
        paint->decals.resize(6);
        for (int c = 0; c < 6; ++c) paint->colors.emplace_back(0.1f * c, 0.5f, 1.0f - 0.1f * c, 1.0f);
        p->colorSetup = paint;
        (*p->upgrades)[i % 6] = i % 5;
    }
    while (Player::GetPilotsCount() < 450) Player::CreateAndAddPilot(ePilotSkill::gunner, true);
    for (int64_t i = 0; i < 100; ++i) {
        // Ids this large do not fit in 32 bits. Each of the 100 ids goes into five lists, which
        // makes the 500 records.
        const int64_t id = 1000000000000 + i;
        Player::customCampaignRatedDifficulty[id] = 2;
        Player::customCampaignRatedRating[id] = 4;
        Player::customCampaignFavorites.push_back(id);
        Player::customCampaignProgress.push_back({id, 3});
        Player::customCampaignFinished.push_back(id);
    }
}

void BM_CareerSave(benchmark::State& state) {
    zeltest::StartHeadlessEngine();
    {
        // The inner block ends the folder's life before the engine shuts down.
        TempFolder folder;
        LargeCareer();
        // The first save into the empty folder happens outside the timed loop.
        Player::Save();
        size_t bytes = 0;
        for (auto _ : state) {
            Player::AddGold(1);  // every save of a screen follows a change
            Player::Save();
            bytes = SaveWrapper::GetString("Save_QL_0").size() + SaveWrapper::GetString("Save_QL_Common").size();
        }
        state.counters["textBytes"] = static_cast<double>(bytes);
    }
    eng::Engine::Shutdown();
}
BENCHMARK(BM_CareerSave)->Unit(benchmark::kMillisecond);

void BM_CareerLoad(benchmark::State& state) {
    zeltest::StartHeadlessEngine();
    {
        TempFolder folder;
        LargeCareer();
        Player::Save();
        int planes = 0;
        for (auto _ : state) {
            // Cleared on each pass so that every Load starts with the same flag, whatever the last
            // one left in it.
            Player::commonDataInitialized = false;
            if (!Player::Load()) state.SkipWithError("the large career did not load");
            planes = Player::GetPlanesCount();
        }
        state.counters["planes"] = planes;
        // Both counts come from the career after loading, so the report shows how much was really
        // restored.
        state.counters["pilots"] = Player::GetPilotsCount();
    }
    eng::Engine::Shutdown();
}
BENCHMARK(BM_CareerLoad)->Unit(benchmark::kMillisecond);

void BM_StoreOneKeyBaseline(benchmark::State& state) {
    TempFolder folder;
    int i = 0;
    for (auto _ : state) {
        // The value changes on each pass, so there is always something new to write.
        SaveWrapper::SetInt("Baseline", ++i);
        SaveWrapper::Save();
    }
}
BENCHMARK(BM_StoreOneKeyBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
