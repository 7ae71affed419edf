// An unmanned explosive boat: sails its drone formation's track until an enemy ship comes within 500 m,
// then heads straight for it and explodes on contact with any hull of another side.
#pragma once
#include "combat/projectiles/MissileTypes.h"
#include "forces/naval/Ship.h"

namespace eng {
class Collider;
}

class ShipNavalDrone : public Ship {
    ZEL_COMPONENT(ShipNavalDrone, Ship)
public:
    /// The projectile model whose explosion is used on contact.
    eMissileModel misExplode = eMissileModel::none;
    bool sailOnTrack = true;
    float nextFindTargetTime = 0;
    eng::Handle<Hull> target;

    bool IsNavalDrone() const override { return true; }
    /// Moves this drone's claim from the old target's attacker count to the new one's.
    void SetTarget(Hull* h);
    /// The kamikaze hit on whatever hull `other` belongs to itself.
    void Contact(eng::Collider* other);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(eng::Collider* other) override { Contact(other); }
    void OnCollisionEnter(const eng::Collision& c) override;
};
