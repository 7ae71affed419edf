/*
 * Makes a wreck's child object fall by itself. Setup gives it a velocity, a random spin and a
 * trigger body; Update then integrates the motion by hand until contact or low height calls Bum,
 * which takes effect once.
 */
#include "combat/damage/PlanePart.h"

#include "combat/effects/FX_Manager.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"

ZEL_REGISTER(PlanePart) { r.Field("explGround", &PlanePart::explGround); }

using eng::Random;
using eng::Vector3;

void PlanePart::Setup(const Vector3& velocity) {
    speedV = velocity;
    // Whole-number draws times 200, so a draw of 2 spins the part 400 degrees per second about
    // that axis.
    rotateV = Vector3(static_cast<float>(Random::Range(-3, 3)), static_cast<float>(Random::Range(-3, 3)),
                      static_cast<float>(Random::Range(-3, 3))) * 200;
    transform()->SetParent(nullptr, true);
    gameObject()->SetActive(true);
    gameObject()->SetLayer(8);
    auto* col = gameObject()->AddComponent<eng::SphereCollider>();
    col->SetTrigger(true);
    const float sx = transform()->localScale().x;
    // Gives a world radius of 1: at scale 0.5 the local radius is 2.
    col->SetRadius(sx != 0 ? 1 / sx : 1);
    auto* rb = gameObject()->AddComponent<eng::Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetKinematic(true);
}

void PlanePart::Update() {
    const float dt = eng::Time::deltaTime();
    transform()->Rotate(rotateV * dt, eng::Space::Self);
    // Falls 50 units per second faster each second until it reaches about -50, while the sideways
    // speed loses roughly 30% per second.
    if (speedV.y > -50) speedV.y += -50 * dt;
    speedV.x -= speedV.x * 0.3f * dt;
    speedV.z -= speedV.z * 0.3f * dt;
    transform()->SetPosition(transform()->position() + speedV * dt);
    // This height lies under the limit of 15 in Bum, so a part that falls this far ends with the
    // water explosion.
    if (transform()->position().y < 3) Bum();
}

void PlanePart::OnTriggerEnter(eng::Collider* other) {
    if (!other) return;
    const int layer = other->gameObject()->layer();
    if (layer != 8 && layer != 9) Bum();
}

void PlanePart::Bum() {
    if (exploded_) return;
    exploded_ = true;
    const Vector3 p = transform()->position();
    if (p.y < 15) FX_Manager::Get(eFX::waterBigExplosion, p.x, 0, p.z);
    else if (explGround != eFX::none) FX_Manager::Get(explGround, p.x, p.y, p.z);
    eng::Object::Destroy(gameObject());
}
