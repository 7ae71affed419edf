/*
 * Decides and reports the state of an objective. GetResult evaluates only while no result is
 * stored; Evaluate then refreshes num and looks at what is left according to GetCount. At zero a
 * destroy task is completed and a protect task fails. GetText shows the same counts by way of
 * Progress.
 */
#include "missions/Task.h"

#include <algorithm>

#include "core/audio/Radio.h"
#include "core/localization/Trl.h"
#include "forces/vehicles/Factory.h"
#include "forces/army/Squadron.h"
#include "forces/vehicles/ConvoySetup.h"
#include "forces/vehicles/TrainSetup.h"
#include "missions/MissionGenerator.h"
#include "world/roads/Bridge.h"

eTaskResult Task::GetResult(bool evaluate, bool& completedNow) {
    completedNow = false;
    if (result != eTaskResult::none || !evaluate) return result;
    Evaluate(completedNow);
    return result;
}

void Task::Evaluate(bool& completedNow) {
    completedNow = false;
    num = GetMax();
    switch (type) {
        case eTask::protectFriend: EvaluateProtect(GetCount()); break;
        case eTask::destroyEnemy: EvaluateDestroy(GetCount(), completedNow); break;
        case eTask::ignoreEnemy:
        // The ignore kinds complete at once but leave completedNow false, so the caller is not
        // told of a fresh success.
        case eTask::ignoreFriend: result = eTaskResult::completed; break;
    }
}

void Task::EvaluateDestroy(int count, bool& completedNow) {
    if (count > 0) return;
    result = eTaskResult::completed;
    completedNow = true;
}

void Task::EvaluateProtect(int count) {
    // While something still stands the result stays none: nothing here marks a protect task as
    // completed.
    if (count > 0) return;
    result = eTaskResult::failed;
    Radio::Message(MissionGenerator::IsOurBaseMission() ? eRadio::missionFailedBaseDestroyed
                                                        : eRadio::missionFailedProtect);
}

std::string Task::GetReason() const { return type == eTask::protectFriend ? Trl::Get("tFailReason") : ""; }

int Task::GetCount() const {
    // The flags are tested in the same order as in GetMax, so both numbers come from the same
    // source.
    if (train) return TrainSetup::currentCars;
    if (convoy) return ConvoySetup::currentCars;
    if (bridge) return Bridge::count;
    if (factory || airfield || aa) return Factory::count;
    if (const Squadron* s = squadron.get()) return s->GetCount();
    return 0;
}

int Task::GetMax() const {
    if (train) return TrainSetup::maxCars;
    if (convoy) return ConvoySetup::maxCars;
    if (bridge) return 1;
    if (factory || airfield || aa) return Factory::max;
    return num;
}

int Task::Progress() const {
    // With a maximum of 6 and 2 left, a destroy task reads 4 and a protect task 2; the floor of 0
    // covers a count above the maximum.
    return type == eTask::destroyEnemy ? std::max(0, GetMax() - GetCount()) : GetCount();
}

std::string Task::GetText() const {
    const std::string text = TaskTemplate::GetTaskText(type, eType);
    if (text.empty()) return "";
    return text + " " + std::to_string(Progress()) + "/" + std::to_string(GetMax());
}

std::string Task::GetText(int& count, int& max) const {
    const std::string text = TaskTemplate::GetTaskText(type, eType);
    if (text.empty()) {
        count = max = 0;
        return "";
    }
    count = Progress();
    max = GetMax();
    return text;
}
