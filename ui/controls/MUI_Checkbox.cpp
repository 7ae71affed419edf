/*
 * Click flips the stored switch, redraws the box from it and reports the value. The box keeps no
 * copy of the state, so the look is derived from the switch each time.
 */
#include "ui/controls/MUI_Checkbox.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "ui/scroll/MUI_ClippedScroll.h"

using namespace eng;

ZEL_REGISTER(MUI_Checkbox) {
    r.Field("stateNum", &MUI_Checkbox::stateNum);
    r.Field("objectToCall", &MUI_Checkbox::objectToCall);
    r.Field("functionToCall", &MUI_Checkbox::functionToCall);
    r.Field("materialOff", &MUI_Checkbox::materialOff);
    r.Field("materialOn", &MUI_Checkbox::materialOn);
    r.Message("Click", &MUI_Checkbox::Click);
}

std::shared_ptr<Material> MUI_Checkbox::CurrentMaterial(const Renderer* r) {
    return r && !r->sharedMaterials().empty() ? r->sharedMaterials().front() : nullptr;
}

void MUI_Checkbox::ShowMaterial(Renderer* r, const std::shared_ptr<Material>& m) {
    if (!r) return;
    r->SetSharedMaterial(m);
    MUI_ClippedScroll::ContentsChangedAround(r->gameObject());
}

void MUI_Checkbox::Awake() { r = GetComponent<Renderer>(); }

// Before Start has found the "on" look, drawing could put an empty material on the panel.
void MUI_Checkbox::OnEnable() {
    if (materialOn) ChangeMaterial();
}

void MUI_Checkbox::Start() {
    if (!materialOn) materialOn = CurrentMaterial(r.get());
    ChangeMaterial();
}

// For callers that may come before Awake or Start: the panel's own material must be saved before
// another look replaces it.
void MUI_Checkbox::BeforeApplyVisualState() {
    if (!r) r = GetComponent<Renderer>();
    if (!materialOn) materialOn = CurrentMaterial(r.get());
}

void MUI_Checkbox::ChangeMaterial() { ShowMaterial(r.get(), MUI_data::Get(stateNum) ? materialOn : materialOff); }

void MUI_Checkbox::Click() {
    MUI_data::Switch(stateNum);
    ChangeMaterial();
    // The value is read again after the switch, so the receiver gets the new state.
    if (GameObject* o = objectToCall.get())
        o->SendMessage(functionToCall, MUI_data::Get(stateNum), SendMessageOptions::RequireReceiver);
}
