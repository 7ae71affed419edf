#include "menus/TutorialPointer.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

using namespace eng;

void TutorialPointer::SetVisible(GameObject* go, bool visible) {
    if (!go) return;
    if (auto* r = go->GetComponent<Renderer>()) r->SetEnabled(visible);
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* r = t->GetChild(i)->gameObject()->GetComponent<Renderer>()) r->SetEnabled(visible);
    for (auto* c : go->GetComponentsInChildren<BoxCollider>(true)) c->SetEnabled(visible);
    for (auto* c : go->GetComponentsInChildren<MeshCollider>(true)) c->SetEnabled(visible);
}

Vector3 TutorialPointer::PulseScale(Vector3 scale, float t) { return scale * (1.0f + 0.2f * std::sin(3.0f * t)); }

void TutorialPointer::UpdateVisibleItem(bool hidden, Renderer* r) {
    if (hidden && r) r->SetEnabled(false);
}

void TutorialPointer::UpdateVisibleItem(bool hidden, Collider* c) {
    if (hidden && c) c->SetEnabled(false);
}
