// A location's ground built as a mission builds it: the terrain mesh and collider from a 512 x 512
// heightmap, then its forest (about 16,000 trees: ground rays, four sorted meshes per chunk, the
// shadow upload). Beside it the same terrain built with the quadratic partner and neighbour scans
// that the edge map replaces.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/math/Random.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "forces/AIPilot.h"
#include "missions/MissionGenerator.h"
#include "world/forest/ForestGenerator.h"
#include "world/lighting/Lightmap.h"
#include "world/terrain/TerrainGen4.h"

using namespace eng;

namespace {

struct Location {
    TerrainGen4* terrain = nullptr;
    ForestGenerator* forest = nullptr;
};

// A heightmap of noise at every texel: the mesh refines until the index stop (about 20,000 triangles).
std::shared_ptr<Texture2D> Rough() {
    static std::shared_ptr<Texture2D> t = [] {
        auto tex = std::make_shared<Texture2D>(512, 512, TextureFormat::RGBA32, false);
        Random::InitState(2);
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x) tex->SetPixel(x, y, Color(Random::value(), 0, 0, 0));
        return tex;
    }();
    return t;
}

// A fresh scene with the hills location's terrain object and the summer forest placed (not built).
Location Place(bool scan, bool rough = false) {
    Log::SetEcho(false);
    Engine::Init({});
    Resources::SetRoot(ZEL_RESOURCE_DIR);
    AIPilot::groundLayerMask = LayerMask::GetMask({"Ground"});
    MissionGenerator::hType = eTerrainH::hills;
    Random::InitState(1);
    Location l;
    if (GameObject* f = Template::Instantiate("MISSIONS/FOREST_SUMMER")) l.forest = f->GetComponent<ForestGenerator>();
    GameObject* go = GameObject::Create("Terrain");
    go->SetLayer(Layers::Ground);
    go->AddComponent<MeshFilter>();
    go->AddComponent<MeshRenderer>();
    go->AddComponent<MeshCollider>();
    l.terrain = go->AddComponent<TerrainGen4>();
    l.terrain->hmap = rough ? Rough() : Resources::Load<Texture2D>("MISSIONS/TERRAIN/hm_hills");
    l.terrain->scanSearch = scan;
    if (rough) {
        l.terrain->isBase = true;  // its own scale: steep enough everywhere
        l.terrain->scale = Vector3(600, 0, 0);
    }
    return l;
}

void BM_LocationTerrainAndForest(benchmark::State& state) {
    int triangles = 0, trees = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Location l = Place(false);
        state.ResumeTiming();
        l.terrain->Init();
        if (l.forest) {
            l.forest->Generate();
            Lightmap::Apply();
        }
        state.PauseTiming();
        triangles = l.terrain->trianglesCount;
        trees = l.forest ? l.forest->treesCount : 0;
        Engine::Shutdown();
        state.ResumeTiming();
    }
    state.counters["triangles"] = triangles;
    state.counters["trees"] = trees;
}

// Terrain alone; range(0) 1 is the rough map at the index stop, range(1) 1 the quadratic scans.
void BM_Terrain(benchmark::State& state) {
    int triangles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Location l = Place(state.range(1) != 0, state.range(0) != 0);
        state.ResumeTiming();
        l.terrain->Init();
        state.PauseTiming();
        triangles = l.terrain->trianglesCount;
        Engine::Shutdown();
        state.ResumeTiming();
    }
    state.counters["triangles"] = triangles;
}

}  // namespace

BENCHMARK(BM_LocationTerrainAndForest)->Unit(benchmark::kMillisecond);
// {hills, rough} x {edge map, quadratic scans}.
BENCHMARK(BM_Terrain)->ArgNames({"rough", "scan"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
