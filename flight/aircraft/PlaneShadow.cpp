/*
 * Casts a ray down from 10 units ahead of the flown aircraft and lays the quad where it lands,
 * hiding it when there is no aircraft or no ground within 100. The quad takes the ground's slope,
 * then the aircraft's heading, and its width is scaled from the value Start recorded.
 */
#include "flight/aircraft/PlaneShadow.h"

#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Reflect.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"
#include "forces/AIPilot.h"

using eng::Vector3;

ZEL_REGISTER(PlaneShadow) {}

void PlaneShadow::Awake() { r = eng::Handle<eng::Renderer>(GetComponent<eng::Renderer>()); }

void PlaneShadow::Start() {
    Vector3 e = transform()->localEulerAngles();
    e.x = 90;
    transform()->SetLocalEulerAngles(e);
    scaleX = transform()->localScale().x;
}

void PlaneShadow::LateUpdate() {
    eng::Renderer* rend = r.get();
    PlaneBody* plane = PlaneSteering::GetPlane();
    if (!plane) {
        if (rend) rend->SetEnabled(false);
        return;
    }
    eng::Transform* pt = plane->transform();
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(pt->position() + pt->forward() * 10, Vector3::down, hit, 100, AIPilot::groundLayerMask)) {
        if (rend) rend->SetEnabled(false);
        return;
    }
    // The texture is swapped only when the flown aircraft changes.
    if (lastPlane.get() != plane) {
        lastPlane = eng::Handle<PlaneBody>(plane);
        if (rend && rend->material()) rend->material()->SetMainTexture(plane->shadow);
    }
    eng::Transform* t = transform();
    t->SetPosition(hit.point);
    t->LookAt(hit.point + hit.normal);
    t->SetPosition(t->position() + Vector3::up);
    if (rend) rend->SetEnabled(true);
    // Read after LookAt, which has just overwritten the angles.
    Vector3 e = t->localEulerAngles();
    e.y = pt->localEulerAngles().y + 180;
    t->SetLocalEulerAngles(e);
    float b = pt->localEulerAngles().z;
    // Folds the bank to either side: 330° becomes 30°, which leaves 1 - 30 / 90 = 2/3 of the
    // width.
    if (b > 180) b = 360 - b;
    const Vector3 s = t->localScale();
    t->SetLocalScale(Vector3((1 - b / 90) * scaleX, s.y, s.z));
}
