/*
 * Settles which campaign the next briefing is for. OnEnable either sets a forced campaign and
 * moves on, reopens a briefing that was left open, or stays on the map until SetMissionSlot is
 * called with a position. Both the map and the forced turns depend on Campaigns::campaigns, whose
 * entries hold a campaign id times 100 plus a mission index.
 */
#include "menus/BriefingChooseWindow.h"

#include <algorithm>
#include <string>

#include "career/Player.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "missions/Campaigns.h"
#include "missions/MissionGenerator.h"
#include "missions/MissionTemplate.h"

ZEL_REGISTER(BriefingChooseWindow) {
    r.Field("nextWindow", &BriefingChooseWindow::nextWindow);
    r.Field("windowBriefing", &BriefingChooseWindow::windowBriefing);
    r.Field("briefingAnchor", &BriefingChooseWindow::briefingAnchor);
}

namespace {
constexpr int kBaseDefenseCampaign = 1;
const char* const kPositionNames[] = {"europe", "africaN", "africaS", "americaS", "mexico",
                                      "siberia", "australia", "polinesia", "ourBase", "canada"};

// The division drops the mission: entry 205 is campaign 2 at mission index 5.
bool IsOpen(int id) {
    return std::any_of(Campaigns::campaigns.begin(), Campaigns::campaigns.end(), [id](int e) { return e / 100 == id; });
}

// An id without a template does not count as a map campaign.
bool IsMapCampaign(int id) {
    const CampaignTemplate* ct = Campaigns::GetCampaignTemplate(id);
    return ct && ct->worldPosition != eWorldPosition::ourBase;
}
}  // namespace

bool BriefingChooseWindow::IsBaseDefenseMissionNow() { return Player::finishedMissions % 7 == 0; }

bool BriefingChooseWindow::IsBaseDefenseTurn() { return IsBaseDefenseMissionNow() && IsOpen(kBaseDefenseCampaign); }

bool BriefingChooseWindow::AnyMapCampaignOpen() {
    return std::any_of(Campaigns::campaigns.begin(), Campaigns::campaigns.end(),
                       [](int e) { return IsMapCampaign(e / 100); });
}

std::vector<int> BriefingChooseWindow::FinishedMapCampaigns() {
    // The campaigns the first one opens, and those they open in turn; bounded like the progress list.
    std::vector<int> reached{0};
    // The list grows while it is walked, hence an index and not an iterator. Each id is added
    // once, so campaigns that open each other cannot loop for ever.
    for (size_t i = 0; i < reached.size() && reached.size() <= Campaigns::kMaxEntries; ++i) {
        const CampaignTemplate* ct = Campaigns::GetCampaignTemplate(reached[i]);
        if (!ct) continue;
        for (int m = 0; m < ct->MissionsNum(); ++m) {
            const MissionTemplate* mt = ct->GetMission(m);
            if (mt && mt->activateCampaign >= 0 &&
                std::find(reached.begin(), reached.end(), mt->activateCampaign) == reached.end())
                reached.push_back(mt->activateCampaign);
        }
    }
    std::vector<int> finished;
    // The links come from the templates alone; the player's progress enters only through IsOpen.
    // The order of discovery is kept, so GetSlotCampaign takes the earliest reached of two
    // campaigns at the same position.
    for (int id : reached)
        if (!IsOpen(id) && IsMapCampaign(id)) finished.push_back(id);
    return finished;
}

int BriefingChooseWindow::GetSlotCampaign(eWorldPosition p) {
    if (p == eWorldPosition::ourBase) return -1;
    // While any map campaign is open, finished ones are not offered, even at positions that have
    // no open one.
    if (AnyMapCampaignOpen()) return Campaigns::GetCampaignIDByWorldPosition(p);
    // The template needs no null check here, because IsMapCampaign has already let through only
    // ids that have one.
    for (int id : FinishedMapCampaigns())
        if (Campaigns::GetCampaignTemplate(id)->worldPosition == p) return id;
    return -1;
}

void BriefingChooseWindow::SetMissionSlot(eWorldPosition p) {
    const int id = GetSlotCampaign(p);
    const int pi = static_cast<int>(p);
    eng::Log::Info(std::string(pi >= 0 && pi < 10 ? kPositionNames[pi] : "?") + " => " + std::to_string(id));
    if (id < 0) return;
    if (!IsOpen(id)) {
        // A finished campaign again: its last mission.
        Campaigns::AddCampaign(id);
        // Points the reopened entry at the last mission: campaign 3 with 8 missions becomes 307.
        // The max keeps a campaign with no missions at index 0, since -1 would turn 300 into 299,
        // an entry of campaign 2.
        for (int& e : Campaigns::campaigns)
            if (e / 100 == id) e = id * 100 + std::max(0, Campaigns::GetMaxMissions(id) - 1);
    }
    // Comes after the list is changed, so the campaign is already open when the generator is told
    // of it.
    MissionGenerator::SetMissionType(id);
    MoveOn();
}

void BriefingChooseWindow::MoveOn() {
    if (eng::GameObject* n = nextWindow.get()) n->SetActive(true);
    gameObject()->SetActive(false);
}

void BriefingChooseWindow::OnEnable() {
    if (eng::GameObject* a = briefingAnchor.get()) a->SetActive(true);
    // Tested before the base-defence turn: a count of 0 is a multiple of 7 too, but must still
    // lead to campaign 0. The first count that can force base defence here is 7.
    if (Player::finishedMissions <= 3) {
        MissionGenerator::SetCampaign(0);
        MoveOn();
        return;
    }
    if (IsBaseDefenseTurn()) {
        MissionGenerator::SetCampaign(kBaseDefenseCampaign);
        MoveOn();
        return;
    }
    // The flag is not cleared on this path, so the briefing returns on each visit until
    // OnClosedMissionBriefing is called.
    if (missionBriefingOpened && windowBriefing && !windowBriefing->activeSelf()) {
        gameObject()->SetActive(false);
        windowBriefing->SetActive(true);
        return;
    }
    missionBriefingOpened = false;
}

void BriefingChooseWindow::OnDisable() {
    if (eng::GameObject* a = briefingAnchor.get()) a->SetActive(true);
}
