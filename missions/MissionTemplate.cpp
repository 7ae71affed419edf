/*
 * Holds the authored data of a mission and resolves its tasks. LoadTasks collects the direct
 * children that carry a task template, lets each one name itself and builds the mission's own name
 * from the first, while GetTaskTemplate turns an index into the component. Both work on the same
 * list of handles, which LoadTasks fills in child order.
 */
#include "missions/MissionTemplate.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "missions/Campaigns.h"
#include "missions/TaskTemplate.h"

using namespace eng;

ZEL_REGISTER(MissionTemplate) {
    r.Field("briefing", &MissionTemplate::briefing);
    r.Field("bombs", &MissionTemplate::bombs);
    r.Field("activateCampaign", &MissionTemplate::activateCampaign);
    r.Field("tasks", &MissionTemplate::tasks);
    r.Field("testForceBiome", &MissionTemplate::testForceBiome);
    r.Field("testForceWeather", &MissionTemplate::testForceWeather);
    r.Field("testForceLocationID", &MissionTemplate::testForceLocationID);
    r.Field("testForceTerrainH", &MissionTemplate::testForceTerrainH);
}

TaskTemplate* MissionTemplate::GetTaskTemplate(int i) const {
    if (i < 0 || i >= static_cast<int>(tasks.size())) return nullptr;
    // The handle is empty when the listed object is gone, which gives no template just as a bad
    // index does.
    GameObject* g = tasks[i].get();
    return g ? g->GetComponent<TaskTemplate>() : nullptr;
}

void MissionTemplate::LoadTasks() {
    // The campaign progress keeps id·100 + mission in an int: a larger id cannot be started.
    if (activateCampaign > Campaigns::kMaxCampaignID) {
        Log::Error("MissionTemplate " + gameObject()->name() + ": activateCampaign " + std::to_string(activateCampaign) +
                   " is above " + std::to_string(Campaigns::kMaxCampaignID) + "; the mission starts no campaign");
        activateCampaign = -1;
    }
    Transform* t = transform();
    if (!t) return;
    std::vector<Handle<GameObject>> found;
    for (Transform* c : t->children()) {
        if (c->gameObject()->GetComponent<TaskTemplate>()) found.emplace_back(c->gameObject());
    }
    // Without matching children the existing list stays as it was, and so does the mission's name.
    if (found.empty()) return;
    tasks = found;
    for (size_t i = 0; i < tasks.size(); ++i) {
        TaskTemplate* task = tasks[i]->GetComponent<TaskTemplate>();
        // Must come before the mission is named, because UpdateName sets the name that is read
        // here for the first task.
        task->UpdateName();
        if (i == 0) gameObject()->SetName("Mission_" + tasks[0]->name());
    }
    if (activateCampaign >= 0)
        gameObject()->SetName(gameObject()->name() + "    =====> start Campaign_" + std::to_string(activateCampaign));
}
