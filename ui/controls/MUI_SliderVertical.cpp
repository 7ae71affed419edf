/*
 * Converts between the value and the knob's local y, and reports finger changes first to the
 * callback, then to the receiver object. newVal links the two ways a change arrives: Process
 * writes it, and Update compares the stored option with it.
 */
#include "ui/controls/MUI_SliderVertical.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "ui/input/MUI_Input.h"

using namespace eng;

ZEL_REGISTER(MUI_SliderVertical) {
    r.Field("square", &MUI_SliderVertical::square);
    r.Field("val", &MUI_SliderVertical::val);
    r.Field("margin", &MUI_SliderVertical::margin);
    r.Field("isCustom", &MUI_SliderVertical::isCustom);
    r.Field("customVal", &MUI_SliderVertical::customVal);
    r.Field("objectToCall", &MUI_SliderVertical::objectToCall);
    r.Field("functionToCall", &MUI_SliderVertical::functionToCall);
    r.Field("update", &MUI_SliderVertical::update);
    r.Message("Down", &MUI_SliderVertical::Process);
    r.Message("Click", &MUI_SliderVertical::Process);
    r.Message("MoveSlider", &MUI_SliderVertical::Process);
}

float MUI_SliderVertical::GetVal() const { return isCustom ? customVal : MUI_data::GetFloat(val); }

void MUI_SliderVertical::SetCustomVal(float v) {
    customVal = v;
    isCustom = true;
    UpdateSquarePos();
}

void MUI_SliderVertical::UpdateSquarePos() {
    Transform* s = square.get();
    if (!s) return;
    // Only y is replaced, so the knob keeps the x and z it was given.
    Vector3 p = s->localPosition();
    p.y = margin / 2 - 0.5f + GetVal() * (1 - margin);
    s->SetLocalPosition(p);
}

void MUI_SliderVertical::Process() {
    Transform* s = square.get();
    if (!s) return;
    // Must be read before the new value is stored, since the callback gets both.
    const float old = GetVal();
    Vector3 w = s->position();
    w.y = MUI_Input::hitPointMUI.y;
    s->SetPosition(w);
    const float y = std::clamp(s->localPosition().y, margin / 2 - 0.5f, 0.5f - margin / 2);
    // The inverse of UpdateSquarePos: with margin 0.2, local y -0.2 gives (-0.2 + 0.5 - 0.1) / 0.8
    // = 0.25. A margin of 1 leaves no travel, and the value is 0 instead of a division by zero.
    const float v = margin < 1 ? std::clamp((y + 0.5f - margin / 2) / (1 - margin), 0.0f, 1.0f) : 0.0f;
    newVal = v;
    if (isCustom) customVal = v;
    else MUI_data::SetFloat(val, v);
    UpdateSquarePos();
    if (valChangedCallback) valChangedCallback(this, old, v);
    if (GameObject* o = objectToCall.get())
        o->SendMessage(functionToCall, v, SendMessageOptions::RequireReceiver);
}

void MUI_SliderVertical::OnEnable() {
    // The position formulas are in the bar's local space, so the knob has to be its child.
    if (Transform* s = square.get()) s->SetParent(transform(), true);
    UpdateSquarePos();
}

// Does its work only with update set and a bound option; a custom value is not watched.
void MUI_SliderVertical::Update() {
    // The knob follows the stored option, not the last tap.
    if (update && !isCustom && MUI_data::GetFloat(val) != newVal) {
        newVal = MUI_data::GetFloat(val);
        UpdateSquarePos();
    }
}
