/*
 * Holds the player's career as shared static state and applies the rules for changing it, from
 * money and buildings to planes, pilots and the booking of a finished mission. The mode and nation
 * are chosen first, then Init loads that career or resets to a new one. Planes refer to pilots by
 * their index in the roster, so an empty slot is refilled instead of being closed up. The custom
 * campaign records stand apart from the career: their methods load them on demand, and a change
 * raises a counter and is saved at once.
 */
#include "career/Player.h"

#include <algorithm>
#include <climits>

#include "career/Achievements.h"
#include "career/PlayerPlane.h"
#include "core/config/MUI_data.h"
#include "core/stores/SaveWrapper.h"
#include "editor/MissionEditor.h"
#include "engine/io/KeyValueStore.h"
#include "online/CloudSave_Controller.h"
#include "core/localization/Trl.h"
#include "core/startup/PauseManager.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/scene/Reflect.h"
#include "menus/BaseMenu.h"
#include "menus/Tutorial.h"
#include "missions/Campaigns.h"
#include "missions/MissionGenerator.h"
#include "ui/Fade.h"
#include "ui/dialogs/MessageBox.h"

using eng::Log;

ZEL_REGISTER(Player) {
    r.Message("AddGold", &Player::AddGold50);
    r.Message("AddExp", &Player::AddExp50);
    r.Message("Exchange", &Player::Exchange);
}

// Static state outlives a single test, so this hook puts the career back to its unloaded state.
[[maybe_unused]] static const bool kPlayerTestReset = eng::TestReset::Register(5, [] {
    Player::nation = eNation::num;
    Player::advancedMode = true;
    Player::basicMode = false;
    Player::communityMode = false;
    Player::initialized = Player::customMissionProfile = false;
    Player::planes.clear();
    Player::pilots.clear();
    Player::cash.fill(0);
    Player::structures.fill(0);
    Player::skills.fill(0);
    Player::repairsDone = Player::finishedMissions = 0;
    Player::ResetCommonValues();
});

namespace {

// A negative enum value turns into a huge index, so the callers' single check against the size
// catches both ends.
size_t I(eCash t) { return static_cast<size_t>(t); }
size_t I(eBuilding t) { return static_cast<size_t>(t); }
size_t I(eSkills t) { return static_cast<size_t>(t); }

// AddSkill raises a level without a limit, so the price and cost formulas read it through this
// clamp.
int32_t SkillLevel(eSkills s) { return std::clamp(Player::skills[I(s)], 0, Player::kMaxSkill); }

}  // namespace

// ---------------------------------------------------------------- life cycle

void Player::Awake() {
    instance = eng::Handle<Player>(this);
    PauseManager::SetTimeScale(1);
}

void Player::OnDestroy() {
    // Cleared only if it still points here, since another Player may have taken the handle in its
    // Awake before this one is destroyed.
    if (instance.get() == this) instance = {};
}

void Player::Start() { eng::Component::StartRoutine(StartYielded()); }

eng::Routine Player::StartYielded() {
    if (!initialized) Init();
    for (int i = 0; i < 3; ++i) co_await eng::NextFrame();
    int32_t spare = 0;
    const int32_t room = FuelStorage();
    if (advancedMode && GetFuel() > room) {
        // With 700 fuel and room for 500, spare is 200 and 500 remain. The fuel is cut here,
        // before the waits below, so leaving the scene early loses only the message.
        spare = GetFuel() - room;
        AddFuel(-spare);
        if (structures[I(eBuilding::fuelTank)] <= 1) AddGold(30);
    }
    // Outside the base the surplus is still removed, but no message is shown.
    if (spare == 0 || !IsInBase()) co_return;
    co_await eng::WaitWhile([] { return Fade::IsFadingIn(); });
    co_await eng::WaitForSeconds(1.1f);
    // Waits until other boxes and base windows are closed, so the message does not appear over
    // them.
    co_await eng::WaitWhile([] { return MessageBox::IsOpen() || BaseMenu::IsOpenedAnyBaseWindow(); });
    if (Tutorial::IsFinished()) MessageBox::ShowTranslated(Trl::GetFormat("t_TooMuchFuel", spare), "t_TooMuchFuel");
}

void Player::Init() {
    customMissionProfile = false;
    // Without a loadable save a new career is made for the current nation and mode, so both must
    // be set before Init.
    if (!Load()) ResetValues();
}

void Player::ResetValues() {
    // A new career keeps the nation it is made for; callers that want nation 0 set it themselves.
    cash.fill(0);
    cash[I(eCash::gold)] = 10;
    // Silver and fuel are stocked only in advanced mode; otherwise they stay 0, and AddSilver and
    // AddFuel ignore calls in basic mode.
    if (advancedMode) {
        cash[I(eCash::silver)] = 200;
        cash[I(eCash::fuel)] = 500;
    }
    repairsDone = 0;
    FillInitialStructures(advancedMode, structures);
    skills.fill(0);
    finishedMissions = 0;
    Tutorial::SetStep(0);
    MissionGenerator::Init();
    // Both lists are emptied before the start plane is added, so that it becomes plane 0.
    pilots.clear();
    planes.clear();
    AddStartPlane(StartPlaneID(nation), 0);
    MissionGenerator::areaBiome = eBiome::tropical;
    Achievements::ResetValues();
    Campaigns::Init();
    // Until this is set GetCash reports 0 and the prices ignore skills.
    initialized = true;
}

void Player::SetNation(eNation n) {
    // Must precede Init, whose reset picks the start plane by nation.
    nation = n;
    Log::Info("SetNation: " + NationName(n));
    Init();
}

// Keeps the two flags opposite but loads nothing; the career changes only with the next Init or
// ResetValues.
void Player::SetAdvancedMode(bool advanced) {
    advancedMode = advanced;
    basicMode = !advanced;
}

void Player::SetIsInMainMenu() {
    // The value num stands for no nation chosen; it lies past the five nations that have a save
    // key.
    nation = eNation::num;
    communityMode = false;
}

void Player::SetCommunityMode(bool on) {
    communityMode = on;
    nation = eNation::us;
    SetAdvancedMode(false);
    if (!on) {
        // Leaving community mode resets to a new basic career of the us nation without trying to
        // load one.
        ResetValues();
        return;
    }
    // Init comes first because it may load planes or add the start plane; the lists are emptied
    // afterwards.
    Init();
    planes.clear();
    pilots.clear();
    finishedMissions = 10;
}

bool Player::IsInBase() { return BaseMenu::instance.get() != nullptr; }

std::string Player::GetNationID() {
    switch (nation) {
        case eNation::us: return "US";
        case eNation::rus: return "RUS";
        case eNation::ger: return "GER";
        case eNation::jap: return "JP";
        default: return "EN";
    }
}

std::string Player::NationName(eNation n) {
    // The names are indexed by the enum's numeric value, so their order has to follow eNation. A
    // value outside the table is written as its number.
    static const char* kNames[] = {"us", "en", "rus", "ger", "jap", "num"};
    const int i = static_cast<int>(n);
    return i >= 0 && i <= 5 ? kNames[i] : std::to_string(i);
}

std::string Player::StartPlaneID(eNation n) {
    // The first fighter of each nation's list in our content.
    switch (n) {
        case eNation::en: return "Ef__Hurricane";
        case eNation::rus: return "Rs__Polikarpow";
        case eNation::ger: return "Gf__BF109_E4";
        case eNation::jap: return "Jf__Ki27";
        default: return "Af__F4F_Wildcat";
    }
}

// ---------------------------------------------------------------- currencies

int32_t Player::GetCash(eCash t) {
    const size_t i = I(t);
    return initialized && i < cash.size() ? cash[i] : 0;
}

void Player::AddTo(eCash t, int32_t i) {
    int32_t& v = cash[I(t)];
    // The sum is taken in 64 bits so that it cannot overflow before the clamp. A balance of 100
    // with -250 added ends at 0, and one at INT32_MAX stays there.
    v = static_cast<int32_t>(std::clamp<int64_t>(int64_t{v} + i, 0, INT32_MAX));
}

// Gold is the one currency that is also booked in basic mode.
void Player::AddGold(int32_t i) { AddTo(eCash::gold, i); }

void Player::AddSilver(int32_t i) {
    if (!basicMode) AddTo(eCash::silver, i);
}

void Player::AddFuel(int32_t i) {
    if (!basicMode) AddTo(eCash::fuel, i);
}

void Player::AddExp(int32_t i) {
    if (!basicMode) AddTo(eCash::exp, i);
}

void Player::AddFuelIfPossible(int32_t i) {
    if (basicMode) return;
    AddFuel(i);
    // The limit applies to the whole stock: 480 plus 50 with room for 500 gives 500, and fuel that
    // was above the limit before the call is cut as well.
    cash[I(eCash::fuel)] = std::min(cash[I(eCash::fuel)], FuelStorage());
}

void Player::FillGold(int32_t i) {
    // Raises the balance to i but never lowers it: for 50, a balance of 30 becomes 50 and one of
    // 80 stays.
    if (cash[I(eCash::gold)] < i) cash[I(eCash::gold)] = i;
}

// ---------------------------------------------------------------- buildings and skills

int32_t Player::GetBuildingsCount(eBuilding t) {
    const size_t i = I(t);
    return i < structures.size() ? structures[i] : 0;
}

int32_t Player::GetAllStructuresCount() {
    int32_t s = 0;
    for (int32_t v : structures) s += v;
    return s;
}

bool Player::UpgradeStructure(eBuilding t) {
    const size_t i = I(t);
    if (i >= structures.size() || structures[i] >= kMaxBuildings) return false;
    ++structures[i];
    return true;
}

void Player::FillInitialStructures(bool advanced, std::array<int32_t, 6>& a) {
    // The positions are the numeric values of eBuilding, so a change to that enum's order changes
    // what a new career owns.
    a = advanced ? std::array<int32_t, 6>{1, 1, 2, 1, 0, 0} : std::array<int32_t, 6>{3, 2, 2, 3, 0, 3};
}

int32_t Player::GetCrewCount() {
    // One workshop, one hangar, two aa and no baloon_unused give 6 + 4 + 6 + 10 = 26.
    return 6 * structures[I(eBuilding::workshop)] + 4 * structures[I(eBuilding::hangar)] + 3 * structures[I(eBuilding::aa)] +
           (structures[I(eBuilding::baloon_unused)] > 0 ? 18 : 10);
}

int32_t Player::GetSkillsNum() {
    int32_t s = 0;
    for (int32_t v : skills) s += v;
    return s;
}

void Player::AddSkill(eSkills i) {
    const size_t k = I(i);
    if (k < skills.size()) ++skills[k];
}

// ---------------------------------------------------------------- planes

void Player::AddPlayerPlane(std::shared_ptr<PlayerPlane> p) {
    // The first empty slot is reused, so the indices of the other planes do not move.
    for (auto& slot : planes)
        if (!slot) {
            slot = std::move(p);
            return;
        }
    planes.push_back(std::move(p));
}

std::shared_ptr<PlayerPlane> Player::AddStartPlane(const std::string& templateID, int loadout) {
    auto p = std::make_shared<PlayerPlane>();
    p->templateID = templateID;
    // The plane is listed before its pilots are filled in, so a lookup over the planes made
    // meanwhile already finds it.
    AddPlayerPlane(p);
    p->FillAllPilots(false);
    p->InitUpgrades();
    p->InitHP();
    // A negative loadout keeps the one the new plane came with.
    if (loadout >= 0) p->loadoutID = loadout;
    p->state = static_cast<int32_t>(ePlaneState::fly);
    return p;
}

PlayerPlane* Player::GetPlayerPlane(int i) {
    if (i < 0 || planes.empty()) return nullptr;
    // The index wraps round: with three planes, 4 gives plane 1. The result is null when that slot
    // is empty.
    return planes[static_cast<size_t>(i) % planes.size()].get();
}

PlayerPlane* Player::GetPlayerPlane(const eng::Template* t) {
    if (!t) return nullptr;
    for (const auto& p : planes)
        if (p && p->GetTemplate().get() == t) return p.get();
    return nullptr;
}

// With several planes of one template the first in the list is returned.
PlayerPlane* Player::GetPlayerPlane(const std::string& templateID) {
    for (const auto& p : planes)
        if (p && p->templateID == templateID) return p.get();
    return nullptr;
}

int Player::GetPlaneIndex(const PlayerPlane* p) {
    if (!p) return -1;
    for (size_t i = 0; i < planes.size(); ++i)
        if (planes[i].get() == p) return static_cast<int>(i);
    return -1;
}

int32_t Player::GetFuelAmountForPlanes() {
    if (basicMode) return 0;
    // Summed in 64 bits and capped only at the end, so a large fleet cannot overflow the total.
    int64_t sum = 0;
    for (const auto& p : planes)
        if (p && p->state == static_cast<int32_t>(ePlaneState::fly) && p->HasPilots()) sum += p->GetFuel();
    // A mission at the own base needs a tenth, rounded down: 455 becomes 45.
    if (MissionGenerator::IsOurBaseMission()) sum /= 10;
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

int32_t Player::GetPossibleToDoPlanesUpgradesCount() {
    int32_t total = 0;
    for (const auto& p : planes) {
        if (!p) continue;
        bool gun20 = false, cannon = false;
        p->HaveUpgrades(gun20, cannon);
        // Upgrade 6 counts only in basic mode, while 4 and 5 count only if HaveUpgrades reports
        // gun20 and cannon. A finished upgrade adds 0.
        const int last = basicMode ? 6 : 5;
        for (int i = 0; i <= last; ++i) {
            if (i == 4 && !gun20) continue;
            if (i == 5 && !cannon) continue;
            total += PlayerPlane::maxUpgrade - p->GetUpgrade(i);
        }
    }
    return total;
}

bool Player::FixAll() {
    bool any = false;
    for (const auto& p : planes)
        if (p && p->IsDamaged()) {
            p->FinishRepair();
            any = true;
        }
    return any;
}

// ---------------------------------------------------------------- pilots

int Player::AddPilot(std::shared_ptr<Pilot> p) {
    // Planes hold roster indices as pilot ids, so a hole is filled in place; shifting the list
    // would seat other pilots. The returned index is the id to store in a plane.
    for (size_t i = 0; i < pilots.size(); ++i)
        if (!pilots[i]) {
            pilots[i] = std::move(p);
            return static_cast<int>(i);
        }
    pilots.push_back(std::move(p));
    return static_cast<int>(pilots.size()) - 1;
}

int Player::CreateAndAddPilot(ePilotSkill skill, bool initRandomSkillValue) {
    auto p = std::make_shared<Pilot>();
    p->Init(skill, initRandomSkillValue);
    return AddPilot(std::move(p));
}

Pilot* Player::GetPilot(int i) {
    // A seat index past the roster names nobody, never another pilot.
    if (i < 0 || i >= static_cast<int>(pilots.size())) return nullptr;
    return pilots[static_cast<size_t>(i)].get();
}

int Player::GetPilotIndex(const Pilot* p) {
    if (!p) return -1;
    for (size_t i = 0; i < pilots.size(); ++i)
        if (pilots[i].get() == p) return static_cast<int>(i);
    return -1;
}

PlayerPlane* Player::GetPlayerPlaneWithPilot(const Pilot* p) {
    // Planes know their pilots by index, so the pointer is turned into one first; a null or
    // unlisted pilot has no plane.
    const int idx = GetPilotIndex(p);
    if (idx < 0) return nullptr;
    for (const auto& pl : planes)
        if (pl && pl->HasPilot(idx)) return pl.get();
    return nullptr;
}

// Free means that no plane lists the pilot. Any level above 0 of the skill is enough, and the
// first match in roster order wins.
Pilot* Player::GetFreePilotWithSkill(ePilotSkill s) {
    for (const auto& p : pilots)
        if (p && p->GetSkill(static_cast<int>(s)) > 0 && !GetPlayerPlaneWithPilot(p.get())) return p.get();
    return nullptr;
}

// Differs from the lookup by skill in leaving the decision to Pilot::FitsSeat.
Pilot* Player::GetFreePilotForSeat(ePilotSkill seat) {
    for (const auto& p : pilots)
        if (p && p->FitsSeat(seat) && !GetPlayerPlaneWithPilot(p.get())) return p.get();
    return nullptr;
}

bool Player::HealAll() {
    bool any = false;
    for (const auto& p : pilots)
        if (p && p->IsWounded()) {
            p->Heal();
            any = true;
        }
    return any;
}

// ---------------------------------------------------------------- prices and upkeep

int32_t Player::SilverPrice() { return 15 + 3 * (initialized ? SkillLevel(eSkills::silverPrice) : 0); }
// Before a career is initialised the skill is not read and the base price of 10 applies; at skill
// level 2 the price is 16.
int32_t Player::FuelPrice() { return 10 + 3 * (initialized ? SkillLevel(eSkills::fuelPrice) : 0); }
int32_t Player::GoldFuelPrice() { return 60 + 10 * (initialized ? SkillLevel(eSkills::goldPrice) : 0); }

int32_t Player::BaseCost() {
    // A crew of 26, two planes and three pilots cost 78 + 20 + 15 = 113. Skill level 2 takes off
    // 20 percent, leaving 90.4, which is cut to 90.
    const int32_t total = 3 * GetCrewCount() + 10 * GetPlanesCount() + 5 * GetPilotsCount();
    const float factor = static_cast<float>(100 - 10 * SkillLevel(eSkills::baseCosts)) / 100.0f;
    return static_cast<int32_t>(factor * static_cast<float>(total));
}

// ---------------------------------------------------------------- mission booking

void Player::EndMission(bool skippedTutorial, bool) {
    // Test runs end the mission but touch neither the mission count nor the campaign, the money or
    // the pilots.
    if (MissionGenerator::customMission &&
        (MissionGenerator::customMissionIsTest || MissionGenerator::customMissionFromTestingHelper)) {
        MissionGenerator::MissionFinished();
        Log::Info("Player.EndMission() - test mode");
        return;
    }
    if (!MissionGenerator::customMission) {
        // Custom missions skip this block, so they do not advance the career's campaign; the count
        // stops at its maximum.
        if (finishedMissions < maxFinishedMissions) ++finishedMissions;
        Campaigns::CompleteMission();
    }
    MissionGenerator::MissionFinished();
    // From here on the career is charged and paid, which neither community mode nor a skipped
    // tutorial does.
    if (communityMode || skippedTutorial) return;
    const int32_t f = GetFuelAmountForPlanes();
    Log::Info("Player.EndMission() - deduct fuel:" + std::to_string(f));
    // Used fuel is taken before the reward is added, and the balance stops at 0: with 30 in stock,
    // 50 used and 40 won, 40 remain instead of 20.
    AddFuel(-f);
    auto at = [](eCash c) {
        const auto& r = MissionGenerator::reward;
        // A reward list shorter than the currencies reads as 0 for the missing ones.
        return I(c) < r.size() ? r[I(c)] : 0;
    };
    if (at(eCash::exp) > 0) AddExp(at(eCash::exp));
    if (at(eCash::fuel) > 0) AddFuel(at(eCash::fuel));
    if (at(eCash::silver) > 0) AddSilver(at(eCash::silver));
    if (at(eCash::gold) > 0) AddGold(at(eCash::gold));
    // Comes after the silver reward, so the winnings help to pay: 50 silver, a reward of 100 and
    // costs of 90 leave 60. In the reverse order the stop at 0 would forgive part of the costs.
    AddSilver(-BaseCost());
    HealAll();
    repairsDone = 0;
}

// Only the nation, the tutorial step and the flag change here; planes, pilots and money stay as
// they are.
void Player::StartCustomMission(eNation n) {
    nation = n;
    Tutorial::SetStep(eTutorial::num);
    customMissionProfile = true;
}

void Player::FinishCustomMission() {
    nation = eNation::us;
    ResetValues();
    // ResetValues has just added a start plane, so the lists are emptied after it.
    planes.clear();
    pilots.clear();
    // The flag stays set until Init loads or creates a career.
    customMissionProfile = true;
}

// ---------------------------------------------------------------- campaign records

int32_t Player::GetIncreaseNextCustomCampaignUID() {
    EnsureCommonLoaded();
    // Returns the old number and stores the next: 7 is handed out and 8 is saved. Saving at once
    // keeps a number from being given twice after a restart.
    const int32_t v = nextCustomCampaignUID++;
    RaiseChangesCounter();
    Save();
    return v;
}

void Player::SetNextCustomCampaignUIDValue(int32_t v) {
    EnsureCommonLoaded();
    nextCustomCampaignUID = v;
    RaiseChangesCounter();
    Save();
}

void Player::SetCustomCampaignRatedDifficulty(int64_t guid, int32_t diff) {
    EnsureCommonLoaded();
    // One value is kept per campaign; rating it again replaces the earlier one.
    customCampaignRatedDifficulty[guid] = diff;
    RaiseChangesCounter();
    Save();
}

int32_t Player::GetCustomCampaignRatedDifficulty(int64_t guid) {
    EnsureCommonLoaded();
    const auto it = customCampaignRatedDifficulty.find(guid);
    // The value -1 means the campaign has not been rated, so it must not be used as a difficulty.
    return it == customCampaignRatedDifficulty.end() ? -1 : it->second;
}

void Player::SetCustomCampaignRatedRating(int64_t guid, int32_t rating) {
    EnsureCommonLoaded();
    customCampaignRatedRating[guid] = rating;
    RaiseChangesCounter();
    Save();
}

int32_t Player::GetCustomCampaignRatedRating(int64_t guid) {
    EnsureCommonLoaded();
    const auto it = customCampaignRatedRating.find(guid);
    return it == customCampaignRatedRating.end() ? -1 : it->second;
}

void Player::AddCustomCampaignFavorite(int64_t guid) {
    EnsureCommonLoaded();
    // Returning here keeps the list free of duplicates and avoids raising the counter and saving
    // when nothing changes.
    if (HaveCustomCampaignFavorite(guid)) return;
    customCampaignFavorites.push_back(guid);
    RaiseChangesCounter();
    SaveCommon();
}

bool Player::HaveCustomCampaignFavorite(int64_t guid) {
    EnsureCommonLoaded();
    return std::find(customCampaignFavorites.begin(), customCampaignFavorites.end(), guid) != customCampaignFavorites.end();
}

void Player::RemoveCustomCampaignFavorite(int64_t guid) {
    EnsureCommonLoaded();
    // A list read from an older save may hold an id twice; an unfavourited campaign must leave the list.
    if (!HaveCustomCampaignFavorite(guid)) return;
    std::erase(customCampaignFavorites, guid);
    RaiseChangesCounter();
    SaveCommon();
}

void Player::SetCustomCampaignProgress(int64_t guid, int32_t mission) {
    EnsureCommonLoaded();
    auto it = std::find_if(customCampaignProgress.begin(), customCampaignProgress.end(),
                           [guid](const CustomCampaignProgress& p) { return p.guid == guid; });
    // An existing record is updated in place, so a campaign keeps one entry and its position in
    // the list.
    if (it != customCampaignProgress.end()) it->mission = mission;
    else customCampaignProgress.push_back({guid, mission});
    RaiseChangesCounter();
    SaveCommon();
}

bool Player::HaveCustomCampaignProgress(int64_t guid) {
    int32_t m = 0;
    return GetCustomCampaignProgress(guid, m);
}

bool Player::GetCustomCampaignProgress(int64_t guid, int32_t& mission) {
    EnsureCommonLoaded();
    for (const auto& p : customCampaignProgress)
        if (p.guid == guid) {
            mission = p.mission;
            return true;
        }
    // The output is written on a miss too, so callers must use the result to tell mission 0 from
    // no record.
    mission = 0;
    return false;
}

std::vector<int64_t> Player::GetCustomCampaignProgressGuids() {
    EnsureCommonLoaded();
    std::vector<int64_t> out;
    out.reserve(customCampaignProgress.size());
    for (const auto& p : customCampaignProgress) out.push_back(p.guid);
    return out;
}

void Player::RemoveCustomCampaignProgress(int64_t guid) {
    EnsureCommonLoaded();
    auto it = std::find_if(customCampaignProgress.begin(), customCampaignProgress.end(),
                           [guid](const CustomCampaignProgress& p) { return p.guid == guid; });
    if (it == customCampaignProgress.end()) return;
    customCampaignProgress.erase(it);
    RaiseChangesCounter();
    SaveCommon();
}

void Player::AddFinishedCustomCampaign(int64_t guid) {
    EnsureCommonLoaded();
    // A campaign is listed once, however often it is finished.
    if (IsFinishedCustomCampaign(guid)) return;
    customCampaignFinished.push_back(guid);
    RaiseChangesCounter();
    SaveCommon();
}

bool Player::IsFinishedCustomCampaign(int64_t guid) {
    EnsureCommonLoaded();
    return std::find(customCampaignFinished.begin(), customCampaignFinished.end(), guid) != customCampaignFinished.end();
}

// ---------------------------------------------------------------- deleting

void Player::DeleteSave() {
    // Community mode deletes nothing and leaves the current state untouched.
    if (communityMode) return;
    Log::Info("Delete savegame");
    // After SetIsInMainMenu the nation is num, which has no career save; the range check skips the
    // deletion then.
    if (static_cast<int>(nation) >= 0 && static_cast<int>(nation) < 5) SaveWrapper::DeleteKey(GetSaveKey());
    SaveWrapper::Save();
    eng::PlainStore::Instance().DeleteKey("LastSelectedMode");
    eng::PlainStore::Instance().Flush();
    // Only the career is reset; the custom campaign records stay, unlike in DeleteAllSaves.
    ResetValues();
    // Nothing is written again until a nation is chosen.
    SetIsInMainMenu();
}

void Player::DeleteAllSaves(bool deleteOnCloud) {
    // Covers five nations in two modes, ten keys in all, regardless of which career is loaded.
    for (bool advanced : {true, false})
        for (int i = 0; i < 5; ++i) {
            const std::string key = GetSaveKey(static_cast<eNation>(i), advanced);
            if (SaveWrapper::HasKey(key)) SaveWrapper::DeleteKey(key);
        }
    if (HasCommonSave()) SaveWrapper::DeleteKey(GetCommonSaveKey());
    SaveWrapper::Save();
    MissionEditor::DeleteAllCampaigns();
    // Memory is reset along with the stored data, so that a later save cannot write the old career
    // or campaign records back.
    ResetValues();
    ResetCommonValues();
    SetIsInMainMenu();
    eng::PlainStore::Instance().DeleteKey("LastSelectedMode");
    eng::PlainStore::Instance().Flush();
    MUI_data::Set(eCheck::showSelectMode, true);
    MUI_data::Save();
    CloudSave_Controller::ResetLastSendTime();
    // Sent last, after the local saves are deleted and the send time has been reset.
    if (deleteOnCloud) CloudSave_Controller::Instance()->TrySendDeletedSave();
}
