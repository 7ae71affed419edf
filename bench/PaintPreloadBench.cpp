// The mission's paint preload: 32 squadrons of four aircraft templates (four nations, so four schemes)
// must render four shared materials, not 32; beside it the preload of a mission with one aircraft.
// Each run starts with an empty paint cache. Counters: materials made per run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "HeadlessEngine.h"
#include "career/AirplaneMaterialManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "forces/army/Squadron.h"
#include "missions/MissionGenerator.h"

namespace {

void Mission(int squadrons) {
    static const std::vector<std::string> kTemplates = {"PLANES/us_lightFighter_1", "PLANES/ger_lightFighter_1",
                                                        "PLANES/rus_lightFighter_1", "PLANES/jap_lightFighter_1"};
    MissionGenerator::areaBiome = eBiome::england;
    MissionGenerator::sNum = squadrons;
    for (int i = 0; i < squadrons; ++i) {
        auto* s = eng::GameObject::Create("Squadron" + std::to_string(i))->AddComponent<Squadron>();
        s->prefab = eng::Template::Load(kTemplates[static_cast<size_t>(i) % kTemplates.size()]);
        MissionGenerator::squadrons[static_cast<size_t>(i)] = eng::Handle<Squadron>(s);
    }
}

void Preload(benchmark::State& state, int squadrons) {
    zeltest::StartHeadlessEngine();
    // Real render textures when this machine has an offscreen context; the counts are the same without.
    eng::RenderSystem::Init(eng::RenderMode::Offscreen, 64, 64);
    Mission(squadrons);
    int64_t made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (AirplaneMaterialManager* m = AirplaneMaterialManager::instance) eng::Object::DestroyImmediate(m->gameObject());
        AirplaneMaterialManager::CreateInstance();
        const int64_t before = AirplaneMaterialManager::materialsMade;
        state.ResumeTiming();
        MissionGenerator::PreloadMaterials();
        made = AirplaneMaterialManager::materialsMade - before;
    }
    state.counters["materials"] = static_cast<double>(made);
    state.counters["squadrons"] = squadrons;
    MissionGenerator::sNum = 0;
    eng::Engine::Shutdown();
}

void BM_PreloadMaterials_OneAircraft(benchmark::State& state) { Preload(state, 1); }
void BM_PreloadMaterials_32AircraftFourSchemes(benchmark::State& state) { Preload(state, 32); }

}  // namespace

BENCHMARK(BM_PreloadMaterials_OneAircraft)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreloadMaterials_32AircraftFourSchemes)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
