// The UI kit's test scene drawn offscreen: panels, the clipped list with its thumb, texts, the
// slider, check boxes and the sliding switch, and the message box over it, compared with their
// committed reference images.
#include "render/RenderFixture.h"

#include "core/config/MUI_data.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneManager.h"
#include "ui/Fade.h"
#include "ui/dialogs/MessageBox.h"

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
    /// Loads the scene and waits until its fade has cleared.
    static void LoadCleared() {
        RenderSystem::SetScreenSize(kW, kH);
        SceneManager::LoadScene("ui_test");
        for (int i = 0; i < 4 || Fade::GetVal() > 0; ++i) {
            Engine::RunFrame();
            ASSERT_LT(i, 400);
        }
        Engine::RunFrame();
    }
};

TEST_F(UiSceneRenderTest, TheUiTestSceneMatchesItsReference) {
    LoadCleared();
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

TEST_F(UiSceneRenderTest, ANewSceneStartsBlack) {
    RenderSystem::SetScreenSize(kW, kH);
    SceneManager::LoadScene("ui_test");
    for (int i = 0; i < 4; ++i) Engine::RunFrame();
    auto shot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(At(*shot, -6.5f, -4.6f), Color(0, 0, 0, 1)));
    EXPECT_TRUE(Near(At(*shot, 3, 2), Color(0, 0, 0, 1)));
}

// A long message: the box's lower part with its button moves down below the text's last line,
// and the panel stays behind the whole text.
TEST_F(UiSceneRenderTest, TheMessageBoxCoversItsTextAndKeepsItsButtonBelowIt) {
    LoadCleared();
    std::string text;
    for (int i = 0; i < 22; ++i) text += "The squadron waits for your orders on the airfield. ";
    MessageBox::ShowTranslated(text);
    for (int i = 0; i < 3; ++i) Engine::RunFrame();
    MessageBox* box = MessageBox::instance.get();
    ASSERT_TRUE(box && MessageBox::IsOpen());
    const Bounds tb = box->tm->bounds();
    const float textBottom = tb.center.y - tb.extents.y;
    ASSERT_LT(textBottom, -0.5f) << "long enough to move the lower part";
    const Vector3 ok = box->buttons[MessageBox::buttonOK]->transform()->position();
    EXPECT_LT(ok.y + 0.4f, textBottom);
    auto shot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(shot);
    Color window, button;
    ASSERT_TRUE(Color::TryParseHtmlString("#1C2633", window));
    ASSERT_TRUE(Color::TryParseHtmlString("#2F6FB5", button));
    EXPECT_TRUE(Near(At(*shot, 3.8f, textBottom - 0.1f), window));  // between the text and the button
    EXPECT_TRUE(Near(At(*shot, ok.x + 1.0f, ok.y), button));
    EXPECT_TRUE(Near(At(*shot, 4.3f, 2.8f), window));              // the panel's top right
    ExpectMatchesReference(*shot, "ui_test_message_box");
}

}  // namespace
