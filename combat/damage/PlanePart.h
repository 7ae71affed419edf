// A piece broken off a falling aircraft wreck: it tumbles and falls on its own and explodes once.
#pragma once
#include "combat/effects/eFX.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class PlanePart : public eng::Component {
    ZEL_COMPONENT(PlanePart, eng::Component)
public:
    eFX explGround = eFX::planeGroundExplosion;
    eng::Vector3 speedV;
    /// Spin in degrees per second.
    eng::Vector3 rotateV;

    void Setup(const eng::Vector3& velocity);
    void Bum();

    void Update() override;
    void OnTriggerEnter(eng::Collider* other) override;

private:
    bool exploded_ = false;
};
