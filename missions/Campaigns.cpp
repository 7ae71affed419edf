/*
 * Keeps the player's progress as packed integers and loads the campaign resources that give them
 * meaning. The active campaign is held by id, not by list position, so it may name a campaign with
 * no entry and the lookups allow for that. CompleteMission moves the active entry on or erases it.
 * LoadFromString checks only the form of the numbers; comparing them with the length of each
 * campaign is left to DropEntriesPastTheirEnd, which needs the resources.
 */
#include "missions/Campaigns.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "missions/MissionTemplate.h"

using namespace eng;

[[maybe_unused]] static const bool kCampaignsTestReset = TestReset::Register(5, [] {
    Campaigns::campaigns.clear();
    Campaigns::activeCampaignID = -1;
});

void Campaigns::Init() {
    campaigns = {0};
    activeCampaignID = 0;
}

// Integer division strips the mission index: entry 307 is campaign 3 at mission 7. If a loaded
// text repeats a campaign, the first entry is the one found.
int Campaigns::FindEntry(int id) {
    for (size_t i = 0; i < campaigns.size(); ++i)
        if (campaigns[i] / 100 == id) return static_cast<int>(i);
    return -1;
}

void Campaigns::AddCampaign(int id) {
    if (id < 0) return;
    // The limit works out at 21474835, whose highest entry, 2147483599, still fits an int; the
    // next id could overflow.
    if (id > kMaxCampaignID) {
        Log::Error("Campaign: campaign id " + std::to_string(id) + " is above " + std::to_string(kMaxCampaignID) +
                   ", not added");
        return;
    }
    const int i = FindEntry(id);
    if (i >= 0) campaigns[i] = id * 100;
    else campaigns.push_back(id * 100);
}

bool Campaigns::CompleteMission() {
    const int i = FindEntry(activeCampaignID);
    if (i < 0) {
        Log::Error("Campaign: not found campaign: " + std::to_string(activeCampaignID));
        return false;
    }
    CampaignTemplate* ct = GetActiveCampaignTemplate();
    if (!ct) return false;  // keep the progress until the campaign can be read again
    const int m = campaigns[i] % 100;
    // The unlock happens whether or not this was the last mission. Since m was read beforehand, a
    // mission that names its own campaign restarts the entry here, but the step below still moves
    // it to m + 1.
    if (const MissionTemplate* mt = ct->GetMission(m); mt && mt->activateCampaign >= 0) {
        AddCampaign(mt->activateCampaign);
    }
    // With five missions, index 3 advances to 4; after index 4 there is no next one and the entry
    // is erased.
    if (m + 1 < ct->MissionsNum()) {
        campaigns[FindEntry(activeCampaignID)] = activeCampaignID * 100 + m + 1;
        return false;
    }
    // activeCampaignID keeps its value; with no entry left under it, GetCurrentMissionID returns
    // 0.
    campaigns.erase(campaigns.begin() + FindEntry(activeCampaignID));
    return true;
}

CampaignTemplate* Campaigns::GetCampaignTemplate(int id) {
    if (id < 0) return nullptr;
    // The handle is tested as well as the key, so a campaign whose object is gone is loaded again
    // and its stale handle replaced.
    if (auto it = loaded_.find(id); it != loaded_.end() && it->second) return it->second.get();
    auto t = Template::Load("MISSIONS/CAMPAIGNS/Campaign_" + std::to_string(id));
    if (!t) return nullptr;
    // The campaign is kept as an inactive object so its missions and tasks are live objects to read.
    GameObject* go = t->Instantiate();
    if (!go) return nullptr;
    go->SetActive(false);
    GameObject::DontDestroyOnLoad(go);
    auto* ct = go->GetComponent<CampaignTemplate>();
    if (!ct) {
        Log::Error("Campaign_" + std::to_string(id) + " has no CampaignTemplate");
        // The object was already marked to outlive scene loads, so it would linger if it were not
        // destroyed here.
        Object::Destroy(go);
        return nullptr;
    }
    loaded_[id] = Handle<CampaignTemplate>(ct);
    return ct;
}

int Campaigns::GetMaxMissions(int id) {
    const CampaignTemplate* ct = GetCampaignTemplate(id);
    return ct ? ct->MissionsNum() : 0;
}

int Campaigns::GetCurrentMissionID() {
    const int i = FindEntry(activeCampaignID);
    return i < 0 ? 0 : campaigns[i] % 100;
}

CampaignTemplate* Campaigns::GetCampaignTemplateByWorldPosition(eWorldPosition p) {
    if (p == eWorldPosition::ourBase) return nullptr;
    const int id = GetCampaignIDByWorldPosition(p);
    return id < 0 ? nullptr : GetCampaignTemplate(id);
}

int Campaigns::GetCampaignIDByWorldPosition(eWorldPosition p) {
    // List order decides between two open campaigns at one place. The search may load the resource
    // of each campaign it passes.
    for (int e : campaigns) {
        const CampaignTemplate* ct = GetCampaignTemplate(e / 100);
        if (ct && ct->worldPosition == p) return e / 100;
    }
    return -1;
}

std::string Campaigns::GetSaveString() {
    // Campaign 0 at mission 2 and campaign 3 at mission 7 give "cmp|2|307".
    std::string s = "cmp";
    for (int e : campaigns) s += "|" + std::to_string(e);
    return s;
}

void Campaigns::LoadFromString(const std::string& text) {
    Init();
    // Removes the entry Init has just made, so a text without any "|" leaves no campaign open.
    campaigns.clear();
    size_t start = text.find('|');
    while (start != std::string::npos) {
        const size_t end = text.find('|', start + 1);
        const std::string part = text.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
        int v = 0;
        const auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // The number must fill the whole part: "12x" stops early, an empty part has no digits and
        // a value too large for int is out of range. Each is dropped and reading goes on.
        if (ec != std::errc() || p != part.data() + part.size() || v < 0) {
            Log::Error("Campaign: progress entry \"" + part + "\" is not a campaign and mission, dropped");
        } else if (campaigns.size() >= kMaxEntries) {
            Log::Error("Campaign: more than " + std::to_string(kMaxEntries) + " progress entries, the rest dropped");
            break;
        } else {
            campaigns.push_back(v);
        }
        start = end;
    }
    activeCampaignID = 0;
}

void Campaigns::DropEntriesPastTheirEnd() {
    // The index moves on only past a kept entry, because erasing shifts the next one into the same
    // place. For campaign 3 with five missions, 304 is kept and 305 goes.
    for (size_t i = 0; i < campaigns.size();) {
        const int id = campaigns[i] / 100, mission = campaigns[i] % 100;
        const CampaignTemplate* ct = GetCampaignTemplate(id);
        if (!ct || ct->MissionsNum() == 0 || mission < ct->MissionsNum()) {
            ++i;
            continue;
        }
        Log::Error("Campaign: campaign " + std::to_string(id) + " was saved at mission " + std::to_string(mission) +
                   " of its " + std::to_string(ct->MissionsNum()) + ", counted as finished");
        campaigns.erase(campaigns.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
