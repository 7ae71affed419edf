/*
 * Registers spawn areas in a static table as they awake and hands them out by kind, one at random
 * or all of them. Add, Get and GetAll share that table. They read it through handles, so a slot
 * whose area is gone is skipped by the lookups and can be taken again.
 */
#include "missions/SpawnArea.h"

#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/math/Random.h"
#include "engine/scene/Reflect.h"

using namespace eng;

// Stored as "areaType": "type" names the component in scene data.
ZEL_REGISTER(SpawnArea) { r.Field("areaType", &SpawnArea::type); }

[[maybe_unused]] static const bool kSpawnAreaTestReset = TestReset::Register(5, [] {
    SpawnArea::areas = {};
    SpawnArea::tmpAreas = {};
});

void SpawnArea::Awake() { Add(this); }

void SpawnArea::Add(SpawnArea* area) {
    if (!area) return;
    // The whole table is searched before a slot is taken, as a free slot may lie ahead of the
    // area's own.
    for (auto& slot : areas) {
        if (slot.get() == area) return;
    }
    for (auto& slot : areas) {
        if (!slot) {
            slot = Handle<SpawnArea>(area);
            return;
        }
    }
    Log::Error("SpawnArea: all " + std::to_string(kSlots) + " slots are taken, area ignored");
}

SpawnArea* SpawnArea::Get(eSpawnArea kind) {
    int count = 0;
    for (auto& slot : areas) {
        SpawnArea* a = slot.get();
        // Only the first count entries belong to this draw; later ones may be left from earlier
        // calls.
        if (a && a->type == kind) tmpAreas[count++] = a;
    }
    if (count == 0) return nullptr;
    return tmpAreas[Random::Range(0, count)];
}

std::vector<SpawnArea*> SpawnArea::GetAll(eSpawnArea kind) {
    std::vector<SpawnArea*> out;
    for (auto& slot : areas) {
        SpawnArea* a = slot.get();
        if (a && a->type == kind) out.push_back(a);
    }
    return out;
}
