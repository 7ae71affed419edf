// The falling wreck of a destroyed aircraft: a hidden child of the aircraft, set up by its death
// routine, that noses down, spins, sheds parts and explodes once on contact or at height 0.
#pragma once
#include "combat/effects/eFX.h"
#include "engine/scene/Component.h"

namespace eng {
class Transform;
}
class PlaneBody;
class PlaneSmoke;

class PlaneDestroyed : public eng::Component {
    ZEL_COMPONENT(PlaneDestroyed, eng::Component)
public:
    /// Effect at impact on land.
    eFX explGround = eFX::planeGroundExplosion;
    float speed = 0;
    /// The wreck's angles in degrees.
    float pitch = 0, heading = 0, roll = 0;
    /// The aircraft's damage smoke, carried along.
    eng::Handle<PlaneSmoke> smoke;

    /// Sets up the first wreck found among the aircraft's children or grandchildren; false when none.
    static bool SetupWreck(PlaneBody* plane);

    virtual bool Setup(PlaneBody* plane);
    /// Explodes once and removes the wreck.
    virtual void Bum();
    virtual void Step();
    void Explosion();

    void Update() override { Step(); }
    void OnTriggerEnter(eng::Collider* other) override;

protected:
    /// Layer 8 (hulls and wrecks) and layer 9 never make a wreck explode.
    static bool IgnoredLayer(int layer) { return layer == 8 || layer == 9; }
    void MakeContactBody(float worldRadius);
    bool exploded_ = false;
};
