/*
 * Runs a gun that finds, aims at and fires on enemies by itself. Awake turns the scene's degrees
 * into the radians the rest works in; Update then searches at intervals, makes flak bursts if set,
 * and either attacks the target or turns back towards rest. AttackTarget clears a target that is
 * dead, out of range or too low, which leaves FindTarget to choose another. With
 * externalControlSystem set, the search and the range and height tests are skipped. The flak clock
 * and hit distance are static, so the guns share them.
 */
#include "forces/ground/CannonAI.h"

#include <algorithm>
#include <cmath>

#include "combat/damage/Hull.h"
#include "combat/damage/HullManager.h"
#include "combat/effects/FX_Effect.h"
#include "combat/effects/FX_Manager.h"
#include "combat/guns/Cannon.h"
#include "combat/guns/CannonRocketBay.h"
#include "engine/base/TestReset.h"
#include "engine/base/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "flight/PlaneSteering.h"
#include "forces/pilots/GunSpread.h"
#include "menus/BaseMenu.h"
#include "missions/Mission.h"
#include "world/sky/Weather.h"

using namespace eng;

ZEL_REGISTER(CannonAI) {
    r.Field("turret", &CannonAI::turret);
    r.Field("barrel", &CannonAI::barrel);
    r.Field("cannon", &CannonAI::cannon);
    r.Field("externalControlSystem", &CannonAI::externalControlSystem);
    r.Field("hitRange", &CannonAI::hitRange);
    r.Field("minRange", &CannonAI::minRange);
    r.Field("minH", &CannonAI::minH);
    r.Field("rSpeed", &CannonAI::rSpeed);
    r.Field("maxElevation", &CannonAI::maxElevation);
    r.Field("minElevation", &CannonAI::minElevation);
    r.Field("limitTurretAngle", &CannonAI::limitTurretAngle);
    r.Field("defaultTurretAngle", &CannonAI::defaultTurretAngle);
    r.Field("flak", &CannonAI::flak);
    r.Field("airTargets", &CannonAI::airTargets);
    r.Field("groundTargets", &CannonAI::groundTargets);
    r.Field("moveBarrel", &CannonAI::moveBarrel);
}

[[maybe_unused]] static const bool kCannonAITestReset = TestReset::Register(60, [] { CannonAI::ResetStatics(); });

void CannonAI::ResetStatics() {
    flakHitDist = 150;
    lastFlakTime = 0;
}

Vector3 CannonAI::GetSpread() { return GunSpread::Get(); }

Vector3 CannonAI::GetSpread(float distance, float spreadAt400m) { return GunSpread::Get(distance, spreadAt400m); }

void CannonAI::Awake() {
    hull = Hull::Get(transform());
    if (!turret) turret = transform();
    if (!cannon) cannon = GetComponent<Cannon>();
    Cannon* gun = cannon;
    if (gun && barrel) gun->ParentBarrel(barrel);
    findTargetTime = Time::time() + 5;
    if (dynamic_cast<CannonRocketBay*>(gun)) rocket = true;
    else if (gun) gun->shootDelay = moveBarrel ? 0.2f : 0.3f;
    if (defaultTurretAngle != 0) turret->SetLocalRotation(Quaternion::Euler(0, defaultTurretAngle, 0));
    // Taken after the default angle is applied, so yaw 0 and the turret limits are measured from
    // that pose.
    turretBaseRot = turret->localRotation();
    if (Transform* b = barrel) barrelBaseRot = b->localRotation();
    rSpeed *= Mathf::Deg2Rad;
    // Raising the barrel is negative: a maximum of 80 degrees is stored as -1.396 and a minimum of
    // 10 as -0.175. The fields are converted in place, so this may run only once.
    maxElevation = -(maxElevation * Mathf::Deg2Rad);
    // A barrel with no lower limit may still dip a little below its rest.
    minElevation = minElevation == 0 ? 0.0175f : -(minElevation * Mathf::Deg2Rad);
    limitTurretAngle = limitTurretAngle * Mathf::Deg2Rad;
}

void CannonAI::Start() { StartRoutine(StartYielded()); }

Routine CannonAI::StartYielded() {
    if (BaseMenu::instance) {
        SetEnabled(false);
        co_return;
    }
    co_await WaitForSeconds(5);
    // Thick cloud hides the aircraft: the bursts must fall closer to hurt.
    flakHitDist = Weather::clouds > 30 ? 130 : 170;
}

// The cannon is told as well, null included, so both drop the target together.
void CannonAI::SetTarget(Hull* h) {
    target = h;
    if (Cannon* gun = cannon) gun->SetTarget(h ? h->transform() : nullptr);
}

bool CannonAI::PlayerFiresIt() const { return PlaneSteering::IsAICannonControlledByPlayer(this); }

void CannonAI::Update() {
    Hull* own = hull;
    if (!own || !own->IsAlive()) return;
    FindTarget();
    if (flak) Flak();
    if (target) AttackTarget();
    else MoveParts(Time::deltaTime(), transform()->forward());
}

void CannonAI::FindTarget() {
    const float now = Time::time();
    if (findTargetTime > now) return;
    // The first search comes 5 seconds after Awake, later ones at least 1.1 seconds apart.
    findTargetTime = now + 1.1f;
    if (target || externalControlSystem || PlayerFiresIt()) return;
    Hull* own = hull;
    Hull* found = nullptr;
    if (airTargets && groundTargets) {
        found = HullManager::GetNearestEnemyHull(own);
    } else if (airTargets) {
        found = HullManager::GetNearestEnemyAirHull(own);
        // Flak bursts follow this handle, which the search sets only for air-only guns. Losing the
        // target does not clear it; the next search replaces it.
        targetFlak = found;
    } else if (groundTargets) {
        found = HullManager::GetNearestEnemyGroundHull(own);
    }
    SetTarget(found);
}

void CannonAI::AttackTarget() {
    Cannon* gun = cannon;
    Hull* t = target;
    // A fixed gun skips the checks below while it cannot shoot and so keeps its target until then;
    // a moving one goes on tracking between shots.
    if (!moveBarrel && gun && !gun->CanShoot()) return;
    if (PlayerFiresIt() || !t->IsAlive()) {
        SetTarget(nullptr);
        return;
    }
    Transform* tr = turret;
    if (!tr) return;
    const Vector3 turretPos = tr->position();
    const float d = Vector3::Distance(turretPos, t->transform()->position());
    if (!externalControlSystem && (d < minRange || d > hitRange)) {
        SetTarget(nullptr);
        return;
    }
    // Rockets are held for the first 5 seconds of a mission without giving up the target.
    if (rocket && Mission::on) {
        Mission* m = Mission::instance;
        if (m && Time::time() < m->startTime + 5) return;
    }
    Transform* b = barrel ? barrel.get() : tr;
    const Vector3 aim = t->GetTargetPosition();
    const Vector3 u = (aim - b->position()).normalized();
    if (!externalControlSystem && (aim.y - b->position().y < minH || Vector3::Dot(u, tr->up()) < 0)) {
        SetTarget(nullptr);
        return;
    }
    // f is the cosine of the angle between barrel and target: above 0.92 is within about 23
    // degrees, above 0.8 within about 37. A moving flak gun only turns here, as its bursts come
    // from Flak.
    const float f = Vector3::Dot(u, b->forward());
    if (moveBarrel) {
        if (f > 0.92f && !flak && gun) {
            gun->SetTarget(t->transform());
            gun->Shoot(t->transform()->position(), 1);
        }
        MoveParts(Time::deltaTime(), u);
    } else if (f > 0.8f && gun) {
        gun->SetTarget(t->transform());
        gun->Shoot(t->transform()->position(), 1);
    }
}

void CannonAI::MoveParts(float dt, const Vector3& u) {
    if (!moveBarrel) return;
    Transform* tr = turret;
    Transform* b = barrel;
    if (!tr) return;
    if (b) {
        // The dot product shrinks as the barrel lines up, so the motion slows near the target: at
        // 30 degrees off it runs at half of rSpeed.
        elevation -= rSpeed * dt * Vector3::Dot(u, b->up());
        // Stored convention: maxElevation is the upper bound of raising, so it is the smaller number.
        if (std::isnan(elevation)) elevation = minElevation;
        elevation = std::clamp(elevation, std::min(maxElevation, minElevation), std::max(maxElevation, minElevation));
    }
    yaw += rSpeed * dt * Vector3::Dot(u, tr->right());
    if (yaw < limitTurretAngle.x) {
        // Limits beyond 180 degrees wrap, others stop. With limits of -360 and 360, a yaw of -361
        // becomes -1; with a lower limit of -90 it is held at -90.
        if (limitTurretAngle.x < -Mathf::PI - 1e-4f) yaw += 2 * Mathf::PI;
        else yaw = limitTurretAngle.x;
    }
    if (yaw > limitTurretAngle.y) {
        if (limitTurretAngle.y > Mathf::PI + 1e-4f) yaw -= 2 * Mathf::PI;
        else yaw = limitTurretAngle.y;
    }
    tr->SetLocalRotation(turretBaseRot * Quaternion::AngleAxis(yaw * Mathf::Rad2Deg, Vector3::up));
    if (b) b->SetLocalRotation(barrelBaseRot * Quaternion::AngleAxis(elevation * Mathf::Rad2Deg, Vector3::right));
}

void CannonAI::Flak() {
    const float now = Time::time();
    Hull* air = targetFlak;
    if (lastFlakTime > now || !air) return;
    Transform* tr = turret;
    if (!tr) return;
    const Vector3 planePos = air->transform()->position();
    // The aircraft must be above 250 in world height and within 1250 of the turret. Returning
    // before the clock is set leaves the turn to another gun.
    if (planePos.y <= 250 || Vector3::Distance(planePos, tr->position()) >= 1250) return;
    // One clock for every flak gun: ten bursts a second across the whole sky at most.
    lastFlakTime = now + 0.1f;
    // Bursts centre 200 ahead of the aircraft with up to 90 of scatter, so they lie 110 to 290
    // from it. At a hit distance of 130 only those scattered well back towards it do harm.
    const Vector3 burst = planePos + air->transform()->forward() * 200 + Random::insideUnitSphere() * 90;
    if (FX_Effect* fx = FX_Manager::Get(eFX::flakExplosion, burst.x, burst.y, burst.z)) {
        const Vector3 toGun = tr->position() - burst;
        if (toGun.sqrMagnitude() > 0) fx->transform()->SetRotation(Quaternion::LookRotation(toGun));
    }
    if (Vector3::Distance(burst, planePos) < static_cast<float>(flakHitDist))
        air->gameObject()->SendMessage("HitNoArmor", MessageArg(air->flakAdd + 1));
}
