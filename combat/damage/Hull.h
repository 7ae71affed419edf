// The hit points of every damageable object: its kind, side and armour, the damage it takes, and its
// destruction (radio line, registry removal, explosion, destroy callbacks, wreck, and the ending).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/effects/eFX.h"
#include "core/audio/eRadio.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "flight/eRadarType.h"

namespace eng {
class GameObject;
class Template;
class Transform;
}  // namespace eng
class Missile;
class PlaneBody;

/// Sides. `friend` is a C++ keyword, hence `friend_`.
enum class eParty { none = 0, friend_ = 1, enemy = 2, all = 3, num = 4 };
/// Kinds of damageable object; scene data stores the numbers.
enum class eHull { vehicle = 0, plane = 1, ship = 2, drone = 3, bridge = 4, building = 5, helicopter = 6, groundedPlane = 7 };

/// The member's name ("friend", "enemy"); the number as text for a value outside the list.
std::string eParty_Name(eParty p);
/// The member's name ("vehicle", "ship"); the number as text for a value outside the list.
std::string eHull_Name(eHull h);

class Hull : public eng::Component {
    ZEL_COMPONENT(Hull, eng::Component)
public:
    using DestroyedCallback = std::function<void(Hull*)>;

    /// Side; "all" is not allowed on a hull.
    eParty party = eParty::enemy;
    eHull type = eHull::vehicle;
    /// Display-name key; replaced by its translation at creation.
    std::string myName;
    /// Hits are ignored while set.
    bool immune = false;
    eRadarType radarType = eRadarType::none;
    /// The air-defence radar network ignores this hull.
    bool lowRadarDetection = false;
    int32_t maxHP = 100;
    /// Subtracted from every armoured hit (at most 4 on buildings).
    int32_t armor = 0;
    /// Explosion shown at destruction; none for no explosion.
    eFX expl = eFX::none;
    /// The wreck: a child of the hull (detached at destruction) or another object that is copied.
    eng::Handle<eng::GameObject> destroyedObject;
    /// The wreck as a template, copied at destruction when no `destroyedObject` is set.
    std::shared_ptr<eng::Template> destroyedTemplate;
    bool hideWreck = false;
    /// After destruction the object sinks into the ground instead of being removed.
    bool fallDownBuilding = false;
    bool scaleDestroyed = false;
    eRadio radioOnDestroyed = eRadio::none;
    /// Aim point in the hull's local frame.
    eng::Vector3 offsetTargetShot;
    eng::Handle<PlaneBody> plane;
    int32_t HP = 100;
    bool isObjective = false;
    /// Extra damage flak bursts add against this hull.
    int32_t flakAdd = 0;
    /// AI units that have chosen this hull as their target.
    int32_t attackersCnt = 0;
    /// Run once, with the hull, at destruction, in the order of registration (id, callback).
    std::vector<std::pair<int, DestroyedCallback>> onDestroyed;
    bool isPlayerTeam = false;
    /// Game times before which no further objective-attacked / player-team-attacked radio line is given.
    static inline float radioTime1 = 0;
    static inline float radioTime2 = 0;
    /// Receives "Destroyed" at destruction.
    eng::Handle<eng::GameObject> destroyCallbackGO;
    /// What struck the hull last, so a run can tell who brought it down: the shooter (none for a
    /// shot without one or for damage that was no shot), the projectile's model and the game time.
    eng::Handle<eng::GameObject> lastHitBy;
    int32_t lastHitModel = -1;
    float lastHitTime = -1;

    /// The hull on `t` or on its nearest ancestor that has one.
    static Hull* Get(eng::Transform* t);
    /// Names from just below `root` down to `t`, joined by "/"; empty when `t` is `root` or none.
    static std::string GetHierarchyPath(eng::Transform* root, eng::Transform* t);

    /// The nearest hull above this object, found at creation.
    Hull* ParentHull() const { return parentHull_.get(); }

    void Hit(float dam) { Hit2(nullptr, dam); }
    /// Armoured hit: at least 1 hit point on a live, non-immune hull.
    void Hit2(Missile* m, float dam);
    void HitNoArmor(float dam) { HitNoArmor2(nullptr, dam); }
    void HitNoArmor2(Missile* m, float dam);
    /// Destroys the hull at once, whatever its hit points; a destroyed hull is not destroyed again.
    void Bum(Missile* m);

    bool IsAlive() const { return HP > 0; }
    int32_t GetHP() const { return HP; }
    void SetHP(int32_t i) { HP = i; }
    void RepairHull() { HP = maxHP; }
    float GetDamage() const;
    float GetHPPercent() const;
    bool IsBuilding() const { return type == eHull::bridge || type == eHull::building; }
    bool IsVehicle() const { return type == eHull::vehicle || type == eHull::groundedPlane; }
    bool IsShip() const { return type == eHull::ship; }
    bool IsFlying() const { return type == eHull::plane || type == eHull::drone || type == eHull::helicopter; }
    bool IsAirplaneOrHelicopter() const { return type == eHull::plane || type == eHull::helicopter; }
    bool IsAirplane() const { return type == eHull::plane; }
    bool IsHelicopter() const { return type == eHull::helicopter; }
    bool IsDrone() const { return type == eHull::drone; }
    bool IsOnGround() const { return !IsFlying(); }
    PlaneBody* GetPlane() const;
    /// Position plus `offsetTargetShot` turned by the hull's rotation.
    eng::Vector3 GetTargetPosition() const;
    void SetObjective(bool b) { isObjective = b; }
    void SetParty(eParty p) { party = p; }
    void ResetPartyIfEnemy();
    void SetDestroyCallback(eng::GameObject* go);
    void SetPlayerTeam() { isPlayerTeam = true; }
    bool IsPlayerTeam() const { return isPlayerTeam; }
    /// Adds a destroy callback; the id it returns takes it out again.
    int RegisterDestroyed(DestroyedCallback cb);
    void UnregisterDestroyed(int id);
    void AddAttacker() { ++attackersCnt; }
    void RemoveAttacker() { --attackersCnt; }
    int32_t GetAttackersCnt() const { return attackersCnt; }
    void AddToRadar();
    /// `myName`, or the translation of "t" + the kind's name (kept in `myName`).
    std::string GetName();
    /// "tHull" translated, ":     " and the hit points.
    std::string GetInfoText() const;
    /// Gives a wreck copy the paint of the living object and removes guns shot off the ship.
    void InitializeDestroyedObject(eng::GameObject* dgo);

    /// Whether `Bum` ran (a hull is destroyed once).
    bool IsDestroyed() const { return destroyed_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine StartYielded();
    eng::Routine FallDown();
    void AttackedRadio();

    eng::Handle<Hull> parentHull_;
    int nextCallbackId_ = 0;
    bool destroyed_ = false;
};
