// The player's campaign progress: the open campaigns with the next mission of each (id x 100 + mission
// index), the active one, and the short text it is saved as inside the career's nation save.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "missions/CampaignTemplate.h"

class Campaigns {
public:
    /// One entry per open campaign: id x 100 + index of its next mission.
    static inline std::vector<int> campaigns;
    static inline int activeCampaignID = -1;
    /// Entries a progress text may hold; more are dropped when it is read.
    static constexpr size_t kMaxEntries = 64;
    /// The largest campaign id whose progress entry (id·100 + mission) fits an int.
    static constexpr int kMaxCampaignID = (2147483647 - 99) / 100;

    /// A new career: campaign 0 at its first mission, active.
    static void Init();
    /// Opens a campaign, or restarts it at its first mission when it is open.
    static void AddCampaign(int id);
    static void AddCampaignDBG(int id) { AddCampaign(id); }
    static void ActivateCampaign(int id) { activeCampaignID = id; }
    /// Advances the active campaign; true when its last mission was done and it left the list.
    static bool CompleteMission();

    /// The campaign resource's template (loaded once and kept); none, logged, when it is missing.
    static CampaignTemplate* GetCampaignTemplate(int id);
    /// Missions of that campaign, 0 when its resource is missing.
    static int GetMaxMissions(int id);
    static CampaignTemplate* GetActiveCampaignTemplate() { return GetCampaignTemplate(activeCampaignID); }
    static int GetActiveCampaignID() { return activeCampaignID; }
    /// Mission index of the active campaign's entry; 0 when it is not open.
    static int GetCurrentMissionID();
    /// None for ourBase; else the first open campaign placed there.
    static CampaignTemplate* GetCampaignTemplateByWorldPosition(eWorldPosition p);
    /// The first open campaign placed there, -1 when none.
    static int GetCampaignIDByWorldPosition(eWorldPosition p);

    /// "cmp", then "|" and each entry.
    static std::string GetSaveString();
    /// Reads a progress text; parts that are not whole numbers from 0 up are dropped with an error.
    static void LoadFromString(const std::string& text);
    /// Drops (with a logged error) every entry saved at a mission its campaign no longer has: all of
    /// its missions are behind it. An entry whose campaign cannot be read, or has no missions, is kept.
    static void DropEntriesPastTheirEnd();

private:
    static int FindEntry(int id);
    static inline std::map<int, eng::Handle<CampaignTemplate>> loaded_;
};
