/*
 * Checks how Platform answers questions about build and device, and how the condition components
 * act on those answers. A test picks a profile through ResetForTests, optionally installs a
 * ScriptedProbe as the device, then reads flags and compares both the answers and the number of
 * probe calls. Platform's state is static and its profile locks at the first flag read, so a
 * change of profile within a test goes through ResetForTests. The component tests place objects
 * whose switches come from JSON, run one frame and look at whether each object is active, inactive
 * or destroyed.
 */
#include "core/platform/Platform.h"

#include <gtest/gtest.h>

#include "CoreServicesTestSupport.h"
#include "career/Player.h"
#include "core/conditions/PlatformCondition.h"
#include "core/conditions/ShowWhenBasicMode.h"
#include "core/conditions/ShowWhenFreeGame.h"
#include "core/conditions/ShowWhenPaidGame.h"
#include "engine/base/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/DataFolder.h"
#include "engine/scene/GameObject.h"

namespace {

// A device whose answers and failures the test sets; it counts every question.
class ScriptedProbe : public DeviceProbe {
public:
    bool hpe = false, arc = false;
    int keyboard = 1, hidden = 1, sdk = 33;
    bool failFeatures = false;
    int featureCalls = 0, keyboardCalls = 0, hiddenCalls = 0;
    // The call is counted before the throw, so a failed question shows in featureCalls too.
    // Feature names other than the two listed read as false.
    bool HasSystemFeature(const std::string& f) override {
        ++featureCalls;
        if (failFeatures) throw std::runtime_error("bridge down");
        return f == "org.chromium.arc" ? arc : f == "com.google.android.play.feature.HPE_EXPERIENCE" ? hpe : false;
    }
    // The comma operator counts the call first and then yields the scripted value.
    int KeyboardConfig() override { return ++keyboardCalls, keyboard; }
    int HardKeyboardHidden() override { return ++hiddenCalls, hidden; }
    // Neither counted nor touched by failFeatures, so the Android version can still be read while
    // feature questions fail.
    int AndroidSdkInt() override { return sdk; }
};

class PlatformTest : public zeltest::CoreServicesTest {
protected:
    // The test keeps the same probe object that Platform receives, so changing a field in the
    // middle of a test changes what the next question returns.
    std::shared_ptr<ScriptedProbe> UsePhone() {
        Platform::ResetForTests(PlatformProfile::GooglePlayPhone());
        auto probe = std::make_shared<ScriptedProbe>();
        Platform::SetDeviceProbe(probe);
        return probe;
    }
};

TEST_F(PlatformTest, ProfilesGiveTheirFlagsAndIds) {
    Platform::ResetForTests(PlatformProfile::GooglePlayPhone());
    EXPECT_TRUE(Platform::mobile() && Platform::android() && Platform::google() && Platform::freeGame());
    EXPECT_FALSE(Platform::PC() || Platform::steam() || Platform::paidGame() || Platform::noAds());
    EXPECT_EQ(Platform::GetPlatformID(), "GOOGLE");

    // The flags read above have fixed the phone profile, so SelectProfile would be refused here;
    // only the reset allows a second one.
    Platform::ResetForTests(PlatformProfile::LinuxDesktop());
    EXPECT_TRUE(Platform::linuxStandalone() && Platform::standalone() && Platform::PC() && Platform::noAds());
    EXPECT_TRUE(Platform::paidGame());
    EXPECT_FALSE(Platform::mobile() || Platform::android() || Platform::google() || Platform::freeGame());
    EXPECT_EQ(Platform::GetPlatformID(), "LINUX");
    EXPECT_FALSE(Platform::haveTouch());
    EXPECT_TRUE(Platform::keyboardAvailable());
    EXPECT_TRUE(Platform::mouseAvailable());
    EXPECT_EQ(Platform::GetAndroidVersion(), 0);
}

TEST_F(PlatformTest, ProfileIsFixedOnceAFlagWasRead) {
    // Accepted because no flag has been read yet. The mobile() call on the next line is what locks
    // the profile.
    EXPECT_TRUE(Platform::SelectProfile(PlatformProfile::GooglePlayPhone()));
    EXPECT_TRUE(Platform::mobile());
    eng::LogCapture cap;
    EXPECT_FALSE(Platform::SelectProfile(PlatformProfile::LinuxDesktop()));
    EXPECT_TRUE(Platform::mobile());
    EXPECT_TRUE(cap.ContainsError("build profile is fixed"));
}

TEST_F(PlatformTest, ChromeOsKeyboardHidesTouchUntilFoldedAway) {
    auto probe = UsePhone();
    probe->arc = true;
    probe->hidden = 1;  // keyboard attached
    EXPECT_FALSE(Platform::haveTouch());
    EXPECT_FALSE(Platform::haveAccelerometer());
    probe->hidden = 2;  // folded away: seen again only after 3 s of unscaled time
    // At 60 frames a second this is 1 s after the change, still inside the 3 s window, so the
    // cached "attached" answer holds. The next 150 frames bring the total to 3.5 s and the
    // keyboard is asked again.
    RunFrames(60);
    EXPECT_FALSE(Platform::haveTouch());
    RunFrames(150);
    EXPECT_TRUE(Platform::haveTouch());
    EXPECT_EQ(probe->featureCalls, 2);  // the store-PC and ChromeOS probes ran once each
    // One question at the first haveTouch and one after the window ran out; haveAccelerometer and
    // the second haveTouch used the remembered answer.
    EXPECT_EQ(probe->hiddenCalls, 2);
}

TEST_F(PlatformTest, StorePcEditionHasKeyboardWithoutAskingAndNoTouch) {
    auto probe = UsePhone();
    probe->hpe = true;
    // A yes to the PC edition question settles the keyboard by itself, and haveTouch then reuses
    // that same remembered yes.
    EXPECT_TRUE(Platform::keyboardAvailable());
    EXPECT_FALSE(Platform::haveTouch());
    EXPECT_EQ(probe->keyboardCalls, 0);
    EXPECT_EQ(probe->featureCalls, 1);  // the ChromeOS probe was never needed
}

TEST_F(PlatformTest, PhoneReportsAMouseOnceTheInputLayerHasSeenOne) {
    UsePhone();  // neither the store's PC edition nor ChromeOS
    eng::ScriptedInput::MouseMove(eng::Vector2(10, 10));
    EXPECT_TRUE(Platform::mouseAvailable());
}

TEST_F(PlatformTest, FailedProbeIsLoggedReadsFalseAndIsNotRetried) {
    auto probe = UsePhone();
    probe->failFeatures = true;
    eng::LogCapture cap;
    EXPECT_FALSE(Platform::google_4_PC());
    EXPECT_FALSE(Platform::google_4_PC());
    EXPECT_TRUE(cap.ContainsError("get google_4_PC exception bridge down"));
    EXPECT_TRUE(cap.Contains("google_4_PC_ret=False"));
    // Checked before haveTouch, which may put the separate ChromeOS question to the probe and
    // raise the count.
    EXPECT_EQ(probe->featureCalls, 1);
    EXPECT_TRUE(Platform::haveTouch());  // neither PC edition nor ChromeOS as far as we know
    EXPECT_EQ(Platform::GetAndroidVersion(), 33);
}

TEST_F(PlatformTest, DevModeFileOnceEvenWhenEmpty) {
    Platform::CheckDevMode();
    EXPECT_FALSE(Platform::dev_mode);
    // The first check has used up the single read, so without this reset the file written next
    // would go unnoticed.
    Platform::ResetForTests();
    ASSERT_TRUE(eng::DataFolder::WriteText("dev_mode", ""));
    eng::LogCapture cap;
    Platform::CheckDevMode();
    EXPECT_TRUE(Platform::dev_mode);
    EXPECT_TRUE(Platform::dev_mode_contents.empty());
    EXPECT_TRUE(cap.Contains("#CheckDevMode dev_mode on, dev_mode_contents.Length=0"));
    ASSERT_TRUE(eng::DataFolder::WriteText("dev_mode", "A=1"));
    Platform::CheckDevMode();  // read once per process
    EXPECT_TRUE(Platform::dev_mode_contents.empty());
}

TEST_F(PlatformTest, PlatformConditionAllOnShowsOnPhoneAllOffHidesOrDestroys) {
    struct Case {
        bool allOn, destroy;
        bool active, destroyed;
    };
    // In order: shown, hidden but alive, destroyed. The active value of the last case is not
    // compared, as no object is left to ask.
    const Case cases[] = {{true, false, true, false}, {false, false, false, false}, {false, true, false, true}};
    for (const Case& c : cases) {
        UsePhone()->arc = true;  // whatever the device
        nlohmann::json f = {{"destroyIfNotShow", c.destroy}};
        for (const char* n : {"showIfGoogle", "showIfGoogle_4_PC", "showIfGoogle_ChromeOS", "showIfAmazonAppstore",
                              "showIfWindowsStore", "showIfWindowsSteam", "showIfWindowsOther", "showIfIOS",
                              "showIfMacOsAppStore", "showIfMacOsSteam", "showIfLinuxSteam", "showIfNintendoSwitch"})
            f[n] = c.allOn;
        auto* go = Place("PlatformCondition", f);
        // The handle turns false once the object is destroyed, whereas the raw pointer must not be
        // used after the frame.
        eng::Handle<eng::GameObject> h(go);
        RunFrames(1);
        ASSERT_EQ(static_cast<bool>(h), !c.destroyed) << c.allOn << c.destroy;
        if (h) { EXPECT_EQ(h->activeSelf(), c.active); }
    }
}

// Our Linux desktop build (no store client): the Linux switch holds, so conditional objects stay.
TEST_F(PlatformTest, PlatformConditionOnTheLinuxDesktopFollowsTheLinuxSwitch) {
    // The test chooses no profile itself, so these asserts pin the one it depends on.
    ASSERT_TRUE(Platform::linuxStandalone());
    ASSERT_FALSE(Platform::steam());
    for (bool linuxOn : {true, false}) {
        SCOPED_TRACE(linuxOn);
        nlohmann::json f = {{"destroyIfNotShow", true}};
        for (const char* n : {"showIfGoogle", "showIfGoogle_4_PC", "showIfGoogle_ChromeOS", "showIfAmazonAppstore",
                              "showIfWindowsStore", "showIfWindowsSteam", "showIfWindowsOther", "showIfIOS",
                              "showIfMacOsAppStore", "showIfMacOsSteam", "showIfNintendoSwitch"})
            f[n] = true;
        // The other eleven switches stay on in both passes, so the object's removal when this one
        // is off shows that none of them counts on Linux.
        f["showIfLinuxSteam"] = linuxOn;
        auto* go = Place("PlatformCondition", f);
        eng::Handle<eng::GameObject> h(go);
        RunFrames(1);
        ASSERT_EQ(static_cast<bool>(h), linuxOn);
        if (h) { EXPECT_TRUE(h->activeSelf()); }
    }
}

TEST_F(PlatformTest, EditionAndModeComponentsHideTheOtherEdition) {
    // Ours is the paid edition.
    auto* free = eng::GameObject::Create("free");
    free->AddComponent<ShowWhenFreeGame>();
    auto* paid = eng::GameObject::Create("paid");
    paid->AddComponent<ShowWhenPaidGame>();
    // Only this object is set to be destroyed and so needs a handle; the free one is merely
    // deactivated, which keeps its pointer usable below.
    auto* basic = Place("ShowWhenBasicMode", {{"destroyIfNotShow", true}});
    eng::Handle<eng::GameObject> basicHandle(basic);
    RunFrames(1);
    EXPECT_FALSE(free->activeSelf());
    EXPECT_TRUE(paid->activeSelf());
    EXPECT_FALSE(basicHandle);  // advanced mode is on at start
}

}  // namespace
