/*
 * Keeps a smoke trail on a moving holder for as long as its owner wants. The holder version of
 * Show starts it without a time limit, Detach ends the emission and sets the hide time, and the
 * inherited timer then calls Hide.
 */
#include "combat/effects/SmokeParticle.h"

#include <limits>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"

ZEL_REGISTER(SmokeParticle) { r.Field("keepParticleFixedRotation", &SmokeParticle::keepParticleFixedRotation); }

namespace {
eng::ParticleSystem* First(const std::vector<eng::Handle<eng::ParticleSystem>>& list) {
    return list.empty() ? nullptr : list[0].get();
}
}  // namespace

// Handed out by the pool, a trail stays hidden and free until its owner starts it on a holder.
void SmokeParticle::Show(float, float, float, float, float, float) {}

// Until this runs the trail still counts as hidden, so call it before the pool is asked for the
// same type again.
void SmokeParticle::Show(eng::Transform* particleHolder) {
    if (!particleHolder) return;
    eng::ParticleSystem* ps = First(particle);
    if (ps) particleRotation = ps->transform()->localRotation();
    transform()->SetPositionAndRotation(particleHolder->position(), eng::Quaternion::identity);
    // The position was just set to the holder's, so the followed offset is zero.
    Follow(particleHolder);
    gameObject()->SetActive(true);
    if (ps) {
        ps->emissionEnabled = true;
        ps->SetTime(0);
        ps->Play();
    }
    hideTime = std::numeric_limits<float>::max();
    PlaySound();
}

void SmokeParticle::Detach() {
    follow = nullptr;
    eng::ParticleSystem* ps = First(particle);
    // Waits one particle lifetime, so the last puffs can fade before the object is hidden.
    hideTime = eng::Time::time() + (ps ? ps->startLifetime.constant() : 0.0f);
    if (ps) ps->emissionEnabled = false;
}

void SmokeParticle::Hide() {
    FX_Effect::Hide();
    if (eng::ParticleSystem* ps = First(particle)) ps->Stop();
}

void SmokeParticle::Update() {
    FX_Effect::Update();
    if (keepParticleFixedRotation)
        if (eng::ParticleSystem* ps = First(particle)) ps->transform()->SetRotation(particleRotation);
}
