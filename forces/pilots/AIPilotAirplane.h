// The pilot of a fixed-wing aircraft: stick and throttle toward a wanted pitch or direction with a
// ground guard, navigation states (fly ahead, turn back into the battle area, fly under enemy radar,
// avoid a head-on aircraft, escape jinks, fly off to reload or home), the wingman orders, the target
// choice, and the attack states (ground passes with guns, rockets and bombs; air combat).
#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"
#include "forces/AIPilot.h"

class Airplane;

class AIPilotAirplane : public AIPilot {
    ZEL_COMPONENT(AIPilotAirplane, AIPilot)
public:
    /// Beyond 4500 m from the origin the plane turns back.
    static constexpr float maxDistSqr = 20250000;
    /// A plane flying home leaves the mission beyond 12,000 m.
    static constexpr float flyHomeHideDistSqr = 144000000;
    /// "Nothing ahead" for `lastHAhead`.
    static constexpr float kNoGroundAhead = 65535;

    bool transportPlane = false;
    bool attackAirTargets = true;
    bool attackGroundVehicles = true;
    bool attackGroundStructures = true;
    bool attackShips = true;
    /// A wingman may use rockets.
    bool useRockets = false;
    float lastCheckGroundTime = 0;
    float evasiveTime = 0;
    float evasiveDir = 1;
    float evasiveChangeDirTime = 0;
    float evasiveMulY = 1;
    float evasivePitch = 0;
    float evasiveSpeed = 0;
    int32_t evasiveCnt = 0;
    bool awaitCheckGround = false;
    /// Height above the ground found ahead.
    float lastHAhead = kNoGroundAhead;
    /// The current ground attack drops gravity bombs.
    bool groundGravityBombAttack = false;
    eng::Handle<Airplane> airplane;
    /// Bombing error added to the target position while attacking.
    eng::Vector3 targetPosError;
    HitCallback instCallbackHit;
    bool flyHome = false;
    bool flyReload = false;
    float flyReloadStartTime = -1;
    eng::Vector3 groundNormal;
    float timeBelowRadar = 0;

    /// What GetTargetDistDir reports about a point.
    struct DistDir {
        eng::Vector3 dpos;
        float dist = 0, flat = 0, fwd = 0, ffwd = 0, fright = 0;
    };

    // Overrides.
    void Awake() override;
    void Update() override;
    bool CanBePlayedByPlayer(bool checkDist) override;
    void FlyReload() override;
    bool IsFlyReload() override { return flyReload; }
    float GetStartFlyReloadTime() override { return flyReloadStartTime; }
    void FlyHome() override;
    bool IsFlyHome() override { return flyHome; }
    void WasHit() override;
    void AvoidThisPlane(eng::Transform* t) override;
    bool GetAttackPlanes() override { return attackAirTargets; }
    void SetAttackPlanes(bool b) override;
    bool GetAttackVehicles() override { return attackGroundVehicles; }
    bool GetUseRockets() override { return useRockets; }
    void SetAttackVehicles(bool b) override;
    bool GetAttackStructures() override { return attackGroundStructures; }
    void SetAttackStructures(bool b) override;
    void SetUseRockets(bool b) override;
    bool GetAttackShips() override { return attackShips; }
    void SetAttackShips(bool b) override;
    void CannonTargetLock(Hull* h) override;

    // Flight primitives.
    void Fly(float x, float pitch, float throttle);
    void Fly(float x, float throttle) { Fly(x, 0, throttle); }
    void SetSpeedPercent(float throttle);
    void FlyToDir(const eng::Vector3& dpos, const eng::Vector3& dir, int pilotLevel, bool checkGround);
    /// The ground guard every manoeuvre passes through.
    void CheckFly(float& x, float& pitch, float speed, bool usePitchAsDirectJoystickInput);
    void CheckGround();
    void CheckGroundAhead(float seconds);
    void CallbackHit(bool isHit, const eng::RaycastHit& hit);

    // Geometry.
    DistDir GetTargetDistDir(const eng::Vector3& point) const;
    /// The same for the current target, with the bombing error; all zero without a target.
    DistDir GetTargetDistDir() const;

    // Target choice.
    bool CheckFindTarget();
    bool CheckFindOtherTarget();
    bool CheckContinueAttackTarget();
    bool CanAttackTargetType() const;
    void AddLogDebug(const std::string&) {}

    // Navigation states.
    void State_FlyAhead(float dt);
    void State_FlyAheadFast(float dt);
    void State_CheckBack(float dt);
    void CheckBack();
    void State_TurnBack(float dt);
    void State_FlyBelowRadar(float dt);
    void State_AvoidPlane(float dt);
    void State_EscapeLocked(float dt);
    void State_FlyReload(float dt);
    void State_FlyHome(float dt);

    // Attack states.
    void State_AttackGroundTarget_Start(float dt);
    void State_AttackGroundTarget_FlyAwayFromTarget(float dt);
    void State_AttackGroundTarget_TurnToTarget(float dt);
    void State_AttackGroundTarget_FlyAttack(float dt);
    void State_AttackAirTarget(float dt);
    void State_AttackAirTarget_FlyAwayFromTarget(float dt);
    void State_Evasive(float dt);

    /// Whether the enemy's radar network has guns tied to it now.
    static bool EnemyHasRadarReceivers();

protected:
    /// Fly outward from the origin (reload and home flights).
    void FlyOutward();
    /// The fly-away turn shared by the ground and air attacks; true when it handed over to `next`.
    bool FlyAwayFromTarget(State next);
};
