// The UI panel shader: it draws only inside its clip rectangle, in its full and its fallback variant.
#include "RenderFixture.h"

#include "engine/render/Shader.h"

using namespace eng;

TEST_F(RenderTest, TheUiPanelShaderClipsToItsRectangleInBothVariants) {
    auto* cam = MakeCamera({0, 0, -5}, Color(0, 0, 0, 1));
    cam->orthographic = true;
    cam->orthographicSize = 1;
    auto mat = Colored("MUI_Panel", Color(1, 0, 0, 1));
    mat->EnableKeyword("CLIPPING");
    mat->SetFloat("_ClipMinX", -1);
    mat->SetFloat("_ClipMaxX", 0);
    mat->SetFloat("_ClipMinY", -0.5f);
    mat->SetFloat("_ClipMaxY", 1);
    auto* r = MakeMesh("Panel", Mesh::CreateQuad(), mat, {0, 0, 0});
    r->transform()->SetLocalScale({1.6f, 1.6f, 1});
    for (int lod : {1000, 100}) {
        SCOPED_TRACE(lod);
        Shader::globalMaximumLOD = lod;
        EXPECT_EQ(mat->shader()->usesFallback(), lod == 100);
        Engine::RunFrame();
        auto shot = RenderSystem::CaptureScreen();
        ASSERT_TRUE(shot);
        EXPECT_TRUE(Near(shot->GetPixel(kSize / 4, kSize / 2), Color(1, 0, 0, 1)));      // inside
        EXPECT_TRUE(Near(shot->GetPixel(3 * kSize / 4, kSize / 2), Color(0, 0, 0, 1)));  // right of the clip
        EXPECT_TRUE(Near(shot->GetPixel(kSize / 4, kSize / 8), Color(0, 0, 0, 1)));      // below it
    }
    Shader::globalMaximumLOD = 1000;
}
