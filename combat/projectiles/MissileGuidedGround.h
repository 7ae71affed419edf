// The rocket against vehicles: approaches from 40 m above its target and turns onto it in the last 350 m.
#pragma once
#include "combat/projectiles/MissileGuided.h"

class MissileGuidedGround : public MissileGuided {
    ZEL_COMPONENT(MissileGuidedGround, MissileGuided)
public:
    void Move() override;

protected:
    bool Accepts(eHull type) const override;
};
