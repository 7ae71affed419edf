/*
 * Turns the trigger of a gun into launches from the RocketBay on the same object, which keeps its
 * own stock and spacing.
 */
#include "combat/guns/CannonRocketBay.h"

#include "combat/guns/RocketBay.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"

using namespace eng;

ZEL_REGISTER(CannonRocketBay) { r.Field("target", &CannonRocketBay::target); }

void CannonRocketBay::SetTarget(Transform* t) { target = t; }

void CannonRocketBay::Awake() {
    Cannon::Awake();
    rocketBay = GetComponent<RocketBay>();
    if (RocketBay* bay = rocketBay) missileModel = bay->rocketModel;
}

bool CannonRocketBay::Shoot(const Vector3& vTarget, float extraDamageMul) {
    const float now = Time::time();
    if (time > now) return false;
    ++shots;
    // The delay starts even if the bay then refuses, so a failed launch also costs `shootDelay`.
    time = now + shootDelay;
    RocketBay* bay = rocketBay;
    return bay && bay->LaunchRocket(target, vTarget, extraDamageMul);
}
