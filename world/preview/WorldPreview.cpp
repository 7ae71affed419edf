/*
 * Stages a small world and photographs it. Render first sets the global mission and weather state
 * that the builders read, then creates camera, sky and terrain, and runs engine frames until the
 * staggered builders are done. Only then does it draw the camera once into a texture and copy the
 * picture out. The order matters, since the builders take their settings from shared statics and
 * not from arguments. The state it sets stays in place after it returns.
 */
#include "world/preview/WorldPreview.h"

#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/math/Random.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "flight/PlaneCamera.h"
#include "forces/AIPilot.h"
#include "missions/MissionGenerator.h"
#include "world/forest/ForestGenerator.h"
#include "world/lighting/ForestLightEvaluation.h"
#include "world/sky/CloudArea.h"
#include "world/sky/Weather.h"
#include "world/terrain/Tangent.h"
#include "world/terrain/TerrainGen4.h"

using namespace eng;

// Fills the statics that a weather would otherwise provide: ForestLightEvaluation reads the sun
// and its colour, Lightmap the shadow direction. With (1, 0) tree shadows run along +x.
void WorldPreview::PlainWeather(GameObject* sun) {
    sun->transform()->SetEulerAngles({50, 60, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = Color(1, 0.96f, 0.88f, 1);
    RenderSettings::ambientLight = Color(0.42f, 0.45f, 0.5f, 1);
    Weather::sun = Handle<Transform>(sun->transform());
    Weather::sunColor = light->color;
    Weather::lightmapSunDir = Vector2(1, 0);
    Shader::SetGlobalColor("_ColorFog", Color(0.68f, 0.76f, 0.86f, 1));
    Shader::SetGlobalColor("_ColorFogSun", Color(0.9f, 0.88f, 0.8f, 1));
    Shader::SetGlobalColor("_ColorWater", Color(0.3f, 0.45f, 0.55f, 1));
    Shader::SetGlobalFloat("_FogStart", 2500);
    Shader::SetGlobalFloat("_FogLength", 11000);
    // Read after the angles are set above, since forward follows the rotation.
    Shader::SetGlobalVector("_SunDir", Vector4(sun->transform()->forward(), 0));
    Shader::SetGlobalFloat("_beachSize", 1);
}

std::shared_ptr<Texture2D> WorldPreview::Render(const WorldPreviewOptions& o) {
    // With a location the heightmap option is ignored, so a missing heightmap is an error only for
    // the bare terrain.
    auto hmap = o.location.empty() ? Resources::Load<Texture2D>(o.heightmap) : nullptr;
    if (!hmap && o.location.empty()) {
        Log::Error("WorldPreview: no heightmap " + o.heightmap);
        return nullptr;
    }
    // Seeded before anything is built, so that the builders' draws from this generator repeat for
    // the same seed.
    Random::InitState(o.seed);
    // The same picture for the same options, whatever was built before in this run.
    CloudSegment::uvIndex = 0;
    MissionGenerator::areaBiome = o.biome;
    MissionGenerator::hType = o.heights;
    MissionGenerator::nightMission = o.night;
    // Statics outlive a scene; without these resets a custom mission or a forest prefab from an
    // earlier run would carry over.
    MissionGenerator::customMission.reset();
    MissionGenerator::forestPrefab.reset();
    AIPilot::groundLayerMask = LayerMask::GetMask({"Ground"});

    GameObject* eye = GameObject::Create("Preview Camera");
    eye->transform()->SetPosition(o.cameraPosition);
    eye->transform()->SetEulerAngles(o.cameraAngles);
    auto* cam = eye->AddComponent<Camera>();
    cam->nearClipPlane = 2;
    cam->farClipPlane = 20000;
    cam->backgroundColor = Color(0.62f, 0.74f, 0.9f, 1);
    // Drawn once at the end, not in every frame the builders take.
    cam->SetEnabled(false);
    // Makes the preview camera the viewer. Without an editor camera, ForestLightEvaluation finds
    // its viewer only here and would otherwise publish nothing.
    PlaneCamera::t = Handle<Transform>(eye->transform());

    if (o.weather.empty()) {
        PlainWeather(GameObject::Create("Sun"));
    } else {
        // The sky and the cloud layers first, so that the weather finds them.
        for (const char* part : {"WEATHER/SKY", "WEATHER/CLOUDS"})
            if (!Template::Instantiate(part)) Log::Error(std::string("WorldPreview: no ") + part);
        if (!Template::Instantiate(o.weather)) Log::Error("WorldPreview: no weather " + o.weather);
        if (o.desert) Weather::SetDesert();
        // The backdrop takes the fog colour published by now in place of the fixed blue above.
        cam->backgroundColor = Shader::GetGlobalColor("_ColorFog");
    }

    TerrainGen4* gen = nullptr;
    if (!o.location.empty()) {
        // The location brings its own terrain, which may sit anywhere below its root.
        if (GameObject* loc = Template::Instantiate(o.location)) gen = loc->GetComponentInChildren<TerrainGen4>();
        if (!gen) {
            Log::Error("WorldPreview: no terrain in location " + o.location);
            return nullptr;
        }
    } else {
        GameObject* terrain = GameObject::Create("Terrain");
        terrain->SetLayer(Layers::Ground);
        terrain->AddComponent<MeshFilter>();
        terrain->AddComponent<MeshRenderer>();
        terrain->AddComponent<MeshCollider>();
        terrain->AddComponent<Tangent>();
        gen = terrain->AddComponent<TerrainGen4>();
        // Set before the first frame runs below, as the terrain builds from it soon after its
        // start.
        gen->hmap = hmap;
    }
    // Its wait of three frames for the sun ends well within the frames run below. With the light
    // travelling straight to the camera's right, the front term is 0 and direct gives 0.375; the
    // side curve adds 0.3 on one side and 0 on the other, so the sun's share is 0.675 on the
    // trees' left and 0.375 on their right.
    auto* light = eye->AddComponent<ForestLightEvaluation>();
    light->direct = AnimationCurve::Linear(-1, 0.2f, 1, 0.55f);
    light->directS = AnimationCurve::Linear(-1, 0, 1, 0.3f);
    light->ambient = AnimationCurve::Linear(-1, 0.9f, 1, 0.8f);

    // The terrain builds one frame after its start, the forest nine frames after its own; with a
    // weather, the close clouds come at its ninth frame and their first sorted order about a second
    // later.
    const int frames = o.weather.empty() ? 13 : 100;
    for (int i = 0; i < frames; ++i) Engine::RunFrame();
    // A missing forest only drops the log line; the picture is still taken.
    if (ForestGenerator* forest = ForestGenerator::instance.get())
        Log::Info("WorldPreview: " + std::to_string(gen->trianglesCount) + " triangles, " +
                  std::to_string(forest->treesCount) + " trees");
    // Checked only after the build, so without a context the world is still built and its counts
    // can still be logged.
    if (!RenderSystem::hasGL()) {
        Log::Error("WorldPreview: no OpenGL context for the picture");
        return nullptr;
    }
    auto rt = Object::New<RenderTexture>(o.width, o.height, 24);
    cam->targetTexture = rt;
    // Drawn by a direct call, because the camera component was disabled above.
    RenderSystem::RenderCamera(*cam);
    cam->targetTexture = nullptr;
    auto shot = Object::New<Texture2D>(o.width, o.height, TextureFormat::RGBA32, false);
    if (!rt->ReadInto(*shot)) return nullptr;
    return shot;
}

// Gives 13 entries in a fixed order: 0 to 5 day, 6 to 11 desert, 12 night. Entry 7, for example,
// is WEATHER_DESERT_1. Location, camera, biome and both flags from the base are overwritten.
std::vector<WorldPreviewOptions> WorldPreview::FirstLocationUnderEachWeather(const WorldPreviewOptions& base) {
    std::vector<WorldPreviewOptions> out;
    for (int kind = 0; kind < 3; ++kind)
        for (int n = 0; n < (kind == 2 ? 1 : 6); ++n) {
            WorldPreviewOptions o = base;
            o.location = "MISSIONS/LOCATION_0";
            o.cameraPosition = Vector3(0, 420, -3600);
            o.cameraAngles = Vector3(4, 20, 0);
            o.desert = kind == 1;
            o.night = kind == 2;
            o.biome = o.desert ? eBiome::desert : eBiome::europe;
            o.weather = kind == 0   ? "WEATHER/WEATHER_" + std::to_string(n)
                        : kind == 1 ? "WEATHER/WEATHER_DESERT_" + std::to_string(n)
                                    : std::string("WEATHER/WEATHER_NIGHT");
            out.push_back(o);
        }
    return out;
}
