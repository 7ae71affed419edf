// The body of every aircraft: its template values, equipment, stick and throttle, the per-frame crash
// ray and tree check, the crash, kamikaze blast and death, the engine sound, the cached ground probe and
// the lead point. `Airplane` and `Helicopter` derive from it and supply the movement.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "career/ePilotSkill.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class AIPilot;
class BombBay;
class Cannon;
class Cannon20mm;
class FlareDefenseSystem;
class Hull;
class PlaneSmoke;
class PlayerPlane;
class RocketBay;
enum class eFX;
namespace eng {
class AudioSource;
class Collider;
class Texture2D;
}  // namespace eng

class PlaneBody : public eng::Component {
    ZEL_COMPONENT(PlaneBody, eng::Component)
public:
    static constexpr int radarRangeIncreasePerUpgrade = 200;
    static constexpr int hpIncreasePerUpgrade = 10;
    static constexpr int cannonDamageIncreasePerUpgrade = 1;

    // Template values.
    /// Translation key of the aircraft's name.
    std::string myName = "tSpitfire";
    /// Purchase price before the basic-mode factor.
    int32_t price = 1000;
    /// Cruise is half the top speed, and the accelerate action applies.
    bool boost = false;
    /// Picture of the ground shadow.
    std::shared_ptr<eng::Texture2D> shadow;
    /// Camera distance handed to the flight camera.
    float zoom = 12;
    float zoomSpeedMul = 1;
    /// One entry per crew seat; seat 0 is the pilot.
    std::vector<ePilotSkill> pilotType;
    /// Fuel one sortie costs.
    int32_t fuelUsage = 50;
    eng::Handle<Cannon> cannon;
    std::vector<eng::Handle<Cannon>> backCannons;
    /// Landing gear, hidden in a mission.
    std::vector<eng::Handle<eng::GameObject>> wheels;
    /// Parts shown only in flight.
    std::vector<eng::Handle<eng::GameObject>> flyWare;
    /// Node under which the fixed-wing model finds its control surfaces.
    eng::Handle<eng::Transform> mainBone;
    eFX explHit{};
    eFX explGround{};
    /// Set by the emitter itself at its creation.
    eng::Handle<PlaneSmoke> smoke;
    /// Shown only while this is not the flown aircraft.
    std::vector<eng::Handle<eng::GameObject>> trails;
    int32_t radarRange = 1000;

    // State.
    /// Stick for the next movement step: x rolls and turns left, y > 0 dives.
    eng::Vector2 joystick;
    eng::Vector2 lastJoystickInput;
    /// 1 is cruise; helicopters read it as their collective.
    float trottle = 1;
    eng::Handle<eng::AudioSource> audios;
    bool dead = false;
    std::shared_ptr<PlayerPlane> playerPlane;
    eng::Handle<Hull> hull;
    int32_t cannonShootsThisStep = 0;
    eng::Handle<AIPilot> aiPilot;
    bool kamikaze = false;
    bool autoFlares = true;
    eng::Handle<FlareDefenseSystem> flareSystem;
    eng::Handle<RocketBay> rocketBay;
    eng::Handle<BombBay> bombBay;
    eng::Handle<Cannon20mm> c20mm;
    eng::Handle<eng::Transform> rollNode;
    /// Game time of the last ground probe; never, at first, so the first probe casts even at game time 0.
    static constexpr float kNeverProbed = -1e9f;
    float lastGetHTime = kNeverProbed;
    float lastGetH = 0;
    float lastGetH_Y = 0;
    eng::Vector3 lastHnormal;
    float timeTree = 0;

    // Virtual operations, in slot order.
    virtual bool IsAirplane() { return false; }
    virtual bool IsHelicopter() { return false; }
    virtual void ApplyUpgrades();
    void Awake() override;
    virtual void StartBeforeYield();
    virtual void StartAfterYield();
    virtual void OnSetAsCurrentPlane(bool current);
    virtual void SlowTurn(float a) {}
    virtual float GetSpeed() { return 0; }
    virtual int32_t GetTurnSpeed() { return 0; }
    virtual float GetCurrentTurnSpeed() { return 0; }
    virtual float GetClimbAngle() { return 0; }
    virtual int32_t GetMaxSpeed() { return 0; }
    virtual int32_t GetMaxSpeedDisplay() { return 0; }
    virtual int32_t GetOverdrive() { return 0; }
    virtual eng::Vector3 GetChangeDir() { return eng::Vector3::zero; }
    virtual float GetPitch() { return 0; }
    virtual void SetPitch(float p) {}
    virtual void SetHeading(float h) {}
    virtual float GetHeading() { return 0; }
    virtual int32_t GetRadarRange() { return radarRange; }
    virtual void UpdateMovement() {}
    virtual void Teleport(const eng::Vector3& pos, const eng::Quaternion& rot);
    /// AI pilots' stick.
    virtual void SetJoystick(const eng::Vector2& j);
    /// The player's stick.
    virtual void SetJoystickPlayer(const eng::Vector2& j);
    virtual eng::Vector2 GetLastJoystickInput() { return lastJoystickInput; }
    /// Where a projectile fired now from `cannonPos` at `missileSpeed` should be aimed.
    virtual eng::Vector3 GetPosToShoot(const eng::Vector3& cannonPos, float missileSpeed);

    // Lookups and identity.
    /// The first aircraft body on `t` or up its parents.
    static PlaneBody* Get(eng::Transform* t);
    /// This is the aircraft the player flies.
    bool IsCurrentPlayerPlane() const;
    PlayerPlane* GetPlayerPlane() const { return playerPlane.get(); }
    bool IsPlayerPlane() const { return playerPlane != nullptr; }
    Hull* GetHull() const;
    AIPilot* GetAIPilot() const;
    eng::Transform* GetRollNode() const { return rollNode.get(); }
    BombBay* GetBombBay() const;
    RocketBay* GetRocketBay() const;
    FlareDefenseSystem* GetFlareSystem() const;
    bool GetAutoFlare() const { return autoFlares; }
    bool IsKamikaze() const { return kamikaze; }
    int32_t GetFuel() const { return fuelUsage; }
    float GetTrottle() const { return trottle; }
    bool IsAlive() const { return !dead; }
    std::string GetPlaneName() const;
    /// The "_S" short name when the language has it, else the name, else the key itself.
    std::string GetPlaneNameShort() const;

    // Throttle.
    /// Eases the throttle toward t, kept within 0.4..2.
    void SetTrottle(float t);
    void SetMinTrottle(float t) {}
    /// Sets the collective at once (AI helicopters).
    void SetThrottleHelicopter(float t);

    // Ground probe.
    /// Height above ground or buildings; cached for 0.1 s unless `immediate`. 2000 over nothing.
    float GetH(bool immediate = false, bool precise = false, bool riseUp = false);
    void ResetGetH() { lastGetHTime = kNeverProbed; }

    // Frame, crash and death.
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    /// The crash: effects, smoke left behind, the aircraft removed.
    void Bum(eng::Collider* hit);
    void SetKamikaze();
    void ExplodeKamikaze(eng::Collider* hit, bool destroy);
    /// The death; the hull runs it as its own routine.
    eng::Routine Dead();
    void Smoke();
    bool CanPlayCannonShoot() const { return cannonShootsThisStep < 2; }
    void OnPlayCannonShoot() { ++cannonShootsThisStep; }
    eng::Routine AudioIdle();
    void AudioPitch(float mul);

    // Weapons, upgrades, paint and price.
    void SetPlayerPlane(std::shared_ptr<PlayerPlane> p);
    void LoadAmmo();
    void ApplyPainting(int32_t texSize);
    int32_t GetPrice() const;
    bool HasCannon() const;
    bool HasAAGuidedRockets() const;
    bool HasVehicleGuidedRockets() const;
    bool HasShipGuidedRockets() const;
    bool HasGuidedRockets() const;
    /// Fires the main gun at `pos` with `target` as its target; whether a shot was fired.
    bool Shoot(const eng::Vector3& pos, Hull* target);
    /// Asks every rear gun to fire at `pos`; whether any did.
    bool ShootBackCannons(const eng::Vector3& pos);
    Cannon* GetBackCannonAimingAtTarget(Hull* h) const;
    bool WasArmedWithBombs() const;
    bool CanReload() const;
    int32_t GetFlaresCount() const;
    void SwitchAutoFlare() { autoFlares = !autoFlares; }

private:
    eng::Routine StartRoutine_();
    void CrashRay(bool flown);
    void TreeCheck();

public:
    /// The "SetPlayerPlane" message: the career's record, shared.
    void OnSetPlayerPlaneMessage(PlayerPlane* p);
    void OnSetHeadingMessage(float h) { SetHeading(h); }

protected:
    /// The player's stick stored as given (the base of both stick operations).
    void StoreJoystick(const eng::Vector2& j);
    /// Where to aim from `cannonPos` at `missileSpeed` at a target at `p` moving with `v`; `p` without a speed.
    static eng::Vector3 LeadPoint(const eng::Vector3& p, const eng::Vector3& v, const eng::Vector3& cannonPos,
                                  float missileSpeed);
};
