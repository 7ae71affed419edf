/*
 * One frame after Start, checks the option and the platform once and, if both allow it, mirrors
 * the listed anchors. Nothing here looks at the option again later.
 */
#include "core/interface/SwitchInterfaceSides.h"

#include "core/config/MUI_data.h"
#include "core/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "ui/ControllerShortcut.h"

ZEL_REGISTER(SwitchInterfaceSides) { r.Field("anchors", &SwitchInterfaceSides::anchors); }

bool SwitchInterfaceSides::IsCheckSwitchSides() {
    if (!MUI_data::Get(eCheck::switchInterfaceSides)) return false;
    if (Platform::PC() || Platform::google_4_PC()) return false;
    // A ChromeOS device counts as a touch device only while its keyboard is folded.
    if (Platform::google_ChromeOS() && !Platform::ChromeOS_keyboard_folded()) return false;
    return true;
}

void SwitchInterfaceSides::Start() { StartRoutine(StartYielded()); }

eng::Routine SwitchInterfaceSides::StartYielded() {
    co_await eng::NextFrame();
    if (IsCheckSwitchSides()) SwitchSides();
}

void SwitchInterfaceSides::SwitchSides() {
    for (auto& h : anchors) {
        MUI_setup_Anchor* a = h.get();
        // Handles that give no anchor are skipped, so gaps in the list do no harm.
        if (!a) continue;
        a->SwitchInterfaceSides();
        if (auto* s = a->gameObject()->GetComponentInChildren<ControllerShortcut>(true)) s->UpdateText();
    }
}
