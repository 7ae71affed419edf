/*
 * Decides once, at creation, whether the object is shown: Awake asks ShouldShow, sets the active
 * state from the answer and, if so configured, destroys a hidden object. The rows are
 * alternatives, so one switched-on row that holds is enough.
 */
#include "core/conditions/PlatformCondition.h"

#include "core/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(PlatformCondition) {
    r.Field("showIfGoogle", &PlatformCondition::showIfGoogle);
    r.Field("showIfGoogle_4_PC", &PlatformCondition::showIfGoogle_4_PC);
    r.Field("showIfGoogle_ChromeOS", &PlatformCondition::showIfGoogle_ChromeOS);
    r.Field("showIfAmazonAppstore", &PlatformCondition::showIfAmazonAppstore);
    r.Field("showIfWindowsStore", &PlatformCondition::showIfWindowsStore);
    r.Field("showIfWindowsSteam", &PlatformCondition::showIfWindowsSteam);
    r.Field("showIfWindowsOther", &PlatformCondition::showIfWindowsOther);
    r.Field("showIfIOS", &PlatformCondition::showIfIOS);
    r.Field("showIfMacOsAppStore", &PlatformCondition::showIfMacOsAppStore);
    r.Field("showIfMacOsSteam", &PlatformCondition::showIfMacOsSteam);
    r.Field("showIfLinuxSteam", &PlatformCondition::showIfLinuxSteam);
    r.Field("showIfNintendoSwitch", &PlatformCondition::showIfNintendoSwitch);
    r.Field("destroyIfNotShow", &PlatformCondition::destroyIfNotShow);
}

// Checks the rows in turn and stops at the first that holds. Switching a row off doesn't forbid
// its platform; it only removes that row's reason to show.
bool PlatformCondition::ShouldShow() const {
    // The store probes run only when their switch is on, as they may be slow on a device.
    if (showIfGoogle && Platform::google() && !Platform::google_4_PC() && !Platform::google_ChromeOS()) return true;
    // The plain Google row above leaves out this case and ChromeOS, so each of the two is governed
    // by its own switch: on ChromeOS, showIfGoogle alone doesn't show the object.
    if (showIfGoogle_4_PC && Platform::google_4_PC()) return true;
    if (showIfGoogle_ChromeOS && Platform::google_ChromeOS()) return true;
    if (showIfAmazonAppstore && Platform::amazon()) return true;
    if (showIfWindowsStore && Platform::winStore()) return true;
    if (showIfWindowsSteam && Platform::winStandalone() && Platform::steam()) return true;
    // Complements the row above: a standalone Windows build falls under exactly one of the two,
    // depending on Steam.
    if (showIfWindowsOther && Platform::winStandalone() && !Platform::steam()) return true;
    if (showIfIOS && Platform::iOS()) return true;
    // Any standalone macOS build without Steam counts here; the store itself isn't probed.
    if (showIfMacOsAppStore && Platform::macOsStandalone() && !Platform::steam()) return true;
    if (showIfMacOsSteam && Platform::macOsStandalone() && Platform::steam()) return true;
    // The Linux row: every Linux desktop build, with or without a store client.
    if (showIfLinuxSteam && Platform::linuxStandalone()) return true;
    if (showIfNintendoSwitch && Platform::nintendoSwitch()) return true;
    // A platform that no row covers ends here, so the object is hidden even with every switch on.
    return false;
}

void PlatformCondition::Awake() {
    const bool show = ShouldShow();
    // Set before the destroy, which is deferred, so a rejected object isn't seen in the time that
    // remains.
    gameObject()->SetActive(show);
    if (!show && destroyIfNotShow) eng::Object::Destroy(gameObject());
}
