/*
 * Steers, moves and animates a fixed-wing aircraft. Awake finds the moving parts by name and
 * stores their rest rotations, and the two start steps set speed, heading and propellers. After
 * that a SetJoystick method leaves an input and UpdateMovement uses it up: Rotate or, once dead,
 * FallDown sets the attitude, then the speed eases and the position advances along the new nose.
 * The transform is written from pitch and heading, so a change of pose from outside must update
 * them as well.
 */
#include "flight/aircraft/Airplane.h"

#include <algorithm>
#include <utility>

#include "career/PlayerPlane.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"
#include "missions/Mission.h"

using eng::Mathf;
using eng::Vector2;
using eng::Vector3;

ZEL_REGISTER(Airplane) {
    r.Field("maxSpeedKMH", &Airplane::maxSpeedKMH);
    r.Field("turnSpeed", &Airplane::turnSpeed);
    r.Field("maxRoll", &Airplane::maxRoll);
    r.Field("rollSpeed", &Airplane::rollSpeed);
    r.Field("climbAngle", &Airplane::climbAngle);
    r.Field("rotorFast", &Airplane::rotorFast);
}

void Airplane::ApplyUpgrades() {
    PlaneBody::ApplyUpgrades();
    if (PlayerPlane* pp = playerPlane.get()) {
        // Each call adds to the current values, so running it twice would count the upgrades
        // twice. Upgrade level 2 takes a climbAngle of 30 to 36.
        climbAngle += static_cast<float>(climbAngleIncreasePerUpgrade * pp->GetUpgrade(0));
        turnSpeed += turnSpeedIncreasePerUpgrade * pp->GetUpgrade(2);
    }
}

void Airplane::Awake() {
    PlaneBody::Awake();
    rudder = {};
    elevator = {};
    rotor = {};
    // Taken once, so later changes of climbAngle do not reach it. A climbAngle of 40 gives 35
    // here, 30 stays 30.
    climbAngleAI = std::min(climbAngle, 35.0f);
    if (eng::Transform* bone = mainBone.get()) {
        for (eng::Transform* c : bone->children()) {
            const std::string& n = c->gameObject()->name();
            eng::Handle<eng::Transform> h(c);
            if (n == "l_aileron") steerL = h, startRot_aileronL = c->localRotation();
            else if (n == "r_aileron") steerR = h, startRot_aileronR = c->localRotation();
            else if (n == "l_flap") flapL = h;
            else if (n == "r_flap") flapR = h;
            else if (n == "l_elevator") elevator[0] = h, startRot_elevatorL = c->localRotation();
            else if (n == "r_elevator") elevator[1] = h, startRot_elevatorR = c->localRotation();
            else if (n == "rudder_1") rudder[0] = h, startRot_rudder1 = c->localRotation();
            else if (n == "rudder_2") rudder[1] = h, startRot_rudder2 = c->localRotation();
            else if (n.size() == 7 && n.rfind("rotor_", 0) == 0 && n[6] >= '1' && n[6] <= '4') rotor[n[6] - '1'] = h;
        }
    }
    // Four propeller nodes: entries past them have nothing to pair with.
    for (size_t i = 0; i < rotorFast.size() && i < rotor.size(); ++i) {
        eng::Transform* fast = rotorFast[i].get();
        eng::Transform* slow = rotor[i].get();
        if (!fast || !slow) continue;
        // As a child, the fast propeller turns with the slow one, which is the one UpdateMovement
        // rotates. It stays hidden until StartAfterYield shows it in a mission.
        fast->SetParent(slow, true);
        fast->SetLocalPosition(Vector3::zero);
        fast->gameObject()->SetActive(false);
    }
}

void Airplane::StartBeforeYield() {
    PlaneBody::StartBeforeYield();
    // 657 km/h is 182.5 m/s, cut to 182; with `boost` set the integer halves to 91.
    maxSpeed = static_cast<int32_t>(maxSpeedKMH / 3.6);
    if (boost) maxSpeed /= 2;
    speed = static_cast<float>(maxSpeed);
    // A squadron places its aircraft turned toward the mission area; the flight model must not turn
    // them back to heading 0 on their first step.
    if (!headingSet_) heading = transform()->localEulerAngles().y;
}

void Airplane::StartAfterYield() {
    PlaneBody::StartAfterYield();
    if (Mission::on) {
        for (auto& h : rotorFast)
            if (eng::Transform* t = h.get()) t->gameObject()->SetActive(true);
    } else {
        for (auto& h : rotor)
            if (eng::Transform* t = h.get()) t->gameObject()->SetActive(false);
    }
}

void Airplane::SetJoystickPlayer(const Vector2& j) {
    joystick.x = j.x;
    joystick.y = j.y;
    // Positive y pushes the nose down. Past a limit the input becomes 0 rather than being capped,
    // so Rotate eases the pitch back toward level.
    if ((j.y > 0 && pitch > 60) || (j.y < 0 && pitch < -climbAngle)) joystick.y = 0;
    lastJoystickInput = joystick;
}

void Airplane::SetJoystick(const Vector2& j) {
    float y = j.y;
    if (pitch < 0 && transform()->position().y > 800) y = 0;
    if ((y > 0 && pitch > 40) || (y < 0 && pitch < -climbAngleAI)) y = 0;
    joystick = Vector2(j.x, y);
    lastJoystickInput = joystick;
}

void Airplane::UpdateMovement() {
    const float dt = eng::Time::deltaTime();
    float a = 600;
    if (IsCurrentPlayerPlane()) {
        MoveFlaps();
        a = maxSpeed > 0 ? speed * 600 / static_cast<float>(maxSpeed) : 0;
    }
    for (auto& h : rotor)
        if (eng::Transform* t = h.get()) t->Rotate(Vector3(0, 0, dt * a), eng::Space::Self);
    if (dead) FallDown();
    else Rotate();
    turnMul += (1 - turnMul) * Mathf::Clamp01(dt);
    eng::Transform* t = transform();
    const float fy = t->forward().y;
    float target = static_cast<float>(maxSpeed);
    if (!dead) {
        // Climbing costs more speed than diving adds: a nose 30 degrees up gives c = 0.5 and, at
        // throttle 1, half of maxSpeed, while a steep dive gives −0.2 and 1.2 times maxSpeed. A
        // roll of 1 then takes a quarter off.
        const float c = Mathf::Clamp(2 * fy, -0.4f, 1.0f) * 0.5f;
        target = (trottle - c) * static_cast<float>(maxSpeed) * (1 - roll * roll / 4);
    }
    trottle += (1 - trottle) * Mathf::Clamp01(dt);
    speed += (target - speed) * Mathf::Clamp01(0.9f * dt);
    t->SetPosition(t->position() + t->forward() * (speed * dt));
}

void Airplane::Rotate() {
    const float dt = eng::Time::deltaTime();
    eng::Transform* t = transform();
    const float r2 = roll * roll;
    // In a shallow bank the multiplier recovers toward 2; in a steep one it sinks toward 1 at a
    // slower rate, so a turn begins sharp and then slackens.
    const float goalMul = r2 > 0.25f ? 1.0f : 2.0f;
    const float rateMul = r2 > 0.25f ? 0.4f : 1.0f;
    initialTurnMul += (goalMul - initialTurnMul) * Mathf::Clamp01(rateMul * dt);

    const float jx = joystick.x;
    float jy = joystick.y;
    // With maxH at 1500, a climb input of −1 becomes −0.5 at 1400 m, 0 at 1500 m and +0.5 at 1600
    // m.
    const float h = t->position().y;
    // The climb input fades out below the ceiling and turns into a dive above it.
    if (h > maxH - 200 && jy < 0) jy = jy * (maxH - h) * 0.005f;
    // The input is used up: without a fresh one before the next step the stick counts as centred,
    // and pitch and bank ease toward zero.
    joystick = Vector2::zero;

    elevatorAngle += ((jy * climbAngle - pitch) / climbAngle - elevatorAngle) * Mathf::Clamp01(dt * flapsDump);
    const float goal = jy < 0 ? climbAngle : 80.0f;
    pitch += (jy * goal - pitch) * Mathf::Clamp01(dt * rollSpeed * 0.3f);

    // A dive tightens the turn: 50 degrees nose down adds 1. In level flight with roll 1,
    // turnSpeed 2 and f = 2, the yaw is −4 degrees per second.
    const float f = (pitch > 0 ? pitch * 0.02f : 0.0f) + turnMul * initialTurnMul;
    const float ts = static_cast<float>(turnSpeed);
    const float yaw = -(roll * ts) * f;
    changeDir.y = yaw;
    changeDir.x = f * jy * climbAngle * 0.02f * ts;
    heading += dt * Mathf::Clamp(yaw, -80.0f, 80.0f);
    t->SetLocalEulerAngles(Vector3(pitch, heading, 0));

    // Level flight gives 1 and a full climb 0.5. In a dive the factor is capped, at 2 for a
    // maxRoll of 45, so that full stick banks no further than 90 degrees. A throttle above 1
    // lowers it further.
    const float k =
        Mathf::Clamp(pitch / climbAngle * 0.5f + 1, -90 / maxRoll, 90 / maxRoll) / std::max(trottle, 1.0f);
    const float rx = jx * k;
    aerlionAngle += (rx - roll - aerlionAngle) * Mathf::Clamp01(dt * flapsDump);
    roll += (rx - roll) * Mathf::Clamp01(dt * rollSpeed);
    if (eng::Transform* rn = rollNode.get()) rn->SetLocalEulerAngles(Vector3(0, 0, roll * maxRoll));
}

void Airplane::FallDown() {
    const float dt = eng::Time::deltaTime();
    const float ts = static_cast<float>(turnSpeed);
    if (pitch < 70 || pitch > 90) pitch += dt * ts;
    // Falling, the roll counts in degrees on the aircraft itself; the roll node keeps its last bank.
    roll += dt * ts * 20;
    eng::Transform* t = transform();
    t->SetLocalEulerAngles(Vector3(pitch, heading, roll));
    if (t->position().y < 0 && !gameObject()->IsDestroyPending()) eng::Object::Destroy(gameObject());
}

void Airplane::MoveFlaps() {
    auto turn = [](eng::Transform* t, const eng::Quaternion& rest, const Vector3& euler) {
        // Starting from the rest rotation each time keeps the deflections from adding up over the
        // frames.
        t->SetLocalRotation(rest);
        t->Rotate(euler, eng::Space::Self);
    };
    const eng::Quaternion rudderRest[2] = {startRot_rudder1, startRot_rudder2};
    const eng::Quaternion elevatorRest[2] = {startRot_elevatorL, startRot_elevatorR};
    for (int i = 0; i < 2; ++i) {
        if (eng::Transform* t = rudder[i].get()) turn(t, rudderRest[i], Vector3(0, aerlionAngle * 35, 0));
        if (eng::Transform* t = elevator[i].get()) turn(t, elevatorRest[i], Vector3(0, 0, elevatorAngle * 30));
    }
    if (eng::Transform* r = steerR.get()) {
        turn(r, startRot_aileronR, Vector3(0, 0, aerlionAngle * 35));
        if (eng::Transform* l = steerL.get()) turn(l, startRot_aileronL, Vector3(0, 0, aerlionAngle * -35));
    }
}

void Airplane::Teleport(const Vector3& pos, const eng::Quaternion& rot) {
    PlaneBody::Teleport(pos, rot);
    roll = 0;
    pitch = 0;
    // Read after the base class call to take up the new pose; with the old heading, Rotate would
    // turn the aircraft back on its next step.
    heading = transform()->localEulerAngles().y;
}

void Airplane::SwitchPosWithPlane(Airplane* other) {
    if (!other || other == this) return;
    eng::Transform* a = transform();
    eng::Transform* b = other->transform();
    const Vector3 pa = a->position();
    const eng::Quaternion ra = a->rotation();
    a->SetPositionAndRotation(b->position(), b->rotation());
    b->SetPositionAndRotation(pa, ra);
    eng::Transform* na = rollNode.get();
    eng::Transform* nb = other->rollNode.get();
    if (na && nb) {
        const eng::Quaternion q = na->localRotation();
        na->SetLocalRotation(nb->localRotation());
        nb->SetLocalRotation(q);
    }
    // The state must go along with the pose, since Rotate rewrites the transform from it. turnMul,
    // initialTurnMul and the control-surface angles stay with their own aircraft.
    std::swap(speed, other->speed);
    std::swap(roll, other->roll);
    std::swap(pitch, other->pitch);
    std::swap(heading, other->heading);
    std::swap(maxSpeed, other->maxSpeed);
    std::swap(trottle, other->trottle);
    std::swap(changeDir, other->changeDir);
    std::swap(joystick, other->joystick);
}
