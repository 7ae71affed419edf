/*
 * Moves a helicopter wreck by its own simple physics until it meets the ground. Setup takes speed,
 * smoke and stand height from the aircraft and detaches the wreck; Step then advances
 * currentPosition and asks for a sphere cast ahead. The answer arrives later in CallbackHit, so
 * both that method and Step can end the fall through Bum, which acts once.
 */
#include "combat/damage/HelicopterDestroyed.h"

#include "career/PlaneStand.h"
#include "core/casts/PhysicsAsync.h"
#include "core/motion/RotateByAxis.h"
#include "engine/io/Resources.h"
#include "engine/math/Random.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "engine/base/Time.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/aircraft/PlaneSmoke.h"
#include "forces/AIPilot.h"

ZEL_REGISTER(HelicopterDestroyed) {}

using eng::Random;
using eng::Vector3;

void HelicopterDestroyed::Awake() {
    instCallbackHit = HitCallback([this](bool isHit, const eng::RaycastHit& hit) { CallbackHit(isHit, hit); });
}

bool HelicopterDestroyed::Setup(PlaneBody* plane) {
    currentPosition = plane->transform()->position();
    rotateSpeed = static_cast<float>(Random::Range(200, 250)) * (Random::Range(0, 2) == 0 ? 1.0f : -1.0f);
    if (auto* stand = plane->gameObject()->GetComponent<PlaneStand>()) standY = Vector3(0, stand->y, 0);
    vSpeed = transform()->forward() * plane->GetSpeed();
    smoke = plane->smoke;
    transform()->SetParent(nullptr, true);
    // The flag is set before loading, so a missing sound is looked up once and not again for each
    // wreck.
    if (!fallSoundLoaded_) {
        fallSoundLoaded_ = true;
        fallSound = eng::Resources::TryLoad<eng::Template>("_PARAMETERS/Sound_FallingHelicopterSound");
    }
    if (fallSound) sound = fallSound->Instantiate(currentPosition, eng::Quaternion::identity, transform());
    gameObject()->SetActive(true);
    if (PlaneSmoke* s = smoke.get()) s->Attach(transform());
    gameObject()->SetLayer(8);
    if (Random::Range(0, 2) == 0) Explosion();
    return true;
}

void HelicopterDestroyed::Step() {
    const float dt = eng::Time::deltaTime();
    // Gravity stops adding once the fall is faster than 20 units per second; sideways speed fades
    // by about 15% per second.
    if (vSpeed.y > -20) vSpeed.y += -5 * dt;
    vSpeed.x -= vSpeed.x * 0.15f * dt;
    vSpeed.z -= vSpeed.z * 0.15f * dt;
    // The dot product is 0 when the wreck is level and grows with its bank, so the roll correction
    // weakens as it levels.
    const float bank = Vector3::Dot(transform()->right(), Vector3::up);
    transform()->Rotate(Vector3(0, rotateSpeedMul * dt * rotateSpeed, dt * bank * -90), eng::Space::Self);
    if (rotateSpeedMul < 1) rotateSpeedMul += 0.5f * dt;
    currentPosition = currentPosition + vSpeed * dt;
    if (!awaitRaycast) {
        // The cast covers two frames of travel because its answer comes late: at speed 20 and a
        // 0.02 s frame it reaches 0.8 units. It starts at stand height, below the wreck's centre.
        const float v = vSpeed.magnitude();
        // Only a cast the service accepted is waited for.
        awaitRaycast = PhysicsAsync::SphereCast(currentPosition - standY, dt * v, vSpeed.normalized(), 2 * dt * v,
                                                AIPilot::groundBuildingLayerMask, this, instCallbackHit);
    }
    if (currentPosition.y < 0) {
        currentPosition.y = 0;
        transform()->SetPosition(currentPosition);
        Bum();
    } else {
        transform()->SetPosition(currentPosition);
    }
}

void HelicopterDestroyed::CallbackHit(bool isHit, const eng::RaycastHit& hit) {
    // Cleared on a miss too, otherwise Step would never cast again.
    awaitRaycast = false;
    if (!isHit || exploded_) return;
    Vector3 p = hit.point;
    // Lifts the wreck by its stand height, undoing the lowered start of the cast.
    if (p.y >= 0.1f) p = p + standY;
    currentPosition = p;
    Bum();
    transform()->SetPosition(currentPosition);
}

void HelicopterDestroyed::Bum() {
    if (exploded_) return;
    for (RotateByAxis* r : gameObject()->GetComponentsInChildren<RotateByAxis>(true)) {
        // The rotors are stopped before they are bent, so RotateByAxis does not turn them on from
        // the new angle.
        r->SetEnabled(false);
        r->transform()->Rotate(Vector3(Random::Range(-45.0f, 45.0f), Random::Range(-30.0f, 30.0f), Random::Range(-5.0f, 5.0f)),
                               eng::Space::Self);
    }
    if (eng::GameObject* s = sound.get()) eng::Object::Destroy(s);
    PlaneDestroyed::Bum();
}
