// A gun whose shots are rockets of the rocket bay on its object: the air-defence launchers.
#pragma once
#include "combat/guns/Cannon.h"

class RocketBay;

class CannonRocketBay : public Cannon {
    ZEL_COMPONENT(CannonRocketBay, Cannon)
public:
    eng::Handle<RocketBay> rocketBay;
    /// Passed to each rocket.
    eng::Handle<eng::Transform> target;

    bool Shoot(const eng::Vector3& vTarget, float extraDamageMul) override;
    void SetTarget(eng::Transform* t) override;
    void Awake() override;
};
