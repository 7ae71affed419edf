/*
 * Picks one marker per frame and turns the arrow to it. Update clears the last frame's candidate
 * and hides the arrow, the markers then call AddNearest or Hide from their LateUpdate, and this
 * LateUpdate shows the result. The shared state is static, so markers need no reference to the
 * arrow.
 */
#include "flight/RadarArrows.h"

#include "combat/damage/Hull.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "flight/PlaneCamera.h"
#include "flight/PlaneSteering.h"
#include "flight/RadarSymbol.h"

using namespace eng;

ZEL_REGISTER(RadarArrows) {
    r.Field("arrow", &RadarArrows::arrow);
    // After every marker has made its offer.
    r.Order(40);
}

void RadarArrows::AddNearest(RadarSymbol* n) {
    Transform* cam = PlaneCamera::t.get();
    if (!n || !cam || PlaneSteering::aimTarget) return;
    const Vector3 c = cam->position();
    RadarSymbol* cur = nearest.get();
    if (!cur || (n->transform()->position() - c).sqrMagnitude() <= (cur->transform()->position() - c).sqrMagnitude())
        nearest = Handle<RadarSymbol>(n);
}

float RadarArrows::ArrowAngle(const Transform* cam, const Vector3& target, bool bombMode, int& side) {
    const Vector3 D = cam->position() - target;
    const Vector3 R = cam->right();
    if (bombMode) {
        const Vector3 F = cam->forward();
        const Vector3 n = Vector3(D.x, 0, D.z).normalized();
        const Vector3 f = Vector3(F.x, 0, F.z).normalized();
        // Dead ahead gives 90, left 180, right 0 and behind 270 or −90, which is the same angle.
        // This branch leaves `side` as it was.
        const float l = Vector3::Dot(n, f) * 90 + 180;
        return Vector3::Dot(n, R) >= 0 ? l : 180 - l;
    }
    side = Vector3::Dot(D, R) >= 0 ? 1 : -1;
    const float m = D.magnitude();
    // The height share stands in for a true angle: a camera above the target by half the distance
    // gives 45, so the result is 225 for a target on the left and −45 on the right.
    const float e = m > 0 ? D.y * 90 / m : 0;
    return side == 1 ? e + 180 : -e;
}

void RadarArrows::Show() {
    RadarSymbol* n = nearest.get();
    Transform* cam = PlaneCamera::t.get();
    if (!show || !n || !cam) return;
    GameObject* a = arrow.get();
    if (!a) return;
    a->SetActive(true);
    int side = direction;
    const float z = ArrowAngle(cam, n->transform()->position(), PlaneSteering::IsBombMode(), side);
    direction = side;
    Vector3 e = transform()->localEulerAngles();
    e.z = z;
    transform()->SetLocalEulerAngles(e);
}

void RadarArrows::Update() {
    nearest = {};
    direction = 0;
    show = true;
    if (GameObject* a = arrow.get()) a->SetActive(false);
}

void RadarArrows::LateUpdate() {
    if (nearest && PlaneCamera::t) Show();
}
