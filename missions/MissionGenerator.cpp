#include "missions/MissionGenerator.h"

#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(MissionGenerator) {}

void MissionGenerator::Awake() {
    if (!instance) instance = eng::Handle<MissionGenerator>(this);
}

void MissionGenerator::OnDestroy() {
    if (instance.get() == this) instance = {};
}

void MissionGenerator::InitFirstMission() {
    // The campaign, biome and squadrons of the first mission are chosen by the generator proper.
    eng::Log::Info("InitFirstMission");
}
