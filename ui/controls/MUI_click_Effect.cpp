/*
 * Gives an object its pressed, disabled and other looks. Down and Up shift and scale the
 * transform, while a visual state swaps materials and text colours on a set of renderers.
 * currState is the index of the look being shown, or -1 for the plain one, and a look is reverted
 * before another is applied. Disabling ends a press, shows the disabled look if there is one and
 * switches the colliders off.
 */
#include "ui/controls/MUI_click_Effect.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "ui/audio/MUI_Sound.h"
#include "ui/scroll/MUI_ClippedScroll.h"

using namespace eng;
using SubobjectVisualState = MUI_click_EffectSubobjectVisualState;
using ObjectViualState = MUI_click_EffectObjectViualState;

ZEL_RECORD(SubobjectVisualState) {
    r.Field("renderer", &SubobjectVisualState::renderer);
    r.Field("material", &SubobjectVisualState::material);
    r.Field("textColor", &SubobjectVisualState::textColor);
}

ZEL_RECORD(ObjectViualState) {
    r.Field("state", &ObjectViualState::state);
    r.Field("subobjects", &ObjectViualState::subobjects);
    r.Field("SoundNumDown", &ObjectViualState::SoundNumDown);
}

ZEL_REGISTER(MUI_click_Effect) {
    r.Field("offset2", &MUI_click_Effect::offset2);
    r.Field("scaleMul", &MUI_click_Effect::scaleMul);
    r.Field("SoundNumDown", &MUI_click_Effect::SoundNumDown);
    r.Field("visualStates", &MUI_click_Effect::visualStates);
    r.Message("Down", &MUI_click_Effect::Down);
    r.Message("Up", &MUI_click_Effect::Up);
    r.Message("Click", &MUI_click_Effect::Click);
    r.Message("IsDown", &MUI_click_Effect::IsDown);
    r.Message("Disable", &MUI_click_Effect::Disable);
    r.Message("Enable", &MUI_click_Effect::Enable);
    r.Message("SetEnabled", &MUI_click_Effect::SetEnabled);
    r.Message("SetDisabled", &MUI_click_Effect::SetDisabled);
    r.Message("SetVisualState", &MUI_click_Effect::SetVisualState);
}

// A non-uniform press scale such as (1, 0.9, 1) on an object with a collider gets a rigid body,
// unless it has one. The body is kinematic and without gravity, so physics does not move the
// object.
void MUI_click_Effect::Awake() {
    const bool uniform = scaleMul.x == scaleMul.y && scaleMul.y == scaleMul.z;
    const bool hasCollider = GetComponent<BoxCollider>() || GetComponent<MeshCollider>();
    if (!uniform && hasCollider && !GetComponent<Rigidbody>()) {
        auto* body = gameObject()->AddComponent<Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
    }
}

void MUI_click_Effect::Down() {
    // A second Down must not get through: it would save the pressed scale as the original, and
    // with a factor of 0.9 Up would then restore 0.9 instead of 1.
    if (disabled || down) return;
    down = true;
    Transform* t = transform();
    orgScale = t->localScale();
    t->SetLocalScale(Vector3::Scale(orgScale, scaleMul));
    orgPos = t->localPosition();
    t->SetLocalPosition(orgPos + offset2);
    const ObjectViualState* look = Current();
    // A current look decides the sound even when its number is negative, which makes that look
    // silent.
    const int sound = look ? look->SoundNumDown : SoundNumDown;
    if (sound >= 0) MUI_Sound::Play(sound);
}

// Writes back the transform saved by Down, so a move or scaling made during the press is lost.
void MUI_click_Effect::Up() {
    if (disabled || !down) return;
    down = false;
    transform()->SetLocalScale(orgScale);
    transform()->SetLocalPosition(orgPos);
}

void MUI_click_Effect::SwitchColliders(bool on) {
    for (BoxCollider* c : gameObject()->GetComponents<BoxCollider>()) c->SetEnabled(on);
    for (MeshCollider* c : gameObject()->GetComponents<MeshCollider>()) c->SetEnabled(on);
}

void MUI_click_Effect::Disable() {
    if (disabled) return;
    // Has to come before the flag is set, because Up does nothing on a disabled object and the
    // pressed transform would remain.
    Up();
    disabled = true;
    for (size_t i = 0; i < visualStates.size(); ++i) {
        if (visualStates[i].state != stateDisabled) continue;
        // Reverting first brings back the original materials, which the disabled look then saves
        // or covers. Without a disabled look the current one stays.
        if (ObjectViualState* cur = Current()) RevertVisualState(*cur);
        currState = static_cast<int>(i);
        ApplyVisualState(visualStates[i]);
        break;
    }
    SwitchColliders(false);
}

// Removes the disabled look and goes to the plain one; a look shown before Disable is not
// restored. Any other current look is kept.
void MUI_click_Effect::Enable() {
    if (!disabled) return;
    disabled = false;
    if (ObjectViualState* cur = Current(); cur && cur->state == stateDisabled) {
        RevertVisualState(*cur);
        currState = -1;
    }
    SwitchColliders(true);
}

MUI_click_Effect::ObjectViualState* MUI_click_Effect::FindVisualState(int n) {
    for (ObjectViualState& s : visualStates)
        if (s.state == n) return &s;
    return nullptr;
}

// A number with no matching look returns the object to its plain appearance. Asking for the look
// already shown does nothing.
void MUI_click_Effect::SetVisualState(int n) {
    ObjectViualState* next = FindVisualState(n);
    ObjectViualState* cur = Current();
    if (next && next == cur) return;
    if (cur) RevertVisualState(*cur);
    currState = next ? static_cast<int>(next - visualStates.data()) : -1;
    if (next) ApplyVisualState(*next);
}

void MUI_click_Effect::ApplyVisualState(ObjectViualState& s) {
    for (SubobjectVisualState& sub : s.subobjects) {
        Renderer* r = sub.renderer.get();
        if (!r) continue;
        auto* text = r->gameObject()->GetComponent<TextMesh>();
        // The original is saved at the first application and kept for later ones. This is why the
        // previous look must be reverted beforehand: otherwise its material would be saved as the
        // original.
        if (!sub.orgMaterial) {
            if (!r->sharedMaterials().empty()) sub.orgMaterial = r->sharedMaterials().front();
            if (text) sub.orgTextColor = text->color();
        }
        // A part without a material keeps its own, but a text on it still takes the colour.
        if (sub.material) r->SetSharedMaterial(sub.material);
        if (text) text->SetColor(sub.textColor);
    }
    MUI_ClippedScroll::ContentsChangedAround(gameObject());
}

void MUI_click_Effect::RevertVisualState(ObjectViualState& s) {
    for (SubobjectVisualState& sub : s.subobjects) {
        Renderer* r = sub.renderer.get();
        // A part with no saved original has nothing to go back to and is skipped.
        if (!r || !sub.orgMaterial) continue;
        if (sub.material) r->SetSharedMaterial(sub.orgMaterial);
        if (auto* text = r->gameObject()->GetComponent<TextMesh>()) text->SetColor(sub.orgTextColor);
    }
    MUI_ClippedScroll::ContentsChangedAround(gameObject());
}
