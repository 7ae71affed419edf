/*
 * Turns a weather template into global shader values, light colours and clouds. WeatherLoader
 * instantiates the template, Weather's Awake claims the static instance, and Start runs the Begin
 * routine, which publishes at once and makes clouds some frames later. The static members are the
 * way in from outside: changeQuality asks Update for new fog, and SunFlare::t must be set before
 * Publish for the sun picture to be placed. Small components beside it swap sun and moon, follow
 * the camera and set a fixed ambient light.
 */
#include "world/sky/Weather.h"

#include "core/config/MUI_data.h"
#include "editor/EditorCamera.h"
#include "editor/MissionEditor.h"
#include "engine/base/TestReset.h"
#include "engine/math/Random.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "flight/PlaneCamera.h"
#include "missions/MissionGenerator.h"
#include "world/sky/CloudArea.h"
#include "world/sky/DistantClouds.h"

using namespace eng;

ZEL_REGISTER(Weather) {
    r.Field("colorLight", &Weather::colorLight);
    r.Field("colorAmbient", &Weather::colorAmbient);
    r.Field("colorSky", &Weather::colorSky);
    r.Field("colorSkySun", &Weather::colorSkySun);
    r.Field("colorClouds", &Weather::colorClouds);
    r.Field("colorHorizon", &Weather::colorHorizon);
    r.Field("colorHorizonSun", &Weather::colorHorizonSun);
    r.Field("colorWater", &Weather::colorWater);
    r.Field("fogStart", &Weather::fogStart);
    r.Field("fogEnd", &Weather::fogEnd);
    r.Field("sunLight", &Weather::sunLight);
    r.Field("closeCloudsNum", &Weather::closeCloudsNum);
    r.Field("distantCloudsNum", &Weather::distantCloudsNum);
    r.Field("updateNow", &Weather::updateNow);
}
ZEL_REGISTER(WeatherLoader) { r.Message("ReloadWeather", &WeatherLoader::ReloadWeather); }
ZEL_REGISTER(SunFlare) {}
ZEL_REGISTER(SunMoonTexture) {
    r.Field("moonMaterial", &SunMoonTexture::moonMaterial);
    r.Field("sunMaterial", &SunMoonTexture::sunMaterial);
}
ZEL_REGISTER(MoveSky) {}
ZEL_REGISTER(SetAmbientLight) { r.Field("color", &SetAmbientLight::color); }

void Weather::Awake() { instance = Handle<Weather>(this); }

void Weather::Start() { StartRoutine(Begin()); }

// Alpha is mixed too. With the default reds 0.7 and 0.9 the result is 0.21 + 0.63 = 0.84.
Color Weather::LowQualityFog() const { return colorHorizon * 0.3f + colorHorizonSun * 0.7f; }

void Weather::Publish() {
    // Writes the drawn alpha back into the field, so it has to come before _ColorClouds is set
    // below.
    colorClouds.a = Random::Range(0.3f, 1.0f);
    Shader::SetGlobalColor("_ColorSun", colorLight);
    Shader::SetGlobalColor("_ColorSky", colorSky);
    Shader::SetGlobalColor("_ColorSkySun", colorSkySun);
    Shader::SetGlobalColor("_ColorFog", colorHorizon);
    Shader::SetGlobalColor("_ColorFogSun", colorHorizonSun);
    Shader::SetGlobalColor("_ColorClouds", colorClouds);
    Shader::SetGlobalColor("_ColorWater", colorWater);
    if (MissionEditor::instance) {
        // The editor shows the whole area clearly.
        Shader::SetGlobalFloat("_FogStart", 10000);
        Shader::SetGlobalFloat("_FogLength", 10000);
        Shader::SetGlobalFloat("_FogHeight", 10000);
    } else {
        Shader::SetGlobalFloat("_FogStart", fogStart);
        Shader::SetGlobalFloat("_FogLength", fogEnd - fogStart);
        Shader::SetGlobalFloat("_FogHeight", 100);
    }
    Transform* light = sunLight ? sunLight->transform() : nullptr;
    if (light) {
        Shader::SetGlobalVector("_SunDir", Vector4(light->forward(), 0));
        if (auto* l = sunLight->GetComponent<Light>()) l->color = colorLight;
        const float yaw = light->localEulerAngles().y;
        // Yaw is cut into three ranges: 250 degrees gives (-1, 0), 180 gives (0, -1) and 90 gives
        // (1, 0).
        lightmapSunDir = yaw > 200 ? Vector2(-1, 0) : yaw > 135 ? Vector2(0, -1) : Vector2(1, 0);
    }
    RenderSettings::ambientLight = colorAmbient;
    sun = SunFlare::t;
    if (sun) {
        // Going back to the parent's origin first keeps a repeated Publish from adding another
        // 4000 m. The rotation must be copied before forward() is read.
        sun->SetLocalPosition(Vector3::zero);
        if (light) sun->SetRotation(light->rotation());
        // 4000 m from the sky centre, towards where the light comes from.
        sun->SetPosition(sun->position() - sun->forward() * 4000.0f);
    }
    sunColor = colorLight;
}

Routine Weather::Begin() {
    Publish();
    // Cloud creation is spread over frames: the distant layer comes after 3, the close clouds 6
    // later, and closeCloudsNum can still change until then.
    co_await WaitFrames(1);
    co_await WaitFrames(2);
    if (distantCloudsNum >= 0) DistantClouds::Create(distantCloudsNum);
    co_await WaitFrames(6);
    CloudArea::Create(closeCloudsNum);
    clouds = closeCloudsNum;
}

void Weather::Update() {
    if (updateNow) {
        updateNow = false;
        SetDesert();
    }
    if (changeQuality) {
        changeQuality = false;
        if (MUI_data::Get(eCheck::fogOff)) {
            const Color mix = LowQualityFog();
            Shader::SetGlobalColor("_ColorFog", mix);
            Shader::SetGlobalColor("_ColorFogSun", mix);
        } else {
            Shader::SetGlobalColor("_ColorFogSun", colorHorizonSun);
            Shader::SetGlobalColor("_ColorFog", colorHorizon);
        }
        if (!MissionEditor::instance) Shader::SetGlobalFloat("_FogLength", fogEnd - fogStart);
    }
}

void Weather::SetDesert() {
    Shader::SetGlobalColor("_ColorFog", Color(214 / 255.0f, 205 / 255.0f, 189 / 255.0f, 1));
    Shader::SetGlobalColor("_ColorFogSun", Color(244 / 255.0f, 230 / 255.0f, 206 / 255.0f, 1));
    Shader::SetGlobalFloat("_FogStart", 400);
    // Begin passes this count to CloudArea::Create, so a zero set before that moment leaves no
    // close clouds to make.
    if (instance) instance->closeCloudsNum = 0;
}

std::string WeatherLoader::TemplatePath() {
    // Night wins over biome and weather index. By day, index 3 gives WEATHER/WEATHER_DESERT_3 in
    // the desert and WEATHER/WEATHER_3 elsewhere.
    if (MissionGenerator::nightMission) return "WEATHER/WEATHER_NIGHT";
    const std::string n = std::to_string(MissionGenerator::weather);
    return MissionGenerator::areaBiome == eBiome::desert ? "WEATHER/WEATHER_DESERT_" + n
                                                                        : "WEATHER/WEATHER_" + n;
}

void WeatherLoader::ReloadWeather() {
    if (Weather::instance) {
        GameObject* old = Weather::instance->gameObject();
        // The handle is cleared before the new template is instantiated; the new Weather sets it
        // again in its Awake.
        Weather::instance = {};
        Object::Destroy(old);
    }
    auto t = Template::Load(TemplatePath());
    if (!t) return;
    t->Instantiate();
}

void SunFlare::Awake() { t = Handle<Transform>(transform()); }

void SunMoonTexture::Start() {
    // The day material has to be captured before Apply can put the moon on the renderer; a
    // sunMaterial that is already set is kept.
    if (auto* r = GetComponent<Renderer>(); r && !sunMaterial && !r->sharedMaterials().empty())
        sunMaterial = r->sharedMaterials().front();
    night = MissionGenerator::nightMission;
    if (night) Apply();
}

void SunMoonTexture::Update() {
    if (MissionGenerator::nightMission == night) return;
    night = MissionGenerator::nightMission;
    Apply();
}

void SunMoonTexture::Apply() {
    if (auto* r = GetComponent<Renderer>()) r->SetSharedMaterial(night ? moonMaterial : sunMaterial);
}

void MoveSky::LateUpdate() {
    // The flight camera comes first, then the editor's; with neither, the sky stays put. Just the
    // position is copied, so turning the view does not turn the sky.
    Transform* cam = PlaneCamera::t ? PlaneCamera::t.get()
                                    : EditorCamera::instance ? EditorCamera::instance->transform() : nullptr;
    if (cam) transform()->SetPosition(cam->position());
}

void SetAmbientLight::OnEnable() { RenderSettings::ambientLight = color; }

// Static members outlive a scene, so this registered callback puts them back to their declared
// initial values.
[[maybe_unused]] static const bool kWeatherTestReset = TestReset::Register(5, [] {
    Weather::lightmapSunDir = Vector2(1, 0);
    Weather::instance = {};
    Weather::sun = {};
    Weather::clouds = 0;
    Weather::sunColor = Color(1, 1, 1, 1);
    Weather::changeQuality = false;
    SunFlare::t = {};
});
