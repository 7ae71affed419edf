// Smoke whose new puffs shrink linearly to nothing over the smoke system's duration.
#pragma once
#include "combat/effects/FX_Effect.h"
#include "engine/math/Vector2.h"

class FireSmokeFX : public FX_Effect {
    ZEL_COMPONENT(FireSmokeFX, FX_Effect)
public:
    eng::Handle<eng::ParticleSystem> smoke;
    /// The start size's lower and upper constants as authored.
    eng::Vector2 smokeSize;
    float smokeDuration = 0;

    void Awake() override;
    void Update() override;
};
