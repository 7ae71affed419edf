// Renders a location's terrain and forest from a fixed camera into a PNG, offscreen.
//
//   tool_WorldPreview [--heightmap MISSIONS/TERRAIN/hm_coast] [--biome 0-4] [--heights 0-10]
//                     [--seed N] [--size 640x360] [--out preview.png]
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/io/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "world/preview/WorldPreview.h"

using namespace eng;

int main(int argc, char** argv) {
    WorldPreviewOptions o;
    std::string out = "preview.png";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        try {
            if (a == "--heightmap") o.heightmap = v;
            else if (a == "--biome") o.biome = static_cast<eBiome>(std::stoi(v) % 5);
            else if (a == "--heights") o.heights = static_cast<eTerrainH>(std::stoi(v) % 11);
            else if (a == "--seed") o.seed = std::stoi(v);
            else if (a == "--size") std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height);
            else if (a == "--out") out = v;
            else throw std::invalid_argument(a);
        } catch (const std::exception&) {
            std::fprintf(stderr, "tool_WorldPreview: bad argument %s %s\n", a.c_str(), v.c_str());
            return 2;
        }
    }
    if (o.width < 16 || o.height < 16 || o.width > 4096 || o.height > 4096) {
        std::fprintf(stderr, "tool_WorldPreview: size must lie within 16x16..4096x4096\n");
        return 2;
    }
    EngineOptions e;
    e.headless = true;
    e.fixedFrameLength = 1.0f / 60;
    Engine::Init(e);
    Resources::SetRoot(ZEL_RESOURCE_DIR);
    if (!RenderSystem::Init(RenderMode::Offscreen, o.width, o.height)) {
        std::fprintf(stderr, "tool_WorldPreview: no offscreen OpenGL context\n");
        return 1;
    }
    auto shot = WorldPreview::Render(o);
    if (!shot) return 1;
    const auto png = shot->EncodeToPNG();
    std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::printf("%s\n", out.c_str());
    Engine::Shutdown();
    return 0;
}
