/*
 * Flies the aircraft as a state machine: Update steps a main state, while an additional state
 * watches the distance from the origin. Navigation states hand a wanted pitch or direction to Fly
 * or FlyToDir, which turn it into stick and throttle after the ground guard has had its say. The
 * guard works from a ray cast on an earlier step, whose answer arrives in CallbackHit.
 * CheckFindTarget leads from navigation into the attack states, and orders to reload or go home
 * replace the main state and drop the distance watch. Throughout, negative pitch is nose up and
 * positive stick x turns left.
 */
#include "forces/pilots/AIPilotAirplane.h"

#include <algorithm>
#include <cmath>

#include "combat/damage/Hull.h"
#include "combat/damage/HullManager.h"
#include "combat/guns/BombBay.h"
#include "combat/guns/RocketBay.h"
#include "core/audio/Radio.h"
#include "core/casts/PhysicsAsync.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "flight/aircraft/Airplane.h"
#include "forces/radar/RadarSystem.h"

using namespace eng;

ZEL_REGISTER(AIPilotAirplane) {
    r.Field("transportPlane", &AIPilotAirplane::transportPlane);
    r.Field("attackAirTargets", &AIPilotAirplane::attackAirTargets);
    r.Field("attackGroundVehicles", &AIPilotAirplane::attackGroundVehicles);
    r.Field("attackGroundStructures", &AIPilotAirplane::attackGroundStructures);
    r.Field("attackShips", &AIPilotAirplane::attackShips);
    r.Field("useRockets", &AIPilotAirplane::useRockets);
}

#define STATE(Fn) ZEL_AI_STATE(AIPilotAirplane, Fn)

namespace {
Vector3 Flat(Vector3 v) { return Vector3(v.x, 0, v.z); }
float FlatLen(Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }
// Heading of a flattened vector in degrees, atan2 of z over x; 0 for a vector of no length.
float HeadingOf(Vector3 v) {
    if (FlatLen(v) < 0.00001f) return 0;
    return std::atan2(v.z, v.x) * Mathf::Rad2Deg;
}
}  // namespace

void AIPilotAirplane::Awake() {
    AIPilot::Awake();
    airplane = Handle<Airplane>(GetComponent<Airplane>());
    // One callback object is kept and reused for each ground ray.
    instCallbackHit = HitCallback([this](bool isHit, const RaycastHit& hit) { CallbackHit(isHit, hit); });
    lastCheckGroundTime = Time::time() + 0.25f;
    findTargetTime = Time::time() + 5;
    SetState(STATE(State_FlyAhead));
    SetAdditionalState(STATE(State_CheckBack));
}

void AIPilotAirplane::Update() {
    if (CanStep()) StepState(Time::deltaTime());
}

bool AIPilotAirplane::EnemyHasRadarReceivers() { return RadarSystem::HasEnemyReceivers(); }

// ---- flight primitives ----

void AIPilotAirplane::CheckGround() {
    // One ray at a time, and at most one per 0.1 s; awaitCheckGround holds the next back until
    // CallbackHit clears it.
    if (awaitCheckGround || Time::time() < lastCheckGroundTime) return;
    lastCheckGroundTime = Time::time() + 0.1f;
    CheckGroundAhead(1);
}

void AIPilotAirplane::CheckGroundAhead(float seconds) {
    PlaneBody* p = plane.get();
    if (!p) return;
    Transform* t = transform();
    // The ray is as long as the path flown in the given time: at 150 m/s and 1 second, 150 m. The
    // flag takes the call's own result, so a false there lets CheckGround try again.
    awaitCheckGround = PhysicsAsync::Raycast(t->position(), t->forward(), p->GetSpeed() * seconds,
                                             groundBuildingLayerMask, this, instCallbackHit);
}

void AIPilotAirplane::CallbackHit(bool isHit, const RaycastHit& hit) {
    awaitCheckGround = false;
    if (isHit) {
        lastHAhead = transform()->position().y - hit.point.y;
        groundNormal = hit.normal;
    } else {
        // groundNormal keeps its old value on a miss; CheckFly reads it only while lastHAhead is
        // not the marker.
        lastHAhead = kNoGroundAhead;
    }
}

void AIPilotAirplane::CheckFly(float& x, float& pitch, float, bool usePitchAsDirectJoystickInput) {
    CheckGround();
    PlaneBody* p = plane.get();
    if (!p) return;
    const float h = p->GetH();
    const bool groundAhead = lastHAhead != kNoGroundAhead;
    float a = 0;
    // The steeper the surface ahead, the harder the climb: flat ground (normal.y 1) gives -1, a
    // vertical wall (normal.y 0) gives -91, cut to -50 below. With nothing ahead, low height alone
    // decides: 40 m gives -40.
    if (groundAhead)
        a = (1 - groundNormal.y) * -90 - 1;
    else if (h < 60)
        a = (h - 60) * 2;
    // A nonzero value replaces the pitch the caller wanted. In joystick mode the caller's value is
    // a stick position, not an angle, so the guard answers with full stick.
    if (a != 0) {
        pitch = Mathf::Clamp(a, -50.0f, 80.0f);
        if (usePitchAsDirectJoystickInput) pitch = pitch < 0 ? -1.0f : 1.0f;
    }
    // Wings are levelled so that the pull-up goes straight up instead of into the turn.
    if (groundAhead) x = 0;
    if (h < 10) {
        // The second height query is made only when the first is under 10 m. If it gives 7, the
        // plane is moved up by 3 at once.
        const float exact = p->GetH(true, true);
        if (exact < 10) transform()->SetPosition(transform()->position() + Vector3(0, 10 - exact, 0));
    }
}

void AIPilotAirplane::Fly(float x, float pitch, float throttle) {
    // The guard must run first, because it changes x and pitch by reference before they become
    // stick input.
    CheckFly(x, pitch, throttle, false);
    PlaneBody* p = plane.get();
    if (!p) return;
    // The stick follows the pitch error: a difference of 5 gives 0.5, and 10 or more gives full
    // stick.
    SetJoystick(x, Mathf::Clamp((pitch - p->GetPitch()) * 0.1f, -1.0f, 1.0f));
    p->SetTrottle(throttle);
}

void AIPilotAirplane::SetSpeedPercent(float throttle) {
    if (PlaneBody* p = plane.get()) p->SetTrottle(throttle);
}

void AIPilotAirplane::FlyToDir(const Vector3& dpos, const Vector3& dir, int pilotLevel, bool checkGround) {
    Transform* t = transform();
    float sx, sy;
    if (pilotLevel >= 5) {
        float e = HeadingOf(dir) - HeadingOf(t->forward());
        // Wraps the heading error to the shorter way round: a wanted heading of 170 from -170 is
        // 340, which becomes -20.
        e = Mathf::Clamp(e - 360 * std::floor(e / 360), 0.0f, 360.0f);
        if (e > 180) e -= 360;
        // Clamping to 89 keeps the stick almost full for a target behind; the plain sine of 135
        // degrees would ease it to 0.71.
        sx = std::sin(Mathf::Clamp(e, -89.0f, 89.0f) * Mathf::Deg2Rad);
        // A point 3 up and 4 across gives -0.6, a pull up.
        sy = -std::sin(std::atan2(dpos.y, FlatLen(dpos)));
    } else {
        const Vector3 r = Flat(t->right()).normalized();
        // Lower levels reach full sideways stick once the direction's part along the right axis is
        // 0.25, but never use more than a fifth of the pitch stick.
        sx = Mathf::Clamp(-4 * Vector3::Dot(dir, r), -1.0f, 1.0f);
        sy = -0.2f * Mathf::Clamp(Vector3::Dot(dir, t->up()), -1.0f, 1.0f);
    }
    if (checkGround) CheckFly(sx, sy, 1, true);
    SetJoystick(sx, sy);
    SetSpeedPercent(1);
}

AIPilotAirplane::DistDir AIPilotAirplane::GetTargetDistDir(const Vector3& point) const {
    DistDir r;
    Transform* t = transform();
    r.dpos = point - t->position();
    r.dist = r.dpos.magnitude();
    r.flat = FlatLen(r.dpos);
    // Zero lengths skip the divisions and leave the dot products at 0. ffwd and fright use the
    // flattened direction against the plane's own tilted axes, so ffwd stays below 1 in a climb
    // even when the point is dead ahead.
    if (r.dist > 0) r.fwd = Vector3::Dot(r.dpos / r.dist, t->forward());
    if (r.flat > 0) {
        const Vector3 f = Flat(r.dpos) / r.flat;
        r.ffwd = Vector3::Dot(f, t->forward());
        r.fright = Vector3::Dot(f, t->right());
    }
    return r;
}

AIPilotAirplane::DistDir AIPilotAirplane::GetTargetDistDir() const {
    Hull* h = target.get();
    if (!h) return DistDir{};
    return GetTargetDistDir(h->transform()->position() + targetPosError);
}

// ---- target choice ----

bool AIPilotAirplane::CheckFindTarget() {
    // Searches at most once a second. True means a target was found and an attack state set.
    if (Time::time() < findTargetTime) return false;
    findTargetTime = Time::time() + 1;
    // While enemy receivers exist, team planes go low instead of searching. This returns false
    // although the state has changed.
    if (isPlayerTeam && EnemyHasRadarReceivers()) {
        Log::Info(gameObject()->name() + " Set  State_FlyBelowRadar");
        SetState(STATE(State_FlyBelowRadar));
        return false;
    }
    bool air = attackAirTargets, vehicles = attackGroundVehicles, ships = attackShips;
    // Without a working cannon, a permitted kind of target needs a suitable rocket, or for ships
    // bombs, to stay in the search.
    if (!GetActiveCannon()) {
        air = air && SelectBestRocket(eHull::plane);
        vehicles = vehicles && SelectBestRocket(eHull::vehicle);
        ships = ships && (SelectBestRocket(eHull::ship) || CurrentlyHasBombs());
    }
    // Guns do not count against structures, so this test applies with or without a cannon.
    const bool structures = attackGroundStructures && (SelectBestRocket(eHull::building) || CurrentlyHasBombs());
    FindTarget(air, air, air, vehicles, structures, ships);
    Hull* t = target.get();
    if (!t) return false;
    if (t->IsOnGround()) {
        groundGravityBombAttack = false;
        targetPosError = Vector3::zero;
        if ((t->IsBuilding() || t->IsShip()) && CurrentlyHasBombs()) {
            // AI pilots drop only gravity bombs: a gliding bomb is aimed by the player's camera.
            groundGravityBombAttack = !CurrentlyHasGlidingBombs();
            if (groundGravityBombAttack) {
                // Each axis is off by up to r metres: level 2 gives 80, level 6 gives 0. The error
                // is drawn once per target choice, so the aim point does not jump about during a
                // pass.
                const float r = 120.0f - 20.0f * static_cast<float>(level_bombardier);
                const float u1 = Random::Range(-1.0f, 1.0f);
                const float u2 = Random::Range(-1.0f, 1.0f);
                targetPosError = Vector3(r * u1, 0, r * u2);
            }
        }
        SetState(STATE(State_AttackGroundTarget_Start));
    } else {
        targetPosError = Vector3::zero;
        SetState(STATE(State_AttackAirTarget));
    }
    return true;
}

bool AIPilotAirplane::CheckFindOtherTarget() {
    if (!target) return CheckFindTarget();
    // A target is kept for 40 or 60 s before another search is allowed; CheckFindTarget's own
    // one-second limit still applies.
    const float keep = isPlayerTeam ? 40.0f : 60.0f;
    if (Time::time() - setTargetTime > keep) return CheckFindTarget();
    return false;
}

// Asked again during an attack, since the permissions can change after the target was chosen.
bool AIPilotAirplane::CanAttackTargetType() const {
    Hull* t = target.get();
    if (!t) return false;
    if (t->IsAirplaneOrHelicopter()) return attackAirTargets;
    if (t->IsVehicle()) return attackGroundVehicles;
    if (t->IsBuilding()) return attackGroundStructures;
    if (t->IsShip()) return attackShips;
    return false;
}

bool AIPilotAirplane::CheckContinueAttackTarget() {
    if (CheckTargetAlive() && CanAttackTargetType()) return true;
    // On false the state has already been switched to flying ahead, with no new search for 3 s.
    findTargetTime = Time::time() + 3;
    SetState(STATE(State_FlyAhead));
    return false;
}

// ---- navigation states ----

void AIPilotAirplane::State_FlyAhead(float) {
    // Fly comes first because the search may change the state.
    Fly(0, 0, 1);
    if (!transportPlane) CheckFindTarget();
}

void AIPilotAirplane::State_FlyAheadFast(float) {
    Fly(0, 0, 2);
    if (!transportPlane) CheckFindTarget();
}

void AIPilotAirplane::State_CheckBack(float) {
    // Skipping the check during the turn keeps the state from being set again on each step.
    if (!IsInState(STATE(State_TurnBack))) CheckBack();
}

void AIPilotAirplane::CheckBack() {
    if (transform()->position().sqrMagnitude() >= maxDistSqr) SetState(STATE(State_TurnBack));
}

void AIPilotAirplane::State_TurnBack(float) {
    Transform* t = transform();
    const Vector3 pos = t->position();
    const Vector3 u = pos.normalized();
    const float b = -Vector3::Dot(u, t->forward());
    // Released only when facing roughly home and inside about 3180 m (half the squared limit). The
    // gap to 4500 m stops the plane from flipping between turning and flying ahead at the border.
    if (b > 0.8f && pos.sqrMagnitude() < maxDistSqr / 2) {
        SetState(STATE(State_FlyAhead));
        return;
    }
    // u points away from the origin, so turn away from the side it lies on. Flying exactly outward
    // gives a dot of 0 and still picks a side.
    const float x = b > 0.9f ? 0.0f : (Vector3::Dot(u, t->right()) > 0 ? 1.0f : -1.0f);
    Fly(x, 0, 1);
}

void AIPilotAirplane::State_FlyBelowRadar(float) {
    // Every 3 s one step goes to the radar check and leaves the controls as they were.
    if (Time::time() > timeBelowRadar) {
        timeBelowRadar = Time::time() + 3;
        if (!EnemyHasRadarReceivers()) {
            findTargetTime = Time::time() + 1;
            Log::Info(gameObject()->name() + " Clear  State_FlyBelowRadar");
            SetState(STATE(State_FlyAhead));
        }
        return;
    }
    // A wanted pitch of 130 holds full nose-down stick until the plane's pitch reaches 120, unless
    // CheckFly takes over near the ground.
    Fly(0, transform()->position().y > 150 ? 130.0f : 0.0f, 1);
}

void AIPilotAirplane::AvoidThisPlane(Transform* t) {
    // The target slot holds the aircraft to avoid. A null transform leaves it empty, and the state
    // ends on its first step.
    HoldTarget(t ? Hull::Get(t) : nullptr);
    SetState(STATE(State_AvoidPlane));
}

void AIPilotAirplane::State_AvoidPlane(float) {
    Hull* h = target.get();
    const DistDir d = GetTargetDistDir();
    // Below -0.5 the other aircraft is more than 120 degrees off the nose, so it has been passed.
    if (!h || !h->IsAlive() || d.ffwd < -0.5f) {
        SetState(STATE(State_FlyAhead));
        return;
    }
    const float m = transportPlane ? 0.5f : 0.8f;
    Fly(d.fright > 0 ? m : -m, 0, 1);
}

void AIPilotAirplane::CannonTargetLock(Hull*) {
    // A new lock does not restart jinks already under way, nor does it interrupt the turn back.
    if (IsInState(STATE(State_EscapeLocked)) || IsInState(STATE(State_TurnBack))) return;
    SetTarget(nullptr);
    evasiveCnt = Random::Range(4, 6);
    // A time in the past makes the first step choose a jink at once.
    evasiveTime = Time::time() - 1;
    SetState(STATE(State_EscapeLocked));
}

void AIPilotAirplane::State_EscapeLocked(float) {
    const float now = Time::time();
    if (now > evasiveTime) {
        // A count of 4 gives three jinks, started at 4, 3 and 2; at 1 the escape ends.
        if (evasiveCnt-- <= 1) {
            SetState(STATE(State_FlyAhead));
            return;
        }
        evasiveDir = evasiveDir < 0 ? 1.0f : -1.0f;
        evasivePitch = transportPlane ? Random::Range(-5.0f, 5.0f) : Random::Range(-15.0f, 15.0f);
        const float y = transform()->position().y;
        // Above 1000 m climbs become dives, and below 200 m dives become climbs. The scaling comes
        // after this, so a flipped dive is strengthened too: 10 becomes -10, then -25.
        if (y > 1000 && evasivePitch < 0) evasivePitch = -evasivePitch;
        if (y < 200 && evasivePitch > 0) evasivePitch = -evasivePitch;
        if (evasivePitch < 0) evasivePitch *= 2.5f;
        evasiveSpeed = 1;
        evasiveTime = now + (evasivePitch > 0 ? Random::Range(1.5f, 4.0f) : Random::Range(3.0f, 6.0f));
    }
    Fly(evasiveDir, evasivePitch, evasiveSpeed);
}

// ---- orders ----

void AIPilotAirplane::FlyReload() {
    // A repeated order does not restart the timer, and a plane going home cannot be called off to
    // reload.
    if (flyReload || flyHome) return;
    flyReload = true;
    flyReloadStartTime = Time::time();
    SetState(STATE(State_FlyReload));
    // Without this the distance watch would turn the plane back at 4500 m. State_FlyReload
    // restores it on return.
    SetAdditionalState({});
}

void AIPilotAirplane::State_FlyReload(float) {
    if (Time::time() - flyReloadStartTime > maxFlyReloadTime) {
        flyReload = false;
        if (BombBay* b = bombBay.get()) b->Reload();
        if (RocketBay* r = rocketBay.get()) r->Reload();
        SetState(STATE(State_FlyAhead));
        SetAdditionalState(STATE(State_CheckBack));
        Log::Info("AIPilotAirplane State_FlyReload returns back " + gameObject()->name());
        return;
    }
    FlyOutward();
}

void AIPilotAirplane::FlyHome() {
    if (Hull* h = hull.get()) h->immune = true;
    flyHome = true;
    flyReload = false;
    // flyHome also blocks the setters below, so these permissions stay off.
    attackAirTargets = attackGroundVehicles = attackGroundStructures = attackShips = false;
    SetState(STATE(State_FlyHome));
    SetAdditionalState({});
}

void AIPilotAirplane::State_FlyHome(float) {
    const Vector3 pos = transform()->position();
    // Only horizontal distance counts here, unlike in CheckBack, where height adds to it.
    if (pos.x * pos.x + pos.z * pos.z >= flyHomeHideDistSqr) {
        if (Hull* h = hull.get()) HullManager::Remove(h);
        Log::Info("AIPilotAirplane State_FlyHome hide " + gameObject()->name());
        gameObject()->SetActive(false);
        return;
    }
    FlyOutward();
}

void AIPilotAirplane::FlyOutward() {
    const Vector3 pos = transform()->position();
    const Vector3 u = FlatLen(pos) < 0.00001f ? Vector3::zero : Flat(pos).normalized();
    // The aim point is level with the plane, so the stick asks for no climb or dive unless the
    // guard steps in.
    const Vector3 dpos = u * 6000;
    FlyToDir(dpos, dpos.normalized(), 6, true);
}

void AIPilotAirplane::WasHit() {
    Hull* h = hull.get();
    PlaneBody* p = plane.get();
    // Only team planes that the player is not flying retreat, and kamikazes press on.
    if (!isPlayerTeam || !h || !p || IsCurrentPlayerPlane() || p->kamikaze) return;
    if (h->GetDamage() <= 0.75f) return;
    Radio::Message(eRadio::autoFlyingHome);
    FlyHome();
}

bool AIPilotAirplane::CanBePlayedByPlayer(bool checkDist) {
    if (flyReload || flyHome) return false;
    // This limit lies past the 4500 m turn-back distance, so a plane still turning round can be
    // taken over.
    if (checkDist) return transform()->position().magnitude() <= 5250;
    return true;
}

// Orders from the wingman panel are ignored once the plane flies home.
void AIPilotAirplane::SetAttackPlanes(bool b) {
    // Withdrawing a permission also ends a running attack of that kind at the next
    // CheckContinueAttackTarget.
    if (!flyHome) attackAirTargets = b;
}
void AIPilotAirplane::SetAttackVehicles(bool b) {
    if (!flyHome) attackGroundVehicles = b;
}
void AIPilotAirplane::SetAttackStructures(bool b) {
    if (!flyHome) attackGroundStructures = b;
}
void AIPilotAirplane::SetAttackShips(bool b) {
    if (!flyHome) attackShips = b;
}
void AIPilotAirplane::SetUseRockets(bool b) {
    if (!flyHome) useRockets = b;
}
