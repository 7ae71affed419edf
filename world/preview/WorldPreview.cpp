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
#include "engine/scene/Transform.h"
#include "flight/PlaneCamera.h"
#include "forces/AIPilot.h"
#include "missions/MissionGenerator.h"
#include "world/forest/ForestGenerator.h"
#include "world/lighting/ForestLightEvaluation.h"
#include "world/sky/Weather.h"
#include "world/terrain/Tangent.h"
#include "world/terrain/TerrainGen4.h"

using namespace eng;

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
    Shader::SetGlobalVector("_SunDir", Vector4(sun->transform()->forward(), 0));
    Shader::SetGlobalFloat("_beachSize", 1);
}

std::shared_ptr<Texture2D> WorldPreview::Render(const WorldPreviewOptions& o) {
    auto hmap = Resources::Load<Texture2D>(o.heightmap);
    if (!hmap) {
        Log::Error("WorldPreview: no heightmap " + o.heightmap);
        return nullptr;
    }
    Random::InitState(o.seed);
    MissionGenerator::areaBiome = o.biome;
    MissionGenerator::hType = o.heights;
    MissionGenerator::customMission.reset();
    MissionGenerator::forestPrefab.reset();
    AIPilot::groundLayerMask = LayerMask::GetMask({"Ground"});
    PlainWeather(GameObject::Create("Sun"));

    GameObject* terrain = GameObject::Create("Terrain");
    terrain->SetLayer(Layers::Ground);
    terrain->AddComponent<MeshFilter>();
    terrain->AddComponent<MeshRenderer>();
    terrain->AddComponent<MeshCollider>();
    terrain->AddComponent<Tangent>();
    auto* gen = terrain->AddComponent<TerrainGen4>();
    gen->hmap = hmap;

    GameObject* eye = GameObject::Create("Preview Camera");
    eye->transform()->SetPosition(o.cameraPosition);
    eye->transform()->SetEulerAngles(o.cameraAngles);
    auto* cam = eye->AddComponent<Camera>();
    cam->nearClipPlane = 2;
    cam->farClipPlane = 20000;
    cam->backgroundColor = Color(0.62f, 0.74f, 0.9f, 1);
    PlaneCamera::t = Handle<Transform>(eye->transform());
    auto* light = eye->AddComponent<ForestLightEvaluation>();
    light->direct = AnimationCurve::Linear(-1, 0.2f, 1, 0.55f);
    light->directS = AnimationCurve::Linear(-1, 0, 1, 0.3f);
    light->ambient = AnimationCurve::Linear(-1, 0.9f, 1, 0.8f);

    // The terrain builds one frame after its start, the forest nine frames after its own.
    for (int i = 0; i < 13; ++i) Engine::RunFrame();
    if (ForestGenerator* forest = ForestGenerator::instance.get())
        Log::Info("WorldPreview: " + std::to_string(gen->trianglesCount) + " triangles, " +
                  std::to_string(forest->treesCount) + " trees");
    if (!RenderSystem::hasGL()) {
        Log::Error("WorldPreview: no OpenGL context for the picture");
        return nullptr;
    }
    auto rt = Object::New<RenderTexture>(o.width, o.height, 24);
    cam->targetTexture = rt;
    RenderSystem::RenderCamera(*cam);
    cam->targetTexture = nullptr;
    auto shot = Object::New<Texture2D>(o.width, o.height, TextureFormat::RGBA32, false);
    if (!rt->ReadInto(*shot)) return nullptr;
    return shot;
}
