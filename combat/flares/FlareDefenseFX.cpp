/*
 * Flies one flare from launch to burnout. Show starts it in flight with a smoke trail, and Move
 * then fades the glow, advances the flight and asks for a ground cast through CollisionCheck. The
 * answer arrives later in CollisionHitCallback, which lays the flare down and ends the flight part
 * of Move. A showing counter travels with each cast as its token, so that answer and showing can
 * be matched on a reused flare.
 */
#include "combat/flares/FlareDefenseFX.h"

#include <algorithm>
#include <cmath>

#include "combat/effects/FX_Manager.h"
#include "combat/effects/SmokeParticle.h"
#include "core/casts/PhysicsAsync.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"
#include "forces/AIPilot.h"
#include "world/terrain/StaticNoise.h"

ZEL_REGISTER(FlareDefenseFX) {
    r.Field("flatMaterial", &FlareDefenseFX::flatMaterial);
    r.Field("fireSpeed", &FlareDefenseFX::fireSpeed);
    r.Field("particleHolder", &FlareDefenseFX::particleHolder);
    r.Field("flares", &FlareDefenseFX::flares);
    r.Field("light", &FlareDefenseFX::light);
}

using eng::Quaternion;
using eng::Time;
using eng::Vector3;

void FlareDefenseFX::Awake() {
    FX_Effect::Awake();
    eng::Transform* first = flares.empty() ? nullptr : flares[0].get();
    if (first) {
        flareInitScale = first->localScale();
        flareRend = first->gameObject()->GetComponent<eng::Renderer>();
        // Landing swaps the material, so the first one is kept here for the next Show to put back.
        if (eng::Renderer* r = flareRend.get(); r && !r->sharedMaterials().empty()) defaultMaterial = r->sharedMaterials()[0];
    }
    if (eng::Light* l = light.get()) {
        // A flare lights its surroundings only.
        l->type = eng::LightType::Point;
        lightRange = l->range;
        lightIntensity = l->intensity;
    }
    instHitCallback = HitCallback([this](bool isHit, const eng::RaycastHit& hit, uint32_t token) {
        CollisionHitCallback(isHit, hit, token);
    });
}

void FlareDefenseFX::Show(float x, float y, float z, float fx, float fy, float fz, float speedAdd) {
    // A late answer returns before it clears awaitRaycast, so the flag is reset here as well;
    // otherwise the new showing would wait forever and never cast.
    ++showCount_;
    // The ground answer of the flare's previous showing is dropped by its token.
    awaitRaycast = false;
    const Vector3 v = Vector3(fx, fy, fz) * (fireSpeed + speedAdd);
    FX_Effect::Show(x, y, z, v.x, v.y, v.z);
    pos = Vector3(x, y, z);
    if (eng::Transform* first = flares.empty() ? nullptr : flares[0].get()) first->SetLocalScale(flareInitScale);
    if (eng::Renderer* r = flareRend.get(); r && defaultMaterial) r->SetSharedMaterial(defaultMaterial);
    grounded = false;
    trailParticle = nullptr;
    FX_Effect* trail = FX_Manager::Get(eFX::flareDefenseTrail, x, y, z);
    if (auto* smoke = dynamic_cast<SmokeParticle*>(trail)) {
        trailParticle = smoke;
        smoke->Show(particleHolder.get());
    }
}

void FlareDefenseFX::Move() {
    const float dt = Time::deltaTime();
    // A zero step would turn the flare to the identity rotation, so a stopped clock leaves it
    // untouched.
    if (dt == 0) return;
    float t = (hideTime - Time::time()) / lifeTime;
    t = std::isnan(t) ? 1.0f : std::clamp(t, 0.0f, 1.0f);
    // t is the share of life left. The first factor stays near 1 until the end: 0.5 left gives
    // about 1, 0.1 gives 0.81 and 0.02 gives 0.28. The noise factor adds the flicker.
    const float g = (1 - std::pow(1 - t, 16.0f)) * (1 + 0.25f * StaticNoise::Get(StaticNoise::Variant::N250, t));
    for (auto& h : flares)
        if (eng::Transform* s = h.get()) s->SetLocalScale(flareInitScale * g);
    if (eng::Light* l = light.get()) {
        l->range = g * lightRange;
        l->intensity = g * lightIntensity;
    }
    if (grounded) return;
    const Vector3 step = speed * dt;
    pos = pos + step;
    rot = step.magnitude() < 0.00001f ? Quaternion::identity : Quaternion::LookRotation(step, Vector3::up);
    // Closes 2 * dt of the gap to the fall speed, 4% at dt 0.02. The cap at 1 keeps a frame longer
    // than half a second from overshooting.
    speed = speed + (Vector3(0, -40, 0) - speed) * std::min(2 * dt, 1.0f);
    CollisionCheck(dt);
    transform()->SetPositionAndRotation(pos, rot);
}

void FlareDefenseFX::CollisionCheck(float dt) {
    if (awaitRaycast) return;
    const float r = speed.magnitude() * dt;
    // Only a cast the service accepted is waited for.
    awaitRaycast = PhysicsAsync::SphereCast(pos, r, rot * Vector3::forward, 2.5f * r, AIPilot::groundLayerMask, this,
                                            instHitCallback, showCount_);
}

void FlareDefenseFX::CollisionHitCallback(bool isHit, const eng::RaycastHit& hit, uint32_t token) {
    if (token != showCount_) return;
    // Cleared on a miss too, so that the next Move can cast again.
    awaitRaycast = false;
    if (!isHit || Hidden()) return;
    pos = hit.point + Vector3(0, 0.25f, 0);
    transform()->SetPositionAndRotation(pos, Quaternion::LookRotation(hit.normal, Vector3::up));
    if (eng::Renderer* r = flareRend.get(); r && flatMaterial) r->SetSharedMaterial(flatMaterial);
    grounded = true;
}

void FlareDefenseFX::Hide() {
    grounded = false;
    // Detaching lets the last puffs live on after the flare. The handle is then dropped, so a
    // second Hide has no trail to detach.
    if (SmokeParticle* trail = trailParticle.get()) trail->Detach();
    trailParticle = nullptr;
    FX_Effect::Hide();
}
