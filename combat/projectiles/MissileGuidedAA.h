// The air-to-air rocket: loses an aircraft that pitches above 25 degrees after its first half second.
#pragma once
#include "combat/projectiles/MissileGuided.h"

class MissileGuidedAA : public MissileGuided {
    ZEL_COMPONENT(MissileGuidedAA, MissileGuided)
public:
    /// Seconds since launch.
    float flightTime = 0;

    void Setup(const eng::Vector3& pos, const eng::Quaternion& rot, const eng::Vector3& vel, eParty p,
               eng::GameObject* mp, float overrideDamage) override;
    void Move() override;

protected:
    bool Accepts(eHull type) const override;
    void OnAccepted(Hull& hull) override;
};
