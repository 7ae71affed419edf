/*
 * Lets a bomb fall by adding to its downward speed each frame before the shared move step.
 */
#include "combat/projectiles/MissileGravityBomb.h"

#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"

using namespace eng;

ZEL_REGISTER(MissileGravityBomb) {}

void MissileGravityBomb::SetupBomb(const Vector3& pos, const Quaternion& rot, const Vector3& vel, eParty p,
                                   GameObject* mp) {
    Missile::SetupBomb(pos, rot, vel, p, mp);
}

void MissileGravityBomb::Move() {
    // A 0.02 s frame adds 4 m/s downward; x and z stay untouched.
    vSpeed.y -= kFall * Time::deltaTime();
    Missile::Move();
}
