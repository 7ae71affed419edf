/*
 * Keeps two hangar markers in step with the plane that PlayerPlanes names as current, by polling
 * it in Update. The shadow reacts to a change of plane and starts a routine that takes over the
 * new body's shadow texture and position. The sign checks the damage about ten times a second and
 * switches renderers and colliders rather than its object, so its own Update keeps running while
 * it is hidden.
 */
#include "menus/HangarMarkers.h"

#include <cmath>

#include "career/PlayerPlane.h"
#include "career/PlayerPlanes.h"
#include "engine/base/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "flight/aircraft/PlaneBody.h"
#include "ui/dialogs/MessageBox.h"

using namespace eng;

ZEL_REGISTER(PlaneShadowHangar) {}

ZEL_REGISTER(ShowWhenCurrentPlaneDamaged) {
    r.Field("pulse", &ShowWhenCurrentPlaneDamaged::pulse);
    r.Message("Show", &ShowWhenCurrentPlaneDamaged::Show);
    r.Message("Hide", &ShowWhenCurrentPlaneDamaged::Hide);
}

// ---- the shadow ----

void PlaneShadowHangar::Awake() { r = Handle<Renderer>(gameObject()->GetComponent<Renderer>()); }

void PlaneShadowHangar::Update() {
    GameObject* now = PlayerPlanes::currentPlane.get();
    if (now == plane.get()) return;
    plane = Handle<GameObject>(now);
    StartRoutine(UpdateLater());
}

Routine PlaneShadowHangar::UpdateLater() {
    co_await WaitFrames(2);
    // Read after the wait, so if the plane changed again meanwhile, the routine works on the
    // newest one.
    GameObject* go = plane.get();
    PlaneBody* body = go ? go->GetComponent<PlaneBody>() : nullptr;
    if (!body) co_return;
    Renderer* rend = r.get();
    if (rend && body->shadow)
        if (Material* m = rend->material()) m->SetTexture("_MainTex", body->shadow);
    if (Transform* bone = body->mainBone.get()) {
        Transform* at = bone->parent() ? bone->parent() : bone;
        const Vector3 p = at->position();
        transform()->SetPosition(Vector3(p.x, kFloorY, p.z));
        if (rend) rend->SetEnabled(true);
    }
}

// ---- the damage sign ----

void ShowWhenCurrentPlaneDamaged::Start() {
    if (!hidden) Switch(false);
    // A time in the past makes the first Update check at once.
    time = Time::time() - 1.0f;
    scale = transform()->localScale();
}

void ShowWhenCurrentPlaneDamaged::Show() { Switch(true); }
void ShowWhenCurrentPlaneDamaged::Hide() { Switch(false); }

void ShowWhenCurrentPlaneDamaged::Update() {
    const float now = Time::time();
    // The size swings between 0.8 and 1.2 of the starting scale, one swing taking about 2.1
    // seconds (2π / 3).
    if (pulse && !hidden) transform()->SetLocalScale(scale * (1 + 0.2f * std::sin(3 * now)));
    if (now < time) return;
    time = now + 0.1f;
    const PlayerPlane* pp = PlayerPlanes::playerPlane.get();
    Switch(!MessageBox::IsOpen() && pp && pp->IsDamaged());
}

void ShowWhenCurrentPlaneDamaged::Switch(bool on) {
    // Nothing to do when the state already matches: with hidden false and on true, !on is false
    // too.
    if (hidden == !on) return;
    hidden = !on;
    if (auto* own = gameObject()->GetComponent<Renderer>()) own->SetEnabled(on);
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* rend = t->GetChild(i)->gameObject()->GetComponent<Renderer>()) rend->SetEnabled(on);
    for (auto* c : gameObject()->GetComponentsInChildren<BoxCollider>(true)) c->SetEnabled(on);
    for (auto* c : gameObject()->GetComponentsInChildren<MeshCollider>(true)) c->SetEnabled(on);
}
