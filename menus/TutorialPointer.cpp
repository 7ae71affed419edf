/*
 * Hides and shows a pointer by switching its renderers and colliders while the object itself stays
 * active. The hidden flag ties the methods together: Show and Hide act only on a change, and
 * UpdateVisibleItem and Pulse read it. Start has to run before Pulse, because it records the scale
 * that the pulse multiplies.
 */
#include "menus/TutorialPointer.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

using namespace eng;

ZEL_REGISTER(TutorialPointer) {
    r.Field("pulse", &TutorialPointer::pulse);
    r.Message("Show", &TutorialPointer::Show);
    r.Message("Hide", &TutorialPointer::Hide);
}

void TutorialPointer::Show() {
    if (hidden) SetVisible(true);
}

void TutorialPointer::Hide() {
    if (!hidden) SetVisible(false);
}

void TutorialPointer::SetVisible(bool visible) {
    hidden = !visible;
    SwitchObject(gameObject(), visible);
}

void TutorialPointer::SwitchObject(GameObject* go, bool visible) {
    if (!go) return;
    if (auto* r = go->GetComponent<Renderer>()) r->SetEnabled(visible);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* r = t->GetChild(i)->gameObject()->GetComponent<Renderer>()) r->SetEnabled(visible);
    for (auto* c : go->GetComponentsInChildren<BoxCollider>(true)) c->SetEnabled(visible);
    for (auto* c : go->GetComponentsInChildren<MeshCollider>(true)) c->SetEnabled(visible);
}

void TutorialPointer::UpdateVisibleItem(Renderer* r) {
    if (hidden && r) r->SetEnabled(false);
}

void TutorialPointer::UpdateVisibleItem(Collider* c) {
    if (hidden && c) c->SetEnabled(false);
}

void TutorialPointer::Start() {
    if (!hidden) SetVisible(false);
    // One second in the past, so the next check is already due.
    time = Time::time() - 1.0f;
    scale = transform()->localScale();
}

void TutorialPointer::Pulse(float t) {
    // Works from the recorded scale, not the current one, so the swing stays between 0.8 and 1.2
    // times it and never builds up.
    if (pulse && !hidden) transform()->SetLocalScale(scale * (1.0f + 0.2f * std::sin(3.0f * t)));
}
