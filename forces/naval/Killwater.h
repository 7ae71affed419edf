// A ship's wake: bow waves, a centre wake and side wakes whose emission follows the ship's speed. When
// the ship is destroyed the wake detaches, falls silent and is removed 25 s later, so the foam already
// laid fades out in place.
#pragma once
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

class Hull;
class Ship;

class Killwater : public eng::Component {
    ZEL_COMPONENT(Killwater, eng::Component)
public:
    eng::Handle<eng::ParticleSystem> bowRight, bowLeft, center;
    /// Starboard side wake and its end part (optional); the port ones are mirrored copies made at start.
    eng::Handle<eng::ParticleSystem> right, rightEnd;
    eng::Handle<eng::ParticleSystem> left, leftEnd;
    /// Emission per (m/s) of speed for the centre and side wakes.
    float rate = 0.1f;
    eng::Handle<Ship> ship;
    eng::Handle<Hull> hull;

    /// Receiver of "Destroyed" from the ship's hull.
    void Destroyed();
    /// One emission update (the per-frame step once set up).
    void UpdateEmission();

    void Start() override;
    void Update() override;

private:
    eng::Routine StartYielded();
    bool running_ = false;
};
