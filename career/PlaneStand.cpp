/*
 * Lifts and pitches a model when it starts, then brings its ground shadow back to the level it
 * stood on. UpdateData and RestorePosition convert between a placed model and the stand values
 * using a fixed floor height, whereas Start lifts from wherever the model stands.
 */
#include "career/PlaneStand.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/aircraft/PlaneShadowGrounded.h"
#include "missions/Mission.h"

using namespace eng;

ZEL_REGISTER(PlaneStand) {
    r.Field("y", &PlaneStand::y);
    r.Field("angle", &PlaneStand::angle);
    r.Field("meshForPicture", &PlaneStand::meshForPicture);
    r.Field("add_picture_offset", &PlaneStand::add_picture_offset);
    r.Field("add_picture_bounds", &PlaneStand::add_picture_bounds);
    r.Field("add_shadow_size", &PlaneStand::add_shadow_size);
}

namespace {
constexpr float kFloor = 21.0f;
}

void PlaneStand::Start() {
    // A flying aircraft is never put on a stand.
    if (Mission::on && GetComponent<PlaneBody>()) return;
    Transform* t = transform();
    // The position before the lift is kept, as the shadow's height is taken from it below.
    const Vector3 p = t->position();
    t->SetPosition(p + Vector3(0, y, 0));
    Vector3 e = t->localEulerAngles();
    e.x = angle;
    t->SetLocalEulerAngles(e);
    if (auto* shadow = gameObject()->GetComponentInChildren<PlaneShadowGrounded>(true)) {
        Transform* st = shadow->transform();
        Vector3 sp = st->position();
        // The shadow rose with the model, so it is set in world space just above the old ground
        // level.
        sp.y = p.y + 0.15f;
        st->SetPosition(sp);
        // Turned back by the stand's pitch, the shadow lies flat on the floor.
        st->SetLocalRotation(Quaternion::Euler(Vector3(-angle, 0, 0)) * st->localRotation());
    }
}

void PlaneStand::UpdateData() {
    y = transform()->position().y - kFloor;
    float pitch = transform()->localEulerAngles().x;
    // Angles are brought into the signed range: 344.32 becomes -15.68, while 10 stays 10.
    angle = pitch > 180.0f ? pitch - 360.0f : pitch;
}

void PlaneStand::RestorePosition() {
    Vector3 p = transform()->position();
    p.y = y + kFloor;
    transform()->SetPosition(p);
    Vector3 e = transform()->localEulerAngles();
    e.x = angle;
    transform()->SetLocalEulerAngles(e);
}
