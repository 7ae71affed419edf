// The first location under a clear day, a desert day and the night, with the sky dome, sun or moon,
// distant and close clouds and cirrus, kept as reference images; the shader probe on this renderer;
// the sky cube map taken from the drawn sky.
#include <gtest/gtest.h>

#include "render/RenderFixture.h"
#include "engine/render/Shader.h"
#include "missions/MissionGenerator.h"
#include "world/preview/WorldPreview.h"
#include "world/render/GraphicQuality.h"
#include "world/render/RenderCubemap.h"
#include "world/render/TestShader.h"
#include "world/sky/CloudArea.h"
#include "world/sky/Weather.h"

using namespace eng;

namespace {

class WeatherRenderTest : public RenderTest {
protected:
    void TearDown() override {
        MissionGenerator::nightMission = false;
        MissionGenerator::areaBiome = eBiome::england;
        RenderCubemap::cubemap.reset();
        RenderTest::TearDown();
    }
    static WorldPreviewOptions Under(const std::string& weather) {
        WorldPreviewOptions base;
        base.width = 192;
        base.height = 108;
        for (const WorldPreviewOptions& o : WorldPreview::FirstLocationUnderEachWeather(base))
            if (o.weather == weather) return o;
        ADD_FAILURE() << "no preview for " << weather;
        return base;
    }
    /// The sky and its haze from a little below the horizon up, checked apart from the ground.
    static constexpr int kHorizon = 62;
    /// Mean of a band of rows (from the bottom).
    static Color Band(const Texture2D& t, int y0, int y1) {
        Color sum(0, 0, 0, 0);
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < t.width(); ++x) sum += t.GetPixel(x, y);
        return sum * (1.0f / static_cast<float>((y1 - y0) * t.width()));
    }
    static float Brightness(Color c) { return (c.r + c.g + c.b) / 3; }
    /// Rows y0..y1 (from the bottom) of a picture.
    static std::shared_ptr<Texture2D> Rows(const Texture2D& t, int y0, int y1) {
        auto out = Object::New<Texture2D>(t.width(), y1 - y0, TextureFormat::RGBA32, false);
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < t.width(); ++x) out->SetPixel(x, y - y0, t.GetPixel(x, y));
        return out;
    }
};

TEST_F(WeatherRenderTest, ClearDayOverTheFirstLocation) {
    auto shot = WorldPreview::Render(Under("WEATHER/WEATHER_0"));
    ASSERT_TRUE(shot);
    ASSERT_TRUE(CloudArea::instance);
    EXPECT_GT(CloudArea::instance->segmentsCount, 0);
    const Color sky = Band(*shot, 90, 108), horizon = Band(*shot, 62, 70);
    EXPECT_GT(sky.b, sky.r + 0.15f);                  // blue above
    EXPECT_GT(Brightness(horizon), Brightness(sky));  // lighter towards the haze
    ExpectMatchesReference(*Rows(*shot, kHorizon, 108), "weather_day_location0_sky");
    // The ground in front is grass, not the white or missing terrain of a sub-mesh drawn without
    // its matrices.
    const Color ground = Band(*shot, 0, 20);
    EXPECT_GT(ground.g, ground.b + 0.1f);
    ExpectMatchesReference(*shot, "weather_day_location0");
}

TEST_F(WeatherRenderTest, DesertDayIsHazyWithoutCloseClouds) {
    auto shot = WorldPreview::Render(Under("WEATHER/WEATHER_DESERT_0"));
    ASSERT_TRUE(shot);
    ASSERT_TRUE(CloudArea::instance);
    // The desert look came before the close clouds: none were made.
    EXPECT_FALSE(CloudArea::instance->gameObject()->activeSelf());
    const Color horizon = Band(*shot, 55, 70);
    EXPECT_GT(horizon.r, horizon.b * 0.9f);  // sandy haze, not blue
    ExpectMatchesReference(*Rows(*shot, kHorizon, 108), "weather_desert_location0_sky");
    ExpectMatchesReference(*shot, "weather_desert_location0");
}

TEST_F(WeatherRenderTest, NightIsDarkerThanTheDayWithTheMoonUp) {
    auto night = WorldPreview::Render(Under("WEATHER/WEATHER_NIGHT"));
    ASSERT_TRUE(night);
    EXPECT_TRUE(MissionGenerator::nightMission);
    const float dark = Brightness(Band(*night, kHorizon, 108));
    EXPECT_LT(dark, 0.3f);
    ExpectMatchesReference(*Rows(*night, kHorizon, 108), "weather_night_location0_sky");
    ExpectMatchesReference(*night, "weather_night_location0");
}

TEST_F(WeatherRenderTest, ProbeFindsTheFullShadersHereAndTheFallbackWhenForced) {
    for (int forced : {1000, 200}) {
        Shader::globalMaximumLOD = forced;
        GraphicQuality::maxShadersLOD = 0;
        auto* go = GameObject::Create("probe");
        go->transform()->SetPosition({0, 0, -2});
        auto* cam = go->AddComponent<Camera>();
        cam->nearClipPlane = 0.1f;
        cam->SetEnabled(false);
        MakeMesh("probe quad", Mesh::CreateQuad(), Material::Create("TestShader"), {0, 0, 0})
            ->transform()
            ->SetLocalScale({4, 4, 1});
        go->AddComponent<TestShader>();
        Engine::RunFrame();
        EXPECT_EQ(GraphicQuality::maxShadersLOD, forced == 200 ? 200 : 300);
        EXPECT_FALSE(GameObject::Find("probe"));
        Engine::Shutdown();
        Engine::Init({});
    }
    Shader::globalMaximumLOD = 1000;
    GraphicQuality::maxShadersLOD = 300;
}

TEST_F(WeatherRenderTest, SkyCubeMapTakesTheSkyColours) {
    Shader::SetGlobalColor("_ColorSky", Color(0.2f, 0.4f, 0.9f, 1));
    Shader::SetGlobalColor("_ColorSkySun", Color(0.2f, 0.4f, 0.9f, 1));
    Shader::SetGlobalColor("_ColorFog", Color(0.2f, 0.4f, 0.9f, 1));
    Shader::SetGlobalColor("_ColorFogSun", Color(0.2f, 0.4f, 0.9f, 1));
    ASSERT_TRUE(Template::Instantiate("WEATHER/SKY"));
    auto* r = GameObject::Create("cube")->AddComponent<RenderCubemap>();
    for (int i = 0; i < 7; ++i) Engine::RunFrame();
    ASSERT_TRUE(RenderCubemap::cubemap);
    EXPECT_EQ(RenderCubemap::cubemap->width(), 16);
    EXPECT_EQ(r->skipFrames, 0);
    // Level with the horizon (above the cirrus sheet's reach) it is all sky.
    for (CubemapFace f : {CubemapFace::PositiveX, CubemapFace::NegativeZ})
        EXPECT_TRUE(Near(RenderCubemap::cubemap->GetPixel(f, 8, 8), Color(0.2f, 0.4f, 0.9f, 1), 0.05f));
    EXPECT_EQ(Shader::GetGlobalTexture("_SkyCube"), RenderCubemap::cubemap);
}

}  // namespace
