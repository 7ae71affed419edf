// The settings window's display page against a made-up display: the resolution list, the choice
// when the screen's size is not offered, the full-screen toggle, Apply and what it stores, the monitor
// restart; and the stored screen settings checked at start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "core/config/MUI_data.h"
#include "core/platform/Platform.h"
#include "core/platform/QualityLevels.h"
#include "engine/device/Device.h"
#include "engine/device/Display.h"
#include "engine/device/ScreenSettings.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Resources.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "menus/MainMenu.h"
#include "menus/WindowSettings.h"
#include "support/TempDataFolder.h"
#include "ui/CloudSave_Checkbox.h"

namespace {

using eng::DisplayMode;
using eng::GameObject;

// Checks the resolution list on its own first, then drives a window built by hand against a fake
// display service. The choices made on the page stay pending until Apply or a confirmed monitor
// change writes them to the plain store, which the tests read back through ScreenSettings. Options
// take a separate path through MUI_data. The fake display records the requested sizes, so what
// reached the screen can be compared with what was stored.
TEST(WindowSettingsList, OfferedSizesRunSmallToLargeOnceAndAWindowLeavesOutTheLargest) {
    struct Case {
        std::vector<DisplayMode> offered;  // as the display service lists them: largest first
        bool fullScreen;
        std::vector<std::pair<int, int>> expected;
    };
    // 1280 x 720 is offered at 75 and at 60 Hz but appears once. The second row is the same offer
    // for a window, which loses 1920 x 1080. An empty offer has to give an empty list, not an
    // error.
    const Case cases[] = {
        {{{1920, 1080, 60}, {1280, 720, 75}, {1280, 720, 60}, {800, 600, 60}}, true, {{800, 600}, {1280, 720}, {1920, 1080}}},
        {{{1920, 1080, 60}, {1280, 720, 75}, {1280, 720, 60}, {800, 600, 60}}, false, {{800, 600}, {1280, 720}}},
        // Only below the largest in both directions fits a window.
        {{{1920, 1200, 60}, {1920, 1080, 60}, {1600, 1200, 60}, {1024, 768, 60}}, false, {{1024, 768}}},
        {{}, true, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> got;
        for (const DisplayMode& m : WindowSettings::ResolutionList(c.offered, c.fullScreen)) got.emplace_back(m.width, m.height);
        EXPECT_EQ(got, c.expected) << c.offered.size() << " offered, full screen " << c.fullScreen;
    }
}

// Holds the window and its fake display, with the window's object inactive until Open. A test can
// therefore change the display, or call the window, before the page has read anything.
class WindowSettingsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
        data_ = std::make_unique<zeltest::TempDataFolder>();
        MUI_data::Init();
        display = std::make_shared<eng::FakeDisplayService>();
        // For a window on the first monitor the list is 1280 x 720, 1600 x 900; full screen adds
        // 1920 x 1080. The second monitor is smaller than 1600 x 900, which the restart test
        // needs.
        display->displays = {{"Main", 1920, 1080, {{1920, 1080, 60}, {1600, 900, 60}, {1280, 720, 75}, {1280, 720, 60}}},
                             {"Small", 1366, 768, {{1366, 768, 60}, {1024, 768, 60}}}};
        display->windowWidth = 1280;
        display->windowHeight = 720;
        eng::Display::Install(display);
        root = GameObject::Create("SettingsWindow");
        root->SetActive(false);
        window = root->AddComponent<WindowSettings>();
        auto object = [&](const char* name) { return eng::Handle<GameObject>(GameObject::Create(name, root->transform())); };
        auto textOf = [&](const char* name) {
            return eng::Handle<eng::TextMesh>(GameObject::Create(name, root->transform())->AddComponent<eng::TextMesh>());
        };
        window->resolutionValue = textOf("ResolutionValue");
        window->qualityValue = textOf("QualityValue");
        window->monitorValue = textOf("MonitorValue");
        window->resolutionPrev = object("Prev");
        window->resolutionPrev_off = object("PrevOff");
        window->resolutionNext = object("Next");
        window->resolutionNext_off = object("NextOff");
        window->buttonApplyResolution = object("Apply");
        window->buttonApplyResolution_disabled = object("ApplyOff");
        GameObject* box = GameObject::Create("FullScreen", root->transform());
        GameObject::Create("Mark", box->transform());
        window->checkboxFullScreen = eng::Handle<CloudSave_Checkbox>(box->AddComponent<CloudSave_Checkbox>());
    }
    void TearDown() override {
        eng::Display::Install(nullptr);
        // The quit request is kept outside the scene, so one left by the restart test would show
        // up in the next test that looks for it.
        eng::Device::ResetQuitForTests();
        data_.reset();
        SceneTest::TearDown();
    }
    // Activation starts the component, and the frame after it lets the page fill its texts and
    // buttons.
    void Open() {
        root->SetActive(true);
        RunFrames(1);
    }
    std::string Shown() const { return window->resolutionValue->text(); }
    // Apply is drawn as two objects, one for each state. Both are checked, so showing the two at
    // once does not count as enabled.
    bool ApplyEnabled() const {
        return window->buttonApplyResolution->activeSelf() && !window->buttonApplyResolution_disabled->activeSelf();
    }

    std::shared_ptr<eng::FakeDisplayService> display;
    GameObject* root = nullptr;
    WindowSettings* window = nullptr;

private:
    std::unique_ptr<zeltest::TempDataFolder> data_;
};

TEST_F(WindowSettingsTest, ThePageShowsTheWindowsSizeWithApplyDisabledUntilAChange) {
    Open();
    EXPECT_EQ(Shown(), "1280 x 720");
    EXPECT_FALSE(ApplyEnabled());
    // 1280 x 720 is the smallest entry, so there is nothing to step back to.
    EXPECT_TRUE(window->resolutionPrev_off->activeSelf());
    EXPECT_TRUE(window->resolutionNext->activeSelf());
    EXPECT_EQ(window->qualityValue->text(), "High");
    window->OnNextResolution();
    EXPECT_EQ(Shown(), "1600 x 900");
    EXPECT_TRUE(ApplyEnabled());
    // In a window the display's own size is not offered: 1600 x 900 is the last entry.
    EXPECT_TRUE(window->resolutionNext_off->activeSelf());
}

TEST_F(WindowSettingsTest, AWindowSizeThatIsNotOfferedChoosesTheLastEntry) {
    // 1000 x 650 matches neither 1280 x 720 nor 1600 x 900, and the page has to choose something:
    // it takes the largest entry offered.
    display->windowWidth = 1000;
    display->windowHeight = 650;
    Open();
    EXPECT_EQ(Shown(), "1600 x 900");
}

// The argument is true both times, yet the state goes 0, 1, 0: the call flips the page's own state
// and does not take over the argument. Apply stays enabled although the choice equals the screen
// again, because a change is remembered rather than compared.
TEST_F(WindowSettingsTest, ToggleFullScreenTwiceKeepsTheChoiceAndLeavesApplyEnabled) {
    Open();
    window->OnSwitchFullscreen(true);
    EXPECT_EQ(window->currentFullScreen, 1);
    EXPECT_TRUE(window->checkboxFullScreen->isCheckedVal());
    window->OnSwitchFullscreen(true);
    EXPECT_EQ(window->currentFullScreen, 0);
    EXPECT_FALSE(window->checkboxFullScreen->isCheckedVal());
    EXPECT_EQ(Shown(), "1280 x 720");
    EXPECT_TRUE(ApplyEnabled());
}

// A toggle that comes before the page read the screen toggles what the screen shows, never to 2.
TEST_F(WindowSettingsTest, AToggleBeforeThePageWasReadStartsFromTheScreen) {
    // The page has not been opened, so its state is still the unread -1. Flipping that as 1 - (-1)
    // would give 2; reading the screen first gives 1, and the toggle makes it 0.
    display->isFullScreen = true;
    ASSERT_EQ(window->currentFullScreen, -1);
    window->OnSwitchFullscreen(true);
    EXPECT_EQ(window->currentFullScreen, 0);
}

TEST_F(WindowSettingsTest, ApplyStoresTheChoiceSetsTheScreenAndRefillsThePage) {
    Open();
    // The toggle comes first because the list depends on it; the chosen 1280 x 720 is kept, and
    // Next then moves to 1600 x 900.
    window->OnSwitchFullscreen(true);
    window->OnNextResolution();  // in full screen the list runs 1280 x 720, 1600 x 900, 1920 x 1080
    // One step down from the starting level High, which is stored and reported as 1 below.
    window->OnPrevQuality();
    window->OnApplyResolutionChanges();
    ASSERT_FALSE(display->requested.empty());
    EXPECT_EQ(display->requested.back().width, 1600);
    EXPECT_TRUE(display->isFullScreen);
    const eng::ScreenSettings s = eng::ScreenSettings::Load(eng::PlainStore::Instance());
    EXPECT_EQ(s.fullScreenMode, eng::ScreenSettings::fullScreenWindow);
    EXPECT_EQ(s.width, 1600);
    EXPECT_EQ(s.height, 900);
    EXPECT_EQ(s.quality, 1);
    EXPECT_EQ(QualityLevels::Current(), 1);
    // The page is refilled some frames after the request, not inside Apply. Only then is the
    // change flag cleared and the button disabled.
    RunFrames(4);
    EXPECT_FALSE(window->resolutionChanged);
    EXPECT_EQ(Shown(), "1600 x 900");
    EXPECT_FALSE(ApplyEnabled());
}

// Moving to a monitor smaller than the window asks first, then stores full screen at its native size,
// keeps the options, asks for the settings at the next start and quits.
TEST_F(WindowSettingsTest, AMonitorRestartStoresAFittingChoiceAndTheOptionsBeforeQuitting) {
    GameObject* menuRoot = GameObject::Create("Menu");
    GameObject* box = GameObject::Create("Box", menuRoot->transform());
    MainMenu* menu = menuRoot->AddComponent<MainMenu>();
    // The question is shown through the main menu's message box, so the menu and its box must
    // exist before a monitor is chosen.
    menu->messageBoxWindow = eng::Handle<GameObject>(box);
    Open();
    window->OnNextResolution();  // 1600 x 900, wider than the small monitor
    // Changed in memory only. Since the program quits without the window being hidden first, the
    // restart has to save it.
    MUI_data::Set(eCheck::invertAxisY, true);
    window->OnNextMonitor();
    EXPECT_TRUE(box->activeSelf());
    // The chosen monitor is only remembered at this point; the answer in the box decides whether
    // it is used.
    EXPECT_EQ(window->restartNewMonitorIndex, 1);
    menu->OnMessageBoxYes();
    EXPECT_TRUE(eng::Device::QuitRequested());
    eng::KeyValueStore& plain = eng::PlainStore::Instance();
    const eng::ScreenSettings s = eng::ScreenSettings::Load(plain);
    EXPECT_EQ(s.monitor, 1);
    EXPECT_EQ(s.fullScreenMode, eng::ScreenSettings::fullScreenWindow);
    // The pending 1600 x 900 does not fit the 1366 x 768 monitor, so the native size is stored
    // instead, as full screen although the page was set to a window.
    EXPECT_EQ(s.width, 1366);
    EXPECT_EQ(s.height, 768);
    EXPECT_EQ(plain.GetInt("OpenSettingsOnStart", 0), 1);
    // The options went into the store with the rest.
    MUI_data::Set(eCheck::invertAxisY, false);
    MUI_data::Load();
    EXPECT_TRUE(MUI_data::Get(eCheck::invertAxisY));
}

// Refusing must drop the remembered monitor, back to -1, and leave the store untouched: even the
// width key is absent.
TEST_F(WindowSettingsTest, NoOnTheMonitorQuestionChangesNothing) {
    GameObject* menuRoot = GameObject::Create("Menu");
    MainMenu* menu = menuRoot->AddComponent<MainMenu>();
    menu->messageBoxWindow = eng::Handle<GameObject>(GameObject::Create("Box", menuRoot->transform()));
    Open();
    window->OnNextMonitor();
    menu->OnMessageBoxNo();
    EXPECT_EQ(window->restartNewMonitorIndex, -1);
    EXPECT_FALSE(eng::Device::QuitRequested());
    EXPECT_FALSE(eng::PlainStore::Instance().HasKey(eng::ScreenSettings::keyWidth));
}

TEST_F(WindowSettingsTest, HidingTheWindowSavesTheOptions) {
    Open();
    // The option is flipped from its starting value, so a default returned by Load could not pass
    // for the saved choice.
    MUI_data::Set(eCheck::showSubtitles, !MUI_data::Get(eCheck::showSubtitles));
    const bool chosen = MUI_data::Get(eCheck::showSubtitles);
    root->SetActive(false);
    // Overwrites the value in memory after the save, so that Load has to bring the chosen one
    // back.
    MUI_data::Set(eCheck::showSubtitles, !chosen);
    MUI_data::Load();
    EXPECT_EQ(MUI_data::Get(eCheck::showSubtitles), chosen);
}

// The stored size at start: applied only where the display can show it.
TEST_F(WindowSettingsTest, TheStoredScreenSettingsApplyAtStartOnlyWhenTheyFit) {
    struct Case {
        int mode, width, height, monitor;
        bool applied;
    };
    // A zero or negative size is refused, as is 2560 x 1440 on a 1920 x 1080 monitor. 1366 x 768
    // fits the second monitor exactly. The last row has an unknown mode and monitor 9 where only 0
    // and 1 exist; its size is still applied, in a window.
    const Case cases[] = {{3, 1600, 900, 0, true},  {1, 1920, 1080, 0, true}, {3, 0, 720, 0, false},
                          {3, -5, -5, 0, false},    {3, 2560, 1440, 0, false}, {3, 1366, 768, 1, true},
                          {7, 1024, 768, 9, true}};
    for (const Case& c : cases) {
        eng::KeyValueStore& plain = eng::PlainStore::Instance();
        eng::ScreenSettings s;
        s.fullScreenMode = c.mode;
        s.width = c.width;
        s.height = c.height;
        s.monitor = c.monitor;
        s.Save(plain);
        // The display is shared by the rows, so requests and full-screen state are reset.
        // Otherwise the second row's full screen would carry over and the request count would add
        // up.
        display->requested.clear();
        display->isFullScreen = false;
        EXPECT_EQ(eng::ScreenSettings::ApplyAtStart(plain, *display), c.applied) << c.width << " x " << c.height;
        EXPECT_EQ(display->requested.size(), c.applied ? 1u : 0u) << c.width;
        // Any mode but a full-screen window is a window.
        if (c.applied) { EXPECT_EQ(display->isFullScreen, c.mode == 1) << c.mode; }
    }
}

}  // namespace
