/*
 * Init derives the two static rates and applies one; the settings component later shows them and
 * writes the user's choice. A click first sets the opposite box, then stores the option, saves it
 * and applies the rate again. Init must run before the component is enabled, or the labels show 0.
 */
#include "core/platform/FPSSetup.h"

#include <SDL.h>

#include "core/config/MUI_data.h"
#include "core/platform/Platform.h"
#include "engine/base/Log.h"
#include "engine/device/Display.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "ui/CloudSave_Checkbox.h"

ZEL_REGISTER(FPSSetup) {
    r.Field("checkboxLimited", &FPSSetup::checkboxLimited);
    r.Field("checkboxHigh", &FPSSetup::checkboxHigh);
    r.Field("textLimited", &FPSSetup::textLimited);
    r.Field("textHigh", &FPSSetup::textHigh);
    r.Message("OnClickLimited", &FPSSetup::OnClickLimited);
    r.Message("OnClickHigh", &FPSSetup::OnClickHigh);
}

// Desktop-like examples: 60 gives (30, 60), 120 gives (60, 120), 144 gives (72, 144), and 75 gives
// (37, 75) by integer division. An unknown rate of 0 or less gives (60, 120). On a phone, 90 gives
// (30, 90), while multiples of 60 and unknown rates give (30, 60).
std::pair<int32_t, int32_t> FPSSetup::Rates(int32_t r, bool desktopLike) {
    if (desktopLike) {
        if (r <= 0) return {60, 120};
        if (r <= 60) return {30, r};
        if (r % 60 == 0) return {60, r};
        return {r / 2, r};
    }
    return {30, r > 0 && r % 60 != 0 ? r : 60};
}

void FPSSetup::Init() {
    const int32_t r = eng::Display::Instance().CurrentResolution().refreshRate;
    const bool phone = Platform::android() || Platform::iOS();
    // Android builds running on a PC or on ChromeOS get the desktop rates.
    const bool desktopLike = !phone || Platform::google_4_PC() || Platform::google_ChromeOS();
    std::tie(valLimited, valHigh) = Rates(r, desktopLike);
    eng::Log::Info("FPSSetup Init currentResolution.refreshRate=" + std::to_string(r) +
                   " valLimited=" + std::to_string(valLimited) + " valHigh=" + std::to_string(valHigh));
    // Comes after the rates are set, since it reads them.
    UpdateFramerate();
}

void FPSSetup::UpdateFramerate() {
    // The option is read just below, so the settings must be loaded first.
    if (!MUI_data::ready) MUI_data::Init();
    const int32_t rate = forceFrameRate > 0 ? forceFrameRate : MUI_data::Get(eCheck::highFPS) ? valHigh : valLimited;
    eng::Application::targetFrameRate = rate;
    // The screen never dims or sleeps while the game runs.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_DisableScreenSaver();
    eng::Log::Info("FPSSetup UpdateFramerate " + std::to_string(eng::Application::targetFrameRate));
}

void FPSSetup::OnEnable() {
    if (eng::TextMesh* t = textLimited.get()) {
        t->SetText(std::to_string(valLimited));
        t->SendMessage("TextChanged");
    }
    if (eng::TextMesh* t = textHigh.get()) {
        t->SetText(std::to_string(valHigh));
        t->SendMessage("TextChanged");
    }
    CloudSave_Checkbox* limited = checkboxLimited.get();
    CloudSave_Checkbox* high = checkboxHigh.get();
    if (limited) limited->SetChecked(!MUI_data::Get(eCheck::highFPS));
    // Follows the limited box when there is one, so the pair shows opposite states; otherwise the
    // option decides.
    if (high) high->SetChecked(limited ? !limited->isCheckedVal() : MUI_data::Get(eCheck::highFPS));
}

// The argument is ignored; the box itself is asked for its state.
void FPSSetup::OnClickLimited(bool) {
    CloudSave_Checkbox* limited = checkboxLimited.get();
    CloudSave_Checkbox* high = checkboxHigh.get();
    if (high && limited) high->SetChecked(!limited->isCheckedVal());
    StoreAndApply();
}

void FPSSetup::OnClickHigh(bool) {
    CloudSave_Checkbox* limited = checkboxLimited.get();
    CloudSave_Checkbox* high = checkboxHigh.get();
    if (high && limited) limited->SetChecked(!high->isCheckedVal());
    StoreAndApply();
}

void FPSSetup::StoreAndApply() {
    // Only the high box is stored. Without it the option keeps its value, though saving and
    // applying still run.
    if (CloudSave_Checkbox* high = checkboxHigh.get()) MUI_data::Set(eCheck::highFPS, high->isCheckedVal());
    MUI_data::Save();
    UpdateFramerate();
}
