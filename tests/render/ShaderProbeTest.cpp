// The shader detail probe: one pixel of a camera drawn into a small texture, bright where the probe
// shader's full variant draws and dark in its fallback; the sky dome drawn from inside.
#include "RenderFixture.h"

#include "engine/render/Shader.h"
#include "engine/render/ShaderProbe.h"
#include "engine/render/SkyDome.h"

using namespace eng;

namespace {

class ShaderProbeTest : public RenderTest {
protected:
    void TearDown() override {
        Shader::globalMaximumLOD = 1000;
        RenderTest::TearDown();
    }
};

TEST_F(ShaderProbeTest, FullVariantReadsBrightAndFallbackDark) {
    auto* cam = MakeCamera({0, 0, -2});
    cam->SetEnabled(false);
    auto* quad = MakeMesh("Probe", Mesh::CreateQuad(), Material::Create("TestShader"), {0, 0, 0});
    quad->transform()->SetLocalScale({4, 4, 1});
    Color px(1, 0, 1, 1);
    ASSERT_TRUE(ShaderProbe::Pixel(*cam, 5, 5, px));
    EXPECT_TRUE(Near(px, Color(1, 1, 1, 1))) << px.r;
    EXPECT_EQ(cam->targetTexture, nullptr);
    Shader::globalMaximumLOD = 200;
    ASSERT_TRUE(ShaderProbe::Pixel(*cam, 5, 5, px));
    EXPECT_TRUE(Near(px, Color(0, 0, 0, 1)));
    // Nothing in view: the background.
    quad->SetEnabled(false);
    Shader::globalMaximumLOD = 1000;
    cam->backgroundColor = Color(0.2f, 0.4f, 0.6f, 1);
    ASSERT_TRUE(ShaderProbe::Pixel(*cam, 5, 5, px));
    EXPECT_TRUE(Near(px, Color(0.2f, 0.4f, 0.6f, 1)));
}

TEST_F(ShaderProbeTest, SkyDomeSurroundsTheViewerAboveTheHorizon) {
    auto* cam = MakeCamera({0, 0, 0}, Color(1, 0, 0, 1));
    cam->farClipPlane = 100;
    auto* go = GameObject::Create("Sky");
    go->transform()->SetLocalScale({50, 50, 50});
    go->AddComponent<SkyDome>();
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(Colored("Unlit", Color(0, 0, 1, 1)));
    for (float pitch : {-60.0f, 0.0f, 20.0f}) {  // up, level, a little down
        cam->transform()->SetEulerAngles({pitch, 30, 0});
        Engine::RunFrame();
        auto shot = RenderSystem::CaptureScreen();
        ASSERT_TRUE(shot);
        // The skirt reaches 25 degrees below the horizon.
        const Color c = shot->GetPixel(kSize / 2, kSize / 2);
        EXPECT_TRUE(Near(c, Color(0, 0, 1, 1))) << pitch;
    }
    cam->transform()->SetEulerAngles({90, 0, 0});  // straight down: open below the skirt
    Engine::RunFrame();
    auto shot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->GetPixel(kSize / 2, kSize / 2), Color(1, 0, 0, 1)));
}

}  // namespace
