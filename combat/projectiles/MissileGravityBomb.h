// A free-falling bomb.
#pragma once
#include "combat/projectiles/Missile.h"

// Differs from the base projectile only in `Move`, where the vertical speed changes by `kFall` per
// second; launching is passed straight through.
class MissileGravityBomb : public Missile {
    ZEL_COMPONENT(MissileGravityBomb, Missile)
public:
    /// Downward acceleration, m/s².
    static constexpr float kFall = 200;

    void SetupBomb(const eng::Vector3& pos, const eng::Quaternion& rot, const eng::Vector3& vel, eParty p,
                   eng::GameObject* mp) override;
    void Move() override;
};
