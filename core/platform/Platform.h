// Which build this is (flags fixed per build profile) and what the device can do (cached probes),
// plus the developer-mode file in the data folder.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>

/// The flags of one build. The profile is chosen once, before the first flag is read.
struct PlatformProfile {
    bool mobile = false, android = false, google = false, amazon = false, udp = false, iOS = false;
    bool macOsStandalone = false, winStandalone = false, linuxStandalone = false, winStore = false;
    bool steam = false, standalone = false, PC = false, console = false, nintendoSwitch = false;
    bool editor = false, _Editor_VR_as_2D = false;
    bool freeGame = false, paidGame = false, test_build = false, testVersionWithoutSaves = false, noAds = false;

    /// Ours: the Linux desktop build (paid edition, no ads, desktop window handling).
    static PlatformProfile LinuxDesktop();
    /// The Google Play build for phones and tablets.
    static PlatformProfile GooglePlayPhone();
};

/// Questions only an Android device can answer. Each may throw std::runtime_error, whose text is
/// logged as the probe's failure.
class DeviceProbe {
public:
    virtual ~DeviceProbe() = default;
    virtual bool HasSystemFeature(const std::string& feature) = 0;
    /// The resource configuration's `keyboard` value (2: a hardware keyboard).
    virtual int KeyboardConfig() = 0;
    /// The resource configuration's `hardKeyboardHidden` value (2: folded away).
    virtual int HardKeyboardHidden() = 0;
    virtual int AndroidSdkInt() = 0;
};

/// This machine has no Android bridge: no features, no keyboard facts, SDK level 0.
class NoDeviceProbe : public DeviceProbe {
public:
    bool HasSystemFeature(const std::string&) override { return false; }
    int KeyboardConfig() override { return 0; }
    int HardKeyboardHidden() override { return 0; }
    int AndroidSdkInt() override { return 0; }
};

class Platform {
public:
    /// Chooses the build profile; refused (logged) once a flag has been read.
    static bool SelectProfile(const PlatformProfile& profile);
    static const PlatformProfile& profile();

    static bool mobile() { return profile().mobile; }
    static bool android() { return profile().android; }
    static bool google() { return profile().google; }
    static bool amazon() { return profile().amazon; }
    static bool udp() { return profile().udp; }
    static bool iOS() { return profile().iOS; }
    static bool macOsStandalone() { return profile().macOsStandalone; }
    static bool winStandalone() { return profile().winStandalone; }
    static bool linuxStandalone() { return profile().linuxStandalone; }
    static bool winStore() { return profile().winStore; }
    static bool steam() { return profile().steam; }
    static bool standalone() { return profile().standalone; }
    static bool PC() { return profile().PC; }
    static bool console() { return profile().console; }
    static bool nintendoSwitch() { return profile().nintendoSwitch; }
    static bool editor() { return profile().editor; }
    static bool _Editor_VR_as_2D() { return profile()._Editor_VR_as_2D; }
    static bool freeGame() { return profile().freeGame; }
    static bool paidGame() { return profile().paidGame; }
    static bool test_build() { return profile().test_build; }
    static bool testVersionWithoutSaves() { return profile().testVersionWithoutSaves; }
    static bool noAds() { return profile().noAds; }

    // Cached probe answers.
    static inline bool google_4_PC_ret = false, google_4_PC_checked = false;
    static inline bool google_ChromeOS_ret = false, google_ChromeOS_checked = false;
    static inline bool keyboard_ret = false, keyboard_checked = false;
    static inline bool keyboard_folded_ret = false;
    static inline float keyboard_folded_lastTime = -100;
    static inline int androidVersionCached = -1;

    // Developer mode.
    static inline bool dev_mode = false;
    static inline std::string dev_mode_contents;
    static inline bool devModeChecked = false;
    /// In the editor: show the virtual joystick as on a touch device.
    static inline bool isDeviceSimulator = false;

    /// The store's PC edition (probed once).
    static bool google_4_PC();
    /// The device runs ChromeOS (probed once).
    static bool google_ChromeOS();
    static bool keyboardAvailable();
    /// A ChromeOS device's keyboard is folded away (probed again after 3 s of unscaled time).
    static bool ChromeOS_keyboard_folded();
    static bool haveAccelerometer();
    static bool haveTouch();
    static bool mouseAvailable();
    /// The Android SDK level; 0 off Android. A probe failure is passed on (std::runtime_error).
    static int GetAndroidVersion();
    static std::string GetPlatformID();
    /// U+00A0 as UTF-8.
    static inline const std::string str0xA0 = "\xC2\xA0";
    /// Looks for "dev_mode" in the data folder, once per process.
    static void CheckDevMode();

    /// Replaces the device bridge (tests); none restores this machine's.
    static void SetDeviceProbe(std::shared_ptr<DeviceProbe> probe);
    /// Forgets the profile, every cached probe and developer mode (tests).
    static void ResetForTests(const PlatformProfile& profile = PlatformProfile::LinuxDesktop());

private:
    static DeviceProbe& Probe();
    static bool ProbeFeature(const char* feature, const char* startLog, const char* endLog, const char* errorLog,
                             const char* retLog, bool& ret, bool& checked);
};
