// The rocket against ships: dives at 45 degrees along the bearing while above 50 m, then flies at the target.
#pragma once
#include "combat/projectiles/MissileGuided.h"

class MissileGuidedShip : public MissileGuided {
    ZEL_COMPONENT(MissileGuidedShip, MissileGuided)
public:
    void Move() override;

protected:
    bool Accepts(eHull type) const override;
};
