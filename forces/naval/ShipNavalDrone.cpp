/*
 * Keeps a target Hull and the attacker count on that hull in step: changes go through SetTarget,
 * and OnDestroy releases the claim with a null. Update searches while there is no target and
 * otherwise steers at it, while trigger and collision callbacks both end in Contact. Finding a
 * target clears sailOnTrack for good, but a drone that loses its target still falls back to
 * Ship::Update.
 */
#include "forces/naval/ShipNavalDrone.h"

#include "combat/damage/Hull.h"
#include "combat/damage/HullManager.h"
#include "combat/projectiles/Missile.h"
#include "combat/projectiles/MissileManager.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

using eng::Vector3;

ZEL_REGISTER(ShipNavalDrone) {
    r.Field("misExplode", &ShipNavalDrone::misExplode);
    r.Field("sailOnTrack", &ShipNavalDrone::sailOnTrack);
}

void ShipNavalDrone::Awake() {
    Ship::Awake();
    // The first search comes 5 to 8 s after Awake; the random part keeps drones created together
    // from all searching in the same frame.
    nextFindTargetTime = eng::Time::time() + 5 + eng::Random::Range(0.0f, 3.0f);
}

void ShipNavalDrone::OnDestroy() { SetTarget(nullptr); }

void ShipNavalDrone::SetTarget(Hull* h) {
    // Release the old claim before taking the new one, so setting the same hull again leaves its
    // count unchanged.
    if (Hull* old = target.get()) old->RemoveAttacker();
    target = h;
    if (h) h->AddAttacker();
}

void ShipNavalDrone::Update() {
    Hull* t = target.get();
    if (t && !t->IsAlive()) {
        SetTarget(nullptr);
        t = nullptr;
    }
    if (sailOnTrack || !t) {
        const float now = eng::Time::time();
        if (!t && now > nextFindTargetTime) {
            nextFindTargetTime = now + 2;
            Hull* c = HullManager::GetEnemyHullForAI(hull.get(), false, false, false, false, false, true, false);
            if (c && Vector3::Distance(c->transform()->position(), transform()->position()) < 500) {
                sailOnTrack = false;
                SetTarget(c);
            }
        }
        // The step that finds a target still sails the track; the chase begins on the next Update.
        Ship::Update();
        return;
    }
    const Vector3 d = t->transform()->position() - transform()->position();
    // Height is dropped so the boat steers only in the horizontal plane.
    const Vector3 flat(d.x, 0, d.z);
    const float m = flat.magnitude();
    SailInDirection(m < 0.00001f ? Vector3::zero : flat / m);
}

void ShipNavalDrone::OnCollisionEnter(const eng::Collision& c) { Contact(c.collider.get()); }

void ShipNavalDrone::Contact(eng::Collider* other) {
    Hull* own = hull.get();
    if (!other || !own || !own->IsAlive()) return;
    Hull* h = other->gameObject()->GetComponent<Hull>();
    if (!h || h->party == own->party) return;
    Missile* m = MissileManager::Get(misExplode);
    // Without a projectile for misExplode the contact does nothing, and the drone itself is not
    // blown up either.
    if (!m) return;
    m->SetupBomb(transform()->position(), eng::Quaternion::identity, transform()->forward() * GetSpeed(), own->party,
                 gameObject());
    m->HitKamikaze(h->gameObject());
    own->Bum(m);
}
