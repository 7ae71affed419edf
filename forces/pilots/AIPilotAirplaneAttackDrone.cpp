/*
 * Watches how far the drone has turned while the inherited circle flight steers it, then replaces
 * that flight with a run into a target. TeleportToStartPos sets the reference yaw that
 * State_CheckDoneFirstPath measures from. The target found there reaches State_FlyIntoTarget
 * through target and lastTargetPos.
 */
#include "forces/pilots/AIPilotAirplaneAttackDrone.h"

#include <cmath>

#include "combat/damage/Hull.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "flight/aircraft/PlaneBody.h"

using namespace eng;

ZEL_REGISTER(AIPilotAirplaneAttackDrone) {
    r.Field("initialFlyAroundAngle", &AIPilotAirplaneAttackDrone::initialFlyAroundAngle);
}

void AIPilotAirplaneAttackDrone::Awake() {
    AIPilotAirplaneCircle::Awake();
    // The base Awake sets transportPlane to true and clears the additional state, so both lines
    // must stay after that call.
    transportPlane = false;
    SetAdditionalState(ZEL_AI_STATE(AIPilotAirplaneAttackDrone, State_CheckDoneFirstPath));
}

void AIPilotAirplaneAttackDrone::TeleportToStartPos() {
    AIPilotAirplaneCircle::TeleportToStartPos();
    changedAngleSum = 0;
    startAngleY = transform()->localEulerAngles().y;
}

void AIPilotAirplaneAttackDrone::State_CheckDoneFirstPath(float) {
    const float yaw = transform()->localEulerAngles().y;
    float a = yaw - startAngleY;
    // Wraps the difference into -180 to 180 so that crossing north does not look like a full turn:
    // from 350 to 5 gives -345, which becomes 15.
    a -= 360 * std::floor(a / 360);
    if (a > 180) a -= 360;
    // Small turns per frame add up against the reference until they pass 10 degrees.
    if (std::fabs(a) > 10) {
        changedAngleSum += a;
        startAngleY = yaw;
    }
    if (std::fabs(a + changedAngleSum) <= initialFlyAroundAngle) return;
    FindTarget(false, false, false, false, true, false);
    if (!target) FindTarget(false, false, false, true, false, true);
    if (Hull* h = target.get()) {
        lastTargetPos = h->transform()->position();
        flyingToTarget = true;
        SetState(ZEL_AI_STATE(AIPilotAirplaneAttackDrone, State_FlyIntoTarget));
        SetAdditionalState({});
    } else {
        startAngleY = yaw;
    }
}

void AIPilotAirplaneAttackDrone::State_FlyIntoTarget(float) {
    // When the target dies, lastTargetPos keeps its final value and the drone still finishes its
    // run at that point.
    if (CheckTargetAlive()) lastTargetPos = target.get()->GetTargetPosition() + Vector3(0, 2, 0);
    DistDir d = GetTargetDistDir(lastTargetPos);
    // Level approach from afar, then down onto the target.
    if (d.flat > 2000) d.dpos.y = 0;
    FlyToDir(d.dpos, d.dpos.normalized(), 6, d.flat >= 500);
    PlaneBody* p = plane.get();
    if (!p) return;
    bool explode = d.dist < 10;
    // Close in, a negative GetH also sets off the charge, so a drone that misses the 10-unit
    // radius still explodes.
    if (d.flat < 500) {
        p->SetTrottle(1.5f);
        explode = explode || p->GetH(true, false, true) < 0;
    }
    if (explode) p->ExplodeKamikaze(nullptr, true);
}
