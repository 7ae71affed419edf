/*
 * Scales the smoke's start size each frame by the share of its duration still left.
 */
#include "combat/effects/FireSmokeFX.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(FireSmokeFX) { r.Field("smoke", &FireSmokeFX::smoke); }

void FireSmokeFX::Awake() {
    FX_Effect::Awake();
    if (eng::ParticleSystem* ps = smoke.get()) {
        // Kept because Update overwrites startSize; each showing scales from these values.
        smokeDuration = ps->duration;
        smokeSize = eng::Vector2(ps->startSize.min, ps->startSize.max);
    }
}

void FireSmokeFX::Update() {
    Move();
    UpdateDelays();
    eng::ParticleSystem* ps = smoke.get();
    if (!ps) return;
    float ratio = ps->time() / smokeDuration;
    // Zero time over zero duration counts as finished, giving size 0. Otherwise, 1 second into 4
    // leaves 75%.
    if (std::isnan(ratio)) ratio = 1;
    const float f = 1 - std::clamp(ratio, 0.0f, 1.0f);
    ps->startSize = eng::MinMaxFloat(smokeSize.x * f, smokeSize.y * f);
}
