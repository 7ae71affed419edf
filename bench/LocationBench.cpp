// The first location built as a mission builds it, frame by frame until the town's merged mesh has
// its collider: terrain and collider, forest, roads with their bridge and verge trees, the town's
// blocks and row houses, and the merge. Beside it the terrain of the same location alone.
#include <benchmark/benchmark.h>

#include "HeadlessEngine.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/math/Random.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "forces/AIPilot.h"
#include "missions/MissionGenerator.h"
#include "world/roads/Bridge.h"
#include "world/roads/RoadManager.h"
#include "world/terrain/TerrainGen4.h"
#include "world/town/TownGenerator.h"

using namespace eng;

namespace {

void Begin() {
    zeltest::StartHeadlessEngine();
    AIPilot::groundLayerMask = LayerMask::GetMask({"Ground"});
    MissionGenerator::hType = eTerrainH::hills;
    MissionGenerator::townType = 105;
    MissionGenerator::townParty = eParty::enemy;
    RoadManager::roads = {};
    Random::InitState(1);
}

void End() {
    MissionGenerator::townType = 0;
    MissionGenerator::townParty = eParty::none;
    RoadManager::roads = {};
    TownGenerator::area = Vector4(20000, 20000, 20000, 20000);
    Engine::Shutdown();
}

void BM_Location0Whole(benchmark::State& state) {
    int bridges = 0, townVertices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Begin();
        state.ResumeTiming();
        Template::Instantiate("MISSIONS/LOCATION_0");
        for (int f = 0; f < 16; ++f) Engine::RunFrame();
        state.PauseTiming();
        bridges = static_cast<int>(GameObject::FindObjectsOfType<Bridge>().size());
        if (auto* town = GameObject::FindObjectOfType<TownGenerator>())
            if (auto* mf = town->GetComponent<MeshFilter>(); mf && mf->sharedMesh())
                townVertices = mf->sharedMesh()->vertexCount();
        End();
        state.ResumeTiming();
    }
    state.counters["bridges"] = bridges;
    state.counters["townVertices"] = townVertices;
}

// Baseline: the location's terrain object alone, built at once.
void BM_Location0Terrain(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Begin();
        auto tpl = Template::Load("MISSIONS/LOCATION_0");
        GameObject* root = tpl ? tpl->Instantiate() : nullptr;
        TerrainGen4* t = root ? root->GetComponentInChildren<TerrainGen4>() : nullptr;
        state.ResumeTiming();
        if (t) t->Init();
        state.PauseTiming();
        End();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_Location0Whole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Location0Terrain)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
