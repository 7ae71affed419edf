/*
 * Watches a hull's hit points from a routine and, once they reach the threshold, places one fire
 * and ends the watch. Only then does it subscribe to the hull's destruction, at which the fire is
 * handed to SinkingShip. The template is shared by the spawners.
 */
#include "forces/naval/ShipFireSpawner.h"

#include "combat/damage/Hull.h"
#include "combat/damage/SinkingShip.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"

ZEL_REGISTER(ShipFireSpawner) { r.Field("hpPercent", &ShipFireSpawner::hpPercent); }

namespace {
const bool kReset = eng::TestReset::Register(50, [] { ShipFireSpawner::prefab.reset(); });
}

std::shared_ptr<eng::Template> ShipFireSpawner::GetPrefab() {
    // A load that gives nothing is not remembered, so the next call tries again.
    if (!prefab) prefab = eng::Template::Load("SHIPS/ShipFire");
    return prefab;
}

void ShipFireSpawner::Start() {
    hull = Hull::Get(transform());
    // A spawner with no ship above it has nothing to watch.
    if (!hull) {
        eng::Log::Error("ShipFireSpawner: no hull above " + gameObject()->name());
        return;
    }
    StartRoutine(WatchYielded());
}

eng::Routine ShipFireSpawner::WatchYielded() {
    for (;;) {
        co_await eng::WaitForSeconds(static_cast<float>(eng::Random::Range(1, 2)));
        const Hull* h = hull.get();
        if (!h) co_return;
        // GetHPPercent is a fraction: 0.5 becomes 50 and meets the default threshold exactly.
        if (h->GetHPPercent() * 100 <= static_cast<float>(hpPercent)) break;
    }
    Spawn();
}

void ShipFireSpawner::Spawn() {
    Hull* h = hull.get();
    if (!h) return;
    if (auto p = GetPrefab()) {
        // The fire keeps the template's own rotation; only its place is the spawner's.
        if (eng::GameObject* f = p->Instantiate()) {
            f->transform()->SetPosition(transform()->position());
            // Parented after it is placed, so that the fire keeps its world position and then
            // moves with the ship.
            f->transform()->SetParent(h->transform(), true);
            fire = f;
        }
    }
    h->RegisterDestroyed([self = eng::Handle<ShipFireSpawner>(this)](Hull* dead) {
        if (ShipFireSpawner* s = self.get()) s->DestroyShip(dead);
    });
}

void ShipFireSpawner::DestroyShip(Hull*) {
    // The fire may be missing, if the template failed, or already removed.
    if (eng::GameObject* f = fire.get()) SinkingShip::RegisterFire(f);
}
