// The mission editor's root: the player's campaigns, the preview of the current mission's world, the
// test flight and the campaigns' part of the cloud save. Its instance tells the world builders that
// the editor is open.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "online/CloudSave_Save.h"

class CustomCampaignData;
class CustomMission;
class MissionTemplate;

class MissionEditor : public eng::Component {
    ZEL_COMPONENT(MissionEditor, eng::Component)
public:
    static inline eng::Handle<MissionEditor> instance;
    static bool Active() { return static_cast<bool>(instance); }

    /// Builds the object "customMission" (kept across scene loads, one at most: a new one replaces
    /// the last) with a mission template holding one task object per custom task.
    static MissionTemplate* FillMissionTemplate(const CustomMission& mission);

    /// The uids with a stored campaign, in order, found by the scan that starts with its end at
    /// `end` and moves it on by 50 whenever a hit comes within 30 of it.
    static std::vector<int32_t> ScanCampaignUIDs(int32_t end, int32_t* highestHit = nullptr);
    /// Each readable stored campaign as a cloud save named after its key, in scan order.
    static std::vector<std::pair<std::string, CloudSave_Save>> ExportCloudSave();
    /// Replaces every stored campaign by the entries named "Custom_" + uid whose data reads as a
    /// campaign; other entries are logged and skipped.
    static void ImportCloudSave(const std::vector<std::pair<std::string, std::string>>& saves);
    /// Deletes every stored "Custom_" + digits key and flushes the store.
    static void DeleteAllCampaigns();

    /// Marks the open editor's current campaign changed (a name got a new language).
    static void SetCurrentCampaignChanged();

    void Awake() override;
    void OnDestroy() override;

    /// The campaign being edited.
    std::shared_ptr<CustomCampaignData> campaign;
};
