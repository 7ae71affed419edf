// The attack states of the airplane pilot: the ground-attack cycle and air combat.
#include <cmath>

#include "combat/damage/Hull.h"
#include "combat/guns/BombBay.h"
#include "combat/guns/Cannon.h"
#include "combat/projectiles/MissileManager.h"
#include "engine/base/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"
#include "forces/pilots/AIPilotAirplane.h"
#include "forces/pilots/AirplaneAimTable.h"

using namespace eng;

// Carries out attacks as a chain of states that hand over to each other through SetState. On the
// ground side, Start chooses between an attack run and flying away first; flying away leads to
// turning back, then to the run, which returns to Start once the target is behind. In the air, one
// state steers, aims and fires, and breaks off at close range in a way that depends on the team.
// The states share target, and the evasion also relies on the timers and direction set just before
// it is entered.
#define STATE(Fn) ZEL_AI_STATE(AIPilotAirplane, Fn)

// ---- ground attack ----

void AIPilotAirplane::State_AttackGroundTarget_Start(float) {
    // This check has to come first, because the target is dereferenced below without a null test.
    if (!CheckContinueAttackTarget()) return;
    Transform* t = transform();
    Vector3 off = target.get()->transform()->position() - t->position();
    off.y = 0;
    const float flat = off.magnitude();
    // A target straight above or below has no flat direction; the 0 avoids dividing by zero and
    // sends the pilot to fly away first.
    const float dot = flat > 0 ? Vector3::Dot(off / flat, t->forward()) : 0;
    if (dot > 0.7f && flat > 50)
        SetState(STATE(State_AttackGroundTarget_FlyAttack));
    else
        SetState(STATE(State_AttackGroundTarget_FlyAwayFromTarget));
}

// Shared by the ground and air cycles, which differ only in the state entered once the distance is
// reached. It returns true when the target was switched or given up or next was entered, and false
// after a step of steering.
bool AIPilotAirplane::FlyAwayFromTarget(State next) {
    if (CheckFindOtherTarget() || !CheckContinueAttackTarget()) return true;
    const DistDir d = GetTargetDistDir();
    if (d.flat > AirplaneAimTable::For(isPlayerTeam).flyAwayDist) {
        SetState(next);
        return true;
    }
    // The signs are the reverse of those in State_AttackGroundTarget_TurnToTarget, so this turns
    // away. With the target ahead the turn is at full deflection; once it is behind, the input
    // shrinks with the sideways offset: fright 0.2 gives 0.5, and 0.4 or more gives 1.
    float x;
    if (d.ffwd > 0)
        x = d.fright > 0 ? 1.0f : -1.0f;
    else
        x = Mathf::Clamp(2.5f * d.fright, -1.0f, 1.0f);
    Fly(x, 0, 0.6f);
    return false;
}

void AIPilotAirplane::State_AttackGroundTarget_FlyAwayFromTarget(float) {
    FlyAwayFromTarget(STATE(State_AttackGroundTarget_TurnToTarget));
}

void AIPilotAirplane::State_AttackGroundTarget_TurnToTarget(float) {
    if (!CheckContinueAttackTarget()) return;
    const DistDir d = GetTargetDistDir();
    // Tested before the distance, so a pilot already lined up attacks even from inside 100.
    if (d.ffwd > 0.7f) {
        SetState(STATE(State_AttackGroundTarget_FlyAttack));
        return;
    }
    // Too near to come round onto the target, so the pilot gains distance again before turning.
    if (d.flat < 100) {
        SetState(STATE(State_AttackGroundTarget_FlyAwayFromTarget));
        return;
    }
    // Behind the aircraft fright alone is misleading, as it nears 0 when the target is dead
    // astern, so a full turn is held until the target comes into the front half.
    float x;
    if (d.ffwd < 0)
        x = d.fright > 0 ? -1.0f : 1.0f;
    else
        x = Mathf::Clamp(-2.5f * d.fright, -1.0f, 1.0f);
    Fly(x, 0, 0.6f);
}

void AIPilotAirplane::State_AttackGroundTarget_FlyAttack(float) {
    if (!CheckContinueAttackTarget()) return;
    const DistDir d = GetTargetDistDir();
    if (d.ffwd < 0) {
        SetState(STATE(State_AttackGroundTarget_Start));
        return;
    }
    PlaneBody* p = plane.get();
    const AirplaneAimTable& aim = AirplaneAimTable::For(isPlayerTeam);
    const int L = level_pilot;
    if (groundGravityBombAttack) {
        // Where a bomb released now lands ahead: speed times the fall time (no value with the target above).
        if (d.dpos.y < 0 && p) {
            // For a drop of 196 the fall time is sqrt(392 / 98) = 2, so at speed 100 the bomb
            // carries 200. The test below then releases it while the target is between 80 and 180
            // away.
            const float v = p->GetSpeed() * std::sqrt(-2 * d.dpos.y / 98);
            const float a = std::sqrt(d.dpos.x * d.dpos.x + d.dpos.z * d.dpos.z);
            if (v - 120 < a && a < v - 20)
                if (BombBay* b = bombBay.get()) b->DropBomb();
        }
    } else if (d.fwd > aim.groundGunCone && d.flat < AirplaneAimTable::GroundGunRange(L)) {
        Shoot(target.get()->transform()->position() + Vector3(0, 1, 0));
    }
    if (d.fwd > aim.groundRocketCone && d.flat < AirplaneAimTable::RocketRange(L) && CanLaunchRocket()) LaunchRocket();

    // Terrain takes priority over steering at the target. The check stands after the weapons, so a
    // step that reacts to the ground can still fire.
    const bool groundAhead = lastHAhead != kNoGroundAhead;
    if (groundAhead || (p && p->GetH() < 20)) {
        Fly(0, -45, 0.5f);
        return;
    }
    const float x = Mathf::Clamp(-2.5f * d.fright, -1.0f, 1.0f);
    Fly(x, AirplaneAimTable::AttackPitch(groundGravityBombAttack, d.dpos.y), d.flat < 600 ? 0.7f : 1.0f);
}

// ---- air combat ----

void AIPilotAirplane::State_AttackAirTarget(float) {
    if (CheckFindOtherTarget() || !CheckContinueAttackTarget()) return;
    Transform* t = transform();
    Cannon* gun = GetActiveCannon();
    const Vector3 gunPos = gun ? gun->GetBarrelPosition() : t->position();
    const DistDir d = GetTargetDistDir();
    Vector3 aimPoint;
    Vector3 dir;
    if (PlaneBody* tp = targetPlane.get()) {
        // The lead depends on the projectile's speed, so it comes from the model the active cannon
        // fires; 1300 stands in when there is no cannon.
        const float speed = gun ? MissileManager::GetSpeed(gun->missileModel) : 1300.0f;
        aimPoint = tp->GetPosToShoot(gunPos, speed);
        dir = (aimPoint - t->position()).normalized();
        // A dot below -0.95 means the two noses are within about 18 degrees of head-on. Returning
        // here skips both the firing and the steering toward the player's aircraft.
        if (d.flat < 500 && tp->IsCurrentPlayerPlane() &&
            Vector3::Dot(tp->transform()->forward(), t->forward()) < -0.95f) {
            AvoidThisPlane(tp->transform());
            return;
        }
    } else {
        aimPoint = target.get()->transform()->position();
        dir = d.dpos.normalized();
    }
    const AirplaneAimTable& aim = AirplaneAimTable::For(isPlayerTeam);
    const int L = level_pilot;
    if (d.fwd > aim.airGunCone && d.flat < AirplaneAimTable::AirGunRange(L)) {
        Vector3 p = aimPoint;
        // Inside the gun cone but outside the tighter aimed cone, the pilot still fires, but the
        // aim point keeps only its x and z.
        if (d.fwd < aim.airAimedFireCone) p.y = -100;
        Shoot(p);
    }
    if (d.fwd > AirplaneAimTable::airRocketCone && d.flat < AirplaneAimTable::RocketRange(L) && CanLaunchRocket())
        LaunchRocket();
    FlyToDir(d.dpos, dir, L, true);

    const float now = Time::time();
    // Both teams break off before ramming. The player's side keeps its target through a short
    // evasion, or flies away from a helicopter; the other side drops its target.
    if (isPlayerTeam) {
        if (d.ffwd > 0 && d.flat < 150) {
            Hull* h = target.get();
            if (h && h->IsHelicopter()) {
                SetState(STATE(State_AttackAirTarget_FlyAwayFromTarget));
            } else {
                evasiveTime = now + Random::Range(1.0f, 2.0f);
                // The flip time is drawn separately from the end time, so it can fall after it.
                // With an end at 1.1 seconds and a flip at 1.4, the evasion finishes without
                // changing direction.
                evasiveChangeDirTime = now + Random::Range(0.8f, 1.5f);
                const int side = Random::Range(0, 2);
                const float r = Random::Range(0.3f, 0.6f);
                evasiveDir = side == 0 ? -r : r;
                SetState(STATE(State_Evasive));
            }
        }
    } else if (d.ffwd > 0 && d.flat < 200) {
        SetState(STATE(State_FlyAheadFast));
        SetTarget(nullptr);
        findTargetTime = now + Random::Range(3.0f, 5.0f);
    }
}

void AIPilotAirplane::State_AttackAirTarget_FlyAwayFromTarget(float) {
    FlyAwayFromTarget(STATE(State_AttackAirTarget));
}

void AIPilotAirplane::State_Evasive(float) {
    if (CheckFindOtherTarget()) return;
    const float now = Time::time();
    if (now > evasiveTime) {
        if (CheckTargetAlive()) {
            SetState(STATE(State_AttackAirTarget));
        } else {
            findTargetTime = now + 2;
            SetState(STATE(State_FlyAhead));
        }
        return;
    }
    // Zero marks the flip as spent; without it the direction would reverse on each later step.
    if (evasiveChangeDirTime != 0 && now > evasiveChangeDirTime) {
        evasiveChangeDirTime = 0;
        evasiveDir = -evasiveDir;
    }
    Fly(evasiveDir, 0, 1);
}
