// The colour pass's resolution table and set-up, its settings key, styles and sun gain; the quality
// switch's objects, shader detail and detail-switch factor; the shader probe's threshold; the cube
// maps' texel directions and diffuse filter.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "core/config/MUI_data.h"
#include "core/devtools/TestingHelper.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flight/PlaneCamera.h"
#include "world/L_O_D.h"
#include "world/render/ColorSetup.h"
#include "world/render/GraphicQuality.h"
#include "world/render/RenderCubemap.h"
#include "world/render/TestShader.h"
#include "world/sky/Weather.h"
#include "missions/Mission.h"

using namespace eng;

namespace {

// Builds tiny scenes, advances them with RunFrames and reads back what the picture components
// leave in textures, materials, cameras and global shader state. Screen size, pixel density,
// options, sun and viewer go in through statics, and much of the result comes out through statics
// too, so the fixtures put several of them back afterwards. Pure functions such as ResolutionFor,
// LODFor and getDirection are checked straight from tables. Filled makes single-colour cube maps
// whose filtered values can be worked out by hand. A changed input shows only after a frame,
// unless the test calls the applying method itself.
class ColorSetupTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Resources::SetRoot(ZEL_RESOURCE_DIR);
        RenderSystem::SetScreenSize(1920, 1080);
        Screen::SetDpi(0);
    }
    void TearDown() override {
        RenderSystem::SetScreenSize(1280, 720);
        Screen::SetDpi(0);
        PlaneCamera::t = {};
        SceneTest::TearDown();
    }
    /// A colour pass with its world camera and quad, built as a scene would hold it.
    static ColorSetup* Pass(GameObject** quadOut = nullptr) {
        GameObject* world = GameObject::Create("World Camera");
        auto* cam = world->AddComponent<Camera>();
        GameObject* quad = GameObject::Create("Quad");
        quad->transform()->SetLocalScale({1, 1, 3});
        quad->AddComponent<MeshRenderer>();
        GameObject* holder = GameObject::Create("ColorSetup");
        // The holder stays inactive until quad and cam are assigned, so that set-up run on
        // activation finds both.
        holder->SetActive(false);
        auto* cs = holder->AddComponent<ColorSetup>();
        cs->quad = Handle<GameObject>(quad);
        cs->cam = Handle<Camera>(cam);
        holder->SetActive(true);
        if (quadOut) *quadOut = quad;
        return cs;
    }
};

// At a height of 768 the scale stays 1 even at 600 dpi; above it the scale is 300 / dpi, capped at
// 1. So 1440 lines at 577 dpi give 300 / 577 = 0.52, while 200 dpi would give 1.5 and is held at
// 1. A density of 0 also gives 1, not a division by zero.
TEST_F(ColorSetupTest, ResolutionTable) {
    struct Case {
        int height;
        float dpi, scale;
    } cases[] = {
        {1080, 440, 300.0f / 440}, {1080, 200, 1}, {1080, 0, 1}, {768, 600, 1},
        {769, 600, 0.5f},           {2560, 300, 1}, {1440, 577, 0.52f},
    };
    for (const Case& c : cases) EXPECT_NEAR(ColorSetup::ResolutionFor(c.height, c.dpi), c.scale, 0.005f) << c.height << "/" << c.dpi;
}

TEST_F(ColorSetupTest, DensePhoneRendersTheWorldSmallerIntoTheStyleMaterials) {
    Screen::SetDpi(440);
    GameObject* quad = nullptr;
    ColorSetup* cs = Pass(&quad);
    ASSERT_TRUE(ColorSetup::renderTexture);
    EXPECT_EQ(ColorSetup::renderTexture->width(), 1309);  // 1920 * 300 / 440, truncated
    EXPECT_EQ(ColorSetup::renderTexture->height(), 736);
    EXPECT_EQ(ColorSetup::renderTexture->depth(), 24);
    EXPECT_EQ(ColorSetup::renderTexture->filterMode(), FilterMode::Bilinear);
    EXPECT_EQ(ColorSetup::GetResolutionText(), "1309x736");
    EXPECT_EQ(cs->cam->targetTexture, ColorSetup::renderTexture);
    EXPECT_EQ(cs->cam->clearFlags, CameraClearFlags::SolidColor);
    for (int i = 0; i < ColorSetup::kStyles; ++i) {
        ASSERT_TRUE(ColorSetup::materials[i]) << "COLOR_STYLE_" << i;
        EXPECT_EQ(ColorSetup::materials[i]->GetTexture("_MainTex"), ColorSetup::renderTexture);
    }
    EXPECT_TRUE(quad->activeSelf());
    EXPECT_EQ(quad->GetComponent<MeshRenderer>()->sharedMaterial(), ColorSetup::materials[0].get());
    EXPECT_FLOAT_EQ(ColorSetup::materials[0]->GetFloat("_gain"), 3);
    const Vector3 s = quad->transform()->localScale();
    // The quad is 10 units high and as wide as the screen's aspect asks: 1920 * 10 / 1080 =
    // 17.778. It follows the screen and not the truncated 1309x736 texture, whose ratio would give
    // 17.785.
    EXPECT_NEAR(s.x, 1920 * 10.0f / 1080, 1e-4f);
    EXPECT_EQ(s.y, 10);
    EXPECT_EQ(s.z, 3);
}

TEST_F(ColorSetupTest, ScreenChangesAndTheDeveloperSwitchRebuildNextFrame) {
    ColorSetup* cs = Pass();
    EXPECT_EQ(ColorSetup::GetResolutionText(), "1920x1080");
    // Sizes whose old weighted sum matches: the set-up must still follow.
    RenderSystem::SetScreenSize(1930, 1079);
    // 1000 * 1930 + 10000 * 1079 and 1000 * 1920 + 10000 * 1080 are both 12720000, so a sum would
    // see no change here.
    RunFrames(1);
    EXPECT_EQ(ColorSetup::renderTexture->width(), 1930);
    EXPECT_EQ(ColorSetup::renderTexture->height(), 1079);

    auto* th = GameObject::Create("th")->AddComponent<TestingHelper>();
    // The switch takes the whole pass away: the texture is released, the quad hidden, and the
    // camera draws to the screen again, clearing only depth. Turning it off has to bring the
    // texture and the quad back within one frame.
    th->dontUseColorSetup = true;
    RunFrames(1);
    EXPECT_FALSE(ColorSetup::renderTexture);
    EXPECT_FALSE(cs->quad->activeSelf());
    EXPECT_EQ(cs->cam->targetTexture, nullptr);
    EXPECT_EQ(cs->cam->clearFlags, CameraClearFlags::Depth);
    EXPECT_EQ(cs->resolution, 1);
    th->dontUseColorSetup = false;
    RunFrames(1);
    EXPECT_TRUE(ColorSetup::renderTexture);
    EXPECT_TRUE(cs->quad->activeSelf());
}

// In such a sum the switch weighs as much as one pixel of width: 1000 + 1000 * 1920 equals 1000 *
// 1921. Comparing the fields one by one keeps both changes visible.
TEST_F(ColorSetupTest, SettingsKeyComparesEachValue) {
    using K = ColorSetup::SettingsKey;
    // 1000*on + 1000*w + 10000*h would call each of these pairs equal.
    EXPECT_NE((K{true, 1920, 1080}), (K{false, 1921, 1080}));
    EXPECT_NE((K{true, 1930, 1079}), (K{true, 1920, 1080}));
    EXPECT_EQ((K{true, 1920, 1080}), (K{true, 1920, 1080}));
}

TEST_F(ColorSetupTest, StylesGoOnTheQuadAndMissingOnesLeaveItBare) {
    GameObject* quad = nullptr;
    Pass(&quad);
    auto* r = quad->GetComponent<MeshRenderer>();
    for (int style : {0, 3, 8, 9}) {
        ColorSetup::Set(style);
        EXPECT_EQ(ColorSetup::colorStyle, style);
        EXPECT_EQ(r->sharedMaterial(), ColorSetup::materials[style].get());
    }
    // Style 12 has no material; the quad gets null and does not keep the one of style 9 from the
    // loop.
    ColorSetup::Set(12);
    EXPECT_EQ(r->sharedMaterial(), nullptr);
    // Without an instance the style is kept for the next pass.
    ColorSetup::instance = {};
    ColorSetup::Set(5);
    EXPECT_EQ(ColorSetup::colorStyle, 5);
    EXPECT_EQ(ColorSetup::GetResolutionText(), "");
}

// The gain is 3 minus 0.6 times the square of how directly the viewer faces the light, with
// looking away counted as 0. At a yaw of 120 the dot product of view and light is cos 120 = -0.5,
// squared 0.25, so the gain is 2.85; a linear rule would give 2.7. At 180 it is 2.4.
TEST_F(ColorSetupTest, GainDimsLookingIntoTheSun) {
    GameObject* quad = nullptr;
    Pass(&quad);
    GameObject* sun = GameObject::Create("sun");
    sun->transform()->SetEulerAngles({0, 0, 0});  // light travels along +z
    Weather::sun = Handle<Transform>(sun->transform());
    GameObject* eye = GameObject::Create("eye");
    PlaneCamera::t = Handle<Transform>(eye->transform());
    Material* m = quad->GetComponent<MeshRenderer>()->sharedMaterial();
    ASSERT_TRUE(m);
    struct Case {
        float yaw, gain;
    } cases[] = {{180, 2.4f}, {0, 3}, {90, 3}, {120, 3 - 0.6f * 0.25f}};
    // The loop ends on yaw 120, and the check after it relies on that: 2.85 has to survive
    // although yaw 180 would give 2.4.
    for (const Case& c : cases) {
        eye->transform()->SetEulerAngles({0, c.yaw, 0});
        RunFrames(1);
        EXPECT_NEAR(m->GetFloat("_gain"), c.gain, 1e-3f) << c.yaw;
    }
    // Without a viewer the gain keeps its last value.
    PlaneCamera::t = {};
    eye->transform()->SetEulerAngles({0, 180, 0});
    RunFrames(1);
    EXPECT_NEAR(m->GetFloat("_gain"), 3 - 0.6f * 0.25f, 1e-3f);
}

class GraphicQualityTest : public SceneTest {
protected:
    void TearDown() override {
        MUI_data::Set(eCheck::fogOff, false);
        SceneTest::TearDown();
    }
};

TEST_F(GraphicQualityTest, LowQualityHidesWorldObjectsAndLowersDetail) {
    GameObject* forest = GameObject::Create("forest");
    GameObject* clouds = GameObject::Create("clouds");
    GameObject* cirrus = GameObject::Create("cirrus");
    GraphicQuality::forest = Handle<GameObject>(forest);
    GraphicQuality::clouds = Handle<GameObject>(clouds);
    GraphicQuality::cirrus = Handle<GameObject>(cirrus);
    MUI_data::Set(eCheck::fogOff, true);
    auto* q = GameObject::Create("quality")->AddComponent<GraphicQuality>();
    // The first change is delayed; the checks pin it to the 16th or 17th frame, and until then the
    // forest stays visible.
    RunFrames(15);
    EXPECT_FALSE(q->ready);
    EXPECT_TRUE(forest->activeSelf());
    RunFrames(2);
    ASSERT_TRUE(q->ready);
    EXPECT_TRUE(q->lowRes);
    for (GameObject* go : {forest, clouds, cirrus}) EXPECT_FALSE(go->activeSelf()) << go->name();
    EXPECT_EQ(Shader::globalMaximumLOD, 200);
    EXPECT_FLOAT_EQ(L_O_D::mul, 0.8f);
    EXPECT_TRUE(Weather::changeQuality);

    // The option switched in the settings window takes effect in the next frame.
    GraphicQuality::maxShadersLOD = 200;  // as the probe sets it on a weak device
    MUI_data::Set(eCheck::fogOff, false);
    // High quality asks for more shader detail, but maxShadersLOD caps it: the level stays 200
    // here and rises to 300 only once the cap is 300. The objects and L_O_D::mul do not depend on
    // the cap.
    RunFrames(1);
    EXPECT_FALSE(q->lowRes);
    for (GameObject* go : {forest, clouds, cirrus}) EXPECT_TRUE(go->activeSelf()) << go->name();
    EXPECT_EQ(Shader::globalMaximumLOD, 200);
    EXPECT_FLOAT_EQ(L_O_D::mul, 1);
    GraphicQuality::maxShadersLOD = 300;
    q->Change();
    EXPECT_EQ(Shader::globalMaximumLOD, 300);
}

TEST_F(GraphicQualityTest, MissingObjectsAreSkipped) {
    GraphicQuality::forest = {};
    MUI_data::Set(eCheck::fogOff, true);
    auto* q = GameObject::Create("quality")->AddComponent<GraphicQuality>();
    q->Change();
    EXPECT_TRUE(q->lowRes);
    EXPECT_EQ(Shader::globalMaximumLOD, 200);
}

// The first two colours differ only in blue, 0.01 against 0.03, and that is enough to turn the
// answer: their channel sums are 0.09 and 0.11. Alpha is 1 in each case, and black still gives
// 200.
TEST_F(GraphicQualityTest, ProbePixelThreshold) {
    EXPECT_EQ(TestShader::LODFor(Color(0.05f, 0.03f, 0.01f, 1)), 200);
    EXPECT_EQ(TestShader::LODFor(Color(0.05f, 0.03f, 0.03f, 1)), 300);
    EXPECT_EQ(TestShader::LODFor(Color(1, 1, 1, 1)), 300);
    EXPECT_EQ(TestShader::LODFor(Color(0, 0, 0, 1)), 200);
}

TEST_F(GraphicQualityTest, ProbeWithoutAPictureKeepsTheLevelAndRemovesItself) {
    // A black reading would lower the level to 200, so starting from 300 shows that a missing
    // picture is not taken as black.
    GraphicQuality::maxShadersLOD = 300;
    GameObject* go = GameObject::Create("probe");
    go->AddComponent<Camera>();
    go->AddComponent<TestShader>();
    RunFrames(2);
    EXPECT_EQ(GraphicQuality::maxShadersLOD, 300);
    EXPECT_FALSE(GameObject::Find("probe"));
}

// Inside a face a texel's centre lies at (x + 0.5) / n - 0.5, and the face's own axis is fixed at
// 0.5 or -0.5; the direction is not normalised. The middle texel of three gives 1.5 / 3 - 0.5 = 0,
// so face 4 answers (0, 0, 0.5). A face number outside 0..5 gives the zero vector.
TEST(CubeMapDirections, TableOfFaces) {
    using C = ComputeDiffuseEnvironmentMap;
    // Texel (0, 0) of a 2-texel face: u = v = -0.25.
    const Vector3 expected[6] = {{0.5f, 0.25f, 0.25f},  {-0.5f, 0.25f, -0.25f}, {-0.25f, 0.5f, -0.25f},
                                 {-0.25f, -0.5f, 0.25f}, {-0.25f, 0.25f, 0.5f},  {0.25f, 0.25f, -0.5f}};
    for (int f = 0; f < 6; ++f) EXPECT_EQ(C::getDirection(f, 0, 0, 2), expected[f]) << f;
    EXPECT_EQ(C::getDirection(6, 0, 0, 2), Vector3::zero);
    EXPECT_EQ(C::getDirection(-1, 0, 0, 2), Vector3::zero);
    EXPECT_EQ(C::getDirection(4, 1, 1, 3), Vector3(0, 0, 0.5f));
}

std::shared_ptr<Cubemap> Filled(int n, Color c) {
    auto m = std::make_shared<Cubemap>(n, TextureFormat::RGB24, false);
    for (int f = 0; f < 6; ++f)
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) m->SetPixel(static_cast<CubemapFace>(f), x, y, c);
    return m;
}

TEST(DiffuseConvolution, UniformSkyStaysUniformAndOpaque) {
    auto r = ComputeDiffuseEnvironmentMap::Convolve(*Filled(4, Color(0.3f, 0.5f, 0.7f, 1)));
    ASSERT_EQ(r->width(), 4);
    EXPECT_TRUE(r->mipmaps());
    for (int f = 0; f < 6; ++f) {
        const Color c = r->GetPixel(static_cast<CubemapFace>(f), 1, 2);
        EXPECT_NEAR(c.r, 0.3f, 1e-4f);
        EXPECT_NEAR(c.b, 0.7f, 1e-4f);
        EXPECT_NEAR(c.a, 1, 1e-4f);
    }
}

TEST(DiffuseConvolution, WhiteTexelsWeighTwentyTimesAndFarFacesGiveNothing) {
    // Face 0 (+x) lit: one texel of pure white, the rest dark; the rest of the sky black.
    auto white = Filled(4, Color(0, 0, 0, 1));
    auto grey = Filled(4, Color(0, 0, 0, 1));
    white->SetPixel(CubemapFace::PositiveX, 1, 1, Color(1, 1, 1, 1));
    // Red at 0.98 is enough to lose the extra weight, which belongs to pure white; green and blue
    // stay at 1.
    grey->SetPixel(CubemapFace::PositiveX, 1, 1, Color(0.98f, 1, 1, 1));
    const auto rw = ComputeDiffuseEnvironmentMap::Convolve(*white);
    const auto rg = ComputeDiffuseEnvironmentMap::Convolve(*grey);
    // Towards +x, the weighted means differ by the factor of 20 on the texel's weight.
    const Color w = rw->GetPixel(CubemapFace::PositiveX, 1, 1), g = rg->GetPixel(CubemapFace::PositiveX, 1, 1);
    ASSERT_GT(g.r, 0);
    // With the texel's share q = w / W of the weights (read off the grey case, r = 0.98 q), the white
    // one weighs 20 w: its mean is 20 q / (1 + 19 q).
    const float q = g.r / 0.98f;
    EXPECT_NEAR(w.r, 20 * q / (1 + 19 * q), 1e-4f);
    // This holds while the texel's share q is below about 0.16. With q = 0.05 the white mean is 1
    // / 1.95 = 0.51 against 0.049.
    EXPECT_GT(w.r, 5 * g.r);
    // A result texel facing -x sees nothing of face 0.
    const Color back = rw->GetPixel(CubemapFace::NegativeX, 1, 1);
    EXPECT_EQ(back.r, 0);
    // Alpha is 1 although red is 0: this direction still collects weight from the black faces
    // before it, and the mean is divided by that weight.
    EXPECT_NEAR(back.a, 1, 1e-4f);
}

class CubemapComponentsTest : public SceneTest {};

TEST_F(CubemapComponentsTest, ConvolutionGoesOnEveryMaterialAndAMissingSourceIsLogged) {
    auto* c = GameObject::Create("env")->AddComponent<ComputeDiffuseEnvironmentMap>();
    auto a = std::make_shared<Material>(), b = std::make_shared<Material>();
    c->mat = {a, b};
    c->ComputeConvolution(nullptr);
    EXPECT_TRUE(c->filteredCubeMap);
    EXPECT_FALSE(a->GetTexture("_CubeL"));
    c->mat.clear();
    c->ComputeConvolution(nullptr);  // logs without a first material to name
    c->mat = {a, b};
    c->ComputeConvolution(Filled(2, Color(1, 0, 0, 1)));
    EXPECT_EQ(a->GetTexture("_CubeL"), c->filteredCubeMap);
    EXPECT_EQ(b->GetTexture("_CubeL"), c->filteredCubeMap);
    c->SetEnabled(false);
    EXPECT_FALSE(c->filteredCubeMap);
}

TEST_F(CubemapComponentsTest, BlurAndAverages) {
    RenderCubemap::cubemap = Filled(4, Color(0, 0, 0, 1));
    auto& m = *RenderCubemap::cubemap;
    m.SetPixel(CubemapFace::PositiveY, 2, 2, Color(1, 1, 1, 1));
    RenderCubemap::BlurPixel(2, 1, 1);
    EXPECT_NEAR(m.GetPixel(CubemapFace::PositiveY, 1, 1).r, 0.25f, 1e-5f);
    // The arguments are face, x and y for each texel, and the mean goes back into both: (1 + 0) /
    // 2 = 0.5. The corner mean below builds on that result: (0.5 + 0.5 + 0) / 3 = 1/3.
    ComputeDiffuseEnvironmentMap::setFaceAverage(m, 2, 2, 2, 3, 0, 0);
    EXPECT_NEAR(m.GetPixel(CubemapFace::PositiveY, 2, 2).g, 0.5f, 1e-5f);
    EXPECT_NEAR(m.GetPixel(CubemapFace::NegativeY, 0, 0).g, 0.5f, 1e-5f);
    ComputeDiffuseEnvironmentMap::setCornerAverage(m, 2, 2, 2, 3, 0, 0, 4, 3, 3);
    EXPECT_NEAR(m.GetPixel(CubemapFace::PositiveZ, 3, 3).b, 1.0f / 3, 1e-5f);
}

TEST_F(CubemapComponentsTest, SizeFollowsTheMissionAndTheCameraIsRemoved) {
    // Without GL nothing is drawn, but the map is made at the size of the first render and kept.
    for (bool mission : {true, false}) {
        // The size is fixed when the map is first made, so the old map must go before the next
        // pass can get another size.
        RenderCubemap::cubemap.reset();
        Mission::on = mission;
        auto* r = GameObject::Create("cube")->AddComponent<RenderCubemap>();
        RunFrames(7);
        ASSERT_TRUE(RenderCubemap::cubemap);
        EXPECT_EQ(RenderCubemap::cubemap->width(), mission ? 4 : 16);
        EXPECT_EQ(r->skipFrames, 0);
        EXPECT_EQ(Shader::GetGlobalTexture("_SkyCube"), RenderCubemap::cubemap);
        RunFrames(1);
        EXPECT_FALSE(GameObject::Find("CubemapCamera"));
        // A later render keeps the first size.
        Mission::on = !mission;
        r->RenderCM();
        EXPECT_EQ(RenderCubemap::cubemap->width(), mission ? 4 : 16);
    }
    // The last pass leaves Mission::on true, and being static it would reach later tests.
    Mission::on = false;
}

}  // namespace
