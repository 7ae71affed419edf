/*
 * Adds a choice of targets and a raised approach to the guided rocket; with no target it runs the
 * base move without steering.
 */
#include "combat/projectiles/MissileGuidedGround.h"

#include "combat/damage/Hull.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

using namespace eng;

ZEL_REGISTER(MissileGuidedGround) {}

bool MissileGuidedGround::Accepts(eHull type) const {
    return type == eHull::vehicle || type == eHull::groundedPlane;
}

void MissileGuidedGround::Move() {
    if (Transform* t = target) {
        const Vector3 aim = AimPoint();
        // Measured to the real aim point, not the raised one, since it decides both the 350 m
        // switch and the turn boost inside 200 m.
        const float d = Vector3::Distance(aim, transform()->position());
        // Far out it aims 40 m above the target, so it comes down onto it.
        const Vector3 steer = d > 350 ? aim + t->up() * 40 : aim;
        const Vector3 to = steer - transform()->position();
        if (to.magnitude() > 1e-4f) TurnAlong(to.normalized(), ApproachTurn(d));
    }
    Missile::Move();
}
