/*
 * Answers what the program runs on from two sources: a fixed build profile and a replaceable
 * device probe. Reading the profile locks it, so start-up code must select it first. Probe answers
 * are cached in static fields, and the input questions build on them: touch follows the
 * accelerometer answer, which depends on the device class and the keyboard fold.
 */
#include "core/platform/Platform.h"

#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/io/DataFolder.h"
#include "engine/text/Utf8.h"

namespace {
PlatformProfile g_profile = PlatformProfile::LinuxDesktop();
// Set by the first call of profile() and cleared only by ResetForTests.
bool g_profileLocked = false;
std::shared_ptr<DeviceProbe> g_probe;

const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

PlatformProfile PlatformProfile::LinuxDesktop() {
    PlatformProfile p;
    p.linuxStandalone = true;
    p.standalone = true;
    p.PC = true;
    p.paidGame = true;
    p.noAds = true;
    return p;
}

PlatformProfile PlatformProfile::GooglePlayPhone() {
    PlatformProfile p;
    p.mobile = true;
    p.android = true;
    p.google = true;
    p.freeGame = true;
    return p;
}

// On refusal the earlier profile stays in force and the caller gets false.
bool Platform::SelectProfile(const PlatformProfile& profile) {
    if (g_profileLocked) {
        eng::Log::Error("Platform: the build profile is fixed once a flag was read");
        return false;
    }
    g_profile = profile;
    return true;
}

const PlatformProfile& Platform::profile() {
    // Locks on reading, so a later SelectProfile cannot contradict an answer already given.
    g_profileLocked = true;
    return g_profile;
}

// Set the probe before the first query: feature and keyboard answers already cached are not asked
// of a new one.
void Platform::SetDeviceProbe(std::shared_ptr<DeviceProbe> probe) { g_probe = std::move(probe); }

DeviceProbe& Platform::Probe() {
    // Falls back to a NoDeviceProbe, so the reference returned has an object behind it even when
    // no probe was set.
    if (!g_probe) g_probe = std::make_shared<NoDeviceProbe>();
    return *g_probe;
}

// Clears the cached answers along with the profile, since those found under the old one would
// otherwise survive into the next test.
void Platform::ResetForTests(const PlatformProfile& p) {
    g_profile = p;
    g_profileLocked = false;
    g_probe.reset();
    google_4_PC_ret = google_4_PC_checked = false;
    google_ChromeOS_ret = google_ChromeOS_checked = false;
    keyboard_ret = keyboard_checked = false;
    keyboard_folded_ret = false;
    keyboard_folded_lastTime = -100;
    androidVersionCached = -1;
    dev_mode = false;
    dev_mode_contents.clear();
    devModeChecked = false;
    isDeviceSimulator = false;
}

// Exists for its initialiser, which registers the reset during static initialisation.
[[maybe_unused]] static const bool kPlatformTestReset = eng::TestReset::Register(10, [] { Platform::ResetForTests(); });

// Asks the probe once per feature. The caller passes its own ret and checked fields, which form
// the cache, and its own log texts.
bool Platform::ProbeFeature(const char* feature, const char* startLog, const char* endLog, const char* errorLog,
                            const char* retLog, bool& ret, bool& checked) {
    if (checked) return ret;
    ret = false;
    // Marked before the probe runs, so an exception also settles the answer as false and is not
    // retried.
    checked = true;
    try {
        eng::Log::Info(startLog);
        ret = Probe().HasSystemFeature(feature);
        eng::Log::Info(std::string(endLog) + TrueFalse(ret));
    } catch (const std::exception& e) {
        eng::Log::Error(std::string(errorLog) + e.what());
    }
    eng::Log::Info(std::string(retLog) + TrueFalse(ret));
    return ret;
}

bool Platform::google_4_PC() {
    // Other builds return here without touching the probe or the cache.
    if (!google()) return false;
    return ProbeFeature("com.google.android.play.feature.HPE_EXPERIENCE",
                        "Platform: obtaining feature.HPE_EXPERIENCE start",
                        "Platform: obtaining feature.HPE_EXPERIENCE end = ", "get google_4_PC exception ",
                        "google_4_PC_ret=", google_4_PC_ret, google_4_PC_checked);
}

bool Platform::google_ChromeOS() {
    if (!google()) return false;
    return ProbeFeature("org.chromium.arc", "Platform: obtaining org.chromium.arc start",
                        "Platform: obtaining org.chromium.arc end = ", "get google_ChromeOS exception ",
                        "google_ChromeOS_ret=", google_ChromeOS_ret, google_ChromeOS_checked);
}

// PCs and Google Play Games on PC count as having a keyboard without asking. Only ChromeOS queries
// the device, once; everything else has none.
bool Platform::keyboardAvailable() {
    if (PC()) return true;
    if (google_4_PC()) return true;
    if (!google_ChromeOS()) return false;
    if (keyboard_checked) return keyboard_ret;
    keyboard_checked = true;
    keyboard_ret = false;
    try {
        eng::Log::Info("Platform: obtaining keyboard");
        const int v = Probe().KeyboardConfig();
        eng::Log::Info("Platform: obtaining keyboard=" + std::to_string(v));
        keyboard_ret = v == 2;
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Platform: get keyboard exception ") + e.what());
    }
    eng::Log::Info(std::string("Platform: keyboard_ret=") + TrueFalse(keyboard_ret));
    return keyboard_ret;
}

bool Platform::ChromeOS_keyboard_folded() {
    if (!google_ChromeOS()) return false;
    const float now = eng::Time::unscaledTime();
    // Unlike the other answers this one can change while running, so it is asked again once more
    // than 3 seconds have passed. The reset value of -100 lets a query at time 0 through, as 0 -
    // (-100) is 100.
    if (now - keyboard_folded_lastTime <= 3.0f) return keyboard_folded_ret;
    keyboard_folded_lastTime = now;
    // Cleared first, so a failed query reads as not folded until the next one.
    keyboard_folded_ret = false;
    try {
        eng::Log::Info("Platform: obtaining ChromeOS_keyboard_folded");
        const int v = Probe().HardKeyboardHidden();
        eng::Log::Info("Platform: obtaining hardKeyboardHidden=" + std::to_string(v));
        keyboard_folded_ret = v == 2;
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Platform: get ChromeOS_keyboard_folded exception ") + e.what());
    }
    eng::Log::Info(std::string("Platform: keyboard_folded_ret=") + TrueFalse(keyboard_folded_ret));
    return keyboard_folded_ret;
}

bool Platform::haveAccelerometer() {
    if (!mobile()) return false;
    if (google_4_PC()) return false;
    // A ChromeOS device counts only while its keyboard is folded, so the result can change during
    // play and lag by up to 3 seconds.
    if (google_ChromeOS() && !ChromeOS_keyboard_folded()) return false;
    return true;
}

bool Platform::haveTouch() { return haveAccelerometer(); }

// Desktops always have one; elsewhere only what the input layer has actually seen counts.
bool Platform::mouseAvailable() { return PC() || eng::Input::mousePresent(); }

int Platform::GetAndroidVersion() {
    if (!android()) return 0;
    // A negative cache means not asked yet; builds other than Android return 0 before this.
    if (androidVersionCached < 0) androidVersionCached = Probe().AndroidSdkInt();
    return androidVersionCached;
}

// The first match wins, so order matters. The Steam tests come before the plain desktop ones, or a
// Steam build for macOS would report MAC_APPSTORE. The LinuxDesktop profile gives LINUX and
// GooglePlayPhone gives GOOGLE.
std::string Platform::GetPlatformID() {
    const PlatformProfile& p = profile();
    if (p.google) return "GOOGLE";
    if (p.amazon) return "AMAZON_STORE";
    if (p.iOS) return "IOS";
    if (p.winStore) return "WINSTORE";
    if (p.steam && p.winStandalone) return "STEAM_WIN";
    if (p.steam && p.macOsStandalone) return "STEAM_MAC";
    if (p.steam && p.linuxStandalone) return "STEAM_LINUX";
    if (p.macOsStandalone) return "MAC_APPSTORE";
    if (p.winStandalone) return "WIN";
    if (p.linuxStandalone) return "LINUX";
    if (p.nintendoSwitch) return "SWITCH";
    return "UNKNOWN";
}

void Platform::CheckDevMode() {
    if (devModeChecked) return;
    // Set before the file test, so a dev_mode file added later has no effect in this run.
    devModeChecked = true;
    if (!eng::DataFolder::Exists("dev_mode")) return;
    dev_mode = true;
    // The file's presence alone turns the mode on; if reading yields nothing, the contents are
    // empty. Only their length is logged.
    dev_mode_contents = eng::DataFolder::ReadText("dev_mode").value_or("");
    eng::Log::Info("#CheckDevMode dev_mode on, dev_mode_contents.Length=" + std::to_string(eng::Utf8::Length(dev_mode_contents)));
}
