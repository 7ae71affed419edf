// Renders a location's terrain and forest from a fixed camera into a PNG, offscreen.
//
//   tool_WorldPreview [--heightmap MISSIONS/TERRAIN/hm_coast] [--biome 0-4] [--heights 0-10]
//                     [--seed N] [--size 640x360] [--out preview.png]
//                     [--location MISSIONS/LOCATION_0] [--weather WEATHER/WEATHER_0] [--night 1]
//                     [--desert 1] [--camera X,Y,Z,PITCH,YAW]
//   tool_WorldPreview --weathers OUTDIR [--size ...]
//       the first location under each of the 13 weathers: OUTDIR/WEATHER_0.png ... WEATHER_NIGHT.png
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "world/preview/WorldPreview.h"

using namespace eng;

namespace {

// Also called after each Shutdown in the weather loop, so whatever a fresh engine needs, the
// resource root included, belongs in here.
void StartEngine() {
    EngineOptions e;
    e.headless = true;
    e.fixedFrameLength = 1.0f / 60;
    Engine::Init(e);
    Resources::SetRoot(ZEL_RESOURCE_DIR);
}

// A null shot returns false without a message of its own. The path goes to stdout once the file is
// written, while errors go to stderr.
bool Write(const WorldPreviewOptions& o, const std::string& out) {
    auto shot = WorldPreview::Render(o);
    if (!shot) return false;
    const auto png = shot->EncodeToPNG();
    std::ofstream f(out, std::ios::binary);
    if (!f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
        std::fprintf(stderr, "tool_WorldPreview: cannot write %s\n", out.c_str());
        return false;
    }
    std::printf("%s\n", out.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    WorldPreviewOptions o;
    std::string out = "preview.png", allWeathers;
    // Arguments are read in name and value pairs. std::stoi throws on text that is no number,
    // which the handler turns into exit code 2, as it does for an unknown name.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        try {
            if (a == "--heightmap") o.heightmap = v;
            else if (a == "--biome") o.biome = static_cast<eBiome>(std::stoi(v) % 5);
            else if (a == "--heights") o.heights = static_cast<eTerrainH>(std::stoi(v) % 11);
            else if (a == "--seed") o.seed = std::stoi(v);
            else if (a == "--size") std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height);
            else if (a == "--out") out = v;
            else if (a == "--location") o.location = v;
            else if (a == "--weather") o.weather = v;
            else if (a == "--night") o.night = std::stoi(v) != 0;
            else if (a == "--desert") o.desert = std::stoi(v) != 0;
            else if (a == "--weathers") allWeathers = v;
            else if (a == "--camera") {
                Vector3& p = o.cameraPosition;
                Vector3& r = o.cameraAngles;
                // The five numbers are the position, then pitch and yaw in r.x and r.y; r.z keeps
                // its default.
                if (std::sscanf(v.c_str(), "%f,%f,%f,%f,%f", &p.x, &p.y, &p.z, &r.x, &r.y) != 5)
                    throw std::invalid_argument(a);
            } else throw std::invalid_argument(a);
        } catch (const std::exception&) {
            std::fprintf(stderr, "tool_WorldPreview: bad argument %s %s\n", a.c_str(), v.c_str());
            return 2;
        }
    }
    // Tested after the loop, so the limits hold wherever --size stood, and before the engine
    // starts, so this exit has nothing to shut down.
    if (o.width < 16 || o.height < 16 || o.width > 4096 || o.height > 4096) {
        std::fprintf(stderr, "tool_WorldPreview: size must lie within 16x16..4096x4096\n");
        return 2;
    }
    StartEngine();
    if (!RenderSystem::Init(RenderMode::Offscreen, o.width, o.height)) {
        std::fprintf(stderr, "tool_WorldPreview: no offscreen OpenGL context\n");
        return 1;
    }
    if (allWeathers.empty()) {
        const bool ok = Write(o, out);
        Engine::Shutdown();
        return ok ? 0 : 1;
    }
    int failed = 0;
    for (const WorldPreviewOptions& w : WorldPreview::FirstLocationUnderEachWeather(o)) {
        // WEATHER/WEATHER_0 becomes WEATHER_0. Without a slash find gives npos, npos + 1 wraps to
        // 0 and the whole name is kept.
        const std::string name = w.weather.substr(w.weather.find('/') + 1);
        failed += !Write(w, allWeathers + "/" + name + ".png");
        // A new engine for the next weather keeps engine state from carrying over. The one started
        // after the last picture is closed by the Shutdown below the loop.
        Engine::Shutdown();
        StartEngine();
    }
    Engine::Shutdown();
    return failed ? 1 : 0;
}
