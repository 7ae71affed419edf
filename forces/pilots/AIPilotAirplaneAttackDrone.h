// A kamikaze drone: circles the origin until it has turned through a set angle, then picks a ground
// target, flies into it and blows up on arrival.
#pragma once
#include "engine/math/Vector3.h"
#include "forces/pilots/AIPilotAirplaneCircle.h"

class AIPilotAirplaneAttackDrone : public AIPilotAirplaneCircle {
    ZEL_COMPONENT(AIPilotAirplaneAttackDrone, AIPilotAirplaneCircle)
public:
    /// Degrees turned before the attack.
    float initialFlyAroundAngle = 160;
    float startAngleY = 0;
    eng::Vector3 lastTargetPos;
    bool flyingToTarget = false;
    float changedAngleSum = 0;

    void Awake() override;
    void TeleportToStartPos() override;

    void State_CheckDoneFirstPath(float dt);
    void State_FlyIntoTarget(float dt);
};
