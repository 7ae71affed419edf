// A pooled projectile: bullet, shell, rocket, bomb or a kamikaze charge. It moves itself each frame,
// finds what it strikes with an asynchronous cast, deals its damage and hides, which frees it in the pool.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "combat/projectiles/MissileTypes.h"
#include "core/casts/HitCallback.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
class Material;
class Transform;
struct RaycastHit;
}  // namespace eng
class Hull;
class PlaneBody;
class SmokeParticle;
enum class eParty;
enum class eFX;

class Missile : public eng::Component {
    ZEL_COMPONENT(Missile, eng::Component)
public:
    /// Called once with the projectile when it hides.
    using MissileEvent = std::function<void(Missile* sender)>;

    // Template values.
    eMissileModel model = eMissileModel::none;
    eMissileType type = eMissileType::none;
    /// Effect on striking a hull, at expiry, on the ground and on water (below 5 m); 0 = none.
    eFX expl{};
    eFX explTimeOut{};
    eFX explGround{};
    eFX explWater{};
    float speed = 200;
    /// Flight distance in metres; sets a shot's lifetime.
    float range = 600;
    float damage = 100;
    /// Splash radius; 0 or less: none.
    float hitRange = 0;
    float usedFuel = 2;
    std::shared_ptr<eng::Material> icon, iconTarget, iconTargetMission, iconB;
    /// Where a dummy of the model hangs on a hard point.
    eng::Handle<eng::Transform> hook;
    /// The visible body; also what hard points show.
    eng::Handle<eng::GameObject> dummy;
    eng::Handle<eng::GameObject> smoke;
    /// Where the rocket smoke trail attaches; none without a trail.
    eng::Handle<eng::GameObject> smokeSlot;

    // Flight state.
    eParty party{};
    eng::Vector3 vSpeed;
    /// Speed at launch: cast length of shots, speed of guided rockets.
    float currSpeed = 0;
    /// Game time at which the projectile expires.
    float time = 0.5f;
    /// The shooter; its colliders are never hit.
    eng::Handle<eng::GameObject> myPlane;
    bool shootByPlayer = false;
    eng::Handle<eng::Transform> aimTarget;
    eng::Handle<eng::GameObject> hitGO;
    /// While set, no further hits are looked for.
    eng::Handle<Hull> hitHull;
    bool isIncomingMissile = false;
    float lastRayLength = 0;
    eng::Handle<SmokeParticle> smokeParticle;
    HitCallback instCallbackHit;
    /// Replaces `damage` when 0 or more.
    float overrideDamage = -1;
    float lastGetHTime = -1000, lastGetH = 0;
    /// Callbacks run once when the projectile hides, then cleared.
    std::vector<MissileEvent> onHide;
    /// Counts launches; queued casts carry it, so an answer meant for an earlier launch is dropped.
    uint32_t launchCount = 0;

    /// Launches a shot. `vel` is added to the launch velocity; `mp` is the shooter or none.
    virtual void Setup(const eng::Vector3& pos, const eng::Quaternion& rot, const eng::Vector3& vel, eParty p,
                       eng::GameObject* mp, float overrideDamage);
    virtual void SetTarget(eng::Transform* t);
    /// The guided target; none for unguided projectiles.
    virtual eng::Transform* GetTarget();
    /// Launches a bomb or charge with exactly `vel`.
    virtual void SetupBomb(const eng::Vector3& pos, const eng::Quaternion& rot, const eng::Vector3& vel, eParty p,
                           eng::GameObject* mp);
    virtual void SetGlideBombJoystick(const eng::Vector2& j) {}
    virtual void DetectCollision();
    virtual void Move();

    /// Makes the projectile strike `hit` (or nothing) at once.
    void HitKamikaze(eng::GameObject* hit);
    /// Expires the projectile when it reaches `t` at its launch speed, unless it expires sooner.
    void SetExpireTimeAtFlare(eng::Transform* t);
    void Hide();
    void InitIsIncomingMissile(bool i) { isIncomingMissile = i; }
    bool IsIncomingMissile() const { return isIncomingMissile; }
    /// Ground height under the projectile (0 over nothing), cached for 0.5 s.
    float GetGroundH();

    /// Free in the pool (its object is inactive).
    bool Hidden() const;
    bool IsShootByPlayer() const { return shootByPlayer; }
    PlaneBody* GetPlaneShooter() const;
    float GetDamage() const { return overrideDamage >= 0 ? overrideDamage : damage; }
    bool IsRocket() const { return IsRocket(type); }
    bool IsRocketGuided() const { return IsRocketGuided(type); }
    bool IsBomb() const { return IsBomb(type); }

    static bool IsRocket(eMissileType t) { return t >= eMissileType::rocket_unguided && t <= eMissileType::rocket_guided_ship; }
    static bool IsRocketGuided(eMissileType t) {
        return t >= eMissileType::rocket_guided_air && t <= eMissileType::rocket_guided_ship;
    }
    static bool IsRocketGuidedVehicle(eMissileType t) { return t == eMissileType::rocket_guided_vehicle; }
    static bool IsBomb(eMissileType t) { return t == eMissileType::bomb_gravity || t == eMissileType::bomb_gliding; }
    static bool IsRocket(eMissileModel m);
    static bool IsRocketGuided(eMissileModel m);
    static bool IsRocketGuidedVehicle(eMissileModel m);
    static bool IsBomb(eMissileModel m);
    static bool IsBombGliding(eMissileModel m);

    void Awake() override;
    void Update() override;

protected:
    /// The answer of the hit cast queued for launch `token`.
    void CallbackHit(bool isHit, const eng::RaycastHit& hit, uint32_t token);
    /// Sets `hitGO` and `hitHull` from a struck object: its hull, or the nearest one up its parents.
    void TakeHitObject(eng::GameObject* go);
    /// Deals the damage to `hitHull` (and splash around), shows the impact and hides.
    void Hit();
    /// The impact effect.
    void Bum(Hull* hull);
    /// The launch steps shared by shots and bombs.
    void Launch(const eng::Vector3& pos, const eng::Quaternion& rot, eParty p, eng::GameObject* mp);

private:
    std::vector<MissileEvent> runningOnHide_;
};
