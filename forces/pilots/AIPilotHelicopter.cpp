/*
 * Flies a helicopter by steering at flyTargetPos. The cruise and attack states place that point,
 * and FlyToTargetPos turns it into rudder, stick and throttle, corrected by the safe height from
 * the downward probes and the flag from the forward one. Finding a target leads from cruise to
 * attack; losing it, coming too close or avoiding another aircraft leads back. Breaking off and
 * avoiding also push findTargetTime forward, which holds cruise from attacking again at once.
 */
#include "forces/pilots/AIPilotHelicopter.h"

#include <algorithm>
#include <cmath>

#include "combat/damage/Hull.h"
#include "combat/damage/HullManager.h"
#include "core/casts/PhysicsAsync.h"
#include "engine/base/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/Helicopter.h"
#include "forces/pilots/GunSpread.h"

using namespace eng;

ZEL_REGISTER(AIPilotHelicopter) {
    r.Field("attackAirTargets", &AIPilotHelicopter::attackAirTargets);
    r.Field("attackGroundTargets", &AIPilotHelicopter::attackGroundTargets);
}

namespace {
Vector3 FlatUnit(Vector3 v) { return Vector3(v.x, 0, v.z).normalized(); }
float FlatDist(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}
}  // namespace

void AIPilotHelicopter::Awake() {
    AIPilot::Awake();
    helicopter = Handle<Helicopter>(GetComponent<Helicopter>());
    // Built once and handed to each forward probe. It calls the virtual method, so a derived pilot
    // can change how a result is handled.
    instCallbackCheckForwardObstacle =
        HitCallback([this](bool isHit, const RaycastHit& hit) { CallbackCheckForwardObstacle(isHit, hit); });
    UpdateSafeH();
}

void AIPilotHelicopter::OnEnable() {
    EnterFlyAround();
    findTargetTime = Time::time() + 1;
}

void AIPilotHelicopter::Update() {
    if (!CanStep()) return;
    UpdateSafeH();
    StepState(Time::deltaTime());
}

void AIPilotHelicopter::EnterFlyAround() { SetState(ZEL_AI_STATE(AIPilotHelicopter, FlyAround)); }

void AIPilotHelicopter::EnterAttack() { SetState(ZEL_AI_STATE(AIPilotHelicopter, State_AttackTarget)); }

// ---- terrain and obstacles ----

void AIPilotHelicopter::UpdateSafeH() {
    const float now = Time::time();
    if (now < safeHTime) return;
    // The random interval keeps helicopters created together from probing in step.
    safeHTime = now + Random::Range(0.9f, 1.1f);
    Transform* t = transform();
    // Probes alternate between 70 ahead and straight below, and each result keeps its own slot.
    // Ground at 140 ahead and 90 below gives 160 and 110, so safeH is 160. A miss leaves the phase
    // and the stored heights alone, and the same spot is tried again next time.
    const Vector3 over = safeHPhase == 0 ? t->position() + t->forward() * 70 : t->position();
    RaycastHit hit;
    if (!Physics::SphereCast(Vector3(over.x, 3000, over.z), 70, Vector3::down, hit, 3200, groundBuildingLayerMask))
        return;
    lastSafeH[static_cast<size_t>(safeHPhase)] = hit.point.y + 20;
    safeHPhase = 1 - safeHPhase;
    safeH = std::max(lastSafeH[0], lastSafeH[1]);
}

void AIPilotHelicopter::CheckForwardObstacle() {
    if (Time::time() >= checkForwardTime) CheckGroundAhead(instCallbackCheckForwardObstacle);
}

void AIPilotHelicopter::CheckGroundAhead(const HitCallback& callback) {
    checkForwardTime = Time::time() + kCheckObstacleDelay;
    Helicopter* h = helicopter.get();
    if (!h) return;
    const Vector3 v = h->GetVelocityVector();
    const Vector3 flat(v.x, 0, v.z);
    const Vector3 dir = flat.magnitude() < 0.00001f ? Vector3::zero : flat.normalized();
    // The reach grows with speed: 30 gives 360, while 3 would give 36 and is raised to 50.
    // Vertical speed adds to the length but not to the direction, which stays level.
    PhysicsAsync::SphereCast(transform()->position(), 2, dir, std::max(12 * v.magnitude(), 50.0f),
                             hullGroundBuildingLayerMask, this, callback);
}

// The flag holds until the next result arrives, so the steering keeps reacting to an obstacle
// between probes.
void AIPilotHelicopter::CallbackCheckForwardObstacle(bool isHit, const RaycastHit&) { isGroundAhead = isHit; }

// Height is ignored, so a helicopter held above its goal by the safe height still counts as having
// arrived.
bool AIPilotHelicopter::NearTarget(float distance) const {
    return FlatDist(transform()->position(), flyTargetPos) < distance;
}

// ---- steering ----

void AIPilotHelicopter::FlyToTargetPos(float dt) {
    Helicopter* h = helicopter.get();
    if (!h) return;
    CheckForwardObstacle();
    Transform* t = transform();
    const Vector3 pos = t->position();
    const Vector3 vel = h->GetVelocityVector();
    // Near the ground a descent is braked gradually: with dt 0.05 a fall of -10 becomes -8. The
    // clamp stops a long frame from turning the fall into a climb.
    if (vel.y < 0 && h->GetH() < 20) h->SetVelocityVectorY(vel.y + (0 - vel.y) * Mathf::Clamp01(4 * dt));

    const Vector3 o = flyTargetPos - pos;
    const float c = o.magnitude();
    // Within 1 unit the raw offset is used, which avoids dividing by almost nothing and lets the
    // rudder fade out at the goal.
    const Vector3 d = c > 1 ? o / c : o;
    const Vector3 right = t->right(), fwd = t->forward();
    const float rudder = Mathf::Clamp(8 * Vector3::Dot(d, right), -1.0f, 1.0f);
    h->SetRudder(rudder);
    const float sx = -0.5f * right.y - rudder;
    float sy;
    float throttle;
    if (isGroundAhead) {
        // The stick input reaches zero only when the nose points up by 0.7, so together with full
        // throttle this trades forward flight for height.
        sy = Mathf::Clamp(fwd.y - 0.7f, -1.0f, 1.0f);
        throttle = 1;
    } else {
        const float f = std::sqrt(o.x * o.x + o.z * o.z);
        const float cap = f > 50 && h->GetSpeed() < 10 ? 1.0f : 0.5f;
        // The input reaches zero when fwd.y equals -push, so push sets the nose-down tilt: 0.2 at
        // a distance of 100, and at most 0.5 from 250 on. A slow helicopter more than 50 from its
        // goal may tilt further to pick up speed.
        const float push = Mathf::Clamp(c / 500, 0.1f, cap);
        sy = Mathf::Clamp(fwd.y + push, -1.0f, 1.0f);
        destH = std::max(flyTargetPos.y, safeH);
        dirH = destH - pos.y;
        // The height still missing is tolerated more when the goal is far. Being 80 too low at 300
        // away keeps the 0.4 throttle, but at 150 away it calls for full throttle.
        const float climbAt = f > 200 ? 100.0f : (f > 50 ? 30.0f : 5.0f);
        if (vel.y < -4 || dirH > climbAt)
            throttle = 1;
        else
            throttle = f > 700 ? 0.6f : (f > 400 ? 0.5f : 0.4f);
    }
    SetJoystickH(sx, sy);
    SetThrottle(throttle);
}

void AIPilotHelicopter::SetJoystickH(float x, float y) {
    smoothJoystick += (Vector2(x, y) - smoothJoystick) * Mathf::Clamp01(2 * Time::deltaTime());
    if (PlaneBody* p = plane.get()) p->SetJoystick(smoothJoystick);
}

void AIPilotHelicopter::SetThrottle(float value) {
    if (PlaneBody* p = plane.get()) p->SetThrottleHelicopter(Mathf::Clamp01(value));
}

// ---- cruise and attack ----

void AIPilotHelicopter::FlyAround(float dt) {
    // Each new goal lies to the right of the last heading, so cruise wanders round in right-hand
    // legs. The fixed height of 100 is raised by safeH during steering.
    if (NearTarget(30)) {
        const Vector3 p = transform()->position() + FlatUnit(transform()->right()) * 500;
        flyTargetPos = Vector3(p.x, 100, p.z);
    }
    FlyToTargetPos(dt);
    TryFindTarget(false, false);
}

void AIPilotHelicopter::TryFindTarget(bool closeToPlayer, bool reversePrior) {
    const float now = Time::time();
    if (now < findTargetTime) return;
    findTargetTime = now + 1;
    Hull* centre = hull.get();
    PlaneBody* p = plane.get();
    // Only pilots whose aircraft is on the player's side move the search centre to the player, and
    // they keep their own hull if the player has none.
    if (closeToPlayer && p && p->IsPlayerPlane())
        if (Hull* ph = PlaneSteering::GetHull()) centre = ph;
    const bool air = attackAirTargets;
    SetTarget(HullManager::GetEnemyHullForAI(centre, air, air, air, attackGroundTargets, false, false, reversePrior));
    // The last two categories are searched only when the first pass finds nothing.
    if (!target)
        SetTarget(HullManager::GetEnemyHullForAI(centre, false, false, false, false, true, true, reversePrior));
    if (!target) return;
    EnterAttack();
    // Disarms the retarget timer, so its wait starts afresh with the first shot at the new target.
    searchNextTargetTime = 0;
}

void AIPilotHelicopter::AttackTarget(float dt) {
    if (!CheckTargetAlive()) {
        EnterFlyAround();
        return;
    }
    FlyToTargetPos(dt);
    const float now = Time::time();
    Hull* h = target.get();
    const Vector3 p = h->GetTargetPosition();
    // The steering goal is refreshed only every 0.3 seconds, while the guns below use the position
    // read in this step.
    if (now >= attackTargetTime) {
        attackTargetTime = now + 0.3f;
        flyTargetPos = p;
    }
    Transform* t = transform();
    const float flat = FlatDist(t->position(), p);
    if (flat < 50) {
        BreakAttack();
        return;
    }
    if (flat > 550) return;
    const Vector3 u = FlatUnit(p - t->position());
    const float a = Vector3::Dot(u, FlatUnit(t->forward()));
    const float b = Vector3::Dot(u, t->up());
    // Since u is level, b measures the aircraft's own tilt. With the target dead ahead, the upper
    // limit allows about 11 degrees nose-down and the lower one about 44 degrees nose-up.
    if (a > 0.7f && b > -0.7f && b < 0.2f) {
        Shoot(p + GunSpread::Get(flat, 8));
        if (searchNextTargetTime == 0) searchNextTargetTime = now + Random::Range(15.0f, 30.0f);
    }
    if (a > 0.86f && flat < 1000 && CanLaunchRocket()) LaunchRocket();
    PlaneBody* pb = plane.get();
    if (pb && pb->IsPlayerPlane() && searchNextTargetTime != 0 && now > searchNextTargetTime) {
        // Starting from 0 the modes run 1, 2, 3, 0, so a search near the player comes before each
        // of the two searches around the helicopter itself.
        searchNextTargetMode = (searchNextTargetMode + 1) % 4;
        switch (searchNextTargetMode) {
            case 0: TryFindTarget(false, false); break;
            case 2: TryFindTarget(false, true); break;
            default: TryFindTarget(true, false); break;
        }
    }
}

// Sends the helicopter past the target, diagonally to the right and slightly up. The 15-second
// wait gives it time to get clear before cruise looks for a target again.
void AIPilotHelicopter::BreakAttack() {
    Transform* t = transform();
    const Vector3 dir = (FlatUnit(t->right()) + FlatUnit(t->forward())).normalized();
    const Vector3 p = t->position() + dir * 560;
    flyTargetPos = Vector3(p.x, t->position().y + 10, p.z);
    findTargetTime = Time::time() + 15;
    EnterFlyAround();
}

void AIPilotHelicopter::AvoidThisPlane(Transform* other) {
    if (!other) return;
    const Vector3 own = transform()->position();
    // The goal is the mirror of the other aircraft, ten times as far: one 40 to the east gives a
    // goal 400 to the west.
    const Vector3 p = own - (other->position() - own) * 10;
    flyTargetPos = Vector3(p.x, own.y, p.z);
    findTargetTime = Time::time() + 6;
    EnterFlyAround();
}

void AIPilotHelicopter::CannonTargetLock(Hull* h) {
    HoldTarget(h);
    Hull* own = hull.get();
    // A badly damaged helicopter abandons the attack when the hull that locked it is within 100.
    if (h && own && own->GetHPPercent() < 0.25f &&
        Vector3::Distance(h->transform()->position(), transform()->position()) < 100)
        EnterFlyAround();
}
