// A location's ground and forest seen from a fixed camera, for looking at the world builders' work
// without a mission: the terrain from a heightmap (or a whole location), the biome's materials and
// forest, under a plain sun and fog or under a weather with its sky and clouds. Needs an offscreen or
// window GL context for the picture.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Texture.h"
#include "missions/eBiome.h"
#include "world/terrain/eTerrainH.h"

struct WorldPreviewOptions {
    std::string heightmap = "MISSIONS/TERRAIN/hm_coast";
    /// A location template ("MISSIONS/LOCATION_0") placed in place of the heightmap's bare terrain.
    std::string location;
    /// A weather template ("WEATHER/WEATHER_0"): with it come the sky and the cloud layers, in place
    /// of the plain midday.
    std::string weather;
    /// The mission's night flag (moon in place of the sun).
    bool night = false;
    /// The desert look over the weather, as a desert mission applies it.
    bool desert = false;
    eBiome biome = eBiome::england;
    eTerrainH heights = eTerrainH::hills;
    int seed = 1;
    int width = 640, height = 360;
    eng::Vector3 cameraPosition{1700, 260, -2700};
    /// Pitch, yaw, roll in degrees.
    eng::Vector3 cameraAngles{8, 40, 0};
};

namespace eng {
class GameObject;
}

class WorldPreview {
public:
    /// Builds the location into the loaded scene and returns the camera's picture once the forest
    /// stands (none, logged, without GL or without the heightmap).
    static std::shared_ptr<eng::Texture2D> Render(const WorldPreviewOptions& options);
    /// What a weather would publish, a clear midday: `sun` gets the light, the shaders sky and fog.
    static void PlainWeather(eng::GameObject* sun);
    /// The options for "MISSIONS/LOCATION_0" under each weather template: the six day weathers, the
    /// six desert ones (desert biome and look) and the night; size and seed from `base`.
    static std::vector<WorldPreviewOptions> FirstLocationUnderEachWeather(const WorldPreviewOptions& base);
};
