/*
 * Picks a steering direction from the rocket's height and leaves the turning to the guided base
 * class.
 */
#include "combat/projectiles/MissileGuidedShip.h"

#include "combat/damage/Hull.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

using namespace eng;

ZEL_REGISTER(MissileGuidedShip) {}

bool MissileGuidedShip::Accepts(eHull type) const { return type == eHull::ship; }

void MissileGuidedShip::Move() {
    if (target) {
        const Vector3 to = AimPoint() - transform()->position();
        const float d = to.magnitude();
        if (d > 1e-4f) {
            Vector3 u = to / d;
            // This is the rocket's own world height, not its height above the target.
            if (transform()->position().y > 50) {
                // A 45 degree dive along the bearing; straight down over the target.
                Vector3 h(u.x, 0, u.z);
                h = h.magnitude() > 1e-5f ? h.normalized() : Vector3::zero;
                // A level bearing of (1, 0, 0) becomes about (0.71, -0.71, 0); with `h` zero the
                // result is (0, -1, 0).
                u = Vector3(h.x, -1, h.z).normalized();
            }
            TurnAlong(u, ApproachTurn(d));
        }
    }
    Missile::Move();
}
