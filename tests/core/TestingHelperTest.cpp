// The developer switches: the tester latch, defaults and the single copy, the field watcher, hiding
// the interface and the sights, screenshot names and capture into the data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "core/devtools/TestingHelper.h"
#include "core/localization/Trl.h"
#include "core/platform/Platform.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "online/CloudSave_UserSession.h"
#include "support/SceneTestSupport.h"
#include "support/TempDataFolder.h"
#include "ui/layout/MUI_setup_Scaler.h"
#include "world/render/ColorSetup.h"

using namespace eng;

namespace {

// Each test gets one TestingHelper, built by SetUp on its own game object and reached through th.
// Much of the state the tests change is static, so it outlives the scene and has to be put back by
// TearDown.
class TestingHelperTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        th = GameObject::Create("TestingHelper")->AddComponent<TestingHelper>();
    }
    void TearDown() override {
        // These switches, the account list and the session are static. Without the reset, a test
        // that logs in a tester would leave the next one starting with the latch set.
        TestingHelper::wasTesterAccountLoggedIn = false;
        TestingHelper::SetTesterAccountIds(std::nullopt);
        CloudSave_UserSession::logged_email.clear();
        CloudSave_UserSession::logged_password.clear();
        CloudSave_UserSession::logged_account_id = 0;
        MUI_setup_Scaler::currTestResolutionsIndex = -1;
        MUI_setup_Scaler::testResolutionDownscale = 1;
        SceneTest::TearDown();
    }
    // Writes the session's static fields directly, with no server involved. The tests vary the id
    // alone; clearing the email afterwards stands for a logout.
    static void LogIn(uint32_t id) {
        CloudSave_UserSession::logged_email = "t@example.org";
        CloudSave_UserSession::logged_password = "5f933566e6a228758725650790720349";
        CloudSave_UserSession::logged_account_id = id;
    }
    TestingHelper* th = nullptr;
};

TEST_F(TestingHelperTest, TesterLatchFromTheSettingSurvivesLogout) {
    TestingHelper::SetTesterAccountIds(std::vector<int64_t>{17, 42});
    EXPECT_FALSE(TestingHelper::IsTesterAccountLoggedIn());
    // Account 5 is not in the list {17, 42}, so it must leave the latch unset before 42 sets it.
    LogIn(5);
    EXPECT_FALSE(TestingHelper::IsTesterAccountLoggedIn());
    LogIn(42);
    EXPECT_TRUE(TestingHelper::IsTesterAccountLoggedIn());
    CloudSave_UserSession::logged_email.clear();  // logged out
    EXPECT_TRUE(TestingHelper::IsTesterAccountLoggedIn());
    // The shipped setting lists nobody; the editor always counts as a tester.
    TestingHelper::wasTesterAccountLoggedIn = false;
    TestingHelper::SetTesterAccountIds(std::nullopt);
    // The same account that counted above, now with the latch cleared and no ids configured, so
    // the answer must turn to false.
    LogIn(42);
    EXPECT_TRUE(TestingHelper::testerAccountIds().empty());
    EXPECT_FALSE(TestingHelper::IsTesterAccountLoggedIn());
    PlatformProfile editor = PlatformProfile::LinuxDesktop();
    // Account 42 is still logged in and the list is still empty, so the editor flag alone turns
    // the answer to true.
    editor.editor = true;
    Platform::ResetForTests(editor);
    EXPECT_TRUE(TestingHelper::IsTesterAccountLoggedIn());
}

TEST_F(TestingHelperTest, OneCopyKeptAliveWithDefaultSwitches) {
    EXPECT_EQ(TestingHelper::instance.get(), th);
    EXPECT_TRUE(th->gameObject()->keptAlive());
    EXPECT_EQ(th->forceTutorialStep, 101);
    EXPECT_EQ(th->forceFinishedMissions, -1);
    EXPECT_TRUE(th->IsMouseSteeringInput());
    th->addGold = 5;
    th->showFPS = true;
    th->uiHidden = true;  // not one of the reset switches
    th->ResetAll();
    EXPECT_EQ(th->addGold, 0);
    EXPECT_FALSE(th->showFPS);
    EXPECT_TRUE(th->uiHidden);
    GameObject* second = GameObject::Create("second");
    second->AddComponent<TestingHelper>();
    // The handle is taken while the object still exists, because the raw pointer may not be used
    // after the frame that removes it. A handle whose object is gone tests false.
    Handle<GameObject> alive(second);
    RunFrames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(TestingHelper::instance.get(), th);
}

TEST_F(TestingHelperTest, FieldWatcherRunsOnceASecondAfterTheLastChange) {
    std::vector<int> runs;
    // Polls the watcher once, with 0 as the field's default. The frames helper below polls after
    // each frame, so n frames give n polls.
    auto step = [&] { th->CheckChanged("addGold", [&](int v) { runs.push_back(v); }, 0); };
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            RunFrames(1);
            step();
        }
    };
    frames(10);
    EXPECT_TRUE(runs.empty());
    th->addGold = 5;
    frames(30);
    th->addGold = 6;
    // At 60 frames a second, 85 frames have passed since the 5 was set but 55, about 0.92 s, since
    // the 6. The second change restarts the wait, so nothing may have run yet.
    frames(55);
    EXPECT_TRUE(runs.empty()) << "not within a second of the last change";
    // This makes 65 frames, about 1.08 s, since the last change. The action gets the final 6, and
    // the 5 is never reported.
    frames(10);
    EXPECT_EQ(runs, std::vector<int>{6});
    EXPECT_EQ(th->addGold, 0);
    // Two further seconds show that the watcher's own reset to 0 does not count as a new change.
    frames(120);
    EXPECT_EQ(runs.size(), 1u);
    // The parameterless form, and a field set back to its default before the second passes.
    int calls = 0;
    th->forceWeather = 3;
    for (int i = 0; i < 70; ++i) {
        RunFrames(1);
        // Polls 0 to 19 see 3 and the rest see -1. The 70 frames last longer than a second, so a
        // change that had not been cancelled would have run by the end.
        if (i == 20) th->forceWeather = -1;
        th->CheckChanged("forceWeather", [&] { ++calls; }, -1);
    }
    EXPECT_EQ(calls, 0);
    LogCapture log;
    th->CheckChanged("noSuchField", [&] { ++calls; }, 0);
    EXPECT_TRUE(log.ContainsError("noSuchField"));
}

TEST_F(TestingHelperTest, FieldWatcherResetsTheFieldAfterTheActionRan) {
    int seen = 0;
    th->addSilver = 8;
    for (int i = 0; i < 70; ++i) {
        RunFrames(1);
        // The order is action first, reset second. With the reset first, seen would be 0; with no
        // reset after the action, the field would end at 99.
        th->CheckChanged("addSilver", [&](int) {
            seen = th->addSilver;
            th->addSilver = 99;  // an action that writes the field does not keep it
        }, 0);
    }
    EXPECT_EQ(seen, 8) << "the action runs while the field still holds the typed value";
    EXPECT_EQ(th->addSilver, 0);
}

TEST_F(TestingHelperTest, HideUIRestoresExactlyWhatItSwitchedOff) {
    GameObject* cam = GameObject::Create("MUI_Camera_mission");
    GameObject* a = GameObject::Create("a", cam->transform());
    GameObject* off = GameObject::Create("off", cam->transform());
    // Already inactive before hiding, so a restore that simply activated all children would
    // wrongly switch it on.
    off->SetActive(false);
    GameObject* quad = GameObject::Create("quad", cam->transform());
    auto* cs = GameObject::Create("colour")->AddComponent<ColorSetup>();
    // The quad is a child of the interface camera like the others, but being the colour pass's
    // quad exempts it from hiding.
    cs->quad = Handle<GameObject>(quad);
    th->HideUI(true);
    // Hiding twice must not rebuild the list: by now "a" is inactive, so a fresh list would miss
    // it and the restore would leave it off.
    th->HideUI(true);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(quad->activeSelf());
    // Of the three children just "a" is listed: "off" was inactive already and the quad is spared.
    EXPECT_EQ(th->hiddenUI.size(), 1u);
    EXPECT_TRUE(th->IsUIHidden());
    th->HideUI(false);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    EXPECT_TRUE(th->hiddenUI.empty());
    // Without the interface camera only the flag changes.
    Object::DestroyImmediate(cam);
    th->HideUI(true);
    EXPECT_TRUE(th->uiHidden);
    EXPECT_TRUE(th->hiddenUI.empty());
    // The colour pass follows its developer switch.
    EXPECT_TRUE(ColorSetup::IsEnabled());
    th->dontUseColorSetup = true;
    EXPECT_FALSE(ColorSetup::IsEnabled());
}

TEST_F(TestingHelperTest, HideCrosshairSwitchesEveryRendererUnderTheSights) {
    GameObject* cross = GameObject::Create("Crosshair");
    GameObject* inner = GameObject::Create("inner", cross->transform());
    inner->AddComponent<MeshRenderer>();
    inner->SetActive(false);  // inactive children too
    GameObject* aim = GameObject::Create("TargetMarkerAutoAim");
    aim->AddComponent<MeshRenderer>();
    GameObject* rocket = GameObject::Create("TargetMarkerGuidedRocket");
    rocket->AddComponent<MeshRenderer>();
    // The two switches cover different objects: this one the tree under Crosshair, the next one
    // both target markers. The checks read the renderers' enabled flags, not whether the objects
    // are active.
    th->HideCrosshair(true);
    th->HideCrosshairAim(true);
    EXPECT_FALSE(inner->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(aim->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(rocket->GetComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(th->IsCrosshairAirmHidden());
    th->HideCrosshair(false);
    EXPECT_TRUE(inner->GetComponent<MeshRenderer>()->enabled());
    // Showing the crosshair again must leave the markers alone, since their own switch is still
    // on.
    EXPECT_FALSE(aim->GetComponent<MeshRenderer>()->enabled());
    // Editing the camera offset: switching off zeroes the current values only.
    th->SetEditCameraOffset(true);
    th->currentCameraOffset = th->savedCameraOffset = Vector3(1, 2, 3);
    th->SetEditCameraOffset(false);
    EXPECT_EQ(th->currentCameraOffset, Vector3::zero);
    EXPECT_EQ(th->savedCameraOffset, Vector3(1, 2, 3));
}

TEST_F(TestingHelperTest, ScreenshotNames) {
    zeltest::TempDataFolder data;
    Resources::SetRoot(ZEL_RESOURCE_DIR);
    Trl::SetLanguage("EN");
    RenderSystem::SetScreenSize(1920, 1080);
    th->screenNum = 6;
    // Moves the counter from 6 to 7, which the names print padded to four digits as 0007.
    th->PrepareScreenShotNum(false);
    struct Case {
        bool uiHidden;
        int resolution;
        const char* name;
    };
    // An index of -1 means no test resolution is chosen, while 7 adds its label before the size.
    // The language code appears just when the interface is visible.
    const Case cases[] = {
        {false, -1, "Screenshot_0007_EN_1920x1080_UI.png"},
        {true, -1, "Screenshot_0007_1920x1080_NoUI.png"},
        {false, 7, "Screenshot_0007_EN_PC_FullHD_1920x1080_UI.png"},
    };
    for (const Case& k : cases) {
        th->uiHidden = k.uiHidden;
        MUI_setup_Scaler::currTestResolutionsIndex = k.resolution;
        EXPECT_EQ(th->ScreenshotFileName(), k.name);
    }
    RenderSystem::SetScreenSize(1280, 720);
}

// Width and height from a PNG's header; zero when the file is no PNG.
std::pair<int, int> PngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A PNG starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte
    // type. Width therefore sits at bytes 16 to 19 and height at 20 to 23. A file shorter than 24
    // bytes fails the read and gives zeros.
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), 24);
    if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
    // PNG stores numbers with the high byte first: bytes 0, 0, 0, 128 give 128.
    auto be = [&](int i) { return (h[i] << 24) | (h[i + 1] << 16) | (h[i + 2] << 8) | h[i + 3]; };
    return {be(16), be(20)};
}

TEST_F(TestingHelperTest, TakeScreenshotWritesAPngIntoTheDataFolder) {
    zeltest::TempDataFolder data;
    RenderSystem::Init(RenderMode::Offscreen, 64, 48);
    if (!RenderSystem::hasGL()) GTEST_SKIP() << "no offscreen OpenGL here";
    GameObject::Create("camera")->AddComponent<Camera>();
    th->uiHidden = true;
    th->screenNum = 3;
    th->TakeScreenshot();
    const std::string file = *DataFolder::FullPath("Screenshot_0003_64x48_NoUI.png");
    // TakeScreenshot merely requests the shot, so the file may not exist until a frame has run.
    EXPECT_FALSE(DataFolder::Exists("Screenshot_0003_64x48_NoUI.png")) << "taken at the end of the frame";
    RunFrames(1);
    EXPECT_EQ(PngSize(file), std::make_pair(64, 48));
    // A multiplier renders the shot larger, and the screen goes back to its size.
    MUI_setup_Scaler::testResolutionDownscale = 2;
    th->screenNum = 4;
    th->TakeScreenshot();
    RunFrames(1);
    // The name keeps the screen size of 64x48, while the picture itself is 64 * 2 by 48 * 2
    // pixels.
    EXPECT_EQ(PngSize(*DataFolder::FullPath("Screenshot_0004_64x48_NoUI.png")), std::make_pair(128, 96));
    EXPECT_EQ(RenderSystem::screenWidth(), 64);
    // The context stays until exit: terminating EGL unloads Mesa, whose one-time allocations leak
    // checks could then no longer name.
    RenderSystem::SetScreenSize(1280, 720);
}

}  // namespace
