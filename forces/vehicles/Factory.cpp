#include "forces/vehicles/Factory.h"

#include "engine/base/TestReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "forces/vehicles/MissionCounters.h"
#include "missions/MissionGenerator.h"

ZEL_REGISTER(Factory) {}

namespace {
const bool kReset = eng::TestReset::Register(50, [] { Factory::ResetCounters(); });
}

void Factory::Start() { StartRoutine(StartYielded()); }

eng::Routine Factory::StartYielded() {
    // Counted after the town has been built, whenever this factory starts; a late starter adds itself
    // and leaves the others' counts alone.
    co_await eng::WaitFrames(3);
    ++count;
    ++max;
    counted_ = true;
    epoch_ = MissionCounters::epoch;
    if (MissionGenerator::GetTownType() != 0) {
        gameObject()->SendMessage("SetObjective", true);
        gameObject()->SendMessage("SetParty", static_cast<int>(MissionGenerator::GetTownParty()));
    }
}

void Factory::OnDestroy() {
    if (counted_ && epoch_ == MissionCounters::epoch) --count;
    counted_ = false;
}
