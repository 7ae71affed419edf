// One objective of the prepared mission: what it counts (its squadron or a mission-wide counter) and
// its result, decided once until the next Reset.
#pragma once
#include <string>

#include "engine/scene/Handle.h"
#include "missions/TaskTemplate.h"

class Squadron;

class Task {
public:
    eTask type = eTask::ignoreEnemy;
    eqType eType = eqType::none;
    /// Objects to count; each evaluation overwrites it with GetMax.
    int num = 0;
    /// Spawns this task's units; none for tasks counted through the mission-wide counters.
    eng::Handle<Squadron> squadron;
    bool convoy = false;
    bool train = false;
    bool bridge = false;
    bool factory = false;
    bool airfield = false;
    bool aa = false;
    eTaskResult result = eTaskResult::none;

    void Reset() { result = eTaskResult::none; }
    eTaskResult GetResult() const { return result; }
    /// The stored result, evaluating first when none is decided yet and `evaluate` is set.
    eTaskResult GetResult(bool evaluate, bool& completedNow);
    void Evaluate(bool& completedNow);
    void EvaluateDestroy(int count, bool& completedNow);
    void EvaluateProtect(int count);
    std::string GetReason() const;
    /// Objects still standing, and at the start.
    int GetCount() const;
    int GetMax() const;
    /// The objective line with its progress ("Destroy tanks 4/6"); empty for the ignore kinds.
    std::string GetText() const;
    /// The same line without the numbers, which come back apart (both 0 with an empty text).
    std::string GetText(int& count, int& max) const;

private:
    int Progress() const;
};
