// The hide-interface mode: hidden windows, taps that pause and resume a flight, the double tap that
// leaves, and the information box on unscaled time.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiTestSupport.h"
#include "core/localization/Trl.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Template.h"
#include "menus/BaseMenu.h"
#include "missions/Mission.h"
#include "ui/dialogs/HiddenUIWindow.h"
#include "ui/text/MUI_setup_LineBreak.h"

using namespace eng;

namespace {

// Builds the hidden window from a JSON node, shows it by activating its object, and calls its tap
// handlers directly. Activating hides the listed windows and opens the information box;
// deactivating brings the windows back and restarts the clock. A test sets up its place first, a
// flight through Mission::on or the base through a BaseMenu object. Time is passed with Wait,
// which works in a pause too.
class HiddenUIWindowTest : public UiTest {
protected:
    // Mission::on and the time scale are global, and a test may end in the middle of a flight or a
    // pause.
    void TearDown() override {
        Mission::on = false;
        Time::SetTimeScale(1);
        UiTest::TearDown();
    }
    /// The window as a scene holds it: hidden, with its box and text, hiding the HUD.
    HiddenUIWindow* Place() {
        hud = GameObject::Create("HUD");
        using nlohmann::json;
        // json::array says outright that a list of one element is an array, which nested braces
        // alone leave ambiguous.
        json text = {{"name", "Text"}, {"components", json::array({{{"type", "TextMesh"}}, {{"type", "MUI_setup_LineBreak"}}})}};
        json info = {{"name", "Info"}, {"children", json::array({text})}};
        // Built inactive, so that each test decides when the window is shown.
        json node = {{"name", "HiddenUI"},
                     {"active", false},
                     {"components", json::array({{{"type", "HiddenUIWindow"}, {"infoBox", "Info"}, {"infoText", "Info/Text#TextMesh"}}})},
                     {"children", json::array({info})}};
        GameObject* go = TemplateLoader::Build(node, nullptr, "hidden ui test");
        auto* w = go->GetComponent<HiddenUIWindow>();
        // The empty entry checks that showing and hiding pass over a missing window.
        w->hideWindows = {hud, nullptr};
        return w;
    }
    // Runs one long frame instead of many short ones, so the whole wait arrives in a single step.
    void Wait(float seconds) {
        Engine::SetNextFrameLength(seconds);
        RunFrames(1);
    }
    GameObject* hud = nullptr;
};

TEST_F(HiddenUIWindowTest, ShowingHidesTheListedWindowsAndHidingBringsThemBack) {
    HiddenUIWindow* w = Place();
    // The instance is already known although the window has not been active yet.
    EXPECT_EQ(HiddenUIWindow::instance.get(), w);
    EXPECT_FALSE(HiddenUIWindow::IsVisible());
    w->gameObject()->SetActive(true);
    EXPECT_TRUE(HiddenUIWindow::IsVisible());
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_EQ(w->infoText->text(), Trl::Get("tSettingsHideUIInfoMission"));
    // The clock is stopped by hand, without a tap, so only the hiding can have started it again.
    Time::SetTimeScale(0);
    w->gameObject()->SetActive(false);
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);  // leaving always unpauses
}

// Both cases end with the clock running, for different reasons: after 0.4 s the second tap counts
// as a double tap and closes the window, which unpauses; after 1 s it is a single tap that resumes
// and leaves the window open.
TEST_F(HiddenUIWindowTest, TapsInFlight) {
    struct Case {
        float gap;
        bool stillOn;
        float scale;
    } cases[] = {{0.4f, false, 1}, {1.0f, true, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.gap);
        Mission::on = true;
        HiddenUIWindow* w = Place();
        w->gameObject()->SetActive(true);
        RunFrames(1);
        w->OnClickCollider();
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);  // the first tap pauses
        // The game is paused here, so scaled time stands still and only unscaled time can tell the
        // two gaps apart.
        Wait(k.gap);
        w->OnClickCollider();
        EXPECT_EQ(HiddenUIWindow::IsVisible(), k.stillOn);
        EXPECT_FLOAT_EQ(Time::timeScale(), k.scale);
        // The window must be gone before the next case places its own; the frame carries out the
        // deferred destruction.
        Object::Destroy(w->gameObject());
        RunFrames(1);
    }
}

TEST_F(HiddenUIWindowTest, ATapInTheBaseOnlyNotesTheTime) {
    GameObject::Create("base")->AddComponent<BaseMenu>();
    HiddenUIWindow* w = Place();
    w->gameObject()->SetActive(true);
    EXPECT_EQ(w->infoText->text(), Trl::Get("tSettingsHideUIInfoBase"));
    // Moves the clock on, so that the recorded tap time differs from the time at which the window
    // opened.
    Wait(1);
    w->OnClickCollider();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(w->clickTime, Time::unscaledTime());
    EXPECT_TRUE(HiddenUIWindow::IsVisible());
}

// The waits add up to 2.9 s and then 3.1 s, either side of the three seconds, with the time scale
// at 0 throughout. A hide time of 0 means that no hiding is pending.
TEST_F(HiddenUIWindowTest, TheInfoBoxGoesAfterThreeSecondsEvenInAPauseOrWhenTapped) {
    HiddenUIWindow* w = Place();
    w->gameObject()->SetActive(true);
    GameObject* info = w->infoBox.get();
    EXPECT_TRUE(info->activeSelf());
    Time::SetTimeScale(0);
    Wait(2.9f);
    EXPECT_TRUE(info->activeSelf());
    Wait(0.2f);
    EXPECT_FALSE(info->activeSelf());
    EXPECT_FLOAT_EQ(w->hideInfoTime, 0.0f);
    // Opening the window again must bring the box back, although it ran out before.
    w->gameObject()->SetActive(false);
    w->gameObject()->SetActive(true);
    EXPECT_TRUE(info->activeSelf());
    w->OnClickHideInfoBox();
    RunFrames(1);
    EXPECT_FALSE(info->activeSelf());
}

}  // namespace
