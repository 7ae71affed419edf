/*
 * Carries a pooled projectile from launch to impact or expiry. Setup or SetupBomb gives it
 * position, velocity and an end time; each Update then requests a cast ahead and moves it one
 * step. The cast's answer reaches CallbackHit, which finds the struck hull and calls Hit for
 * damage, Bum for the effect and Hide to retire the object. Because objects are reused,
 * `launchCount` ties each answer to its launch, and Launch and Hide clear what the previous flight
 * left behind.
 */
#include "combat/projectiles/Missile.h"

#include <algorithm>

#include "combat/damage/Hull.h"
#include "combat/damage/HullManager.h"
#include "combat/effects/FX_Effect.h"
#include "combat/effects/FX_Manager.h"
#include "combat/effects/SmokeParticle.h"
#include "combat/guns/Cannon.h"
#include "combat/projectiles/MissileManager.h"
#include "core/casts/PhysicsAsync.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/PlaneSteering.h"
#include "forces/AIPilot.h"
#include "forces/naval/Ship.h"

using namespace eng;

ZEL_REGISTER(Missile) {
    r.Field("model", &Missile::model);
    // "type" names the component in scene data, so the field is stored as "missileType".
    r.Field("missileType", &Missile::type);
    r.Field("expl", &Missile::expl);
    r.Field("explTimeOut", &Missile::explTimeOut);
    r.Field("explGround", &Missile::explGround);
    r.Field("explWater", &Missile::explWater);
    r.Field("speed", &Missile::speed);
    r.Field("range", &Missile::range);
    r.Field("damage", &Missile::damage);
    r.Field("hitRange", &Missile::hitRange);
    r.Field("usedFuel", &Missile::usedFuel);
    r.Field("icon", &Missile::icon);
    r.Field("iconTarget", &Missile::iconTarget);
    r.Field("iconTargetMission", &Missile::iconTargetMission);
    r.Field("iconB", &Missile::iconB);
    r.Field("hook", &Missile::hook);
    r.Field("dummy", &Missile::dummy);
    r.Field("smoke", &Missile::smoke);
    r.Field("smokeSlot", &Missile::smokeSlot);
}

bool Missile::IsRocket(eMissileModel m) { return IsRocket(MissileManager::GetMissileType(m)); }
bool Missile::IsRocketGuided(eMissileModel m) { return IsRocketGuided(MissileManager::GetMissileType(m)); }
bool Missile::IsRocketGuidedVehicle(eMissileModel m) {
    return IsRocketGuidedVehicle(MissileManager::GetMissileType(m));
}
bool Missile::IsBomb(eMissileModel m) { return IsBomb(MissileManager::GetMissileType(m)); }
bool Missile::IsBombGliding(eMissileModel m) {
    return MissileManager::GetMissileType(m) == eMissileType::bomb_gliding;
}

void Missile::Awake() {
    // Hiding swaps these; reserved so that a warning subscribing does not allocate in flight.
    onHide.reserve(4);
    runningOnHide_.reserve(4);
    // Built once and passed to each cast together with `launchCount`, so flying needs no new
    // callback per frame.
    instCallbackHit = HitCallback(
        [this](bool isHit, const RaycastHit& hit, uint32_t token) { CallbackHit(isHit, hit, token); });
}

bool Missile::Hidden() const { return !gameObject()->activeSelf(); }

PlaneBody* Missile::GetPlaneShooter() const { return myPlane ? myPlane->GetComponent<PlaneBody>() : nullptr; }

void Missile::Launch(const Vector3& pos, const Quaternion& rot, eParty p, GameObject* mp) {
    // Raised first, so answers to casts from the previous flight no longer match.
    ++launchCount;
    myPlane = mp;
    PlaneBody* body = mp ? mp->GetComponent<PlaneBody>() : nullptr;
    // Decided at launch and kept, even if the player later flies another aircraft. Testing `body`
    // first stops two null pointers from counting as a match.
    shootByPlayer = body && PlaneSteering::GetPlane() == body;
    gameObject()->SetActive(true);
    party = p;
    transform()->SetPositionAndRotation(pos, rot);
    hitGO = nullptr;
    // A hull left from the last flight would make DetectCollision return at once, and the
    // projectile would hit nothing.
    hitHull = nullptr;
}

void Missile::Setup(const Vector3& pos, const Quaternion& rot, const Vector3& vel, eParty p, GameObject* mp,
                    float overrideDmg) {
    overrideDamage = overrideDmg;
    Launch(pos, rot, p, mp);
    currSpeed = speed;
    // Keeps the shot faster than its shooter: a speed of 300 fired from an aircraft doing 250
    // becomes 350.
    if (PlaneBody* body = GetPlaneShooter()) currSpeed = std::max(speed, body->GetSpeed() + 100);
    vSpeed = transform()->forward() * currSpeed + vel;
    // Life is range over speed, so a range of 1400 at 350 lasts 4 s. `vel` is not counted in it.
    time = Time::time() + range / currSpeed;
    if (dummy) dummy->SetActive(true);
    if (smokeSlot) {
        auto* trail = dynamic_cast<SmokeParticle*>(FX_Manager::Get(eFX::smoke_Rocket, pos.x, pos.y, pos.z));
        if (trail) {
            smokeParticle = trail;
            trail->Show(smokeSlot->transform());
        }
    }
}

void Missile::SetupBomb(const Vector3& pos, const Quaternion& rot, const Vector3& vel, eParty p, GameObject* mp) {
    overrideDamage = -1;
    Launch(pos, rot, p, mp);
    vSpeed = vel;
    // Long enough that a bomb normally ends by striking something or by the depth test in
    // DetectCollision, not by time.
    time = Time::time() + 1000;
    if (dummy) dummy->SetActive(true);
}

void Missile::SetTarget(Transform* t) { aimTarget = t; }

Transform* Missile::GetTarget() { return nullptr; }

void Missile::Update() {
    // While the game is paused, nothing moves and no zero-length cast is requested.
    if (Time::deltaTime() == 0) return;
    if (Time::time() > time) {
        if (static_cast<int>(explTimeOut) != 0) {
            const Vector3 p = transform()->position();
            FX_Manager::Get(explTimeOut, p.x, p.y, p.z);
        }
        Hide();
        return;
    }
    Move();
}

void Missile::Move() {
    // Requested before the step, so the cast starts from where the projectile is now and covers
    // the path it is about to take.
    DetectCollision();
    transform()->SetPosition(transform()->position() + vSpeed * Time::deltaTime());
}

void Missile::DetectCollision() {
    // Once a hull is recorded, no more casts are made. After Hit spares a hull of its own side,
    // the shot therefore flies on without striking anything until its time runs out.
    if (hitHull) return;
    Transform* tr = transform();
    if (!IsBomb()) {
        // Twice the frame's travel, so successive casts overlap: at 350 and a frame of 0.02 s the
        // step is 7 and the cast 14. CallbackHit uses this length again.
        lastRayLength = currSpeed * 2 * Time::deltaTime();
        PhysicsAsync::SphereCast(tr->position() + tr->forward() * 0.2f, 0.2f, tr->forward(), lastRayLength,
                                 AIPilot::hullGroundBuildingLayerMask, this, instCallbackHit, launchCount);
        return;
    }
    // Ends a bomb that has sunk below -3 without an answer from a cast. No hull is struck, but a
    // bomb with a `hitRange` still does its area damage.
    if (tr->position().y < -3) {
        hitGO = nullptr;
        hitHull = nullptr;
        Hit();
        return;
    }
    // A bomb's velocity is given apart from its rotation, so the ray follows `vSpeed` and not the
    // nose.
    lastRayLength = vSpeed.magnitude() * 2 * Time::deltaTime();
    PhysicsAsync::Raycast(tr->position(), vSpeed.normalized(), lastRayLength, AIPilot::hullGroundBuildingLayerMask,
                          this, instCallbackHit, launchCount);
}

void Missile::TakeHitObject(GameObject* go) {
    hitGO = go;
    hitHull = go ? go->GetComponent<Hull>() : nullptr;
    if (go && !hitHull) {
        // The collider may sit on a part without a Hull of its own; Hull::Get then supplies the
        // owner, and `hitGO` moves to that hull's object.
        hitHull = Hull::Get(go->transform());
        if (hitHull) hitGO = hitHull->gameObject();
    }
}

void Missile::CallbackHit(bool isHit, const RaycastHit& hit, uint32_t token) {
    // An answer for an earlier launch of this pooled projectile is not ours.
    if (token != launchCount) return;
    if (Hidden() || !isHit || !hit.collider) return;
    GameObject* struck = hit.collider->gameObject();
    // Only the shooter's own object is ignored, compared by identity.
    if (myPlane && struck == myPlane.get()) return;
    // Moved before Hit, so that area damage and effects are centred on the point of impact.
    transform()->SetPosition(hit.point);
    TakeHitObject(struck);

    // A shot that strikes a ship close to the turret it was aimed at strikes the turret.
    Transform* t = GetTarget();
    if (!t) t = aimTarget;
    if (t && t->GetComponent<Cannon>()) {
        if (Ship* ship = struck->GetComponent<Ship>()) {
            Transform* st = ship->transform();
            const bool under = t == st || t->IsChildOf(st);
            // The cast length is allowed on top of 5 units: with a length of 14, a turret 18 away
            // takes the hit (18 - 14 = 4), while at 20 the ship does.
            if (under && Vector3::Distance(transform()->position(), t->position()) - lastRayLength < 5) {
                hitHull = t->GetComponent<Hull>();
                hitGO = t->gameObject();
            }
        }
    }
    Hit();
}

void Missile::Hit() {
    // Read before Hide, which resets the damage override.
    const float dmg = GetDamage();
    Hull* hull = hitHull;
    // With a `hitRange`, the struck hull is damaged directly and HitAllInRange is then called
    // around the point; the own-side test further down is not reached.
    if (hitRange > 0) {
        if (hull) hull->Hit2(this, dmg);
        const Vector3 p = transform()->position();
        HullManager::HitAllInRange(this, p.x, p.y, p.z, dmg, hitRange, hull);
        Bum(hull);
        Hide();
        return;
    }
    if (hull) {
        // A direct hit never harms its own side: the shot flies on until it expires.
        if (hull->party == party) return;
        Bum(hull);
        hull->Hit2(this, dmg);
        Hide();
        return;
    }
    Bum(nullptr);
    Hide();
}

void Missile::Bum(Hull* hull) {
    Transform* tr = transform();
    const Vector3 p = tr->position();
    if (hull && static_cast<int>(expl) != 0) {
        FX_Effect* fx = FX_Manager::Get(expl, p.x, p.y, p.z);
        PlaneBody* body = hull->gameObject()->GetComponent<PlaneBody>();
        if (body && fx) {
            const float r1 = Random::Range(-2.0f, 2.0f);
            const float r2 = Random::Range(-2.0f, 2.0f);
            Transform* bt = body->transform();
            // On an aircraft the effect is placed around the aircraft's position, 2.5 back against
            // the shot's direction with up to 2 of scatter sideways and upwards, and then follows
            // the hull.
            fx->transform()->SetPositionAndRotation(
                bt->position() - tr->forward() * 2.5f + tr->right() * r1 + tr->up() * r2, bt->rotation());
            fx->Follow(hull->transform());
        }
        return;
    }
    eFX e{};
    // The first match wins: layer 8 with `expl`, then water below a height of 5, then ground. At
    // height 3 without `explWater` the ground effect is used; if nothing matches, none is shown.
    if (gameObject()->layer() == 8 && static_cast<int>(expl) > 0) e = expl;
    else if (p.y < 5 && static_cast<int>(explWater) != 0) e = explWater;
    else if (static_cast<int>(explGround) != 0) e = explGround;
    if (static_cast<int>(e) != 0) FX_Manager::Get(e, p.x, p.y, p.z);
}

void Missile::HitKamikaze(GameObject* hit) {
    // Without an object, Hit works with whatever was recorded before.
    if (hit) TakeHitObject(hit);
    Hit();
}

void Missile::SetExpireTimeAtFlare(Transform* t) {
    if (!t || currSpeed <= 0) return;
    // Can only shorten the life: a flare 700 away at speed 350 ends the flight in 2 s, unless it
    // would end sooner anyway. The speed test above prevents division by zero.
    time = std::min(time, Time::time() + Vector3::Distance(transform()->position(), t->position()) / currSpeed);
}

void Missile::Hide() {
    // Switched off first, so Hidden() is already true for the callbacks and for cast answers still
    // to come.
    gameObject()->SetActive(false);
    if (SmokeParticle* trail = smokeParticle) trail->Detach();
    // Forgotten here, so a later flight without a trail does not detach this one again.
    smokeParticle = nullptr;
    // Callbacks may subscribe again (to the next launch); only the ones present now run.
    runningOnHide_.swap(onHide);
    onHide.clear();
    for (const MissileEvent& e : runningOnHide_)
        if (e) e(this);
    runningOnHide_.clear();
    // Cleared after the callbacks, which can still read the target and the damage override.
    aimTarget = nullptr;
    overrideDamage = -1;
}

float Missile::GetGroundH() {
    // The ray is cast at most every half second; calls in between get the last height, though the
    // projectile has moved on.
    if (Time::time() - lastGetHTime < 0.5f) return lastGetH;
    lastGetHTime = Time::time();
    const Vector3 p = transform()->position();
    RaycastHit hit;
    // Starting at 2000 with a length of 2000, the ray ends at height 0, which is also the answer
    // when it meets no ground.
    lastGetH = Physics::Raycast(Vector3(p.x, 2000, p.z), Vector3::down, hit, 2000, AIPilot::groundLayerMask)
                   ? hit.point.y
                   : 0;
    return lastGetH;
}
