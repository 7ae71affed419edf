#include "editor/MissionEditor.h"

#include "core/stores/SaveWrapper.h"
#include "editor/CustomCampaignData.h"
#include "editor/CustomCampaignData.h"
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

MissionTemplate* MissionEditor::FillMissionTemplate(const CustomMissionData& mission) {
    using namespace eng;
    if (GameObject* old = g_customMission.get()) Object::DestroyImmediate(old);
    GameObject* root = GameObject::Create("customMission");
    GameObject::DontDestroyOnLoad(root);
    g_customMission = Handle<GameObject>(root);
    auto* mt = root->AddComponent<MissionTemplate>();
    for (size_t i = 0; i < mission.tasks.size(); ++i) {
        const CustomMissionTask& c = mission.tasks[i];
        if (c.type < 0 || c.type > 3) {
            Log::Error("customMission: task " + std::to_string(i) + " has no kind " + std::to_string(c.type) + ", left out");
            continue;
        }
        GameObject* g = GameObject::Create(std::to_string(i), root->transform());
        auto* t = g->AddComponent<TaskTemplate>();
        t->type = static_cast<eTask>(c.type);
        t->eType = c.eqType;
        t->num = c.count;
        t->waves = c.waves;
        mt->tasks.emplace_back(g);
    }
    return mt;
}

namespace {

// The next id a new campaign takes; the scan of every editor start moves it past the stored ones.
int32_t g_nextCustomCampaignUID = 1;

bool IsCustomDigitsKey(const std::string& key) {
    const std::string& prefix = CustomCampaignData::saveKeyPrefix;
    if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return false;
    for (size_t i = prefix.size(); i < key.size(); ++i)
        if (key[i] < '0' || key[i] > '9') return false;
    return true;
}

}  // namespace

std::vector<int32_t> MissionEditor::ScanCampaignUIDs(int32_t end, int32_t* highestHit) {
    std::vector<int32_t> uids;
    int32_t highest = 0;
    for (int32_t uid = 0; uid < end; ++uid) {
        if (!SaveWrapper::HasKey(CustomCampaignData::SaveKey(uid))) continue;
        uids.push_back(uid);
        if (uid > highest) highest = uid;
        if (end - uid < 30 && end <= INT32_MAX - 50) end += 50;
    }
    if (highestHit) *highestHit = highest;
    return uids;
}

std::vector<std::pair<std::string, CloudSave_Save>> MissionEditor::ExportCloudSave() {
    std::vector<std::pair<std::string, CloudSave_Save>> saves;
    const int32_t next = g_nextCustomCampaignUID;
    for (int32_t uid : ScanCampaignUIDs(next > INT32_MAX - 50 ? INT32_MAX : next + 50)) {
        const std::string key = CustomCampaignData::SaveKey(uid);
        std::string text = SaveWrapper::GetString(key);
        CustomCampaignData probe;
        if (text.empty() || !probe.LoadFromString(text)) {
            eng::Log::Error("MissionEditor: \"" + key + "\" is no readable campaign, not exported");
            continue;
        }
        // No shared text may look like a tag of the cloud protocol.
        for (char& c : text)
            if (c == '<' || c == '>') c = ' ';
        auto props = CustomCampaignData::GetSaveCloudProperties(text);
        saves.emplace_back(key, CloudSave_Save(std::move(text), std::move(props)));
    }
    return saves;
}

void MissionEditor::ImportCloudSave(const std::vector<std::pair<std::string, std::string>>& saves) {
    DeleteAllCampaigns();
    for (const auto& [name, data] : saves) {
        const int32_t uid = CustomCampaignData::UIDOfSaveKey(name);
        if (uid <= 0) {
            eng::Log::Error("MissionEditor: cloud save \"" + CustomMissionTranslatedText::CleanText(name) + "\" is no campaign key, skipped");
            continue;
        }
        CustomCampaignData probe;
        if (!probe.LoadFromString(data)) {
            eng::Log::Error("MissionEditor: cloud save \"" + name + "\" is no readable campaign, skipped");
            continue;
        }
        SaveWrapper::SetString(name, data);
    }
    SaveWrapper::Save();
}

void MissionEditor::DeleteAllCampaigns() {
    for (const std::string& key : SaveWrapper::Keys())
        if (IsCustomDigitsKey(key)) SaveWrapper::DeleteKey(key);
    SaveWrapper::Save();
}

void MissionEditor::SetCurrentCampaignChanged() {
    if (MissionEditor* ed = instance.get(); ed && ed->campaign) ed->campaign->changed = true;
}
