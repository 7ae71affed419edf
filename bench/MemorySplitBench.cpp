// Where the memory of a mission drawn with GL goes: the first mission of campaign 0 flown ten seconds
// offscreen at 1280 x 720, split into what the driver maps and allocates, our textures and meshes as
// the driver holds them, the copies of them we keep on the CPU, and the mesh upload's staging. The
// baselines: the same flight without GL, and the same flight keeping every upload's staging, as the
// renderer did before it let big ones go.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <set>

#include "HeadlessEngine.h"
#include "core/devtools/MissionTestHook.h"
#include "engine/base/TestReset.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GLBackend.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

using namespace eng;

namespace {

constexpr double kMB = 1024.0 * 1024.0;

// Resident memory of the process: anonymous (heaps, the driver's buffers and compiled code) and
// file-backed (mapped libraries: the driver and its compiler are most of it), in bytes.
struct Resident {
    double anon = 0, file = 0;
};

Resident ReadResident() {
    Resident r;
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return r;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        double kb = 0;
        if (std::sscanf(line, "RssAnon: %lf kB", &kb) == 1) r.anon = kb * 1024;
        if (std::sscanf(line, "RssFile: %lf kB", &kb) == 1) r.file = kb * 1024;
    }
    std::fclose(f);
    return r;
}

// Our textures and meshes that the drawn scene uses, counted once each.
struct Ours {
    double textureGpu = 0, textureCpu = 0, meshGpu = 0, meshCpu = 0;
};

Ours CountOurs() {
    Ours o;
    std::set<const Object*> seen;
    for (Renderer* r : Renderer::All()) {
        if (const Mesh* m = r->drawMesh(); m && seen.insert(m).second) {
            const double v = static_cast<double>(m->vertexCount());
            double indices = 0;
            for (int s = 0; s < m->subMeshCount(); ++s) indices += static_cast<double>(m->GetTriangles(s).size());
            o.meshGpu += v * 18 * sizeof(float) + indices * 4;  // as uploaded: every attribute, 32-bit indices
            o.meshCpu += static_cast<double>(m->vertices().size() * sizeof(Vector3) + m->normals().size() * sizeof(Vector3) +
                                             m->tangents().size() * sizeof(Vector4) + m->uv().size() * sizeof(Vector2) +
                                             m->uv2().size() * sizeof(Vector2) + m->colors().size() * sizeof(Color)) +
                         indices * 4;
        }
        for (const auto& mat : r->sharedMaterials()) {
            if (!mat) continue;
            for (const auto& [name, tex] : mat->properties().textures()) {
                auto* t2 = dynamic_cast<Texture2D*>(tex.get());
                if (!t2 || !seen.insert(t2).second) continue;
                const double texels = static_cast<double>(t2->width()) * t2->height();
                o.textureGpu += texels * (t2->format() == TextureFormat::RGBAFloat ? 16 : 4) * (t2->mipmaps() ? 4.0 / 3.0 : 1.0);
                o.textureCpu += static_cast<double>(t2->texels().size() * sizeof(Color) + t2->texels32().size() * sizeof(Color32));
            }
        }
    }
    return o;
}

void Fly(benchmark::State& state, bool drawn, bool keepStaging) {
    malloc_trim(0);
    const Resident start = ReadResident();
    Resident afterInit = start, end = start;
    Ours ours;
    double staging = 0;
    for (auto _ : state) {
        zeltest::StartHeadlessEngine();
        if (drawn) {
            GLBackend::uploadScratchKeptBytes = keepStaging ? ~size_t{0} : size_t{1} << 20;
            RenderSystem::Init(RenderMode::Offscreen, 1280, 720);
            if (!RenderSystem::hasGL()) {
                state.SkipWithError("no offscreen OpenGL");
                break;
            }
        }
        afterInit = ReadResident();
        MissionTestHook::Choice choice;
        choice.requested = true;
        choice.seeded = true;
        choice.seed = 1;
        if (!MissionTestHook::Prepare(choice)) {
            state.SkipWithError("the mission could not be prepared");
            break;
        }
        SceneManager::LoadScene("mission");
        for (int f = 0; f < 600; ++f) Engine::RunFrame();
        malloc_trim(0);
        end = ReadResident();
        ours = CountOurs();
        staging = drawn ? static_cast<double>(GLBackend::uploadScratchBytes()) : 0;
        Engine::Shutdown();
        if (RenderSystem::hasGL()) RenderSystem::Shutdown();
        TestReset::All();
        GLBackend::uploadScratchKeptBytes = size_t{1} << 20;
    }
    state.counters["residentMB"] = (end.anon + end.file) / kMB;
    state.counters["anonMB"] = end.anon / kMB;
    state.counters["fileMB"] = end.file / kMB;
    // What starting GL alone added (the driver's libraries and its first allocations).
    state.counters["glStartMB"] = (afterInit.anon + afterInit.file - start.anon - start.file) / kMB;
    state.counters["texturesGpuMB"] = ours.textureGpu / kMB;
    state.counters["texturesCpuMB"] = ours.textureCpu / kMB;
    state.counters["meshesGpuMB"] = ours.meshGpu / kMB;
    state.counters["meshesCpuMB"] = ours.meshCpu / kMB;
    state.counters["uploadStagingMB"] = staging / kMB;
}

void BM_MissionMemoryDrawn(benchmark::State& state) { Fly(state, true, false); }
void BM_MissionMemoryDrawnKeepingStaging(benchmark::State& state) { Fly(state, true, true); }
void BM_MissionMemoryHeadless(benchmark::State& state) { Fly(state, false, false); }

}  // namespace

// Headless first, so its figure is not carried up by what a drawn run left mapped.
BENCHMARK(BM_MissionMemoryHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MissionMemoryDrawn)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MissionMemoryDrawnKeepingStaging)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
