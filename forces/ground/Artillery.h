// An artillery piece that fires timed salvoes from its launch points with a random deviation, aiming at
// nothing: the sight and sound of a battle below. Salvoes may overlap.
#pragma once
#include <vector>

#include "combat/effects/eFX.h"
#include "combat/projectiles/MissileTypes.h"
#include "engine/scene/Component.h"

namespace eng {
class Transform;
}
class Hull;

class Artillery : public eng::Component {
    ZEL_COMPONENT(Artillery, eng::Component)
public:
    /// Muzzle effect; none for no effect.
    eFX shootFX = eFX::none;
    /// Projectile; none for no projectile.
    eMissileModel missileModel = eMissileModel::none;
    /// Launch points, fired in order.
    std::vector<eng::Handle<eng::Transform>> shootPos;
    /// Degrees of random deviation in pitch and yaw.
    float rotationVariance = 0;
    /// Part of every salvo interval.
    float initialShootDelay = 0;
    float shootDelayMin = 0, shootDelayMax = 0;
    /// Pause after each shot of a salvo.
    float delayBetweenShotsMin = 0, delayBetweenShotsMax = 0;
    /// Game time of the next salvo.
    float time = 0;
    eng::Handle<Hull> hull;
    /// Salvoes started so far.
    int salvoes = 0;

    void Start() override;
    void Update() override;

private:
    float NextInterval() const;
    eng::Routine Salvo();
};
