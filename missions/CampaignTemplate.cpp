/*
 * Matches a campaign's feature requirements against a location and gathers its missions from the
 * object hierarchy. LoadMissions fills the list, lets each mission load its tasks and then calls
 * VerifyTasks. VerifyTasks walks the child objects instead of the list, so it can also be run
 * alone.
 */
#include "missions/CampaignTemplate.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "missions/Location.h"
#include "missions/MissionGenerator.h"
#include "missions/MissionTemplate.h"
#include "missions/TaskTemplate.h"

using namespace eng;

ZEL_REGISTER(CampaignTemplate) {
    r.Field("worldPosition", &CampaignTemplate::worldPosition);
    r.Field("missions", &CampaignTemplate::missions);
    r.Field("road", &CampaignTemplate::road);
    r.Field("bridge", &CampaignTemplate::bridge);
    r.Field("boats", &CampaignTemplate::boats);
    r.Field("ships", &CampaignTemplate::ships);
    r.Field("tanks", &CampaignTemplate::tanks);
    r.Field("town", &CampaignTemplate::town);
    r.Field("ourBase", &CampaignTemplate::ourBase);
    r.Field("windFarmSea", &CampaignTemplate::windFarmSea);
}

MissionTemplate* CampaignTemplate::GetMission(int i) const {
    if (i < 0 || i >= static_cast<int>(missions.size())) return nullptr;
    GameObject* g = missions[i].get();
    return g ? g->GetComponent<MissionTemplate>() : nullptr;
}

// Each pair reads as "not required, or offered". With road and town required, a place with a road
// but no town is refused; after Clear every location passes. The requirement windFarmSea is
// compared with the location's seaFarm.
bool CampaignTemplate::IsLocationOK(const Location& l) const {
    return (!road || l.road) && (!bridge || l.bridge) && (!boats || l.boats) && (!ships || l.ships) &&
           (!tanks || l.tanks) && (!town || l.town) && (!windFarmSea || l.seaFarm);
}

void CampaignTemplate::Clear() { windFarmSea = road = bridge = boats = ships = tanks = town = false; }

void CampaignTemplate::LoadMissions() {
    Transform* t = transform();
    if (!t) return;
    std::vector<Handle<GameObject>> found;
    for (Transform* c : t->children()) {
        if (c->gameObject()->GetComponent<MissionTemplate>()) found.emplace_back(c->gameObject());
    }
    // Without any mission child the previous list stays as it was and nothing is verified.
    if (found.empty()) return;
    missions = found;
    for (auto& m : missions) m->GetComponent<MissionTemplate>()->LoadTasks();
    VerifyTasks();
}

int CampaignTemplate::VerifyTasks() const {
    // Counts broken rules, not tasks: a task that breaks two of them adds two.
    int faults = 0;
    Transform* t = transform();
    const std::string campaign = gameObject() ? gameObject()->name() : "";
    for (Transform* m : t ? t->children() : std::vector<Transform*>{}) {
        if (!m->gameObject()->GetComponent<MissionTemplate>()) continue;
        for (Transform* k : m->children()) {
            const TaskTemplate* task = k->gameObject()->GetComponent<TaskTemplate>();
            if (!task) continue;
            const std::string where = campaign + " - " + m->gameObject()->name() + " - " + k->gameObject()->name();
            // A type without a text key is refused, and carrier is refused even if it has one.
            if (TaskTemplate::GetEqTypeTextKey(task->eType).empty() || task->eType == eqType::carrier) {
                Log::Error(where + " : Invalid task type");
                ++faults;
            }
            if (task->waves > 1 && !MissionGenerator::IsTaskUsingWavesCount(task->eType)) {
                Log::Error(where + " : waves must == 1");
                ++faults;
            }
            // This relies on the numeric order of eqType: values above 101 are treated as
            // buildings, so new types must be numbered to match.
            if (static_cast<int>(task->eType) > 101 &&
                (task->type == eTask::ignoreEnemy || task->type == eTask::ignoreFriend)) {
                Log::Error(where + " : building task cannot be ignoreXX");
                ++faults;
            }
        }
    }
    Log::Info("Verify tasks " + campaign + " done");
    return faults;
}
