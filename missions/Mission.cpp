#include "missions/Mission.h"

#include "career/Player.h"
#include "core/casts/PhysicsAsync.h"
#include "core/conditions/ShowWhenScriptConditionResult.h"
#include "engine/base/Time.h"
#include "engine/scene/Reflect.h"
#include "forces/ground/CannonAI.h"
#include "forces/vehicles/MissionCounters.h"

ZEL_REGISTER(Mission) {
    r.Message("Condition_IsCommunityMode", &Mission::Condition_IsCommunityMode);
    r.Message("Condition_IsNotCommunityMode", &Mission::Condition_IsNotCommunityMode);
}

void Mission::Awake() {
    instance = eng::Handle<Mission>(this);
    startTime = eng::Time::time();
    // The flak clock and hit distance belong to one mission's weather and clock.
    CannonAI::ResetStatics();
    PhysicsAsync::Initialize();
    // Convoy, train and factory targets are counted afresh in every mission.
    MissionCounters::ResetForMission();
}

void Mission::OnDestroy() {
    PhysicsAsync::Dispose();
    if (instance.get() == this) instance = {};
}

float Mission::GetTimeSinceStart() const { return eng::Time::time() - startTime; }

void Mission::IncreaseKillCount() {
    if (Mission* m = instance.get()) ++m->killCount;
}

void Mission::Condition_IsCommunityMode(ShowWhenScriptConditionResult& r) { r.ret = Player::communityMode; }

void Mission::Condition_IsNotCommunityMode(ShowWhenScriptConditionResult& r) { r.ret = !Player::communityMode; }
