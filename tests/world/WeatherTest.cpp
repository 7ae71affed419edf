// Weather: every template publishes its globals and lights, night wins over desert, the desert look and
// its order against the weather's start, the shadow-trail thresholds, the editor's fog, the low-quality
// fog mix, the sun and moon picture and the sky follower.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "core/config/MUI_data.h"
#include "editor/MissionEditor.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "flight/PlaneCamera.h"
#include "missions/MissionGenerator.h"
#include "world/sky/Weather.h"

using namespace eng;

namespace {

// Runs the weather components in a test scene and compares the shader globals, render settings and
// static fields they publish with template data or hand-worked numbers. A test picks the weather
// through the static fields of MissionGenerator, adds a loader or a bare component, then steps
// frames so that start and update code has run before the checks. Some checks fall between placing
// and the first frame, because that order decides which write wins. Where a stale value could pass
// by accident, a marker is planted first.
void ExpectColor(const Color& a, const Color& b) {
    EXPECT_NEAR(a.r, b.r, 1e-4f);
    EXPECT_NEAR(a.g, b.g, 1e-4f);
    EXPECT_NEAR(a.b, b.b, 1e-4f);
    EXPECT_NEAR(a.a, b.a, 1e-4f);
}

class WeatherTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Resources::SetRoot(ZEL_RESOURCE_DIR);
    }
    // The mission fields and the camera handle are static, so a value left behind would choose the
    // next test's template or move its sky.
    void TearDown() override {
        MissionGenerator::nightMission = false;
        MissionGenerator::weather = 0;
        MissionGenerator::areaBiome = eBiome::england;
        PlaneCamera::t = {};
        SceneTest::TearDown();
    }
    // The weather is placed while AddComponent runs, not in the first frame: the desert test reads
    // Weather::instance straight after this call.
    static WeatherLoader* Loader() { return GameObject::Create("loader")->AddComponent<WeatherLoader>(); }
};

TEST_F(WeatherTest, EveryTemplatePublishesItsGlobalsLightAndSun) {
    // Fourteen rounds: n from 0 to 5 is a day weather in each of the two biome sets, and 6 stands
    // for night. Night ignores the biome, so its template is loaded in both passes.
    for (int desert = 0; desert < 2; ++desert)
        for (int n = 0; n <= 6; ++n) {
            const bool night = n == 6;
            MissionGenerator::nightMission = night;
            MissionGenerator::weather = night ? 0 : n;
            MissionGenerator::areaBiome = desert ? eBiome::desert : eBiome::europe;
            const std::string path = WeatherLoader::TemplatePath();
            SCOPED_TRACE(path);
            // A separate reading of the template, so the globals are compared with the stored data
            // and not with the placed object, which may have changed its own copy.
            auto data = Template::ReadAs<Weather>(path);
            ASSERT_TRUE(data);
            GameObject* sunPicture = GameObject::Create("sun picture");
            sunPicture->AddComponent<SunFlare>();
            // The marker proves that the 100 checked below was written in this round and is not
            // left from the round before.
            Shader::SetGlobalFloat("_FogHeight", -1);
            Loader();
            RunFrames(1);
            Weather* w = Weather::instance.get();
            ASSERT_TRUE(w);
            ExpectColor(Shader::GetGlobalColor("_ColorSun"), data->colorLight);
            ExpectColor(Shader::GetGlobalColor("_ColorSky"), data->colorSky);
            ExpectColor(Shader::GetGlobalColor("_ColorSkySun"), data->colorSkySun);
            ExpectColor(Shader::GetGlobalColor("_ColorFog"), data->colorHorizon);
            ExpectColor(Shader::GetGlobalColor("_ColorFogSun"), data->colorHorizonSun);
            ExpectColor(Shader::GetGlobalColor("_ColorWater"), data->colorWater);
            const Color clouds = Shader::GetGlobalColor("_ColorClouds");
            // Cloud opacity is checked as a range and against the placed weather, not against the
            // template, unlike the colours above.
            EXPECT_GE(clouds.a, 0.3f);
            EXPECT_LE(clouds.a, 1.0f);
            EXPECT_FLOAT_EQ(clouds.a, w->colorClouds.a);
            EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FogStart"), data->fogStart);
            // The shader gets a length, not an end distance: a fog from 500 to 3000 is published
            // as 2500.
            EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FogLength"), data->fogEnd - data->fogStart);
            EXPECT_GT(data->fogEnd, data->fogStart);
            EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FogHeight"), 100);
            ASSERT_TRUE(w->sunLight);
            const Vector3 f = w->sunLight->transform()->forward();
            // _SunDir is the way the light travels, the light's own forward, so its y is negative
            // while the sun stands above the ground.
            const Vector4 d = Shader::GetGlobalVector("_SunDir");
            EXPECT_NEAR(d.x, f.x, 1e-4f);
            EXPECT_NEAR(d.y, f.y, 1e-4f);
            EXPECT_NEAR(d.z, f.z, 1e-4f);
            EXPECT_LT(f.y, 0) << "the sun shines from above";
            ExpectColor(w->sunLight->GetComponent<Light>()->color, data->colorLight);
            ExpectColor(RenderSettings::ambientLight, data->colorAmbient);
            ExpectColor(Weather::sunColor, data->colorLight);
            ASSERT_EQ(Weather::sun.get(), sunPicture->transform());
            const Vector3 toSun = sunPicture->transform()->position();
            EXPECT_NEAR(toSun.magnitude(), 4000, 0.5f);
            // -f has length 1, so the dot product is the distance times the cosine of the error.
            // At 4000 units, more than 3999 allows about 1.3 degrees.
            EXPECT_GT(Vector3::Dot(toSun, -f), 3999) << "the picture lies towards the sun";
            // Removed at once, so the next round has just its own picture to find.
            Object::DestroyImmediate(sunPicture);
        }
}

TEST_F(WeatherTest, NightBeatsDesertAndTheBiomePicksTheSet) {
    struct Case {
        bool night;
        eBiome biome;
        int weather;
        const char* path;
    } cases[] = {{true, eBiome::desert, 3, "WEATHER/WEATHER_NIGHT"},
                 {false, eBiome::desert, 3, "WEATHER/WEATHER_DESERT_3"},
                 {false, eBiome::winter, 5, "WEATHER/WEATHER_5"},
                 {true, eBiome::england, 0, "WEATHER/WEATHER_NIGHT"}};
    // The first case has night, desert and number 3 all set, and night drops both others. Winter
    // takes the plain set, so only the desert has a prefix of its own.
    for (const Case& c : cases) {
        MissionGenerator::nightMission = c.night;
        MissionGenerator::areaBiome = c.biome;
        MissionGenerator::weather = c.weather;
        EXPECT_EQ(WeatherLoader::TemplatePath(), c.path);
    }
}

TEST_F(WeatherTest, ReloadReplacesTheWeatherAndAMissingTemplatePlacesNothing) {
    auto* loader = Loader();
    RunFrames(1);
    // A handle turns false once its object is destroyed, which is how the check after the reload
    // sees that the old weather is gone.
    Handle<Weather> first = Weather::instance;
    ASSERT_TRUE(first);
    MissionGenerator::nightMission = true;
    // Reloads by message name here and by a direct call below, so the method's name is part of
    // what is tested.
    loader->gameObject()->SendMessage("ReloadWeather");
    RunFrames(1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(Weather::instance);
    EXPECT_EQ(Weather::instance->gameObject()->name(), "WEATHER_NIGHT");

    MissionGenerator::nightMission = false;
    // No template has the number 9. The old weather is still removed, and with nothing placed no
    // one writes the globals, so the 123 survives.
    MissionGenerator::weather = 9;
    Shader::SetGlobalFloat("_FogStart", 123);
    loader->ReloadWeather();
    RunFrames(1);
    EXPECT_FALSE(Weather::instance);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FogStart"), 123) << "globals keep what they held";
}

TEST_F(WeatherTest, DesertLookBeforeStartZeroesCloudsButTheStartWinsTheFog) {
    MissionGenerator::areaBiome = eBiome::desert;
    MissionGenerator::weather = 2;
    Loader();
    ASSERT_TRUE(Weather::instance);
    ASSERT_GT(Weather::instance->closeCloudsNum, 0);
    // Called after placing but before the weather's first frame. The globals change at once, and
    // the instance's cloud number is zeroed, to be picked up later.
    Weather::SetDesert();
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FogStart"), 400);
    ExpectColor(Shader::GetGlobalColor("_ColorFog"), Color(214 / 255.0f, 205 / 255.0f, 189 / 255.0f, 1));
    ExpectColor(Shader::GetGlobalColor("_ColorFogSun"), Color(244 / 255.0f, 230 / 255.0f, 206 / 255.0f, 1));
    Weather::clouds = 77;
    // The first frame runs the start and the other eight are too few for the count, so the marker
    // 77 must still stand. The tenth frame brings the 0.
    RunFrames(9);
    EXPECT_EQ(Weather::clouds, 77) << "the count changes only nine frames after the start";
    RunFrames(1);
    EXPECT_EQ(Weather::clouds, 0);
    // The template's own fog came afterwards and holds.
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FogStart"), Weather::instance->fogStart);

    // A weather placed after the look keeps its template's clouds; updateNow applies the look once.
    MissionGenerator::areaBiome = eBiome::england;
    MissionGenerator::weather = 4;
    GameObject::Create("loader 2")->AddComponent<WeatherLoader>();
    const int count = Weather::instance->closeCloudsNum;
    EXPECT_GT(count, 0);
    RunFrames(10);
    EXPECT_EQ(Weather::clouds, count);
    // A request flag: the next frame applies the desert look, which puts the fog start at 400, and
    // clears the flag so that it does not repeat.
    Weather::instance->updateNow = true;
    RunFrames(1);
    EXPECT_FALSE(Weather::instance->updateNow);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FogStart"), 400);
}

TEST_F(WeatherTest, DesertLookWithoutWeatherSetsOnlyGlobals) {
    // With no instance to change, the call must still write the globals and must not create a
    // weather.
    Weather::SetDesert();
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FogStart"), 400);
    EXPECT_FALSE(Weather::instance);
}

TEST_F(WeatherTest, ShadowTrailFollowsTheSunsYaw) {
    struct Case {
        float yaw;
        Vector2 dir;
    } cases[] = {{0, {1, 0}}, {135, {1, 0}}, {136, {0, -1}}, {200, {0, -1}}, {201, {-1, 0}}, {350, {-1, 0}}};
    // The yaws sit on both sides of each limit: up to 135 gives (1, 0), 136 to 200 gives (0, -1),
    // and from 201 on (-1, 0).
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("weather");
        GameObject* light = GameObject::Create("sun light");
        light->AddComponent<Light>();
        light->transform()->SetLocalEulerAngles(Vector3(30, c.yaw, 0));
        auto* w = go->AddComponent<Weather>();
        // Set before the first frame, since no template supplies the light here.
        w->sunLight = Handle<GameObject>(light);
        RunFrames(1);
        EXPECT_EQ(Weather::lightmapSunDir.x, c.dir.x) << c.yaw;
        EXPECT_EQ(Weather::lightmapSunDir.y, c.dir.y) << c.yaw;
        Object::DestroyImmediate(go);
        Object::DestroyImmediate(light);
    }
}

TEST_F(WeatherTest, EditorFogAndQualityChange) {
    auto* w = GameObject::Create("weather")->AddComponent<Weather>();
    w->fogStart = 500;
    w->fogEnd = 3000;
    w->colorHorizon = Color(0, 0.2f, 0.4f, 1);
    w->colorHorizonSun = Color(1, 0.6f, 0.4f, 0);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FogLength"), 2500);

    MUI_data::Set(eCheck::fogOff, true);
    // The flag asks the running weather to publish its fog again, and is cleared once that is
    // done. The length of 1 planted next shows that the whole fog is rewritten.
    Weather::changeQuality = true;
    Shader::SetGlobalFloat("_FogLength", 1);
    RunFrames(1);
    EXPECT_FALSE(Weather::changeQuality);
    // Three tenths of the horizon colour plus seven tenths of the sun-side one: red 0 * 0.3 + 1 *
    // 0.7 = 0.7, green 0.06 + 0.42 = 0.48, alpha 0.3 + 0 = 0.3. Both fog colours get it, so the
    // fog looks the same in every direction.
    const Color mix(0.7f, 0.48f, 0.4f, 0.3f);
    ExpectColor(Shader::GetGlobalColor("_ColorFog"), mix);
    ExpectColor(Shader::GetGlobalColor("_ColorFogSun"), mix);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FogLength"), 2500);

    MUI_data::Set(eCheck::fogOff, false);
    Object::DestroyImmediate(w->gameObject());
    // The editor must exist before the weather's first frame for its far fog to replace the
    // template distances.
    GameObject::Create("editor")->AddComponent<MissionEditor>();
    auto* inEditor = GameObject::Create("weather 2")->AddComponent<Weather>();
    RunFrames(1);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FogStart"), 10000);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FogHeight"), 10000);
    Weather::changeQuality = true;
    RunFrames(1);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FogLength"), 10000) << "the editor keeps its fog length";
    ExpectColor(Shader::GetGlobalColor("_ColorFog"), inEditor->colorHorizon);
}

TEST_F(WeatherTest, SunMoonPictureFollowsTheNightFlag) {
    auto sunMat = std::make_shared<Material>();
    auto moonMat = std::make_shared<Material>();
    GameObject* go = GameObject::Create("sun picture");
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(sunMat);
    auto* s = go->AddComponent<SunMoonTexture>();
    s->moonMaterial = moonMat;
    RunFrames(1);
    // The test assigns only the moon material; the sun material is taken from what the renderer
    // held at the start.
    EXPECT_EQ(s->sunMaterial, sunMat);
    EXPECT_EQ(go->GetComponent<MeshRenderer>()->sharedMaterial(), sunMat.get());
    MissionGenerator::nightMission = true;
    RunFrames(1);
    EXPECT_EQ(go->GetComponent<MeshRenderer>()->sharedMaterial(), moonMat.get());
    MissionGenerator::nightMission = false;
    RunFrames(1);
    EXPECT_EQ(go->GetComponent<MeshRenderer>()->sharedMaterial(), sunMat.get());
}

TEST_F(WeatherTest, SkyFollowsTheCameraAndAmbientIsSetWhenEnabled) {
    GameObject* sky = GameObject::Create("sky");
    sky->AddComponent<MoveSky>();
    sky->transform()->SetPosition(Vector3(1, 2, 3));
    RunFrames(1);
    EXPECT_EQ(sky->transform()->position(), Vector3(1, 2, 3)) << "no camera: it stays";
    GameObject* cam = GameObject::Create("camera");
    cam->transform()->SetPosition(Vector3(100, 500, -40));
    PlaneCamera::t = Handle<Transform>(cam->transform());
    RunFrames(1);
    EXPECT_EQ(sky->transform()->position(), Vector3(100, 500, -40));

    auto* a = GameObject::Create("ambient")->AddComponent<SetAmbientLight>();
    // No frame has run since AddComponent, so the default white is written on enabling, not in an
    // update.
    ExpectColor(RenderSettings::ambientLight, Color(1, 1, 1, 1));
    // The colour is written on the change from disabled to enabled, so the component is switched
    // off while its colour and the black marker are set.
    a->SetEnabled(false);
    a->color = Color(0.3f, 0.1f, 0.2f, 1);
    RenderSettings::ambientLight = Color(0, 0, 0, 1);
    a->SetEnabled(true);
    ExpectColor(RenderSettings::ambientLight, a->color);
}

}  // namespace
