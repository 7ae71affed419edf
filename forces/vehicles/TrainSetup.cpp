/*
 * Builds a train from templates and keeps the mission-wide wagon counters. StartYielded
 * instantiates all wagons at the set-up's own position and links each to the one before; the
 * locomotive's Train spreads them along the railway some frames later. Update then waits for the
 * first spawned wagon to vanish, and Destroyed lowers the counters. maxCars and currentCars are
 * shared by all set-ups, while alive_ and epoch_ belong to one.
 */
#include "forces/vehicles/TrainSetup.h"

#include "engine/base/TestReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "forces/vehicles/MissionCounters.h"
#include "forces/vehicles/Train.h"

ZEL_REGISTER(TrainSetup) {
    r.Field("wagons", &TrainSetup::wagons);
    r.Message("SetParty", &TrainSetup::SetParty);
    r.Message("SetObjective", &TrainSetup::SetObjective);
    r.Message("Destroyed", &TrainSetup::Destroyed);
}

namespace {
const bool kReset = eng::TestReset::Register(50, [] { TrainSetup::ResetCounters(); });
}

void TrainSetup::ResetCounters() {
    maxCars = currentCars = 1;
    countedThisMission_ = false;
}

void TrainSetup::Start() { StartRoutine(StartYielded()); }

eng::Routine TrainSetup::StartYielded() {
    // Leaves a frame for SetParty and SetObjective to arrive, since both values are passed on to
    // the wagons below.
    co_await eng::NextFrame();
    spawnedWagons.clear();
    const eng::Handle<eng::GameObject> self(gameObject());
    eng::GameObject* previous = nullptr;
    for (const auto& t : wagons) {
        eng::GameObject* w = t ? t->Instantiate(transform()->position(), transform()->rotation()) : nullptr;
        // A missing template is neither counted nor linked.
        if (!w) continue;
        w->SendMessage("SetDestroyCallback", self);
        w->SendMessage("SetObjective", isObjective);
        const Train* tr = w->GetComponent<Train>();
        w->SendMessage("SetParty", static_cast<int>(tr && tr->showOnRadar ? party : eParty::none));
        if (previous) previous->SendMessage("SetWagon", eng::Handle<eng::GameObject>(w));
        spawnedWagons.emplace_back(w);
        previous = w;
    }
    const int spawned = static_cast<int>(spawnedWagons.size());
    // A set-up that placed nothing leaves the counters as they were, as one without a road does.
    if (spawned > 0 && !countedThisMission_) {
        // The first train replaces the starting 1 and later ones add to it: trains of 5 and 4
        // wagons give 5, then 9, not 10.
        maxCars = currentCars = spawned;
        countedThisMission_ = true;
    } else if (spawned > 0) {
        maxCars += spawned;
        currentCars += spawned;
    }
    epoch_ = MissionCounters::epoch;
    alive_ = spawned;
    // Without wagons there is no locomotive to watch.
    check = spawned > 0;
}

void TrainSetup::Update() {
    // The handle turns empty when the first wagon's object is gone. Clearing check makes the
    // handover happen once.
    if (!check || spawnedWagons.empty() || spawnedWagons.front()) return;
    check = false;
    for (size_t i = 1; i < spawnedWagons.size(); ++i)
        if (eng::GameObject* w = spawnedWagons[i].get()) {
            w->SendMessage("SetParty", static_cast<int>(party));
            w->SendMessage("AddToRadar", {}, eng::SendMessageOptions::RequireReceiver);
        }
}

void TrainSetup::Destroyed() {
    // Ignores wagons spawned under another epoch, and calls beyond the number this set-up spawned,
    // so one train cannot count down another's wagons.
    if (epoch_ != MissionCounters::epoch || alive_ <= 0) return;
    --alive_;
    --currentCars;
}
