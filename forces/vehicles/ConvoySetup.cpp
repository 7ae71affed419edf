/*
 * Places the cars along the nearest road and passes each its party, its objective flag and this
 * object as the receiver of its destruction message. SetParty and SetObjective therefore have to
 * arrive before Start. The shared counters grow with each convoy that placed cars and fall as
 * Destroyed messages come in.
 */
#include "forces/vehicles/ConvoySetup.h"

#include <algorithm>

#include "engine/base/TestReset.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "forces/vehicles/MissionCounters.h"
#include "world/roads/Road.h"
#include "world/roads/RoadManager.h"

ZEL_REGISTER(ConvoySetup) {
    r.Field("cars", &ConvoySetup::cars);
    r.Message("SetParty", &ConvoySetup::SetParty);
    r.Message("SetObjective", &ConvoySetup::SetObjective);
    r.Message("Destroyed", &ConvoySetup::Destroyed);
}

namespace {
const bool kReset = eng::TestReset::Register(50, [] { ConvoySetup::ResetCounters(); });
}

void ConvoySetup::ResetCounters() {
    maxCars = currentCars = 1;
    countedThisMission_ = false;
}

void ConvoySetup::Start() {
    Road* r = RoadManager::FindRoad(transform()->position());
    if (r) vertices = r->GetVertices();
    if (!r || vertices.empty()) {
        eng::Object::Destroy(this);
        return;
    }
    road = r;
    const int n = static_cast<int>(vertices.size());
    // With 400 vertices the first car stands at 89 or 313, and the step of one row points inward:
    // 89, 93, 97 or 313, 309, 305.
    const int b = eng::Random::Range(0, 2) == 1 ? 89 : n - 87;
    const int step = b > n / 2 ? -4 : 4;
    int c = b;
    int spawned = 0;
    const eng::Handle<eng::GameObject> self(gameObject());
    for (int i = 0; i < static_cast<int>(cars.size()); ++i, c += step) {
        // On a short road the index can lie outside the strip; car i then takes vertex 4i, capped
        // at the last one.
        const eng::Vector3 pos = c >= 0 && c < n ? vertices[c] : vertices[std::min(4 * i, n - 1)];
        // A missing car template is not counted: the task could never be won otherwise.
        eng::GameObject* car = cars[i] ? cars[i]->Instantiate(pos, transform()->rotation()) : nullptr;
        if (!car) continue;
        ++spawned;
        car->SendMessage("SetParty", static_cast<int>(party));
        car->SendMessage("SetObjective", isObjective);
        car->SendMessage("SetDestroyCallback", self);
    }
    // A set-up that placed nothing leaves the counters as they were, as one without a road does.
    if (spawned > 0 && !countedThisMission_) {
        // The first convoy replaces the initial 1 and later ones add to it: convoys of 5 and 3
        // cars give 5, then 8.
        maxCars = currentCars = spawned;
        countedThisMission_ = true;
    } else if (spawned > 0) {
        maxCars += spawned;
        currentCars += spawned;
    }
    epoch_ = MissionCounters::epoch;
    alive_ = spawned;
}

void ConvoySetup::Destroyed() {
    // Ignores messages from an earlier mission's convoy and any beyond the number of cars placed.
    if (epoch_ != MissionCounters::epoch || alive_ <= 0) return;
    --alive_;
    --currentCars;
}
