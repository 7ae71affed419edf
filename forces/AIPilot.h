// The pilot that flies an aircraft without the player: a state machine of step operations, the
// current target and the search for one, guns and rockets behind line-of-sight casts, the friendly
// damage ramp and the crew's skills. It also holds the collision layer masks every cast passes.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "career/ePilotSkill.h"
#include "core/casts/HitCallback.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class BombBay;
class Cannon;
class Hull;
class PlaneBody;
class PlayerPlane;
class RocketBay;
enum class eHull;
enum class eMissileType;

class AIPilot : public eng::Component {
    ZEL_COMPONENT(AIPilot, eng::Component)
public:
    /// A step operation of this pilot with its name for the log. States compare by operation.
    struct State {
        void (AIPilot::*fn)(float) = nullptr;
        const char* name = nullptr;
        explicit operator bool() const { return fn != nullptr; }
        bool operator==(const State& o) const { return fn == o.fn; }
        bool operator!=(const State& o) const { return fn != o.fn; }
    };

    /// Seconds a wingman stays away when it flies off to reload.
    static constexpr float maxFlyReloadTime = 60;

    /// Layer masks, written by InitiateLayerMasks when a scene starts (0 until then: casts hit nothing).
    static inline int32_t groundLayerMask = 0;
    static inline int32_t hullLayerMask = 0;
    static inline int32_t hullGroundLayerMask = 0;
    static inline int32_t hullGroundBuildingLayerMask = 0;
    static inline int32_t groundBuildingLayerMask = 0;
    /// The index of the layer "Building".
    static inline int32_t buildingLayerIndex = 0;

    eng::Handle<PlaneBody> plane;
    /// The owned plane whose crew flies this aircraft ("ApplyPilots").
    std::shared_ptr<PlayerPlane> playerPlane;
    int32_t level_pilot = 3;
    int32_t level_bombardier = 3;
    eng::Handle<Hull> hull;
    eng::Handle<BombBay> bombBay;
    eng::Handle<RocketBay> rocketBay;
    bool isPlayerTeam = false;
    eng::Handle<Hull> target;
    eng::Handle<PlaneBody> targetPlane;
    float setTargetTime = 0;
    /// Earliest time of the next target search.
    float findTargetTime = 0;
    /// Earliest time of the next rocket launch.
    float lastRocketLaunch = 0;
    eng::Vector2 myJoystick;
    bool awaitRaycastCannon = false;
    bool awaitRaycastRocket = false;
    eng::Vector3 lastAimPos;
    eng::Vector3 lastAimPosRocket;
    eng::Handle<RocketBay> awaitRocketbay;
    eng::Handle<eng::GameObject> aimRocketTarget;
    /// When non-zero, a rocket shot blocked by the line of sight is tried again after this many seconds.
    float autoLockRocketRetryThreshold = 0;
    HitCallback instCallbackHitCannon;
    HitCallback instCallbackHitRocketbay;
    State state;
    State additionalStep;

    // Virtual operations, in slot order.
    void Awake() override;
    void Start() override {}
    void OnDestroy() override;
    void OnDisable() override;
    /// Whether the player may take this aircraft over or give it orders.
    virtual bool CanBePlayedByPlayer(bool checkDist) { return true; }
    virtual void SetAce() {}
    virtual void ApplyPilots(PlayerPlane* pp);
    virtual void SetPlayerTeam() { isPlayerTeam = true; }
    virtual void FlyReload() {}
    virtual bool IsFlyReload() { return false; }
    virtual float GetStartFlyReloadTime() { return 0; }
    virtual void FlyHome() {}
    virtual bool IsFlyHome() { return false; }
    virtual void WasHit() {}
    virtual void AvoidThisPlane(eng::Transform* t) {}
    virtual bool GetAttackPlanes() { return true; }
    virtual void SetAttackPlanes(bool) {}
    virtual bool GetAttackVehicles() { return true; }
    virtual bool GetUseRockets() { return true; }
    virtual void SetAttackVehicles(bool) {}
    virtual bool GetAttackStructures() { return true; }
    virtual void SetAttackStructures(bool) {}
    virtual void SetUseRockets(bool) {}
    virtual bool GetAttackShips() { return true; }
    virtual void SetAttackShips(bool) {}
    virtual void ResetTarget() {}
    virtual void CannonTargetLock(Hull* h) {}

    // States.
    /// Sets the state; logs "set state <name>" when this is the player's aircraft.
    void SetState(State s);
    bool IsInState(State s) const { return state == s; }
    void SetAdditionalState(State s) { additionalStep = s; }
    /// Runs the state, then the additional step, each read when it runs.
    void StepState(float dt);
    /// An aircraft with a living hull that the player does not fly (unless the tools let the AI fly it).
    bool CanStep() const;

    // Targets.
    void SetTarget(Hull* h);
    /// Holds `h` as the target without counting as one of its attackers (evading, a lock warning).
    void HoldTarget(Hull* h);
    bool CheckTargetAlive();
    void FindTarget(bool airplanes, bool helicopters, bool drones, bool vehicles, bool structures, bool ships);
    eng::GameObject* GetTarget() const;

    /// Moves the stick toward (x, y) by at most 3 per second and hands it to the aircraft.
    void SetJoystick(float x, float y);

    // Guns.
    Cannon* GetActiveCannon() const;
    /// Fires at the aim point after a clear line of sight; aim heights of 0 or below fire unchecked.
    void Shoot(const eng::Vector3& aimPoint);
    void ClearShot(Cannon* c);
    /// Queues a line-of-sight cast that skips the first and last 10 m; false when the service refused it.
    bool CheckFreeLineOfSightFromTo(const eng::Vector3& from, const eng::Vector3& to, const HitCallback& callback);
    void CallbackHitCannon(bool isHit, const eng::RaycastHit& hit);

    // Rockets and bombs.
    void LaunchRocket();
    void LaunchRocket(RocketBay* bay, const eng::Vector3& aimPoint, eng::GameObject* targetObject);
    void CallbackHitRocketbay(bool isHit, const eng::RaycastHit& hit);
    bool CanLaunchRocket() const;
    RocketBay* SelectBestRocket(eHull kind);
    static bool IsGoodMissileForTarget(eHull kind, eMissileType type);
    void AutoRetryLaunchRocket(float seconds);
    bool CurrentlyHasBombs() const;
    bool CurrentlyHasGlidingBombs() const;

    // Skills and damage.
    int32_t GetPilotSkill(ePilotSkill s) const;
    float GetCurrentShootDamageMul() const;
    std::string DebugString() const;

    /// The player's aircraft is the one this pilot sits in.
    bool IsCurrentPlayerPlane() const;

private:
    eng::Routine RetryLaunchRocket(float seconds);
    // Whether `target` was counted with AddAttacker, so that letting it go uncounts it only then.
    bool targetCounted_ = false;
};

/// A state of this pilot's class: ZEL_AI_STATE(AIPilotAirplane, State_FlyAhead).
#define ZEL_AI_STATE(Class, Fn) \
    ::AIPilot::State { static_cast<void (::AIPilot::*)(float)>(&Class::Fn), #Fn }
