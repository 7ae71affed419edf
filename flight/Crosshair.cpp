/*
 * Places the sight of the flown aircraft each frame and then has the camera look at it. Setup
 * picks the mode and the starting pose; UpdatePosition then moves the bomb and rear-gun sights,
 * while the forward sight simply rides on its parent. LateUpdate runs after the camera has moved,
 * because the bomb sight is laid out from the camera's position, and it ends by calling back into
 * PlaneCamera to re-aim. The static handles `instance` and `t` are how the camera finds the sight.
 */
#include "flight/Crosshair.h"

#include <cmath>

#include "combat/damage/Hull.h"
#include "combat/guns/BombBay.h"
#include "combat/projectiles/MissileManager.h"
#include "engine/base/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "flight/PlaneCamera.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"

using namespace eng;

ZEL_REGISTER(Crosshair) {
    r.Field("crosshairs", &Crosshair::crosshairs);
    r.Field("myPlane", &Crosshair::myPlane);
    r.Field("hMul", &Crosshair::hMul);
    r.Field("glidingCrosshairY", &Crosshair::glidingCrosshairY);
    r.Field("glidingCameraY", &Crosshair::glidingCameraY);
    // After the camera; it re-aims the camera at the placed sight.
    r.Order(20);
}

Vector3 Crosshair::GetGlideBombDir(PlaneBody* p, float angle) {
    Vector3 f = p ? p->transform()->forward() : Vector3::forward;
    f.y = 0;
    const float a = angle * Mathf::Deg2Rad;
    return Vector3(std::cos(a) * f.x, std::sin(a), std::cos(a) * f.z);
}

// The root has the form of a fall time sqrt(2h/g) with g = 100, and `mul` shortens the throw in
// proportion to height. For h = 50, s = 100 and mul = 1.1 it gives 1 * 100 - 55 = 45. Needs h >=
// 0, or the root is not a number.
float Crosshair::ThrowDistance(float h, float s, float mul) { return std::sqrt(4 * h / 200) * s - h * mul; }

void Crosshair::Setup(PlaneBody* p, eCrosshairType type) {
    if (!instance) {
        GameObject* go = Template::Instantiate("Crosshair");
        // Awake normally sets `instance` during Instantiate; this covers the case where it has
        // not.
        if (go && !instance) instance = Handle<Crosshair>(go->GetComponent<Crosshair>());
        if (!instance) return;
    }
    Crosshair* c = instance.get();
    c->myPlane = Handle<PlaneBody>(p);
    c->type = type;
    if (!p) return;
    BombBay* bay = p->bombBay.get();
    c->glideBombAngle = bay ? MissileManager::GetGlideBombAngle(bay->bombModel) : 0;
    Transform* pt = p->transform();
    Transform* ct = c->transform();
    // Detached first so that the pose below is set in world space; the sight is attached to the
    // aircraft afterwards.
    ct->SetParent(nullptr);
    switch (type) {
        case eCrosshairType::back:
            ct->SetPosition(pt->position() - pt->forward() * 200);
            c->ShowType(1);
            break;
        case eCrosshairType::bomb:
            ct->SetPosition(pt->position() + pt->forward() * 40 - Vector3::up * 40);
            c->ShowType(c->glideBombAngle == 0 ? 0 : 2);
            break;
        case eCrosshairType::forward:
            ct->SetPosition(pt->position() + pt->forward() * 200);
            c->ShowType(1);
            break;
    }
    ct->LookAt(pt->position());
    ct->SetParent(p->GetRollNode() ? p->GetRollNode() : pt, true);
    c->UpdatePosition();
}

void Crosshair::Hide() {
    if (Crosshair* c = instance.get()) c->ShowType(-1);
}

bool Crosshair::IsBomb() { return instance && instance->type == eCrosshairType::bomb; }
bool Crosshair::IsGlidingBomb() { return IsBomb() && instance->glideBombAngle != 0; }
bool Crosshair::IsBack() { return instance && instance->type == eCrosshairType::back; }

void Crosshair::ShowType(int index) {
    for (size_t i = 0; i < crosshairs.size(); ++i)
        if (GameObject* g = crosshairs[i].get()) g->SetActive(static_cast<int>(i) == index);
}

void Crosshair::UpdatePosition() {
    Transform* cam = PlaneCamera::t.get();
    PlaneBody* p = myPlane.get();
    // The forward sight keeps the pose Setup gave it relative to its parent.
    if (!cam || !p || type == eCrosshairType::forward) return;
    Transform* ct = transform();
    Transform* pt = p->transform();
    const Vector3 C = cam->position();
    if (type == eCrosshairType::bomb) {
        Vector3 u;
        float up;
        if (glideBombAngle != 0) {
            u = GetGlideBombDir(p, glideBombAngle);
            up = glidingCrosshairY;
        } else {
            const float h = p->GetH();
            const float L = ThrowDistance(h, p->GetSpeed(), hMul);
            const Vector3 a = pt->position();
            const Vector3 f = pt->forward();
            u = (Vector3(a.x + L * f.x, a.y - h, a.z + L * f.z) - C).normalized();
            up = -1.2f;
        }
        // Drawn 30 from the camera on the line to the impact point or along the glide direction,
        // so its distance does not depend on how far away the ground is.
        ct->SetPositionAndRotation(C + u * 30, cam->rotation());
        ct->SetPosition(ct->position() + ct->up() * up);
        return;
    }
    // Rear-gun sight.
    const float dt = Time::deltaTime();
    if (Hull* aim = PlaneSteering::aimTarget.get()) {
        // A temporary pose, used to find the point 260 along the line to the target; the stick
        // pose replaces it below.
        ct->SetPosition(pt->position() + pt->forward() * 40 + pt->up() * 10);
        ct->LookAt(aim->GetTargetPosition());
        aimTargetPos = ct->position() + ct->forward() * 260;
        aimTargetMul += 2 * dt;
    } else {
        // aimTargetPos keeps its last value, so the sight slides back to the stick over at most
        // 0.5 s instead of jumping.
        aimTargetMul -= 2 * dt;
    }
    aimTargetMul = Mathf::Clamp01(aimTargetMul);
    const Vector2 j = PlaneSteering::GetBackCannonJoystick();
    ct->SetPositionAndRotation(pt->position(), pt->rotation());
    ct->Rotate(Vector3(-70 * j.y, -70 * j.x, 0));
    ct->SetPosition(ct->position() - ct->forward() * 200);
    ct->SetPosition(Vector3::LerpUnclamped(ct->position(), aimTargetPos, aimTargetMul));
    ct->LookAt(C);
}

void Crosshair::Awake() {
    // Set before Setup is called, which would otherwise instantiate a second sight.
    instance = Handle<Crosshair>(this);
    t = Handle<Transform>(transform());
    if (myPlane) Setup(myPlane.get(), eCrosshairType::forward);
}

void Crosshair::LateUpdate() {
    UpdatePosition();
    if (PlaneCamera* c = PlaneCamera::instance.get()) c->UpdateAfterCrosshair();
}

void Crosshair::OnDestroy() {
    // A sight that has since replaced this one keeps its handles.
    if (instance.get() == this) {
        instance = {};
        t = {};
    }
}
