/*
 * Enabling the panel hides the listed windows and starts the information box's timer; disabling it
 * shows the windows again and restarts stopped time. Taps arrive as messages, and Update does the
 * delayed work. All timing uses unscaled time, because a tap may set the time scale to 0.
 */
#include "ui/dialogs/HiddenUIWindow.h"

#include "core/input/ControllerInput.h"
#include "core/localization/Trl.h"
#include "core/startup/PauseManager.h"
#include "engine/base/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "menus/BaseMenu.h"
#include "missions/Mission.h"

using eng::Time;

ZEL_REGISTER(HiddenUIWindow) {
    r.Field("infoBox", &HiddenUIWindow::infoBox);
    r.Field("infoText", &HiddenUIWindow::infoText);
    r.Field("hideWindows", &HiddenUIWindow::hideWindows);
    r.Message("OnClickCollider", &HiddenUIWindow::OnClickCollider);
    r.Message("OnClickHideInfoBox", &HiddenUIWindow::OnClickHideInfoBox);
}

bool HiddenUIWindow::IsVisible() {
    const HiddenUIWindow* w = instance.get();
    return w && w->gameObject()->activeInHierarchy();
}

void HiddenUIWindow::Awake() {
    // The first panel to wake keeps the slot; OnDestroy clears it only for its owner, so a second
    // copy cannot unregister the first.
    if (!instance) instance = eng::Handle<HiddenUIWindow>(this);
}

void HiddenUIWindow::OnDestroy() {
    if (instance.get() == this) instance = {};
}

void HiddenUIWindow::OnEnable() {
    if (eng::GameObject* box = infoBox.get()) {
        box->SetActive(true);
        hideInfoTime = Time::unscaledTime() + infoBoxTime;
    }
    if (eng::TextMesh* t = infoText.get()) {
        const bool pad = ControllerInput::HaveUIInputFromJoystick();
        // The text depends on two things: menu or mission, and pad or touch wording.
        const char* key = BaseMenu::instance ? (pad ? "tSettingsHideUIInfoBase_Pad" : "tSettingsHideUIInfoBase")
                                             : (pad ? "tSettingsHideUIInfoMission_Pad" : "tSettingsHideUIInfoMission");
        t->SetText(Trl::Get(key));
        // While this window's children are still being activated the text cannot take messages yet.
        if (t->gameObject()->activeInHierarchy()) SendTextChanged();
        else textChangedPending_ = true;
    }
    for (auto& h : hideWindows)
        if (eng::GameObject* go = h.get()) go->SetActive(false);
}

void HiddenUIWindow::OnDisable() {
    for (auto& h : hideWindows)
        if (eng::GameObject* go = h.get()) go->SetActive(true);
    // Leaving while paused must not leave the flight frozen.
    if (Time::timeScale() == 0) PauseManager::SetTimeScale(1);
}

void HiddenUIWindow::SendTextChanged() {
    textChangedPending_ = false;
    if (eng::TextMesh* t = infoText.get())
        t->gameObject()->SendMessage("TextChanged", {}, eng::SendMessageOptions::RequireReceiver);
}

void HiddenUIWindow::Update() {
    if (textChangedPending_) SendTextChanged();
    // Zero means nothing is pending, so the box is switched off once per showing.
    if (hideInfoTime > 0 && Time::unscaledTime() > hideInfoTime) {
        hideInfoTime = 0;
        if (eng::GameObject* box = infoBox.get()) box->SetActive(false);
    }
}

void HiddenUIWindow::OnClickCollider() {
    const float now = Time::unscaledTime();
    // A tap at 10.0 s toggles the pause; another at 10.4 s is within 0.6 s and closes the panel,
    // with OnDisable undoing a pause. At 10.7 s it would toggle again. The initial -1 keeps a
    // first tap from counting as a second.
    if (now - clickTime < doubleTapTime) {
        gameObject()->SetActive(false);
        return;
    }
    clickTime = now;
    if (Mission::on) PauseManager::SetTimeScale(Time::timeScale() != 0 ? 0 : 1);
}

// Backdating the deadline lets Update's strict comparison pass and keeps the hiding in one place.
void HiddenUIWindow::OnClickHideInfoBox() { hideInfoTime = Time::unscaledTime() - 0.1f; }
