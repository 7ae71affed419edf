/*
 * Turns a bomb's launch velocity into a steerable glide. `SetupBomb` fixes the direction, the
 * speed and the shallowest path allowed; `Move` then applies the stick to `vSpeed`, clamps its
 * path angle, points the body along it and hands over to the base class. `SetPathAngle` rebuilds
 * `vSpeed` from `glideSpeed`, so that must be set at launch. Wings and elevators follow the flight
 * but do not feed back into it.
 */
#include "combat/projectiles/MissileGlideBomb.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"
#include "flight/Crosshair.h"
#include "flight/PlaneCamera.h"
#include "flight/PlaneSteering.h"
#include "forces/AIPilot.h"

using namespace eng;

ZEL_REGISTER(MissileGlideBomb) {
    r.Field("glideBombAngle", &MissileGlideBomb::glideBombAngle);
    r.Field("glideWingL", &MissileGlideBomb::glideWingL);
    r.Field("glideWingR", &MissileGlideBomb::glideWingR);
    r.Field("glideElevatorL", &MissileGlideBomb::glideElevatorL);
    r.Field("glideElevatorR", &MissileGlideBomb::glideElevatorR);
}

// Measuring against the horizontal length keeps the result within -90 to 90 whatever the heading:
// (3, -3, 0) gives -45.
float MissileGlideBomb::DirAngleY(const Vector3& dir) {
    return Mathf::Atan2(dir.y, std::sqrt(dir.x * dir.x + dir.z * dir.z)) * Mathf::Rad2Deg;
}

void MissileGlideBomb::Setup(const Vector3& pos, const Quaternion& rot, const Vector3& vel, eParty p, GameObject* mp,
                             float overrideDmg) {
    Missile::Setup(pos, rot, vel, p, mp, overrideDmg);
    // A reused bomb still has the fin pose of its last flight, and `OpenWings` continues from
    // whatever angle it finds.
    for (Transform* fin : {glideWingL.get(), glideWingR.get(), glideElevatorL.get(), glideElevatorR.get()})
        if (fin) fin->SetLocalRotation(Quaternion::identity);
    startTime = Time::time();
}

void MissileGlideBomb::SetupBomb(const Vector3& pos, const Quaternion& rot, const Vector3& vel, eParty p,
                                 GameObject* mp) {
    Missile::SetupBomb(pos, rot, vel, p, mp);
    // Aim at the ground point under the player's sight; without one, along the nominal glide path.
    Vector3 dir;
    bool aimed = false;
    Transform* cam = PlaneCamera::t;
    Transform* sight = Crosshair::t;
    if (cam && sight) {
        // The ray runs from the camera through the sight, but the flight direction is then taken
        // from the release point `pos`, which makes up for the distance between camera and bomb.
        const Vector3 look = sight->position() - cam->position();
        RaycastHit hit;
        if (look.magnitude() > 1e-4f &&
            Physics::Raycast(cam->position(), look.normalized(), hit, 10000, AIPilot::groundLayerMask)) {
            const Vector3 to = hit.point - pos;
            if (to.magnitude() > 1e-4f) {
                dir = to.normalized();
                aimed = true;
            }
        }
    }
    if (!aimed) dir = Crosshair::GetGlideBombDir(PlaneSteering::GetPlane(), glideBombAngle);
    glideSpeed = vel.magnitude();
    vSpeed = dir * glideSpeed;
    // Released at -40, the path may flatten to -20 at most. No path angle is below -90, so this
    // limit is at least -45 and stays above `minDirY`.
    maxDirY = DirAngleY(vSpeed) / 2;
    if (vSpeed.magnitude() > 1e-4f) transform()->SetRotation(Quaternion::LookRotation(vSpeed, Vector3::up));
    startTime = Time::time();
}

void MissileGlideBomb::OpenWings() {
    const float step = glideWingsSpeed * Time::deltaTime();
    if (Transform* w = glideWingL) {
        Vector3 e = w->localEulerAngles();
        if (e.y < glideWingsAngle) {
            e.y = std::min(glideWingsAngle, e.y + step);
            w->SetLocalEulerAngles(e);
        }
    }
    // Mirrors the left wing through negative angles. An angle of -20 may read back as 340;
    // `SignedAngle` makes it -20 again, without which the comparison would go wrong.
    if (Transform* w = glideWingR) {
        Vector3 e = w->localEulerAngles();
        const float y = SignedAngle(e.y);
        if (y > -glideWingsAngle) {
            e.y = std::max(-glideWingsAngle, y - step);
            w->SetLocalEulerAngles(e);
        }
    }
}

void MissileGlideBomb::MoveElevators() {
    if (!glideElevatorL || !glideElevatorR) return;
    const float want = -glideElevatorMaxAngle * glideJoystick.y;
    // Capped at 1 so that a long frame lands on the wanted angle instead of passing it; at speed
    // 20 that happens from 0.05 s up.
    const float f = std::min(1.0f, Time::deltaTime() * glideElevatorSpeed);
    for (Transform* el : {glideElevatorL.get(), glideElevatorR.get()}) {
        Vector3 e = el->localEulerAngles();
        e.x += Mathf::DeltaAngle(e.x, want) * f;
        el->SetLocalEulerAngles(e);
    }
}

void MissileGlideBomb::SetPathAngle(float angle) {
    Vector3 h(vSpeed.x, 0, vSpeed.z);
    // A vertical path has no heading of its own, so the nose supplies one, and world forward if
    // the nose is vertical too.
    if (h.magnitude() < 1e-5f) h = Vector3(transform()->forward().x, 0, transform()->forward().z);
    h = h.magnitude() > 1e-5f ? h.normalized() : Vector3::forward;
    const float a = angle * Mathf::Deg2Rad;
    vSpeed = (h * std::cos(a) + Vector3::up * std::sin(a)) * glideSpeed;
}

void MissileGlideBomb::Move() {
    const float dt = Time::deltaTime();
    if (Time::time() > startTime + glideWingsDelay) OpenWings();

    float a = dt * glideJoystick.y * (glideJoystick.y > 0 ? glideRotSpeedYdown : glideRotSpeedYup);
    // Pulling up stops working once the path is above 0.6 of the nominal glide angle.
    if (a < 0 && DirAngleY(vSpeed) > glideBombAngle * 0.6f) {
        // The stored stick is cleared along with `a`, so the elevators swing back to neutral too.
        glideJoystick.y = 0;
        a = 0;
    }
    MoveElevators();

    const Quaternion pitch = Quaternion::AngleAxis(a, transform()->right());
    const Quaternion turn = Quaternion::AngleAxis(glideJoystick.x * -glideRotSpeedX * dt, Vector3::up);
    vSpeed = turn * (pitch * vSpeed);

    const float r = DirAngleY(vSpeed);
    if (r < minDirY) SetPathAngle(minDirY);
    else if (r > maxDirY) SetPathAngle(maxDirY);

    if (vSpeed.magnitude() > 1e-4f)
        transform()->SetRotation(Quaternion::LookRotation(vSpeed, Vector3::up) *
                                 Quaternion::Euler(0, 0, glideJoystick.x * glideRotMaxRoll));
    // Without fresh input the bomb levels out.
    glideJoystick = glideJoystick * (1 - std::min(1.0f, dt));
    // Comes last so that the base step works with this frame's clamped velocity and rotation.
    Missile::Move();
}
