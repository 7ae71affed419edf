// One authored objective of a mission (a component on a child of the mission object), and the
// vocabulary of objectives: equipment texts, briefing radio keys, general briefing letters, symbols.
#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "forces/army/eqType.h"

enum class eTask { ignoreEnemy = 0, destroyEnemy = 1, protectFriend = 2, ignoreFriend = 3 };
enum class eTaskResult { none = 0, completed = 1, failed = 2 };

class TaskTemplate : public eng::Component {
    ZEL_COMPONENT(TaskTemplate, eng::Component)
public:
    eTask type = eTask::ignoreEnemy;
    eqType eType = eqType::none;
    /// Units per wave, and waves (only flying types use more than one).
    int num = 1;
    int waves = 1;

    bool IsOffensive() const { return type == eTask::destroyEnemy; }
    std::string GetText() const { return GetTaskText(type, eType, false); }
    /// Authoring: names the task object after what it asks, with its counts.
    void UpdateName();

    static std::string GetTaskText(eTask type, eqType e, bool showIgnore = false);
    static std::string GetEqTypeText(eqType e);
    /// Empty for every type without a text.
    static std::string GetEqTypeTextKey(eqType e);
    /// "BD_"/"BP_" and the type's briefing suffix; empty for the ignore kinds.
    static std::string GetTaskBriefing(eTask type, eqType e);
    /// "A" (air), "L" (land attack), "D" (land defence), "N" (naval) or empty.
    static std::string GetTaskGeneral(eTask type, eqType e);
    /// Cell of the 4 x 4 objective symbol atlas.
    static int GetSymbol(eqType e);
};
