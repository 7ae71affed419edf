/*
 * Maps between a value and the knob's local x, in both directions. Process goes from finger to
 * value and then notifies, while UpdateSquarePos goes from value to knob.
 */
#include "ui/controls/MUI_Slider.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "ui/input/MUI_Input.h"

using namespace eng;

ZEL_REGISTER(MUI_Slider) {
    r.Field("square", &MUI_Slider::square);
    r.Field("val", &MUI_Slider::val);
    r.Field("margin", &MUI_Slider::margin);
    r.Field("isCustom", &MUI_Slider::isCustom);
    r.Field("customVal", &MUI_Slider::customVal);
    r.Message("Down", &MUI_Slider::Process);
    r.Message("Click", &MUI_Slider::Process);
    r.Message("MoveSlider", &MUI_Slider::Process);
}

void MUI_Slider::Awake() {
    // A slider bound to no option keeps its own value, so GetVal does not look up the placeholder
    // num.
    if (val == eSlider::num && !isCustom) {
        isCustom = true;
        customVal = 0;
    }
}

float MUI_Slider::GetVal() const { return isCustom ? customVal : MUI_data::GetFloat(val); }

void MUI_Slider::SetVal(float v) {
    if (isCustom) customVal = v;
    else MUI_data::SetFloat(val, std::clamp(v, 0.0f, 1.0f));
    UpdateSquarePos();
}

void MUI_Slider::SetCustomVal(float v) {
    customVal = v;
    isCustom = true;
    UpdateSquarePos();
}

void MUI_Slider::UpdateSquarePos() {
    // With a margin of 0.2 the values 0, 0.5 and 1 put the knob at -0.4, 0 and 0.4.
    if (Transform* s = square.get()) s->SetLocalPosition(Vector3(margin / 2 - 0.5f + GetVal() * (1 - margin), 0, -0.01f));
}

void MUI_Slider::Process() {
    Transform* s = square.get();
    if (!s) return;
    Vector3 w = s->position();
    w.x = MUI_Input::hitPointMUI.x;
    // Setting the world position and reading back the local one converts the hit point into bar
    // units. Local x 0.2 with margin 0.2 gives (0.2 + 0.5 - 0.1) / 0.8 = 0.75.
    s->SetPosition(w);
    const float x = std::clamp(s->localPosition().x, margin / 2 - 0.5f, 0.5f - margin / 2);
    const float v = margin < 1 ? std::clamp((x + 0.5f - margin / 2) / (1 - margin), 0.0f, 1.0f) : 0.0f;
    if (isCustom) customVal = v;
    else MUI_data::SetFloat(val, v);
    // Puts a knob dragged past the end back inside its range.
    UpdateSquarePos();
    if (valChangedCallback) valChangedCallback(this, v);
}

void MUI_Slider::OnEnable() {
    if (Transform* s = square.get()) s->SetParent(transform(), true);
    UpdateSquarePos();
}
