/*
 * Chases planes and helicopters, strikes by distance as well as by cast, and drops its target when
 * the aircraft pitches up hard. Once the target is dropped, `Move` stops steering and runs just
 * the base step.
 */
#include "combat/projectiles/MissileGuidedAA.h"

#include "combat/damage/Hull.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"
#include "flight/aircraft/PlaneBody.h"

using namespace eng;

ZEL_REGISTER(MissileGuidedAA) {}

void MissileGuidedAA::Setup(const Vector3& pos, const Quaternion& rot, const Vector3& vel, eParty p, GameObject* mp,
                            float overrideDmg) {
    MissileGuided::Setup(pos, rot, vel, p, mp, overrideDmg);
    // Restarts the half second in which a climbing aircraft cannot shake the rocket off.
    flightTime = 0;
}

bool MissileGuidedAA::Accepts(eHull type) const {
    return type == eHull::plane || type == eHull::helicopter;
}

// Without a `PlaneBody` on the hull's object this is null, and `Move` skips the pitch test.
void MissileGuidedAA::OnAccepted(Hull& hull) { planeBody = hull.gameObject()->GetComponent<PlaneBody>(); }

void MissileGuidedAA::Move() {
    const float dt = Time::deltaTime();
    flightTime += dt;
    if (target) {
        PlaneBody* body = planeBody;
        if (body && body->GetPitch() > 25 && flightTime > 0.5f) {
            target = nullptr;
            targetHull = nullptr;
        } else {
            const Vector3 aim = AimPoint();
            const Vector3 to = aim - transform()->position();
            const float d = to.magnitude();
            if (d < 5) {
                // Close enough: a hit whether or not a cast saw it.
                hitHull = targetHull;
                // A decoy has no hull, so both hit fields are then empty when `Hit` runs.
                hitGO = targetHull ? targetHull->gameObject() : nullptr;
                Hit();
                // Once hidden, the rocket is free in the pool and must not be moved any further.
                if (Hidden()) return;
            } else {
                // `d` is at least 5 here, so the division is sound. Inside 300 m a `turnSpeed` of
                // 200 acts as 800.
                TurnAlong(to / d, dt * turnSpeed * (d < 300 ? 4.0f : 1.0f));
            }
        }
    }
    Missile::Move();
}
