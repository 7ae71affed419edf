// A location's ground and forest seen from a fixed camera, for looking at the world builders' work
// without a mission: the terrain from a heightmap, the biome's materials and forest, a plain sun and
// fog in place of a weather. Needs an offscreen or window GL context for the picture.
#pragma once
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/render/Texture.h"
#include "missions/eBiome.h"
#include "world/terrain/eTerrainH.h"

struct WorldPreviewOptions {
    std::string heightmap = "MISSIONS/TERRAIN/hm_coast";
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
};
