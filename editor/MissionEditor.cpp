#include "editor/MissionEditor.h"

#include "editor/CustomMission.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "missions/MissionTemplate.h"
#include "missions/TaskTemplate.h"

ZEL_REGISTER(MissionEditor) {}

void MissionEditor::Awake() {
    if (!instance) instance = eng::Handle<MissionEditor>(this);
}

void MissionEditor::OnDestroy() {
    if (instance.get() == this) instance = {};
}

namespace {
eng::Handle<eng::GameObject> g_customMission;
}

MissionTemplate* MissionEditor::FillMissionTemplate(const CustomMission& mission) {
    using namespace eng;
    if (GameObject* old = g_customMission.get()) Object::DestroyImmediate(old);
    GameObject* root = GameObject::Create("customMission");
    GameObject::DontDestroyOnLoad(root);
    g_customMission = Handle<GameObject>(root);
    auto* mt = root->AddComponent<MissionTemplate>();
    for (size_t i = 0; i < mission.tasks.size(); ++i) {
        const CustomTask& c = mission.tasks[i];
        if (c.type < 0 || c.type > 3) {
            Log::Error("customMission: task " + std::to_string(i) + " has no kind " + std::to_string(c.type) + ", left out");
            continue;
        }
        GameObject* g = GameObject::Create(std::to_string(i), root->transform());
        auto* t = g->AddComponent<TaskTemplate>();
        t->type = static_cast<eTask>(c.type);
        t->eType = c.eType;
        t->num = c.count;
        t->waves = c.waves;
        mt->tasks.emplace_back(g);
    }
    return mt;
}
