// A smoke trail that follows its holder (rockets, missiles, flares) and, once detached, hides after its
// last puffs are gone. The pool's Show leaves it hidden: its owner starts it with Show(particleHolder).
#pragma once
#include "combat/effects/FX_Effect.h"
#include "engine/math/Quaternion.h"

class SmokeParticle : public FX_Effect {
    ZEL_COMPONENT(SmokeParticle, FX_Effect)
public:
    /// The puffs keep one orientation however the holder turns.
    bool keepParticleFixedRotation = false;
    eng::Quaternion particleRotation = eng::Quaternion::identity;

    void Show(float x, float y, float z, float vx, float vy, float vz) override;
    /// The real start of a trail.
    void Show(eng::Transform* particleHolder);
    /// The trail stays where it is and hides once its last puffs have lived out.
    void Detach();
    void Hide() override;
    void Update() override;
};
