/*
 * Advances a helicopter one movement step at a time. UpdateMovement calls GroundContact first,
 * which probes the ground, lifts a sunken craft and decides onGround, and then Fly, which turns
 * throttle, stick and rudder into thrust, drag and wanted turn rates and moves the transform. The
 * two communicate through fields, so the contact state must be settled before Fly reads it. The
 * drag coefficients derive from the nominal speeds, so ComputeDrag has to run after these change.
 */
#include "flight/aircraft/Helicopter.h"

#include <algorithm>
#include <cmath>

#include "career/PlayerPlane.h"
#include "core/input/DeadZone.h"
#include "core/platform/Platform.h"
#include "core/devtools/TestingHelper.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"
#include "flight/aircraft/FlyCurves.h"
#include "forces/AIPilot.h"

using eng::Mathf;
using eng::Vector2;
using eng::Vector3;

ZEL_REGISTER(Helicopter) {
    r.Field("groundLevel", &Helicopter::groundLevel);
    r.Field("stabilizingMoment", &Helicopter::stabilizingMoment);
    r.Field("forwardSpeed", &Helicopter::forwardSpeed);
    r.Field("sideSpeed", &Helicopter::sideSpeed);
    r.Field("yawSpeed", &Helicopter::yawSpeed);
    r.Field("tiltSpeed", &Helicopter::tiltSpeed);
    r.Field("pitchSpeed", &Helicopter::pitchSpeed);
    r.Field("resetRotationToHorizontal", &Helicopter::resetRotationToHorizontal);
    r.Field("sideRotationMomentMul", &Helicopter::sideRotationMomentMul);
}

void Helicopter::ComputeDrag() {
    // Drag at the nominal speeds: 0.2 g forward, 1 g sideways.
    forwardDragCO = 1.962f / (forwardSpeed * forwardSpeed);
    // With the default speeds this is 9.81 / 900 = 0.0109 against 1.962 / 2500 = 0.00078 forward,
    // about fourteen times the drag at equal speed.
    sideDragCo = 9.81f / (sideSpeed * sideSpeed);
}

void Helicopter::ApplyUpgrades() {
    PlaneBody::ApplyUpgrades();
    if (PlayerPlane* pp = playerPlane.get()) {
        const int l0 = pp->GetUpgrade(0);
        sideSpeed += static_cast<float>(l0);
        forwardSpeed += static_cast<float>(2 * l0);
        yawSpeed += static_cast<float>(pp->GetUpgrade(2));
    }
    ComputeDrag();
}

void Helicopter::Awake() {
    PlaneBody::Awake();
    velocityVector = turnVelocity = anglesV = Vector3::zero;
    anglesV.y = transform()->eulerAngles().y;
    eng::Transform* gl = groundLevel.get();
    gearOffsetH = gl ? transform()->position().y - gl->position().y : 1.5f;
    ComputeDrag();
    onGround = true;
}

float Helicopter::GetSpeed() { return Vector3::Dot(velocityVector, transform()->forward()); }

float Helicopter::GetTrottleHelicopter() {
    // Upright adds nothing; at 60 degrees of tilt up.y is 0.5, so 0.26 is added.
    return Mathf::Clamp(trottle + (1 - std::max(transform()->up().y, 0.0f)) * 0.52f, 0.0f, 1.0f);
}

void Helicopter::ResetRotationToHorizontal() {
    anglesV.x = anglesV.z = 0;
    tilt = pitchH = rise = 0;
    velocityVector = Vector3::zero;
    SetThrottleHelicopter(0);
    SetJoystick(Vector2::zero);
}

void Helicopter::UpdateMovement() {
    GroundContact();
    Fly();
    if (eng::AudioSource* a = audios.get()) a->pitch = 1 + 0.1f * rise;
    if (resetRotationToHorizontal > 0) {
        --resetRotationToHorizontal;
        ResetRotationToHorizontal();
    }
}

void Helicopter::GroundContact() {
    groundContatctRotation = Vector3::zero;
    eng::Transform* t = transform();
    // Tilted beyond about 37 degrees or sinking faster than 20 m/s, the craft gets no contact
    // step, and currentDistToGround keeps its last value.
    if (t->up().y < 0.8f || velocityVector.y < -20) {
        onGround = false;
        return;
    }
    const bool flown = IsCurrentPlayerPlane();
    const float h = GetH(flown, flown) - gearOffsetH;
    currentDistToGround = h;
    if (h > 3 || lastGetH_Y < 0.2f) {
        onGround = false;
        return;
    }
    const float nf = Vector3::Dot(lastHnormal, t->forward());
    const float nr = Vector3::Dot(lastHnormal, t->right());
    // a and b measure how far points 3 units behind and ahead of the craft lie under the ground
    // plane, c and d points 1 unit left and right. Each pair has opposite signs: a level craft 0.1
    // deep gets 0.1 - 0.1 = 0 rotation, which is why the contact test below sums absolute values.
    const float a = h < 3 * nf ? 3 * nf - h : 0;
    const float b = h < -3 * nf ? h + 3 * nf : 0;
    const float c = h < nr ? h - nr : 0;
    const float d = h < -nr ? -(h + nr) : 0;
    groundContatctRotation.x = a + b;
    groundContatctRotation.z = c + d;
    if (std::fabs(a) + std::fabs(b) + std::fabs(c) + std::fabs(d) == 0) {
        onGround = false;
        return;
    }
    groundContatctRotation.y = turnVelocity.y * -0.01f;
    const float p = h < -0.04f ? -h : 0;
    // Down to 0.04 deep there is no lift and onGround keeps its earlier value, so a resting craft
    // does not flicker between states.
    if (p == 0) return;
    t->SetPosition(t->position() + Vector3::up * (p * eng::Time::deltaTime() * 10));
    if (velocityVector.y < 0) velocityVector.y = 0;
    onGround = true;
}

void Helicopter::Fly() {
    const float frame = eng::Time::deltaTime();
    if (frame == 0) return;
    // A long frame moves the craft by at most 0.03 s of motion; damping factors below use the full
    // frame and are clamped to 1 instead.
    const float dt = std::min(frame, 0.03f);
    const bool flown = IsCurrentPlayerPlane();
    if ((Platform::editor() || Platform::test_build()) && flown) {
        if (TestingHelper* th = TestingHelper::instance.get(); th && th->IsCurrentPlaneStopped()) return;
    }
    eng::Transform* tr = transform();
    const Vector3 up = tr->up();
    const Vector3 fwd = tr->forward();
    const Vector3 right = tr->right();

    const float t = flown ? GetTrottleHelicopter() : trottle;
    // The collective eases towards 2t - 1, so throttle 0.5 leads to rise 0, where thrust equals
    // gravity for an upright craft clear of the ground effect.
    rise = Mathf::Clamp(rise + dt * (2 * t - 1 - rise) * inputMul.z, -1.0f, 1.0f);
    const float vmag = velocityVector.magnitude();
    flightDirection = vmag > 0.00001f ? velocityVector / vmag : Vector3::zero;
    // Ground effect: 1.67 at a distance of 1 or less, 1.33 at 2, and 1 from 3 upwards.
    const float g = 2 - std::min(std::max(currentDistToGround, 1.0f) / 3, 1.0f);

    Vector3 goal;
    if (onGround) {
        drag = velocityVector;
        const float k = Mathf::Clamp01(8 * frame);
        velocityVector.x += (0 - velocityVector.x) * k;
        velocityVector.z += (0 - velocityVector.z) * k;
        if (velocityVector.y < 0) velocityVector.y = 0;
        turnVelocity = Vector3::Lerp(turnVelocity, Vector3::zero, Mathf::Clamp01(10 * frame));
        thrust = up * ((rise + 1) * 9.81f);
        goal = groundContatctRotation * 100;
    } else {
        const Vector3 v = velocityVector;
        const Vector3 dir = vmag > 0.00001f ? v / vmag : Vector3::zero;
        const float sideTurn = FlyCurves::GetTurnFromSinAoA(Vector3::Dot(dir, right));
        const float m = sideRotationMomentMul;
        // A multiplier set to 0 grows back by one per second, so the sideslip yaw returns
        // gradually.
        if (sideRotationMomentMul < 1) sideRotationMomentMul += dt;
        joystick = Vector2(DeadZone::Apply(joystick.x, 0.02f), DeadZone::Apply(joystick.y, 0.02f));
        Vector2 u = joystick * (flown ? 0.9f : 1.0f);
        if (u.magnitude() > 1) u = u.normalized();
        const float gs = g * g * stabilizingMoment;
        const float rollStab = Mathf::Clamp(3 * right.y, -1.0f, 1.0f) * gs;
        const float pitchStab = Mathf::Clamp(3 * fwd.y, -1.0f, 1.0f) * gs;
        const float fwdSpeed = Vector3::Dot(v, fwd) * 0.01f;
        // Grows with the square of forward speed: at 50 m/s the factor is 0.5 * 0.5 * 2.5 = 0.625
        // of the curve's value.
        const float sideMoment = m * fwdSpeed * fwdSpeed * sideTurn * 2.5f;
        tilt += (u.x - 0.8f * rollStab - tilt) * dt * inputMul.x;
        pitchH += (u.y + 0.8f * pitchStab - pitchH) * dt * inputMul.y;
        const float r3 = std::fabs(2 * rudder);
        // Rudder input suppresses the sideslip moment: at 0.25 it keeps 0.875 of its strength, at
        // 0.5 or more nothing.
        const float authority = Mathf::Clamp(1 - r3 * r3 * r3, 0.0f, 1.0f);
        turn = Mathf::Clamp(turn + (sideMoment * authority + rudder - turn) * dt * inputMul.x, -1.0f, 1.0f);

        const float a = 1 - std::fabs(Vector3::Dot(fwd, flightDirection));
        // The blend is 0 when moving along the nose and 1 when moving straight sideways; at 60
        // degrees between them a is 0.5, a quarter of the way.
        const float coef = forwardDragCO + std::min(a * a, 1.0f) * (sideDragCo - forwardDragCO);
        // Below 6 m/s drag is computed as if at 6, which stops slow drift; at rest flightDirection
        // is zero, so no drag arises.
        const float dv = std::max(vmag, 6.0f);
        drag = flightDirection * (dv * dv * coef);

        const Vector3 d = DeadZone::Apply(up, 0.02f);
        const float p = (rise + 1) * 9.81f;
        thrust = Vector3(Mathf::Clamp(1.5f * d.x, -1.0f, 1.0f) * p, d.y * p, Mathf::Clamp(1.5f * d.z, -1.0f, 1.0f) * p);
        const float vu = Vector3::Dot(velocityVector, up);
        if (vu < 0) thrust += up * (-0.5f * vu);

        const float q = DistTo(Vector3(flightDirection.x, 0, flightDirection.z));
        if (q < 15) {
            obstacleNormal.y = 0;
            // The push falls linearly with distance: 20 at contact, 10 at 7.5, 0 at 15.
            const float k = (1 - q / 15) * 20;
            thrust.x += obstacleNormal.x * k;
            thrust.z += obstacleNormal.z * k;
        }
        goal = Vector3(pitchH * pitchSpeed, turn * yawSpeed, tilt * tiltSpeed);
    }
    thrust *= g;
    // Lift and drag fade with height and turn negative above 850 m, which holds helicopters below it.
    const float f = 1 - std::max((tr->position().y - 50) / 800, 0.0f);
    thrust.y *= f;
    drag *= f;
    const Vector3 acc = thrust - drag + gravityVector;
    // On the ground only upward acceleration counts, so gravity cannot press the craft through the
    // surface.
    if (onGround) velocityVector += Vector3(0, std::max(acc.y, 0.0f), 0) * dt;
    else velocityVector += acc * dt;
    const float maxStep = 500 * dt;
    turnVelocity = Vector3(Mathf::MoveTowards(turnVelocity.x, goal.x, maxStep),
                           Mathf::MoveTowards(turnVelocity.y, goal.y, maxStep),
                           Mathf::MoveTowards(turnVelocity.z, goal.z, maxStep));
    if (velocityVector.sqrMagnitude() < 100 && up.y > 0.98f)
        velocityVector = Vector3::Lerp(velocityVector, Vector3::zero, Mathf::Clamp01(frame));
    tr->SetPosition(tr->position() + velocityVector * dt);
    tr->Rotate(turnVelocity * dt, eng::Space::Self);
    anglesV = tr->eulerAngles();
}

float Helicopter::DistTo(const Vector3& dir) {
    const Vector3 origin = transform()->position() + dir * 2;
    eng::RaycastHit hit;
    // A miss leaves obstacleNormal from an earlier hit, so the normal is meaningful only when the
    // result is below 200.
    if (!eng::Physics::Raycast(origin, dir, hit, 20, AIPilot::hullGroundBuildingLayerMask)) return 200;
    obstacleNormal = hit.normal;
    return Vector3::Distance(origin, hit.point);
}

void Helicopter::Teleport(const Vector3& pos, const eng::Quaternion& rot) {
    PlaneBody::Teleport(pos, rot);
    ResetRotationToHorizontal();
    // ResetRotationToHorizontal does not touch the turn rates; left alone, they would keep
    // spinning the craft at its new place.
    turnVelocity = Vector3::zero;
}

Vector3 Helicopter::GetPosToShoot(const Vector3& cannonPos, float missileSpeed) {
    return LeadPoint(transform()->position(), velocityVector, cannonPos, missileSpeed);
}
