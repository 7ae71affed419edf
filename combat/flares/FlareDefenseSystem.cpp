/*
 * Releases flares in timed series and turns the registered missiles onto them.
 * HandleIncomingMissle, DeployAutoFlares and LaunchFlares each start a DeployFlares routine, which
 * releases pairs and finishes with CounterHoming. Series may overlap, since each has its own pair
 * count, but they share the ammo and both lists. The lists hold handles to flares and missiles
 * that can hide at any time, so CleanUp prunes them twice a second and again before a flare is
 * picked.
 */
#include "combat/flares/FlareDefenseSystem.h"

#include <algorithm>

#include "combat/effects/FX_Manager.h"
#include "combat/flares/FlareDefenseFX.h"
#include "combat/projectiles/Missile.h"
#include "combat/warnings/MissileLockText.h"
#include "combat/warnings/MissileTargetNotify.h"
#include "core/audio/MultiplePlayingAudio.h"
#include "core/audio/Radio.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/PlaneSteering.h"
#include "missions/Mission.h"

ZEL_REGISTER(FlareDefenseSystem) {
    r.Field("maxAmmo", &FlareDefenseSystem::maxAmmo);
    r.Field("container", &FlareDefenseSystem::container);
    r.Field("delay", &FlareDefenseSystem::delay);
}

using eng::Random;
using eng::Time;

void FlareDefenseSystem::Awake() {
    emitters.clear();
    if (eng::Transform* c = container.get()) {
        for (eng::Transform* child : c->children()) emitters.emplace_back(child);
        mpa = c->gameObject()->GetComponent<MultiplePlayingAudio>();
    }
    plane = gameObject()->GetComponentInParent<PlaneBody>(true);
    ammo = maxAmmo;
    // Room for one flare per emitter and unit of ammo: 30 ammo and 2 emitters reserve 60.
    flaresDeployed.reserve(static_cast<size_t>(std::max(maxAmmo, 0)) * std::max<size_t>(emitters.size(), 1));
    incomingMissiles.reserve(16);
    if (!Mission::on) SetEnabled(false);
}

void FlareDefenseSystem::Update() {
    if (Time::time() > nextClean) {
        nextClean = Time::time() + 0.5f;
        CleanUp();
    }
}

void FlareDefenseSystem::CleanUp() {
    // Runs from the back, so an erase does not shift the entries still to be visited.
    for (size_t i = flaresDeployed.size(); i-- > 0;) {
        FlareDefenseFX* f = flaresDeployed[i].get();
        if (!f || f->Hidden()) flaresDeployed.erase(flaresDeployed.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (size_t i = incomingMissiles.size(); i-- > 0;) {
        Missile* m = incomingMissiles[i].get();
        if (!m || m->Hidden()) incomingMissiles.erase(incomingMissiles.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void FlareDefenseSystem::RadarLock() { lastRadarLockTime = Time::time(); }
// Holds for one second after the latest RadarLock call, so a steady lock has to be reported more
// often than that.
bool FlareDefenseSystem::IsRadarLock() const { return Time::time() < lastRadarLockTime + 1; }

// The maximum also limits unlimitedAmmo: with a maximum of 30, asking for 128 gives 30.
void FlareDefenseSystem::SetAmmo(int32_t a) { ammo = std::clamp(a, 0, std::max(maxAmmo, 0)); }

void FlareDefenseSystem::HandleIncomingMissle(Missile* m) {
    if (!m) return;
    PlaneBody* p = plane.get();
    // The warnings come before the ammo test, so the player is warned even with no flares left.
    if (p && p == PlaneSteering::GetPlane()) {
        MissileTargetNotify::HandleIncomingMissile(m);
        MissileLockText::MissileLaunchedAtPlayer();
    }
    if (ammo <= 0) return;
    bool release = true;
    float reaction = 0;
    const bool own = p && p->IsPlayerPlane();
    if (!own) {
        // A missile first reported closer than 250 units gets no release from an aircraft that is
        // not the player's. It is still registered below, so a later series can turn it.
        if (eng::Vector3::Distance(m->transform()->position(), transform()->position()) < 250) release = false;
        else reaction = Random::Range(0.3f, 0.6f);
    }
    lastNotifyMissileTime_ = Time::time();
    incomingMissiles.emplace_back(m);
    m->InitIsIncomingMissile(true);
    // The upper bound of the integer Range is left out, as the index in CounterHomingMissile
    // relies on, so other aircraft release 2 or 3 pairs.
    if (release) StartRoutine(DeployFlares(own ? 2 : 2 + Random::Range(0, 2), reaction));
}

void FlareDefenseSystem::DeployAutoFlares() {
    PlaneBody* p = plane.get();
    const bool own = p && p->IsPlayerPlane();
    StartRoutine(DeployFlares(own ? 2 : 2 + Random::Range(0, 2), 0));
}

eng::Routine FlareDefenseSystem::DeployFlares(int n, float reaction) {
    co_await eng::NextFrame();
    if (reaction != 0) co_await eng::WaitForSeconds(reaction);
    for (;;) {
        // With n = 2, pairs leave at 0 and 0.15 s, and the missiles are turned at 0.30 s. Running
        // out of ammo ends the series early but still turns them.
        const int c = n--;
        if (c <= 0 || ammo <= 0) {
            CounterHoming();
            co_return;
        }
        DeployFlarePair();
        co_await eng::WaitForSeconds(0.15f);
    }
}

void FlareDefenseSystem::DeployFlarePair() {
    if (ammo <= 0) return;
    // One unit pays for a flare from every emitter, not for a single flare.
    if (ammo != unlimitedAmmo) --ammo;
    PlaneBody* p = plane.get();
    const float planeSpeed = p ? p->GetSpeed() : 0.0f;
    for (auto& h : emitters) {
        eng::Transform* e = h.get();
        if (!e) continue;
        const eng::Vector3 at = e->position();
        FX_Effect* fx = FX_Manager::Get(eFX::flareDefense, at.x, at.y, at.z);
        const eng::Quaternion turn = e->rotation() * eng::Quaternion::Euler(Random::Range(-4.0f, 4.0f), 0, 0) *
                                     eng::Quaternion::Euler(0, Random::Range(-4.0f, 4.0f), 0);
        const eng::Vector3 dir = turn * eng::Vector3::forward;
        // An aircraft at 200 passes on 140 to 160; Show adds the flare's own fireSpeed, 100 by
        // default.
        const float speed = planeSpeed * Random::Range(0.7f, 0.8f);
        auto* flare = dynamic_cast<FlareDefenseFX*>(fx);
        if (!flare) continue;
        flare->Show(at.x, at.y, at.z, dir.x, dir.y, dir.z, speed);
        flaresDeployed.emplace_back(flare);
    }
    if (MultiplePlayingAudio* a = mpa.get()) a->Play(0, false);
    lastDeployTime_ = Time::time();
    // A call that starts without ammo returned above, so this message comes only with the pair
    // that used up the last unit.
    if (p && p == PlaneSteering::GetPlane() && ammo == 0) Radio::Message(eRadio::flaresDepleted);
}

void FlareDefenseSystem::CounterHoming() {
    CleanUp();
    // Without a live flare the missiles stay registered for a later series. Once turned, they are
    // cleared below, which also ends IsMissileLock.
    if (flaresDeployed.empty() || incomingMissiles.empty()) return;
    for (size_t i = incomingMissiles.size(); i-- > 0;)
        if (Missile* m = incomingMissiles[i].get()) CounterHomingMissile(m);
    incomingMissiles.clear();
}

bool FlareDefenseSystem::CounterHomingMissile(Missile* m) {
    // Needs a non-empty flaresDeployed, which CounterHoming checks before it calls.
    const int i = Random::Range(0, static_cast<int>(flaresDeployed.size()));
    FlareDefenseFX* f = flaresDeployed[static_cast<size_t>(i)].get();
    if (f && m) {
        m->SetTarget(f->transform());
        m->SetExpireTimeAtFlare(f->transform());
    }
    return true;
}

void FlareDefenseSystem::NotifyInTargetIndicator() {
    PlaneBody* p = plane.get();
    if (p && p->IsPlayerPlane()) return;
    // The values 0 to 40 pass, 41 of 100. The pair is released directly, without a series, so no
    // missile is turned by this call.
    if (Random::Range(0, 100) <= 40) DeployFlarePair();
}

void FlareDefenseSystem::LaunchFlares() {
    const float now = Time::time();
    if (waitTime > now) return;
    waitTime = now + delay;
    // The button starts a series of one pair. With no ammo the next press is refused for a second
    // longer, 1.1 s at the default delay.
    if (ammo != 0) StartRoutine(DeployFlares(1, 0));
    else waitTime = now + delay + 1;
}
