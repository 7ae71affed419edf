/*
 * Carries out what an AI pilot decides: it runs the current state, chooses and releases targets,
 * moves the stick and fires weapons. Shots at raised aim points and rocket launches take two
 * phases: a line-of-sight cast is requested, and its callback fires or holds back. One flag per
 * weapon keeps a second cast from being queued while the first is pending. Targets are counted on
 * the hull they point at, so changes of target go through SetTarget or HoldTarget.
 */
#include "forces/AIPilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "combat/damage/Hull.h"
#include "combat/damage/HullManager.h"
#include "combat/flares/FlareDefenseSystem.h"
#include "combat/guns/BombBay.h"
#include "combat/guns/Cannon.h"
#include "combat/guns/RocketBay.h"
#include "combat/projectiles/Missile.h"
#include "combat/projectiles/MissileManager.h"
#include "core/casts/PhysicsAsync.h"
#include "core/devtools/TestingHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/BaseMenu.h"
#include "missions/Mission.h"

using namespace eng;

ZEL_REGISTER(AIPilot) {
    r.Field("level_pilot", &AIPilot::level_pilot);
    r.Field("level_bombardier", &AIPilot::level_bombardier);
    r.Field("autoLockRocketRetryThreshold", &AIPilot::autoLockRocketRetryThreshold);
    r.Message("SetAce", &AIPilot::SetAce);
    r.Message("SetPlayerTeam", &AIPilot::SetPlayerTeam);
    r.Message("ApplyPilots", &AIPilot::ApplyPilots);
}

void AIPilot::Awake() {
    plane = Handle<PlaneBody>(GetComponent<PlaneBody>());
    hull = Handle<Hull>(Hull::Get(transform()));
    bombBay = Handle<BombBay>(GetComponent<BombBay>());
    rocketBay = Handle<RocketBay>(GetComponent<RocketBay>());
    // Both callbacks are made once and reused, so a shot need not build a new one.
    instCallbackHitCannon = HitCallback([this](bool isHit, const RaycastHit& hit) { CallbackHitCannon(isHit, hit); });
    instCallbackHitRocketbay =
        HitCallback([this](bool isHit, const RaycastHit& hit) { CallbackHitRocketbay(isHit, hit); });
    // Aircraft on show in the hangar never think.
    if (BaseMenu::instance) SetEnabled(false);
}

// Letting the target go returns this pilot's attacker count. Running after OnDisable does no harm,
// since the count is given back just once.
void AIPilot::OnDestroy() { SetTarget(nullptr); }

void AIPilot::OnDisable() { SetTarget(nullptr); }

void AIPilot::ApplyPilots(PlayerPlane* pp) {
    playerPlane = pp ? pp->weak_from_this().lock() : nullptr;
    // A bombardier is never rated below the pilot: fighter 2, bomber 5 and bombardier 3 give 5 for
    // both levels.
    level_pilot = std::max(GetPilotSkill(ePilotSkill::fighterPilot), GetPilotSkill(ePilotSkill::bomberPilot));
    level_bombardier = std::max(level_pilot, GetPilotSkill(ePilotSkill::bombardier));
}

// Answers 6 when there is no crew. Otherwise the first crew member with a positive value decides,
// not the best one: values 0, 2 and 7 give 2. A crew without the skill gives 0.
int32_t AIPilot::GetPilotSkill(ePilotSkill s) const {
    if (!playerPlane || playerPlane->pilotsI.empty()) return 6;
    const auto k = static_cast<size_t>(s);
    for (int32_t i : playerPlane->pilotsI) {
        const Pilot* p = Player::GetPilot(i);
        if (p && k < p->skills.size() && p->skills[k] > 0) return p->skills[k];
    }
    return 0;
}

bool AIPilot::IsCurrentPlayerPlane() const {
    PlaneBody* p = plane.get();
    return p && PlaneSteering::GetPlane() == p;
}

void AIPilot::SetState(State s) {
    state = s;
    if (IsCurrentPlayerPlane()) Log::Info(std::string("set state ") + (s.name ? s.name : "null"));
}

void AIPilot::StepState(float dt) {
    if (state) (this->*state.fn)(dt);
    if (additionalStep) (this->*additionalStep.fn)(dt);
}

bool AIPilot::CanStep() const {
    Hull* h = hull.get();
    if (!plane || !h || h->GetHP() <= 0) return false;
    if (!IsCurrentPlayerPlane()) return true;
    TestingHelper* th = TestingHelper::instance.get();
    return th && th->aiControlsPlayerPlane;
}

// The old hull is uncounted before the new one is counted, so setting the same hull again leaves
// its count unchanged but restarts the 10 seconds that FindTarget waits.
void AIPilot::SetTarget(Hull* h) {
    Hull* old = target.get();
    if (old && targetCounted_) old->RemoveAttacker();
    target = Handle<Hull>(h);
    targetCounted_ = h != nullptr;
    targetPlane = Handle<PlaneBody>(h ? h->GetPlane() : nullptr);
    if (h) {
        h->AddAttacker();
        setTargetTime = Time::time();
    }
}

void AIPilot::HoldTarget(Hull* h) {
    // Clears the old target and its count first; the direct assignments below then leave
    // targetCounted_ false, so a later SetTarget takes nothing off this hull. setTargetTime is not
    // touched.
    SetTarget(nullptr);
    target = Handle<Hull>(h);
    targetPlane = Handle<PlaneBody>(h ? h->GetPlane() : nullptr);
}

bool AIPilot::CheckTargetAlive() {
    Hull* t = target.get();
    if (!t) return false;
    // Dead and immune hulls are released, as are aircraft the testing tools hide, so a true result
    // means the target may still be engaged.
    bool drop = t->GetHP() <= 0 || t->immune;
    if (!drop)
        if (TestingHelper* th = TestingHelper::instance.get()) drop = th->IsPlaneHidden(t->GetPlane());
    if (drop) {
        SetTarget(nullptr);
        return false;
    }
    return true;
}

// A pilot that may not step gives up its target, so an aircraft the player flies does not stay
// counted as an attacker. Otherwise a target is kept for 10 seconds before another search. A
// random draw decides whether ground or air is asked first, and the other is asked if that finds
// nothing. When both come up empty, the present target stays.
void AIPilot::FindTarget(bool airplanes, bool helicopters, bool drones, bool vehicles, bool structures, bool ships) {
    if (!CanStep()) {
        SetTarget(nullptr);
        return;
    }
    if (target && Time::time() - setTargetTime <= 10) return;
    const bool groundFirst = Random::Range(0, 3) == 0;
    auto ground = [&]() -> Hull* {
        if (!vehicles && !structures && !ships) return nullptr;
        return HullManager::GetEnemyHullForAI(hull.get(), false, false, false, vehicles, structures, ships, false);
    };
    auto air = [&]() -> Hull* {
        if (!airplanes && !helicopters) return nullptr;
        return HullManager::GetEnemyPlane(hull.get(), airplanes, helicopters, drones);
    };
    Hull* found = groundFirst ? ground() : air();
    if (!found) found = groundFirst ? air() : ground();
    if (found) SetTarget(found);
}

GameObject* AIPilot::GetTarget() const {
    Hull* t = target.get();
    return t ? t->gameObject() : nullptr;
}

void AIPilot::SetJoystick(float x, float y) {
    const Vector2 want(x, y);
    const Vector2 d = want - myJoystick;
    const float step = 3 * Time::deltaTime();
    const float len = d.magnitude();
    // With a 0.02 s frame the step is 0.06, so a stick at rest asked for (1, 0) moves to (0.06,
    // 0). The first branch also covers a zero distance, which would otherwise be divided by.
    myJoystick = len <= step ? want : myJoystick + d * (step / len);
    if (PlaneBody* p = plane.get()) p->SetJoystick(myJoystick);
}

Cannon* AIPilot::GetActiveCannon() const {
    PlaneBody* p = plane.get();
    return p ? p->cannon.get() : nullptr;
}

void AIPilot::Shoot(const Vector3& aimPoint) {
    Cannon* c = GetActiveCannon();
    if (!c || !c->CanShoot()) return;
    // Stored even while a cast is pending, so the callback fires at the latest aim point.
    lastAimPos = aimPoint;
    if (aimPoint.y > 0) {
        if (awaitRaycastCannon) return;
        // A refused cast leaves the flag false, so the next call can ask again.
        awaitRaycastCannon = CheckFreeLineOfSightFromTo(c->GetBarrelPosition(), aimPoint, instCallbackHitCannon);
        return;
    }
    ClearShot(c);
}

bool AIPilot::CheckFreeLineOfSightFromTo(const Vector3& from, const Vector3& to, const HitCallback& callback) {
    const Vector3 off = to - from;
    const float len = off.magnitude();
    // For points 100 m apart the cast starts 10 m out and runs 80 m, which leaves room around
    // shooter and target. Forward stands in when both points coincide and there is no direction.
    const Vector3 d = len > 0 ? off / len : Vector3::forward;
    // An aim point closer than 20 m leaves nothing to test: the service answers such a cast as clear.
    return PhysicsAsync::Raycast(from + d * 10, d, std::max(0.0f, len - 20), hullGroundBuildingLayerMask, this,
                                 callback);
}

void AIPilot::CallbackHitCannon(bool isHit, const RaycastHit&) {
    // Cleared before the early return, so a cannon that has gone meanwhile does not block later
    // casts.
    awaitRaycastCannon = false;
    Cannon* c = GetActiveCannon();
    if (!c) return;
    if (isHit)
        c->DelayOneShoot();
    else
        ClearShot(c);
}

void AIPilot::ClearShot(Cannon* c) {
    // The target is read when the shot leaves, not when the cast was asked for, and may be null by
    // then.
    Hull* t = target.get();
    c->SetTarget(t ? t->transform() : nullptr);
    c->Shoot(lastAimPos, GetCurrentShootDamageMul());
}

bool AIPilot::IsGoodMissileForTarget(eHull kind, eMissileType type) {
    switch (kind) {
        case eHull::vehicle:
        case eHull::groundedPlane: return type == eMissileType::rocket_guided_vehicle;
        case eHull::plane:
        case eHull::helicopter: return type == eMissileType::rocket_guided_air;
        case eHull::ship: return type == eMissileType::rocket_guided_ship;
        default: return type == eMissileType::rocket_unguided;
    }
}

RocketBay* AIPilot::SelectBestRocket(eHull kind) {
    RocketBay* bay = rocketBay.get();
    if (!bay || bay->rocketModel == eMissileModel::none || bay->rockets <= 0) return nullptr;
    PlaneBody* p = plane.get();
    if (p && p->IsPlayerPlane()) {
        // The player's aircraft holds back its last third: with a maximum of 12, it stops at 4
        // left. lastRocketLaunch already lies 2 to 30 seconds after the launch, so the extra 60
        // makes the gap 62 to 90 seconds.
        if (!GetUseRockets() || bay->rockets <= bay->maxRockets / 3 || Time::time() < lastRocketLaunch + 60)
            return nullptr;
    }
    return IsGoodMissileForTarget(kind, MissileManager::GetMissileType(bay->rocketModel)) ? bay : nullptr;
}

// LaunchRocket does not ask this itself, so a caller that wants the pause respected checks it
// first. A target that was notified of a missile within the last 5 seconds is spared another.
bool AIPilot::CanLaunchRocket() const {
    Hull* t = target.get();
    if (Time::time() < lastRocketLaunch || !t) return false;
    FlareDefenseSystem* f = t->GetComponent<FlareDefenseSystem>();
    return !f || Time::time() - f->LastNotifyMissileTime() >= 5;
}

void AIPilot::LaunchRocket() {
    Hull* t = target.get();
    if (awaitRaycastRocket || !t) return;
    if (RocketBay* bay = SelectBestRocket(t->type))
        LaunchRocket(bay, t->transform()->position() + Vector3(0, 1, 0), t->gameObject());
}

void AIPilot::LaunchRocket(RocketBay* bay, const Vector3& aimPoint, GameObject* targetObject) {
    if (!bay || awaitRaycastRocket) return;
    // Without a target object the callback launches nothing.
    aimRocketTarget = Handle<GameObject>(Missile::IsRocket(bay->rocketModel) ? targetObject : nullptr);
    awaitRocketbay = Handle<RocketBay>(bay);
    lastAimPosRocket = aimPoint;
    // A cast the service refused leaves nothing pending, so the next launch is not locked out.
    awaitRaycastRocket = CheckFreeLineOfSightFromTo(bay->transform()->position(), aimPoint, instCallbackHitRocketbay);
}

void AIPilot::CallbackHitRocketbay(bool isHit, const RaycastHit& hit) {
    awaitRaycastRocket = false;
    GameObject* aim = aimRocketTarget.get();
    if (!aim) return;
    if (isHit) {
        Transform* ht = hit.transform();
        const bool partOfTarget = ht && (ht == aim->transform() || ht->IsChildOf(aim->transform()));
        // A hit on the target's own parts means the way is clear, and a hit on this aircraft's
        // parts is ignored. Anything else blocks the launch.
        const bool own = ht && ht->IsChildOf(transform());
        if (!partOfTarget && !own) {
            if (autoLockRocketRetryThreshold != 0) StartRoutine(RetryLaunchRocket(autoLockRocketRetryThreshold));
            return;
        }
    }
    RocketBay* bay = awaitRocketbay.get();
    if (!bay) return;
    // Only a launch that succeeds ends the retries and starts the pause; a refused one leaves both
    // as they were.
    if (bay->LaunchRocketAI(aim->transform(), lastAimPosRocket, 10, GetCurrentShootDamageMul())) {
        autoLockRocketRetryThreshold = 0;
        lastRocketLaunch = Time::time() + (Random::Range(0, 4) == 1 ? Random::Range(2.0f, 3.0f)
                                                                    : Random::Range(20.0f, 30.0f));
    }
}

Routine AIPilot::RetryLaunchRocket(float seconds) {
    co_await WaitForSeconds(seconds);
    // Picks the rocket and aim point afresh from the target held by now, and casts again. If there
    // is no target, the chain of retries ends here.
    LaunchRocket();
}

void AIPilot::AutoRetryLaunchRocket(float seconds) {
    autoLockRocketRetryThreshold = seconds;
    // Zero switches retrying off without launching anything.
    if (seconds != 0) LaunchRocket();
}

bool AIPilot::CurrentlyHasBombs() const {
    BombBay* b = bombBay.get();
    return b && b->CurrentlyHasBombs();
}

bool AIPilot::CurrentlyHasGlidingBombs() const {
    BombBay* b = bombBay.get();
    return b && b->CurrentlyHasGlidingBombs();
}

// Paces the kills of friendly pilots by an all-or-nothing multiplier: nothing in the first 30
// seconds, then full damage while the kill count lags behind mission time. With 3 player planes b
// is 1.5, so main targets are allowed one per 23.3 seconds: at 60 seconds the quotient is 2.57,
// giving 1 with 2 destroyed and 0 with 3. Other targets use 13.3 seconds. Without a mission or a
// target the result is 1.
float AIPilot::GetCurrentShootDamageMul() const {
    Hull* own = hull.get();
    Hull* t = target.get();
    Mission* m = Mission::instance.get();
    if (!own || own->party != eParty::friend_ || !t || !m) return 1;
    const float time = m->GetTimeSinceStart();
    if (time < 30) return 0;
    const float b = 1 + static_cast<float>(m->playerPlanesCount) / 6.0f;
    if (t->isObjective) return time / (35 / b) > static_cast<float>(m->destroyedEnemyMainTargetsCount) ? 1 : 0;
    return time / (20 / b) > static_cast<float>(m->destroyedEnemySecondaryTargetsCount) ? 1 : 0;
}

std::string AIPilot::DebugString() const {
    Mission* m = Mission::instance.get();
    const float mt = m ? m->GetTimeSinceStart() : 0;
    const int de = m ? m->destroyedEnemyMainTargetsCount : 0;
    const int n = m ? m->playerPlanesCount : 0;
    // Worked out for display alone: 90 seconds with 7 player planes gives 90 / 22.5 = 4.
    const float nt = mt / (45.0f / (1 + static_cast<float>(n) / 7.0f));
    char buf[64];
    std::string s = "state=";
    s += state.name ? state.name : "null";
    std::snprintf(buf, sizeof buf, " dmul=%g", GetCurrentShootDamageMul());
    s += buf;
    std::snprintf(buf, sizeof buf, " mt=%.1f", mt);
    s += buf;
    s += " de=" + std::to_string(de);
    std::snprintf(buf, sizeof buf, " nt=%.1f", nt);
    s += buf;
    return s;
}
