// A guided rocket: steers toward the target it accepted. Accepting an aircraft warns its flare system,
// which may decoy the rocket onto a flare by giving it a new target.
#pragma once
#include "combat/projectiles/Missile.h"

enum class eHull;

class MissileGuided : public Missile {
    ZEL_COMPONENT(MissileGuided, Missile)
public:
    /// Turning rate, degrees per second.
    float turnSpeed = 200;
    eng::Handle<eng::Transform> target;
    eng::Handle<Hull> targetHull;
    /// The aircraft last accepted as target (kept after a decoy: the pitch test still reads it).
    eng::Handle<PlaneBody> planeBody;

    void Setup(const eng::Vector3& pos, const eng::Quaternion& rot, const eng::Vector3& vel, eParty p,
               eng::GameObject* mp, float overrideDamage) override;
    void SetTarget(eng::Transform* t) override;
    eng::Transform* GetTarget() override;

protected:
    /// Whether this kind of rocket takes a hull of kind `type` as its target.
    virtual bool Accepts(eHull type) const { return true; }
    virtual void OnAccepted(Hull& hull) {}
    /// The point steered to: the hull's aim point while it exists, else the target's position.
    eng::Vector3 AimPoint() const;
    /// Turns by up to `k` degrees toward unit direction `u` and flies along the new heading.
    void TurnAlong(const eng::Vector3& u, float k);
    /// The turn amount of ground and ship rockets: boosted inside 200 m.
    float ApproachTurn(float d) const;
};
