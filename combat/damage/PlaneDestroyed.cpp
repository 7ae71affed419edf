/*
 * Turns a hidden child of a dying aircraft into a wreck that flies on its own. SetupWreck finds
 * it, and Setup copies the aircraft's speed, cuts the wreck loose, sheds some children as
 * PlaneParts and adds the contact body. From then on Step moves it by hand each frame. A trigger
 * contact or a drop below height 0 leads to Bum, where exploded_ lets just the first call through.
 */
#include "combat/damage/PlaneDestroyed.h"

#include "combat/damage/PlanePart.h"
#include "combat/effects/FX_Effect.h"
#include "combat/effects/FX_Manager.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/aircraft/PlaneSmoke.h"

ZEL_REGISTER(PlaneDestroyed) { r.Field("explGround", &PlaneDestroyed::explGround); }

using eng::Transform;
using eng::Vector3;

bool PlaneDestroyed::SetupWreck(PlaneBody* plane) {
    if (!plane) return false;
    Transform* t = plane->transform();
    for (Transform* child : std::vector<Transform*>(t->children())) {
        if (auto* w = child->gameObject()->GetComponent<PlaneDestroyed>()) return w->Setup(plane);
        for (Transform* grandchild : std::vector<Transform*>(child->children()))
            if (auto* w = grandchild->gameObject()->GetComponent<PlaneDestroyed>()) return w->Setup(plane);
    }
    return false;
}

// The radius is set in local units, so the world radius is divided by the scale: 5 at scale 2
// becomes 2.5. The x scale stands for all three axes, and a zero scale leaves the radius
// undivided.
void PlaneDestroyed::MakeContactBody(float worldRadius) {
    gameObject()->SetLayer(8);
    const float sx = transform()->localScale().x;
    auto* col = gameObject()->AddComponent<eng::SphereCollider>();
    col->SetTrigger(true);
    col->SetRadius(sx != 0 ? worldRadius / sx : worldRadius);
    auto* rb = gameObject()->AddComponent<eng::Rigidbody>();
    // Step writes the position itself, so the body takes no gravity and is kinematic.
    rb->SetUseGravity(false);
    rb->SetKinematic(true);
}

bool PlaneDestroyed::Setup(PlaneBody* plane) {
    speed = plane->GetSpeed();
    smoke = plane->smoke;
    transform()->SetParent(nullptr, true);
    // Read after the wreck has lost its parent, when local angles equal world angles, as Step
    // applies them in world space.
    const Vector3 e = transform()->localEulerAngles();
    // Wraps the pitch to -180…180, so 350 becomes -10. Left at 350 it would fail the test against
    // 70 in Step and the nose would not drop.
    pitch = e.x >= 180 ? e.x - 360 : e.x;
    heading = e.y;
    roll = e.z;
    gameObject()->SetActive(true);
    const Vector3 origin = transform()->position();
    const Vector3 forward = transform()->forward();
    // A part detaches at once, so the child after it takes its index and is not visited.
    for (int i = 0; i < transform()->childCount(); ++i) {
        Transform* child = transform()->GetChild(i);
        if (eng::Random::Range(0, 10) > 4) continue;
        auto* part = child->gameObject()->AddComponent<PlanePart>();
        // Parts fly outward in proportion to their offset and keep 90% of the forward speed: a
        // child 2 units to the side at speed 100 gets 6 sideways and 90 forward.
        part->Setup((child->position() - origin) * 3 + forward * speed * 0.9f);
    }
    if (PlaneSmoke* s = smoke.get()) s->Attach(transform());
    MakeContactBody(5);
    return true;
}

void PlaneDestroyed::Step() {
    const float dt = eng::Time::deltaTime();
    if (pitch < 70) pitch += 15 * dt;
    roll += 300 * dt;
    // The new angles go in before the move, so the wreck travels along this frame's nose
    // direction.
    transform()->SetEulerAngles(Vector3(pitch, heading, roll));
    speed += 0.2f * dt;
    transform()->SetPosition(transform()->position() + transform()->forward() * speed * dt);
    if (transform()->position().y < 0) Bum();
}

void PlaneDestroyed::OnTriggerEnter(eng::Collider* other) {
    // Shed parts are put on layer 8, so the wreck does not explode on touching its own pieces.
    if (other && !IgnoredLayer(other->gameObject()->layer())) Bum();
}

void PlaneDestroyed::Bum() {
    if (exploded_) return;
    exploded_ = true;
    const Vector3 p = transform()->position();
    // Height decides the effect: a hit at 10 shows the water explosion at height 0, a hit at 40
    // shows explGround where it happened.
    if (p.y < 15) FX_Manager::Get(eFX::waterBigExplosion, p.x, 0, p.z);
    else if (explGround != eFX::none) FX_Manager::Get(explGround, p.x, p.y, p.z);
    if (PlaneSmoke* s = smoke.get()) StartRoutine(s->Detatch());
    eng::Object::Destroy(gameObject());
}

void PlaneDestroyed::Explosion() {
    const Vector3 p = transform()->position();
    const Vector3 v = transform()->forward() * speed;
    // The effect gets the wreck's velocity and drifts on with it; a full pool returns null, and
    // then there is nothing to turn.
    if (FX_Effect* fx = FX_Manager::Get(eFX::planeExplosion, p.x, p.y, p.z, v.x, v.y, v.z))
        fx->transform()->SetRotation(transform()->rotation());
}
