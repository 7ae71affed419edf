// The player aircraft's 20 mm gun: limited ammunition, one barrel that is also its muzzle flash.
#pragma once
#include "combat/projectiles/MissileTypes.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class Transform;
}
class Hull;

class Cannon20mm : public eng::Component {
    ZEL_COMPONENT(Cannon20mm, eng::Component)
public:
    eMissileModel missileModel = eMissileModel::none;
    float shootDelay = 0.25f;
    /// Shots left; aircraft upgrades scale it.
    int ammo = 500;
    int barrelsCount = 2;
    int caliber = 20;
    /// The barrel point; its object is the muzzle flash.
    eng::Handle<eng::Transform> barrel;
    float time = 0;
    eng::Handle<Hull> hull;
    /// Ammunition after creation; what `Reload` restores.
    int maxAmmo = 0;

    bool Shoot(const eng::Vector3& vTarget);
    bool Shoot() { return Shoot(eng::Vector3(0, -100, 0)); }
    bool HasAmmo() const { return ammo > 0; }
    bool NeedReload() const { return ammo == 0 && maxAmmo > 0; }
    void Reload() { ammo = maxAmmo; }
    void ParentBarrel(eng::Transform* t);

    void Awake() override;
    void OnEnable() override;

private:
    eng::Routine OneShot(eng::Vector3 vTarget);
};
