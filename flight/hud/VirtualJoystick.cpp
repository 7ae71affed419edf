/*
 * Turns one finger into a stick deflection. Update first checks that the stick may be used, then
 * clears the axis, runs the blinking hint, and either follows the finger that holds the stick or
 * looks for a new touch to take it. Hide is also the release: it forgets the finger, so a fresh
 * touch is needed afterwards.
 */
#include "flight/hud/VirtualJoystick.h"

#include "core/config/MUI_data.h"
#include "core/platform/Platform.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "flight/PlaneCamera.h"
#include "flight/PlaneSteering.h"
#include "ui/Fade.h"

using namespace eng;

ZEL_REGISTER(VirtualJoystick) {
    r.Field("pivot", &VirtualJoystick::pivot);
    r.Field("bkg", &VirtualJoystick::bkg);
    r.Field("stick", &VirtualJoystick::stick);
}

void VirtualJoystick::Show() {
    if (Transform* p = pivot.get()) p->gameObject()->SetActive(true);
}

void VirtualJoystick::Hide() {
    if (Transform* p = pivot.get()) p->gameObject()->SetActive(false);
    fingerID = -1;
}

Vector3 VirtualJoystick::Delta(Vector2 p) const {
    const float h = static_cast<float>(Screen::height());
    Vector2 a = (p - startPos) * 10.0f;
    // On a screen 1000 pixels high at scale 1, 50 pixels to the right give x = 0.5, and 100 or
    // more give 1. Longer drags are normalized, which keeps their direction.
    a = Vector2(a.x / h / scale, a.y / h / scale);
    if (a.magnitude() > 1) a = a.normalized();
    return Vector3(a.x, a.y, 0.1f);
}

bool VirtualJoystick::IsGoodPosition(Vector2 p) {
    const int m = Screen::height() / 5;
    return !(p.y < m || p.x < m || p.x > Screen::width() - m);
}

Vector3 VirtualJoystick::Screen2MUI(Vector2 p) {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const float k = w / h;
    // On a 2000 × 1000 screen k is 2, so x spans −10 to 10: pixel (1500, 250) becomes (5, −2.5).
    return Vector3(p.x * 10 * k / w - 5 * k, p.y * 10 / h - 5, 5);
}

bool VirtualJoystick::Usable() const {
    if (!Platform::haveTouch() || !MUI_data::Get(eCheck::useVirtualJoystick)) return false;
    if (Platform::editor() && !Platform::isDeviceSimulator) return false;
    PlaneSteering* s = PlaneSteering::instance.get();
    if (s && s->inputFromController) return false;
    GameObject* ui = s ? s->ingameUI.get() : nullptr;
    return (ui && ui->activeInHierarchy()) || PlaneCamera::IsMissileView();
}

void VirtualJoystick::Blink() {
    const float now = Time::time();
    // The hint starts 5 seconds after startTime and alternates 0.8 seconds on and 0.5 off until a
    // touch first takes the stick.
    const bool hint = waitingForFirstShow && startTime > 0 && now - startTime > 5;
    if (!hint) {
        if (waitingBlinkOn) {
            waitingBlinkOn = false;
            waitingBlinkNextTime = 0;
        }
        return;
    }
    if (now <= waitingBlinkNextTime) return;
    waitingBlinkOn = !waitingBlinkOn;
    if (waitingBlinkOn) {
        waitingBlinkNextTime = now + 0.8f;
        if (Transform* p = pivot.get()) p->SetLocalPosition(Vector3(3, -1, 0));
        Show();
    } else {
        waitingBlinkNextTime = now + 0.5f;
        Hide();
    }
}

void VirtualJoystick::Update() {
    if (!Usable()) {
        Hide();
        return;
    }
    if (startTime == 0 && !Fade::IsFadingIn()) startTime = Time::time();
    axis = Vector3::zero;
    scale = 1 + MUI_data::GetFloat(eSlider::virtualJoystickSize);
    Blink();
    const int count = Input::touchCount();
    // While the hint is in its visible phase, hiding here would undo what Blink has just shown.
    if (count == 0 && !waitingBlinkOn) {
        Hide();
        return;
    }
    if (fingerID >= 0) {
        if (fingerID >= count) {
            if (!waitingBlinkOn) Hide();
            return;
        }
        for (const Touch& t : Input::touches()) {
            if (t.fingerId != fingerID) continue;
            axis = Delta(t.position);
            // Full deflection moves the knob by scale units, which is scale × height / 10 pixels
            // on the 10-unit plane, so knob and finger travel the same distance.
            if (Transform* k = stick.get()) k->SetLocalPosition(axis * scale);
            if (Transform* b = bkg.get()) b->SetLocalScale(Vector3::one * (2 * scale));
            return;
        }
        Hide();
        return;
    }
    for (const Touch& t : Input::touches()) {
        // A finger that slides in from the margin is not accepted; it must touch down inside the
        // allowed area.
        if (t.phase != TouchPhase::Began || !IsGoodPosition(t.position)) continue;
        waitingForFirstShow = false;
        waitingBlinkOn = false;
        fingerID = t.fingerId;
        startPos = t.position;
        const Vector3 m = Screen2MUI(t.position);
        if (Transform* p = pivot.get()) p->SetLocalPosition(Vector3(m.x, m.y, 5));
        Show();
        // The axis stays zero in this frame; deflection is read from the next Update on.
        return;
    }
    if (!waitingBlinkOn) Hide();
}
