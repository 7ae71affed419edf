// The main menu's screens drawn offscreen from the menu scene: the main screen, the mode, nation,
// language and credits screens and the settings window, each compared with its committed reference;
// the panel and the start button keep their colours where the scene places them.
#include "render/RenderFixture.h"

#include "career/Player.h"
#include "core/config/MUI_data.h"
#include "engine/input/Gamepad.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneManager.h"
#include "menus/MainMenu.h"
#include "menus/SelectNationMenu.h"
#include "support/TempDataFolder.h"
#include "ui/Fade.h"
#include "ui/navigation/ControllerSelectionWindow.h"

using namespace eng;

namespace {

// Loads the real menu scene for each test, brings up one screen and compares the capture with its
// reference. Some screens are reached through the menu's own handlers, the others by switching
// objects in the tree, and a few frames run before each capture so the change is drawn. The
// gamepad tests also select a control and check where the selection frame lies. Player data goes
// to a temporary folder that exists from before the scene loads until after the base teardown.
class MenuScreensRenderTest : public RenderTest {
protected:
    static constexpr int kW = 640, kH = 360;
    // A failed assertion here keeps the test body from running, so the tests can use the menu
    // pointer without checking it again.
    void SetUp() override {
        RenderTest::SetUp();
        data_ = std::make_unique<zeltest::TempDataFolder>();
        RenderSystem::SetScreenSize(kW, kH);
        SceneManager::LoadScene("menu");
        // Four frames at least, then as many as the fade needs; the limit turns an endless fade
        // into a failure.
        for (int i = 0; i < 4 || Fade::GetVal() > 0; ++i) {
            Engine::RunFrame();
            ASSERT_LT(i, 400);
        }
        Engine::RunFrame();
        menu = MainMenu::instance.get();
        ASSERT_TRUE(menu);
    }
    // The screen size and the chosen nation are static and would carry over into the next test.
    // The data folder goes last, after the base teardown.
    void TearDown() override {
        RenderSystem::SetScreenSize(kSize, kSize);
        Player::nation = eNation::num;
        RenderTest::TearDown();
        data_.reset();
    }
    /// Shows one screen of the menu tree in place of the main screen.
    void Show(const char* screen) {
        menu->mainScreen->SetActive(false);
        // The screens are looked up under the parent of the main screen, so the name given is a
        // path from there.
        menu->mainScreen->transform()->parent()->Find(screen)->gameObject()->SetActive(true);
        for (int i = 0; i < 3; ++i) Engine::RunFrame();
    }
    // The check is an EXPECT because a fatal assertion cannot be used in a function that returns a
    // value; callers therefore assert the pointer themselves.
    std::shared_ptr<Texture2D> Shot() {
        auto shot = RenderSystem::CaptureScreen();
        EXPECT_TRUE(shot && shot->width() == kW);
        return shot;
    }
    MainMenu* menu = nullptr;

private:
    std::unique_ptr<zeltest::TempDataFolder> data_;
};

TEST_F(MenuScreensRenderTest, TheMainScreenShowsItsPanelStartButtonAndTitle) {
    auto shot = Shot();
    ASSERT_TRUE(shot);
    // The positions are in scene units, not pixels, so these two checks name the spot that is
    // wrong even when the whole picture differs.
    EXPECT_TRUE(Near(UiPixel(*shot, 3.0f, 0.0f), Html("#22344A")));  // the panel beside the buttons
    EXPECT_TRUE(Near(UiPixel(*shot, 1.8f, 2.3f), Html("#D9822B")));  // the start button's edge
    ExpectMatchesReference(*shot, "menu_main");
}

TEST_F(MenuScreensRenderTest, TheModeScreen) {
    menu->OnStartGame();
    for (int i = 0; i < 3; ++i) Engine::RunFrame();
    auto shot = Shot();
    ASSERT_TRUE(shot);
    ExpectMatchesReference(*shot, "menu_mode");
}

TEST_F(MenuScreensRenderTest, TheNationScreenWithTheFirstNationChosen) {
    menu->OnStartGameMode(1);
    for (int i = 0; i < 3; ++i) Engine::RunFrame();
    // No nation was picked by the test: entering the mode alone must leave the first one chosen.
    EXPECT_EQ(Player::nation, eNation::us);
    auto shot = Shot();
    ASSERT_TRUE(shot);
    ExpectMatchesReference(*shot, "menu_nation");
}

TEST_F(MenuScreensRenderTest, TheGamepadFrameOnTheNationScreenFitsTheChosenNationsButton) {
    menu->OnStartGameMode(1);
    const int pad = ScriptedInput::AddGamepad(GamepadKind::Xbox);  // attaching counts as gamepad use
    for (int i = 0; i < 3; ++i) Engine::RunFrame();
    SelectNationMenu* nations = GameObject::FindObjectsOfType<SelectNationMenu>(false).at(0);
    GameObject* chosen = nations->nationButtons.at(0).get();
    ASSERT_TRUE(chosen);
    // The mark has to be showing, or the size check below would pass without proving that it is
    // left out.
    ASSERT_TRUE(chosen->transform()->Find("Chosen")->gameObject()->activeSelf());
    auto* window = nations->gameObject()->GetComponent<ControllerSelectionWindow>();
    ASSERT_TRUE(window);
    window->SelectObject(chosen);
    for (int i = 0; i < 3; ++i) Engine::RunFrame();
    // The button is 3 by 1.5; the chosen mark around it (3.2 by 1.7) is not the control.
    const Bounds b = ControllerSelectionWindow::GetBounds(chosen, false);
    const Vector3 s = chosen->transform()->lossyScale();
    // Extents are half sizes: 3 by 1.5 gives 1.5 and 0.75, times the button's world scale. If the
    // mark were counted they would be 1.6 and 0.85.
    EXPECT_NEAR(b.extents.x, 1.5f * s.x, 0.03f);
    EXPECT_NEAR(b.extents.y, 0.75f * s.y, 0.03f);
    GameObject* frame = window->selectionFrame.get();
    ASSERT_TRUE(frame && frame->activeInHierarchy());
    // The frame must share the button's layer, so that a camera whose mask takes in the one takes
    // in the other.
    EXPECT_EQ(frame->layer(), chosen->layer());
    auto shot = Shot();
    ASSERT_TRUE(shot);
    ExpectMatchesReference(*shot, "menu_nation_gamepad");
    // The scripted pad is taken away again so that later tests do not start with a gamepad
    // attached.
    ScriptedInput::RemoveGamepad(pad);
}

TEST_F(MenuScreensRenderTest, TheLanguageGrid) {
    Show("LanguageScreen");
    auto shot = Shot();
    ASSERT_TRUE(shot);
    ExpectMatchesReference(*shot, "menu_languages");
}

TEST_F(MenuScreensRenderTest, TheCredits) {
    Show("CreditsScreen");
    // The text is refreshed by a direct call once the screen is active, and the frames after it
    // bring the result into the capture.
    menu->UpdateCreditsText();
    for (int i = 0; i < 3; ++i) Engine::RunFrame();
    auto shot = Shot();
    ASSERT_TRUE(shot);
    ExpectMatchesReference(*shot, "menu_credits");
}

TEST_F(MenuScreensRenderTest, TheSettingsWindow) {
    Show("SettingsWindow");
    auto shot = Shot();
    ASSERT_TRUE(shot);
    ExpectMatchesReference(*shot, "menu_settings");
}

TEST_F(MenuScreensRenderTest, TheGamepadFrameOnASelectedSliderLeavesItsKnobInSight) {
    Show("SettingsWindow");
    const int pad = ScriptedInput::AddGamepad(GamepadKind::Xbox);
    for (int i = 0; i < 3; ++i) Engine::RunFrame();
    GameObject* settings = menu->settingsScreen.get();
    ASSERT_TRUE(settings);
    auto* window = settings->GetComponent<ControllerSelectionWindow>();
    ASSERT_TRUE(window);
    Transform* slider = settings->transform()->Find("Options/Slider0/Slider");
    ASSERT_TRUE(slider);
    window->SelectObject(slider->gameObject());
    for (int i = 0; i < 3; ++i) Engine::RunFrame();
    // Frames have run since the selection, and menu code could have moved it; the colour checks
    // below mean nothing unless the slider still holds it.
    ASSERT_EQ(window->GetSelectedObject(), slider->gameObject());
    GameObject* frame = window->selectionFrame.get();
    ASSERT_TRUE(frame && frame->activeInHierarchy());
    auto shot = Shot();
    ASSERT_TRUE(shot);
    // The knob reaches from the bar up into the frame's border: its top and middle show the knob.
    const Vector3 knob = slider->Find("Knob")->position();
    const Color knobColour = Html("#E8B23A");
    // The sample points follow the knob's actual position, so they stay right wherever the
    // slider's value puts it.
    EXPECT_TRUE(Near(UiPixel(*shot, knob.x, knob.y), knobColour));
    EXPECT_TRUE(Near(UiPixel(*shot, knob.x, knob.y + 0.19f), knobColour)) << "the frame's border over the knob";
    // This point lies 0.6 to the left, clear of the knob. Finding the frame's colour here shows
    // that the frame really is drawn, so the knob's colour at the border is not just the result of
    // a missing frame.
    EXPECT_TRUE(Near(UiPixel(*shot, knob.x - 0.6f, knob.y + 0.22f), Html("#FFC830"))) << "the frame beside the knob";
    ExpectMatchesReference(*shot, "menu_settings_slider_gamepad");
    ScriptedInput::RemoveGamepad(pad);
}

}  // namespace
