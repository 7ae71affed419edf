// The main menu's settings window driven by a gamepad: from the control it opens on, the direction
// buttons reach every option check box, every volume slider and every box of the display page, and a
// selected check box is toggled by the pad's click.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/config/MUI_data.h"
#include "core/input/ControllerInput.h"
#include "engine/input/ActionMap.h"
#include "engine/input/Gamepad.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "menus/MainMenu.h"
#include "ui/CloudSave_Checkbox.h"
#include "ui/UiTestSupport.h"
#include "ui/controls/MUI_Checkbox.h"
#include "ui/controls/MUI_Slider.h"
#include "ui/navigation/ControllerSelectionWindow.h"

using namespace eng;

namespace {

// Loads the real menu scene, plugs in a scripted pad and opens the settings window, then steers
// the selection by button presses. One test floods outward from the first selected control and
// compares what it reached with the controls found by walking the window's hierarchy. The other
// clicks a check box and reads the option behind it. The pad must be recognised as the input
// source before the window opens.
class WindowSettingsPadTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ActionMap::SetPersistBindings(false);
        SceneManager::LoadScene("menu");
        // Runs at least four frames, then goes on until the menu instance exists. The assertion
        // inside ends the wait if the menu does not appear, instead of looping forever.
        for (int i = 0; i < 4 || !MainMenu::instance; ++i) {
            RunFrames(1);
            ASSERT_LT(i, 400);
        }
        pad = ScriptedInput::AddGamepad(GamepadKind::Xbox);
        // The menu must have switched to joystick input before the window is shown, so the new pad
        // gets two frames to be noticed.
        RunFrames(2);
        ASSERT_TRUE(ControllerInput::HaveUIInputFromJoystick());
        Transform* t = MainMenu::instance->transform()->root()->Find("SettingsWindow");
        ASSERT_NE(t, nullptr);
        window = t->gameObject();
        // The main screen is hidden first, leaving the settings window as the one to take the
        // pad's focus.
        MainMenu::instance->mainScreen->SetActive(false);
        window->SetActive(true);
        RunFrames(3);
        nav = window->GetComponent<ControllerSelectionWindow>();
        ASSERT_NE(nav, nullptr);
    }
    void TearDown() override {
        UiTest::TearDown();
        ActionMap::Clear();
    }
    // Press and release get a frame each. Without the frame between them the press would never be
    // seen, and without the second one a repeated press of the same button would not count as new.
    void Press(GamepadButton b) {
        ScriptedInput::GamepadButtonState(pad, b, true);
        RunFrames(1);
        ScriptedInput::GamepadButtonState(pad, b, false);
        RunFrames(1);
    }
    /// The check boxes and sliders of the window (option boxes, state boxes, sliders).
    std::vector<GameObject*> Toggles() const {
        std::vector<GameObject*> out;
        std::vector<Transform*> stack{window->transform()};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            GameObject* go = t->gameObject();
            // An inactive object is skipped together with its children, so controls on a page that
            // is not showing are not demanded of the pad.
            if (!go->activeInHierarchy()) continue;
            if (go->GetComponent<MUI_Checkbox>() || go->GetComponent<CloudSave_Checkbox>() || go->GetComponent<MUI_Slider>())
                out.push_back(go);
            for (Transform* c : t->children()) stack.push_back(c);
        }
        return out;
    }
    // Leaves out the topmost object's name: for C under B under the root A it gives B/C.
    static std::string PathOf(GameObject* go) {
        std::string p = go->name();
        for (Transform* t = go->transform()->parent(); t && t->parent(); t = t->parent()) p = t->gameObject()->name() + "/" + p;
        return p;
    }
    GameObject* window = nullptr;
    ControllerSelectionWindow* nav = nullptr;
    int pad = 0;
};

TEST_F(WindowSettingsPadTest, TheDirectionButtonsReachEveryCheckBoxAndSlider) {
    GameObject* first = nav->GetSelectedObject();
    // The search needs a starting point; with nothing selected on opening, a pad user could not
    // move at all.
    ASSERT_NE(first, nullptr) << "nothing selected when the window opens";
    // Every control reached by a run of direction presses from the first one.
    std::set<GameObject*> reached{first};
    std::vector<GameObject*> open{first};
    const GamepadButton dirs[] = {GamepadButton::DPadRight, GamepadButton::DPadLeft, GamepadButton::DPadUp,
                                  GamepadButton::DPadDown};
    EXPECT_TRUE(nav->IsFocusWindow());
    while (!open.empty()) {
        GameObject* from = open.back();
        open.pop_back();
        for (GamepadButton d : dirs) {
            // The previous press may have moved the selection, so it is put back before the next
            // direction is tried.
            nav->SelectObject(from);
            Press(d);
            GameObject* to = nav->GetSelectedObject();
            // A control joins the open list only the first time it is reached, which ends the
            // search even where the navigation runs in circles. A press that leaves nothing
            // selected is ignored.
            if (to && reached.insert(to).second) open.push_back(to);
        }
    }
    const std::vector<GameObject*> toggles = Toggles();
    // Guards the loop below, which would pass without checking anything if the walk found no
    // controls.
    ASSERT_GE(toggles.size(), 9u);  // six options, three sliders, and the display page's boxes
    for (GameObject* t : toggles) EXPECT_TRUE(reached.count(t)) << PathOf(t) << " cannot be reached with the pad";
}

TEST_F(WindowSettingsPadTest, ThePadsClickTogglesTheSelectedOption) {
    GameObject* box = nullptr;
    for (GameObject* t : Toggles())
        if (t->GetComponent<MUI_Checkbox>()) {
            box = t;
            break;
        }
    ASSERT_NE(box, nullptr);
    const eCheck option = box->GetComponent<MUI_Checkbox>()->stateNum;
    const bool before = MUI_data::Get(option);
    nav->SelectObject(box);
    RunFrames(1);
    Press(GamepadButton::A);
    EXPECT_NE(MUI_data::Get(option), before) << PathOf(box);
    // The second click has to bring the old value back, which proves a toggle and not just a
    // switch to one fixed state.
    Press(GamepadButton::A);
    EXPECT_EQ(MUI_data::Get(option), before) << PathOf(box);
}

}  // namespace
