// The pilot of a helicopter: steers toward a goal point with stick, rudder and collective, holds a safe
// height over the terrain found by wide downward probes, probes ahead for obstacles, and alternates
// between cruising and attacking (closing in to 550 m, guns with spread and rockets, breaking away
// inside 50 m).
#pragma once
#include <array>
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "forces/AIPilot.h"

class Helicopter;

class AIPilotHelicopter : public AIPilot {
    ZEL_COMPONENT(AIPilotHelicopter, AIPilot)
public:
    static constexpr float kCheckObstacleDelay = 0.5f;

    bool attackAirTargets = true;
    bool attackGroundTargets = true;
    eng::Handle<Helicopter> helicopter;
    float checkForwardTime = 0;
    /// When a player-team helicopter looks for another target (0: not armed).
    float searchNextTargetTime = 0;
    int32_t searchNextTargetMode = 0;
    HitCallback instCallbackCheckForwardObstacle;
    eng::Vector3 flyTargetPos = eng::Vector3(0, 100, 0);
    /// Height steered at: the goal's height or the safe height, whichever is higher.
    float destH = 0;
    float dirH = 0;
    float attackTargetTime = 0;
    bool isGroundAhead = false;
    eng::Vector2 smoothJoystick;
    float safeH = 100;
    float safeHTime = 0;
    int32_t safeHPhase = 0;
    std::array<float, 2> lastSafeH{};

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void AvoidThisPlane(eng::Transform* t) override;
    void CannonTargetLock(Hull* h) override;
    virtual float DistanceAwayFromTarget() const { return 400; }
    virtual void AttackTarget(float dt);
    virtual void CallbackCheckForwardObstacle(bool isHit, const eng::RaycastHit& hit);

    void FlyAround(float dt);
    void FlyToTargetPos(float dt);
    bool NearTarget(float distance) const;
    void TryFindTarget(bool closeToPlayer, bool reversePrior);
    void BreakAttack();
    void UpdateSafeH();
    void CheckForwardObstacle();
    void CheckGroundAhead(const HitCallback& callback);
    void SetJoystickH(float x, float y);
    void SetThrottle(float value);

protected:
    // The attack state goes through the virtual operation, so a derived pilot's attack runs.
    void State_AttackTarget(float dt) { AttackTarget(dt); }
    void EnterAttack();
    void EnterFlyAround();
};
