/*
 * Compares the stored switch with invert to choose the look and to decide whether a click may
 * change it. Looks and the "on" default are handled by the static helpers of MUI_Checkbox.
 */
#include "ui/controls/MUI_CheckboxOn.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "ui/controls/MUI_Checkbox.h"

using namespace eng;

ZEL_REGISTER(MUI_CheckboxOn) {
    r.Field("stateNum", &MUI_CheckboxOn::stateNum);
    r.Field("objectToCall", &MUI_CheckboxOn::objectToCall);
    r.Field("functionToCall", &MUI_CheckboxOn::functionToCall);
    r.Field("materialOff", &MUI_CheckboxOn::materialOff);
    r.Field("materialOn", &MUI_CheckboxOn::materialOn);
    r.Field("invert", &MUI_CheckboxOn::invert);
    r.Message("Click", &MUI_CheckboxOn::Click);
}

void MUI_CheckboxOn::Awake() { r = GetComponent<Renderer>(); }

void MUI_CheckboxOn::OnEnable() {
    if (materialOn) ChangeMaterial();
}

void MUI_CheckboxOn::Start() {
    // Only a missing "on" look is taken from the panel: by now OnEnable may already show "off".
    if (!materialOn) materialOn = MUI_Checkbox::CurrentMaterial(r.get());
    ChangeMaterial();
}

void MUI_CheckboxOn::BeforeApplyVisualState() {
    if (!r) r = GetComponent<Renderer>();
    if (!materialOn) materialOn = MUI_Checkbox::CurrentMaterial(r.get());
}

void MUI_CheckboxOn::ChangeMaterial() {
    // With invert false, a switch that is off shows "off". With invert true, the same switch shows
    // "on", and turning it on shows "off".
    MUI_Checkbox::ShowMaterial(r.get(), MUI_data::Get(stateNum) == invert ? materialOff : materialOn);
}

void MUI_CheckboxOn::Click() {
    // Switches only while the box shows "off", so a second click changes nothing. The message goes
    // out either way, with the raw switch value, not the inverted one.
    if (MUI_data::Get(stateNum) == invert) MUI_data::Switch(stateNum);
    ChangeMaterial();
    if (GameObject* o = objectToCall.get())
        o->SendMessage(functionToCall, MUI_data::Get(stateNum), SendMessageOptions::RequireReceiver);
}
