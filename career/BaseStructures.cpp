/*
 * Collects the location's building objects by kind and, four frames after Start, shows as many of
 * each as the career owns. Awake must empty the registry before objects add themselves, and Apply
 * can be run again whenever an owned number changes. The arrays are static and outlive the
 * component, so OnDestroy empties them too.
 */
#include "career/BaseStructures.h"

#include "career/Player.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Routine.h"

ZEL_REGISTER(BaseStructures) {}

namespace {

void MakeEmpty() {
    for (size_t k = 0; k < BaseStructures::data.size(); ++k) {
        BaseStructures::data[k] = BArray{};
        // Apply looks up the owned number by this field, and a fresh BArray says hangar, so each
        // slot needs its own kind.
        BaseStructures::data[k].type = static_cast<eBuilding>(k);
    }
}

[[maybe_unused]] const bool kBaseStructuresTestReset = eng::TestReset::Register(60, [] {
    MakeEmpty();
    BaseStructures::created = false;
});

}  // namespace

bool BArray::Add(eng::GameObject* go) {
    if (num >= kMax) {
        eng::Log::Error("BaseStructures: more than " + std::to_string(kMax) + " buildings of kind " +
                        std::to_string(static_cast<int>(type)) + " in the base location, " + go->name() + " left out");
        return false;
    }
    data[static_cast<size_t>(num++)] = eng::Handle<eng::GameObject>(go);
    return true;
}

void BaseStructures::Add(eBuilding kind, eng::GameObject* go) {
    const size_t k = static_cast<size_t>(kind);
    if (!go || k >= data.size()) return;
    data[k].Add(go);
}

void BaseStructures::Apply() {
    for (const BArray& a : data) {
        int32_t left = Player::GetBuildingsCount(a.type);
        for (int32_t i = 0; i < a.num; ++i) {
            eng::GameObject* go = a.data[static_cast<size_t>(i)].get();
            // Destroyed objects don't use up the owned number: with 2 owned and the first of four
            // gone, the second and third are shown and the fourth is hidden.
            if (!go) continue;
            go->SetActive(left > 0);
            if (left > 0) --left;
        }
    }
}

int32_t BaseStructures::GetTotalBuildingsCount(eBuilding kind) {
    const size_t k = static_cast<size_t>(kind);
    return created && k < data.size() ? data[k].num : 0;
}

void BaseStructures::Awake() {
    MakeEmpty();
    created = true;
}

void BaseStructures::Start() { StartRoutine(ApplyLater()); }

eng::Routine BaseStructures::ApplyLater() {
    // Every building object of the location has registered by then.
    co_await eng::WaitFrames(4);
    Apply();
}

void BaseStructures::OnDestroy() {
    MakeEmpty();
    created = false;
}
