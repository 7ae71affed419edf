/*
 * Holds what aircraft share: start-up, the crash checks, death, engine sound, the ground probe,
 * aiming and the effects of the player's upgrades and loadout. Awake caches the sibling
 * components, Start regroups the child nodes under a roll node, and during a mission Update runs
 * the crash checks for the player's team before calling UpdateMovement, where a subclass moves the
 * craft. An aircraft ends through Bum, which removes it at once, or through Dead, which may play
 * out over several frames. SetPlayerPlane links the career record that upgrades, ammunition and
 * paint are read from.
 */
#include "flight/aircraft/PlaneBody.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "career/ChangeMaterial.h"
#include "career/PlaneColorSetup.h"
#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "career/PlayerPlanes.h"
#include "combat/guns/BombBay.h"
#include "combat/guns/Cannon.h"
#include "combat/guns/Cannon20mm.h"
#include "combat/effects/FX_Effect.h"
#include "combat/effects/FX_Manager.h"
#include "combat/flares/FlareDefenseSystem.h"
#include "combat/damage/Hull.h"
#include "combat/projectiles/Missile.h"
#include "combat/projectiles/MissileManager.h"
#include "combat/damage/PlaneDestroyed.h"
#include "combat/damage/PlanePart.h"
#include "combat/guns/RocketBay.h"
#include "core/config/MUI_data.h"
#include "core/audio/SoundManager.h"
#include "core/localization/Trl.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneManager.h"
#include "flight/aircraft/PlaneSmoke.h"
#include "forces/AIPilot.h"
#include "missions/Mission.h"
#include "ui/Fade.h"
#include "world/forest/TreeCollision.h"

using eng::Vector2;
using eng::Vector3;

ZEL_REGISTER(PlaneBody) {
    r.Field("myName", &PlaneBody::myName);
    r.Field("price", &PlaneBody::price);
    r.Field("boost", &PlaneBody::boost);
    r.Field("shadow", &PlaneBody::shadow);
    r.Field("zoom", &PlaneBody::zoom);
    r.Field("zoomSpeedMul", &PlaneBody::zoomSpeedMul);
    r.Field("pilotType", &PlaneBody::pilotType);
    r.Field("fuelUsage", &PlaneBody::fuelUsage);
    r.Field("cannon", &PlaneBody::cannon);
    r.Field("backCannons", &PlaneBody::backCannons);
    r.Field("wheels", &PlaneBody::wheels);
    r.Field("flyWare", &PlaneBody::flyWare);
    r.Field("mainBone", &PlaneBody::mainBone);
    r.Field("explHit", &PlaneBody::explHit);
    r.Field("explGround", &PlaneBody::explGround);
    r.Field("trails", &PlaneBody::trails);
    r.Field("radarRange", &PlaneBody::radarRange);
    r.Field("kamikaze", &PlaneBody::kamikaze);
    r.Field("autoFlares", &PlaneBody::autoFlares);
    r.Message("SetPlayerPlane", &PlaneBody::OnSetPlayerPlaneMessage);
    r.Message("SetHeading", &PlaneBody::OnSetHeadingMessage);
}

namespace {
constexpr eFX kWaterBigExplosion = static_cast<eFX>(41);
constexpr eFX kPlaneExplosion = static_cast<eFX>(1);
constexpr eFX kSmallDroneExplosion = static_cast<eFX>(15);
constexpr eFX kNoFX = static_cast<eFX>(0);
}  // namespace

// ---- lookups ----

PlaneBody* PlaneBody::Get(eng::Transform* t) {
    // The search climbs to the nearest aircraft, so it also works from model parts, which sit
    // below the roll node once Start has run. A null argument gives null.
    for (; t; t = t->parent())
        if (PlaneBody* b = t->gameObject()->GetComponent<PlaneBody>()) return b;
    return nullptr;
}

Hull* PlaneBody::GetHull() const { return hull.get(); }
AIPilot* PlaneBody::GetAIPilot() const { return aiPilot.get(); }
BombBay* PlaneBody::GetBombBay() const { return bombBay.get(); }
RocketBay* PlaneBody::GetRocketBay() const { return rocketBay.get(); }
FlareDefenseSystem* PlaneBody::GetFlareSystem() const { return flareSystem.get(); }

bool PlaneBody::IsCurrentPlayerPlane() const { return PlaneSteering::GetPlane() == this; }

std::string PlaneBody::GetPlaneName() const { return Trl::Get(myName); }

std::string PlaneBody::GetPlaneNameShort() const {
    // The short name has its own key with the suffix _S; without one the full translation is used,
    // and then the raw key.
    const std::string shortKey = myName + "_S";
    if (Trl::Has(shortKey)) return Trl::Get(shortKey);
    if (Trl::Has(myName)) return Trl::Get(myName);
    return myName;
}

// ---- controls ----

void PlaneBody::StoreJoystick(const Vector2& j) {
    joystick = j;
    // Keeps the input as it was given, because a subclass may rewrite joystick, as the helicopter
    // does with its dead zone.
    lastJoystickInput = j;
}

void PlaneBody::SetJoystick(const Vector2& j) { StoreJoystick(j); }

void PlaneBody::SetJoystickPlayer(const Vector2& j) { StoreJoystick(j); }

void PlaneBody::SetTrottle(float t) {
    // Eases at 4 per second: from 1 towards 2, a frame of 0.02 s adds 0.08. Clamp01 keeps frames
    // longer than 0.25 s from overshooting the target.
    trottle += (eng::Mathf::Clamp(t, 0.4f, 2.0f) - trottle) * eng::Mathf::Clamp01(4 * eng::Time::deltaTime());
}

// Unlike SetTrottle this takes effect at once and has no lower bound; the helicopter clamps the
// collective it derives from it.
void PlaneBody::SetThrottleHelicopter(float t) { trottle = std::min(t, 1.0f); }

void PlaneBody::Teleport(const Vector3& pos, const eng::Quaternion& rot) {
    transform()->SetPositionAndRotation(pos, rot);
    // The roll node exists only after Start has run, hence the check; its local turn would
    // otherwise carry over into the new pose.
    if (eng::Transform* r = rollNode.get()) r->SetLocalRotation(eng::Quaternion::identity);
}

// ---- creation and start ----

void PlaneBody::Awake() {
    hull = eng::Handle<Hull>(GetComponent<Hull>());
    aiPilot = eng::Handle<AIPilot>(GetComponent<AIPilot>());
    flareSystem = eng::Handle<FlareDefenseSystem>(GetComponent<FlareDefenseSystem>());
    rocketBay = eng::Handle<RocketBay>(GetComponent<RocketBay>());
    bombBay = eng::Handle<BombBay>(GetComponent<BombBay>());
    c20mm = eng::Handle<Cannon20mm>(GetComponent<Cannon20mm>());
    // Overrides the delay the cannon was set up with.
    if (Cannon* c = cannon.get()) c->shootDelay = 0.15f;
}

void PlaneBody::Start() { StartRoutine(StartRoutine_()); }

eng::Routine PlaneBody::StartRoutine_() {
    StartBeforeYield();
    co_await eng::NextFrame();
    StartAfterYield();
}

void PlaneBody::StartBeforeYield() {
    eng::Transform* self = transform();
    // The list is taken before the roll node is created, so the node is not among the children
    // moved below it.
    const std::vector<eng::Transform*> children = self->children();
    eng::GameObject* roll = eng::GameObject::Create("RollNode", self);
    roll->SetLayer(gameObject()->layer());
    roll->transform()->SetLocalPosition(Vector3::zero);
    roll->transform()->SetLocalRotation(eng::Quaternion::identity);
    rollNode = eng::Handle<eng::Transform>(roll->transform());
    for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->SetParent(roll->transform(), true);
    audios = eng::Handle<eng::AudioSource>(GetComponent<eng::AudioSource>());
    StartRoutine(AudioIdle());
    PlaneManager::Add(this);
}

void PlaneBody::StartAfterYield() {
    // In a mission the wheels are hidden, elsewhere the flight-only parts.
    auto& hide = Mission::on ? wheels : flyWare;
    for (auto& h : hide)
        if (eng::GameObject* go = h.get()) go->SetActive(false);
}

void PlaneBody::OnSetAsCurrentPlane(bool current) {
    for (auto& h : trails)
        if (eng::GameObject* go = h.get()) go->SetActive(!current);
}

// ---- frame ----

void PlaneBody::Update() {
    if (!Mission::on) return;
    if (Hull* h = hull.get(); h && h->isPlayerTeam) {
        const bool flown = IsCurrentPlayerPlane();
        // The crash ray goes first because it looks ahead from the position before this frame's
        // move. A paused frame covers no distance and is skipped.
        if (eng::Time::deltaTime() > 0) CrashRay(flown);
        if (flown && timeTree < eng::Time::time()) TreeCheck();
    }
    UpdateMovement();
}

void PlaneBody::CrashRay(bool flown) {
    eng::Transform* t = transform();
    eng::RaycastHit hit;
    // A hovering or reversing helicopter has a length of zero or less: the cast then hits nothing.
    const float length = GetSpeed() * eng::Time::deltaTime();
    if (!(length > 0)) return;
    // The ray is as long as this frame's travel, for example 2 units at speed 100 and 0.02 s, so
    // thin obstacles are not jumped over between frames.
    if (!eng::Physics::Raycast(t->position(), t->forward(), hit, length, AIPilot::hullGroundBuildingLayerMask)) return;
    eng::Transform* ht = hit.transform();
    if (!ht) return;
    eng::GameObject* struck = ht->gameObject();
    if (struck == gameObject() || struck->layer() == eng::Layers::HullIgnore) return;
    // Three outcomes follow: a kamikaze detonates on a hull, anything that is not a hull ends the
    // aircraft, and another hull hurts only the flown aircraft, unless it is a wreck or a loose
    // part.
    if (kamikaze && struck->layer() == eng::Layers::Hull) {
        Bum(hit.collider.get());
    } else if (struck->layer() != eng::Layers::Hull) {
        Bum(nullptr);
    } else if (flown && !dead && !struck->GetComponent<PlaneDestroyed>() && !struck->GetComponent<PlanePart>()) {
        SendMessage("Hit", 100000);
        // A collision with another aircraft is not reported to the steering as a crash.
        if (!struck->GetComponent<PlaneBody>()) PlaneSteering::OnPlaneCrashedGroundOrHull();
    }
}

void PlaneBody::TreeCheck() {
    // Limits the check to ten per second, so staying among trees costs a steady series of small
    // hits whatever the frame rate.
    timeTree = eng::Time::time() + 0.1f;
    const Vector3 p = transform()->position();
    if (TreeCollision::Check(p)) {
        SendMessage("HitNoArmor", 2);
        SoundManager::Play(eSoundFX::gun_hit, gameObject());
    }
}

void PlaneBody::LateUpdate() { cannonShootsThisStep = 0; }

// ---- crash, kamikaze, death ----

void PlaneBody::Bum(eng::Collider* hit) {
    // A crash and a wreck contact in the same frame end the aircraft once.
    if (gameObject()->IsDestroyPending()) return;
    if (IsCurrentPlayerPlane()) PlaneSteering::OnPlaneCrashedGroundOrHull();
    const Vector3 p = transform()->position();
    if (kamikaze) {
        // Passes false because the removal happens at the end of this method, after the smoke has
        // been detached.
        ExplodeKamikaze(hit, false);
    } else if (p.y < 5) {
        FX_Manager::Get(kWaterBigExplosion, p.x, 0, p.z);
    } else if (explGround != kNoFX) {
        FX_Manager::Get(explGround, p.x, p.y, p.z);
    }
    // The emitter runs its own detach: it leaves the aircraft, which is removed at the end of this frame.
    if (PlaneSmoke* s = smoke.get()) s->StartRoutine(s->Detatch());
    // With the handle empty, AudioPitch does nothing if it is still called before the object is
    // gone.
    audios = {};
    eng::Object::Destroy(gameObject());
}

void PlaneBody::SetKamikaze() {
    kamikaze = true;
    // Fetched again so that the call also works before Awake has filled the handle.
    hull = eng::Handle<Hull>(GetComponent<Hull>());
    if (ChangeMaterial* cm = GetComponent<ChangeMaterial>()) cm->SetColorID(450, 0);
}

void PlaneBody::ExplodeKamikaze(eng::Collider* hit, bool destroy) {
    Hull* h = hull.get();
    // Without a hull or a missile the method returns early and leaves the object in place even if
    // destroy is set; Bum and Dead pass false and remove the aircraft themselves.
    if (!h) return;
    h->HP = 0;
    Missile* m = MissileManager::Get(eMissileModel::explode_other, h);
    if (!m) return;
    eng::Transform* t = transform();
    // The explosion is a missile owned by this aircraft's party that starts with the aircraft's
    // own velocity along its nose.
    m->SetupBomb(t->position(), eng::Quaternion::identity, t->forward() * GetSpeed(), h->party, gameObject());
    m->HitKamikaze(hit ? hit->gameObject() : nullptr);
    if (destroy) eng::Object::Destroy(gameObject());
}

eng::Routine PlaneBody::Dead() {
    // A second call ends here, so effects and wreck are produced once.
    if (dead) co_return;
    eng::Transform* t = transform();
    // Reads position and speed at the time of each call, so the delayed explosions appear where
    // the aircraft has got to by then.
    auto spawn = [this, t](eFX type) {
        const Vector3 p = t->position();
        const Vector3 v = t->forward() * GetSpeed();
        if (FX_Effect* fx = FX_Manager::Get(type, p.x, p.y, p.z, v.x, v.y, v.z)) fx->transform()->SetRotation(t->rotation());
    };
    if (explHit != kNoFX && !kamikaze) spawn(explHit);
    if (PlaneSmoke* s = smoke.get()) s->Smoke2();
    dead = true;
    if (kamikaze) {
        ExplodeKamikaze(nullptr, false);
        eng::Object::Destroy(gameObject());
        co_return;
    }
    // SetupWreck is tried first, even for small drones. If a wreck takes over, or the hit effect
    // already was the small drone explosion, the aircraft goes; otherwise it stays and explodes
    // again after 0.9 s and 1.7 s.
    if (PlaneDestroyed::SetupWreck(this) || explHit == kSmallDroneExplosion) {
        eng::Object::Destroy(gameObject());
        co_return;
    }
    co_await eng::WaitForSeconds(0.9f);
    spawn(kPlaneExplosion);
    co_await eng::WaitForSeconds(0.8f);
    spawn(kPlaneExplosion);
}

void PlaneBody::Smoke() {
    if (PlaneSmoke* s = smoke.get()) s->Smoke1();
}

// ---- engine sound ----

eng::Routine PlaneBody::AudioIdle() {
    if (eng::AudioSource* a = audios.get()) a->Stop();
    while (Fade::IsFadingIn()) co_await eng::NextFrame();
    if (!audios || !Mission::on) co_return;
    float t = 0;
    AudioPitch(t);
    t += eng::Time::deltaTime();
    co_await eng::NextFrame();
    // Fades the engine in over one second, with t serving as the volume factor.
    while (t < 1) {
        AudioPitch(t);
        t += eng::Time::deltaTime();
        co_await eng::NextFrame();
    }
    t = 0;
    for (;;) {
        t += eng::Time::deltaTime();
        const bool paused = eng::Time::timeScale() == 0;
        if (t > 2 || IsCurrentPlayerPlane() || paused) {
            // The flown aircraft is updated every frame, others about every 2 s to save work.
            // Leaving t at 2 during a pause makes the first running frame exceed the limit, so
            // sound resumes immediately.
            t = paused ? 2 : 0;
            AudioPitch(1);
        }
        co_await eng::NextFrame();
    }
}

void PlaneBody::AudioPitch(float mul) {
    eng::AudioSource* a = audios.get();
    if (!a || dead) return;
    const float v = MUI_data::GetFloat(eSlider::volumeBattle);
    // A slider at 0.1 or below, or time running at half speed or slower, silences the engine
    // instead of adjusting it.
    if (v > 0.1f && eng::Time::timeScale() > 0.5f) {
        const int32_t maxSpeed = GetMaxSpeed();
        const float ratio = maxSpeed > 0 ? GetSpeed() / static_cast<float>(maxSpeed) : 0.0f;
        // Speed 60 with a maximum of 50 gives pitch 1.2; the lower bound of 0.9 keeps a standing
        // aircraft audible.
        a->pitch = eng::Mathf::Clamp(ratio, 0.9f, 1.3f);
        a->volume = v * 0.45f * mul;
        if (!a->isPlaying()) a->Play();
    } else if (a->isPlaying()) {
        a->Stop();
    }
}

// ---- ground probe and lead point ----

float PlaneBody::GetH(bool immediate, bool /*precise*/, bool riseUp) {
    const float now = eng::Time::time();
    // Within 0.1 s the last height is returned, and lastGetH_Y and lastHnormal still belong to
    // that older probe; pass immediate when they must match the present position.
    if (!immediate && now - lastGetHTime < 0.1f) return lastGetH;
    lastGetHTime = now;
    Vector3 origin = transform()->position();
    const float y = origin.y;
    // Starting 2000 higher finds the ground even from below it. The height still counts from the
    // real position: at y 10 under ground at 15 it is -5.
    if (riseUp) origin.y += 2000;
    eng::RaycastHit hit;
    if (eng::Physics::Raycast(origin, Vector3::down, hit, 3000, AIPilot::groundBuildingLayerMask)) {
        lastGetH_Y = hit.point.y;
        lastGetH = y - hit.point.y;
        lastHnormal = hit.normal;
        return lastGetH;
    }
    // A miss is reported as 2000 with a level normal, so callers see open air.
    lastGetH = lastGetH_Y = 2000;
    lastHnormal = Vector3::up;
    return 2000;
}

Vector3 PlaneBody::LeadPoint(const Vector3& p, const Vector3& v, const Vector3& cannonPos, float missileSpeed) {
    if (!(missileSpeed > 0)) return p;
    // Two passes approximate the meeting point. A target 1000 away, receding at 100 from a missile
    // flying at 500, gives t1 = 2, then t2 = 1200 / 500 = 2.4 and a point at 1240, where the exact
    // answer is 1250. A speed of zero or less returns the target's present position.
    const float t1 = Vector3::Distance(p, cannonPos) / missileSpeed;
    const Vector3 p1 = p + v * t1;
    const float t2 = Vector3::Distance(p1, cannonPos) / missileSpeed;
    return p + v * t2;
}

Vector3 PlaneBody::GetPosToShoot(const Vector3& cannonPos, float missileSpeed) {
    eng::Transform* t = transform();
    // Assumes flight along the nose; the helicopter overrides this with its real velocity because
    // it can drift sideways.
    return LeadPoint(t->position(), t->forward() * GetSpeed(), cannonPos, missileSpeed);
}

// ---- weapons, upgrades, paint and price ----

namespace {
// Templates and saves come from outside: an upgraded value that leaves the int range stays at its edge.
int32_t Saturated(double v) {
    // Clamping comes before the cast because converting a double outside the int range is
    // undefined in C++.
    return static_cast<int32_t>(std::clamp(v, double(std::numeric_limits<int32_t>::min()),
                                           double(std::numeric_limits<int32_t>::max())));
}
}  // namespace

void PlaneBody::ApplyUpgrades() {
    // Levels are added to the current values, not to stored base values, so a repeated call stacks
    // them: apply them once per aircraft.
    hull = eng::Handle<Hull>(GetComponent<Hull>());
    PlayerPlane* pp = playerPlane.get();
    if (!pp) return;
    // Armour adds per level, as the hangar charges for each level.
    if (const int l = pp->GetUpgrade(3); l >= 1) {
        if (Hull* h = hull.get()) {
            h->HP = Saturated(double(h->HP) + double(hpIncreasePerUpgrade) * l);
            h->maxHP = Saturated(double(h->maxHP) + double(hpIncreasePerUpgrade) * l);
        }
    }
    if (const int l = pp->GetUpgrade(4); l >= 1) {
        // Thirty percent more per level: 100 rounds at level 2 become 160, with fractions cut off.
        if (Cannon20mm* g = GetComponent<Cannon20mm>()) g->ammo = Saturated((l * 0.3 + 1) * g->ammo);
    }
    if (const int l = pp->GetUpgrade(5); l >= 1) {
        if (Cannon* c = cannon.get()) {
            // One more damage point per level on the shot's damage as it stands (rounded half to even).
            const float base = MissileManager::GetDamage(c->missileModel);
            const float e = std::nearbyint(base * c->damageMul);
            // Converts the raised damage back into a multiplier. With base 20 and multiplier 1.25
            // the shot deals 25; two levels of 1 point make 27, so the multiplier becomes 1.35. A
            // base of 0 is left alone to avoid dividing by it.
            if (base > 0) c->damageMul = (cannonDamageIncreasePerUpgrade * l + e) / base;
        }
    }
    LoadAmmo();
    if (const int l = pp->GetUpgrade(1); l >= 1) radarRange += radarRangeIncreasePerUpgrade * l;
}

void PlaneBody::OnSetPlayerPlaneMessage(PlayerPlane* p) {
    // Turns the raw pointer back into shared ownership; a null pointer, or a record no shared_ptr
    // owns, unlinks the aircraft.
    SetPlayerPlane(p ? p->weak_from_this().lock() : nullptr);
}

void PlaneBody::SetPlayerPlane(std::shared_ptr<PlayerPlane> p) {
    playerPlane = std::move(p);
    // ApplyUpgrades is virtual, so a helicopter also raises its speeds here, and it loads the
    // ammunition itself. Outside a mission the aircraft keeps its basic values and only gets its
    // loadout.
    if (Mission::on) ApplyUpgrades();
    else LoadAmmo();
}

void PlaneBody::LoadAmmo() {
    PlayerPlane* pp = playerPlane.get();
    if (!pp) return;
    // The bay handles are filled by Awake, so the loadout reaches the bays only after that.
    if (BombBay* b = bombBay.get()) b->LoadAmmo(pp->loadoutID);
    if (RocketBay* r = rocketBay.get()) r->LoadAmmo(pp->loadoutID);
}

void PlaneBody::ApplyPainting(int32_t texSize) {
    PlayerPlane* pp = playerPlane.get();
    if (!pp) return;
    ChangeMaterial* cm = GetComponent<ChangeMaterial>();
    if (!cm) return;
    if (pp->colorSetup && !pp->colorSetup->colors.empty()) {
        // A ready decal material wins over the colour setup it accompanies; the plain colour ID is
        // used only when no colours are set, and -1 there keeps the component's own ID.
        if (pp->decalMaterial) cm->SetColorSetup(pp->decalMaterial);
        else cm->SetColorSetup(*pp->colorSetup, texSize);
        return;
    }
    cm->SetColorID(pp->colorID == -1 ? cm->id : pp->colorID, texSize);
}

int32_t PlaneBody::GetPrice() const {
    if (Player::advancedMode) return price;
    const float mul = price < 300   ? PlayerPlanes::priceMultiply1_basicMode
                      : price < 500 ? PlayerPlanes::priceMultiply2_basicMode
                                    : PlayerPlanes::priceMultiply3_basicMode;
    const int32_t p = static_cast<int32_t>(static_cast<float>(price) * mul);
    // Rounds down to a multiple of ten: a product of 237.6 becomes 237, then 230. Advanced mode
    // returns the price unrounded.
    return p / 10 * 10;
}

bool PlaneBody::HasCannon() const { return cannon.get() != nullptr; }

namespace {
bool BayRocketType(const RocketBay* bay, eMissileType type) {
    // An empty bay counts as having no rockets of any type, so the answers change as rockets are
    // spent.
    return bay && bay->rockets != 0 && MissileManager::GetMissileType(bay->rocketModel) == type;
}
}  // namespace

bool PlaneBody::HasAAGuidedRockets() const { return BayRocketType(rocketBay.get(), eMissileType::rocket_guided_air); }

bool PlaneBody::HasVehicleGuidedRockets() const {
    return BayRocketType(rocketBay.get(), eMissileType::rocket_guided_vehicle);
}

bool PlaneBody::HasShipGuidedRockets() const { return BayRocketType(rocketBay.get(), eMissileType::rocket_guided_ship); }

bool PlaneBody::HasGuidedRockets() const {
    const RocketBay* bay = rocketBay.get();
    return bay && bay->rockets != 0 && Missile::IsRocketGuided(bay->rocketModel);
}

bool PlaneBody::Shoot(const Vector3& pos, Hull* target) {
    Cannon* c = cannon.get();
    if (!c) return false;
    // Shooting without a target clears the previous one, so the cannon does not keep following it.
    c->SetTarget(target ? target->transform() : nullptr);
    return c->Shoot(pos, 1.0f);
}

bool PlaneBody::ShootBackCannons(const Vector3& pos) {
    bool any = false;
    for (auto& h : backCannons)
        if (Cannon* c = h.get()) any = c->ShootBack(pos) || any;
    return any;
}

Cannon* PlaneBody::GetBackCannonAimingAtTarget(Hull*) const {
    // The target is not considered: the first back cannon is returned, or null when there is none.
    return backCannons.empty() ? nullptr : backCannons[0].get();
}

bool PlaneBody::WasArmedWithBombs() const {
    const BombBay* b = bombBay.get();
    return b && b->WasArmedWithBombs();
}

bool PlaneBody::CanReload() const {
    // One weapon in need of reloading is enough; missing weapons are passed over, and the main
    // cannon is not asked.
    if (RocketBay* r = rocketBay.get(); r && r->NeedReload()) return true;
    if (BombBay* b = bombBay.get(); b && b->NeedReload()) return true;
    if (Cannon20mm* g = c20mm.get(); g && g->NeedReload()) return true;
    return false;
}

int32_t PlaneBody::GetFlaresCount() const {
    const FlareDefenseSystem* f = flareSystem.get();
    return f ? f->ammo : 0;
}
