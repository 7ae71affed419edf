// The brain of a gun turret (anti-aircraft guns, tank and ship guns, launchers, bombers' rear guns): it
// finds a target or takes one from its side's radar network, turns turret and barrel toward it at a
// limited rate, fires when the barrel points close enough, and sets off flak bursts near high aircraft.
#pragma once
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {
class Transform;
}
class Cannon;
class Hull;

class CannonAI : public eng::Component {
    ZEL_COMPONENT(CannonAI, eng::Component)
public:
    /// Turns about its vertical axis; the own transform when unset.
    eng::Handle<eng::Transform> turret;
    /// Elevates; the gun's muzzles are put under it.
    eng::Handle<eng::Transform> barrel;
    /// The gun on the same object when unset.
    eng::Handle<Cannon> cannon;
    /// Targets come from the radar network: range, height and horizon checks are skipped.
    bool externalControlSystem = false;
    eng::Handle<Hull> target;
    float hitRange = 500;
    float minRange = 0;
    /// The target must be at least this high above the barrel.
    float minH = 0;
    /// The aircraft flak bursts go off near (air-only guns).
    eng::Handle<Hull> targetFlak;
    /// Degrees per second in scene data, radians per second after creation.
    float rSpeed = 180;
    /// Degrees in scene data; after creation radians in the stored convention (negative raises).
    float maxElevation = 45;
    float minElevation = 0;
    /// Lower and upper yaw limit: degrees in scene data, radians after creation.
    eng::Vector2 limitTurretAngle{-180, 180};
    float defaultTurretAngle = 0;
    bool flak = false;
    bool airTargets = true;
    bool groundTargets = true;
    /// False for fixed guns.
    bool moveBarrel = true;
    /// Radians from the rest rotations.
    float yaw = 0;
    float elevation = 0;
    eng::Handle<Hull> hull;
    bool rocket = false;
    eng::Quaternion turretBaseRot, barrelBaseRot;
    float findTargetTime = 0;

    /// Shared by every flak gun: the burst distance that still hurts, and the next burst's time.
    static inline int32_t flakHitDist = 150;
    static inline float lastFlakTime = 0;

    void SetTarget(Hull* h);
    /// The next vector of the spread table shared with the helicopter gunners, scaled so that
    /// `spreadAt400m` is the radius at 400 m.
    static eng::Vector3 GetSpread(float distance, float spreadAt400m);
    static eng::Vector3 GetSpread();
    static float ClampAngle(float a) { return a > 180 ? a - 360 : a; }
    /// Puts the shared statics back to their first values; each mission starts with them.
    static void ResetStatics();

    /// Turns the parts toward world direction `u` at the turning rate, within the limits.
    void MoveParts(float dt, const eng::Vector3& u);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    eng::Routine StartYielded();
    void FindTarget();
    void AttackTarget();
    void Flak();
    bool PlayerFiresIt() const;
};
