// A mission object of a campaign (or the custom mission built at run time): its task objects in
// order, an optional hand-written briefing, the bombs flag and the campaign it opens.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class TaskTemplate;
namespace eng {
class GameObject;
}

class MissionTemplate : public eng::Component {
    ZEL_COMPONENT(MissionTemplate, eng::Component)
public:
    /// Translation key of a hand-written briefing; empty for a generated one.
    std::string briefing;
    /// The briefing adds a bomber message.
    bool bombs = false;
    /// Campaign opened when this mission is completed; -1 none.
    int activateCampaign = -1;
    std::vector<eng::Handle<eng::GameObject>> tasks;
    /// Authoring overrides; nothing reads them.
    int testForceBiome = -1;
    int testForceWeather = -1;
    int testForceLocationID = -1;
    int testForceTerrainH = -1;

    /// None for an index out of range, a missing list or an object without a task template.
    TaskTemplate* GetTaskTemplate(int i) const;
    int GetTasksNum() const { return static_cast<int>(tasks.size()); }
    /// Authoring: takes the child objects with a task template as the task list and names the mission.
    void LoadTasks();
};
