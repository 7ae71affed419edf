// The UI kit's test scene drawn offscreen: panels, the clipped list with its thumb, texts, the
// slider, check boxes and the sliding switch, compared with its committed reference image.
#include "render/RenderFixture.h"

#include "engine/scene/SceneManager.h"

using namespace eng;

namespace {

class UiSceneRenderTest : public RenderTest {
protected:
    static constexpr int kW = 640, kH = 360;
    void TearDown() override {
        RenderSystem::SetScreenSize(kSize, kSize);
        RenderTest::TearDown();
    }
    /// The pixel at a world point of the UI camera's view (orthographic size 5, centred on 0, 0).
    static Color At(const Texture2D& shot, float x, float y) {
        const float ppu = kH / 10.0f;
        return shot.GetPixel(static_cast<int>(kW / 2 + x * ppu), static_cast<int>(kH / 2 + y * ppu));
    }
};

TEST_F(UiSceneRenderTest, TheUiTestSceneMatchesItsReference) {
    RenderSystem::SetScreenSize(kW, kH);
    SceneManager::LoadScene("ui_test");
    for (int i = 0; i < 4; ++i) Engine::RunFrame();
    auto shot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), kW);
    // The list clips its rows: below the clip area the window panel shows, not a row.
    Color window;
    ASSERT_TRUE(Color::TryParseHtmlString("#1C2633", window));
    EXPECT_TRUE(Near(At(*shot, -6.5f, -4.6f), window));
    Color row;
    ASSERT_TRUE(Color::TryParseHtmlString("#2E4258", row));
    EXPECT_TRUE(Near(At(*shot, -4.0f, 2.6f), row));
    // The screen background beyond the panels.
    EXPECT_TRUE(Near(At(*shot, 0.05f, 4.9f), Color(16 / 255.0f, 24 / 255.0f, 32 / 255.0f, 1)));
    ExpectMatchesReference(*shot, "ui_test_scene");
}

}  // namespace
