/*
 * Holds a stock of rockets and launches them one at a time. LoadAmmo fills the stock and the
 * visible dummies from a loadout entry; an owner that is not the player's aircraft gets this from
 * Update shortly after the start. Both launch methods go through LaunchRocketP, differing in
 * spacing and damage override, and share its cooldown and count.
 */
#include "combat/guns/RocketBay.h"

#include "combat/damage/Hull.h"
#include "combat/guns/AmmoLoadout.h"
#include "combat/projectiles/Missile.h"
#include "combat/projectiles/MissileManager.h"
#include "core/audio/Radio.h"
#include "core/audio/SoundManager.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/PlaneSteering.h"

using namespace eng;

ZEL_REGISTER(RocketBay) {
    r.Field("rocketModel", &RocketBay::rocketModel);
    r.Field("rockets", &RocketBay::rockets);
}

void RocketBay::Awake() {
    ammoL = GetComponent<AmmoLoadout>();
    if (AmmoLoadout* a = ammoL) a->ShowLoadoutSlots(-1);
    else Log::Error("RocketBay - no AmmoLoadout");
}

void RocketBay::Start() { delayedStart = 3; }

void RocketBay::FindOwner() {
    if (!hull) hull = Hull::Get(transform());
    if (!plane) plane = GetComponent<PlaneBody>();
}

void RocketBay::Update() {
    if (delayedStart <= 0) return;
    // Counting down from 3, the loading happens on the third Update and never again, as the
    // counter then stays at 0.
    if (--delayedStart > 0) return;
    FindOwner();
    PlaneBody* body = plane;
    // A bay without a PlaneBody, such as a launcher's, is loaded here as well.
    if (AmmoLoadout* a = ammoL; a && (!body || !body->IsPlayerPlane())) LoadAmmo(a->StartEntry());
}

void RocketBay::LoadAmmo(int id) {
    AmmoLoadout* a = ammoL;
    // An unknown entry leaves the present load untouched.
    if (id < 0 || !a || !a->Has(id)) return;
    const Loadout& e = a->loadout[static_cast<size_t>(id)];
    loadoutID = id;
    rocketModel = e.rocketModel;
    rockets = e.rockets;
    maxRockets = rockets;
    a->FillHardPoints(transform(), loadoutID, LoadoutSlot::SlotType::rocket, rocketModel, rockets, dummies);
}

bool RocketBay::LaunchRocket(Transform* target, const Vector3& targetPos, float extraDamageMul) {
    return LaunchRocketP(target, targetPos, 1, -1, extraDamageMul);
}

bool RocketBay::LaunchRocketAI(Transform* target, const Vector3& targetPos, float overrideDamage,
                               float extraDamageMul) {
    // Five times the default 0.2 s puts AI launches 1 s apart.
    return LaunchRocketP(target, targetPos, 5, overrideDamage, extraDamageMul);
}

bool RocketBay::LaunchRocketP(Transform* target, const Vector3& targetPos, float delayMul, float overrideDamage,
                              float extraDamageMul) {
    // A launch may come before the delayed start has looked up the owner.
    FindOwner();
    const float now = Time::time();
    if (rockets <= 0 || time > now) return false;
    Missile* m = MissileManager::Get(rocketModel, hull);
    // Leaving here, before the count and the cooldown change, means a missing missile costs
    // neither a rocket nor a wait.
    if (!m) return false;
    --rockets;
    time = now + delay * delayMul;
    // `rockets` is already reduced: the first launch out of 4 passes 3.
    const Vector3 from = AmmoLoadout::TakeLaunchPoint(transform(), dummies, rockets);
    const Quaternion rot = targetPos.y > -10 && (targetPos - from).magnitude() > 1e-4f
                               ? Quaternion::LookRotation(targetPos - from, transform()->up())
                               : transform()->rotation();
    float over = -1;
    // An override, even 0, wins over the multiplier. Override 50 with multiplier 2 gives 50;
    // override -1 with multiplier 2 and a missile damage of 30 gives 60.
    if (overrideDamage >= 0) over = overrideDamage;
    else if (extraDamageMul != 1) over = m->GetDamage() * extraDamageMul;
    Hull* h = hull;
    PlaneBody* body = plane;
    m->Setup(from, rot, Vector3::zero, h ? h->party : eParty::none, body ? body->gameObject() : nullptr, over);
    m->SetTarget(target);
    m->gameObject()->SetActive(true);
    SoundManager::Play(eSoundFX::rocket_launch, m->gameObject());
    if (body && body == PlaneSteering::GetPlane()) Radio::MessageIfFree(eRadio::rocketDropped);
    return true;
}
