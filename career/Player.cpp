#include "career/Player.h"

#include <algorithm>

#include "career/Achievements.h"
#include "career/PlayerPlane.h"
#include "core/stores/SaveWrapper.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "menus/Tutorial.h"
#include "missions/Campaigns.h"
#include "missions/MissionGenerator.h"

using eng::Log;

[[maybe_unused]] static const bool kPlayerTestReset = eng::TestReset::Register(5, [] {
    Player::initialized = Player::customMissionProfile = Player::keepStoredProgress = false;
    Player::planes.clear();
    Player::gold = Player::silver = Player::fuel = Player::exp = 0;
    Player::repairsDone = 0;
    Player::structures.assign(6, 0);
});

std::string Player::GetNationID() {
    switch (nation) {
        case eNation::us: return "US";
        case eNation::rus: return "RUS";
        case eNation::ger: return "GER";
        case eNation::jap: return "JP";
        default: return "EN";
    }
}

std::string Player::StartPlaneID(eNation n) {
    // The first plane of each nation's list in the editor's table.
    switch (n) {
        case eNation::en: return "Ef__Hurricane";
        case eNation::rus: return "Rs__Polikarpow";
        case eNation::ger: return "Gf__BF109_E4";
        case eNation::jap: return "Jf__Ki27";
        default: return "Af__F4F_Wildcat";
    }
}

void Player::SetNation(eNation n) {
    static const char* kNames[] = {"us", "en", "rus", "ger", "jap", "num"};
    const int i = static_cast<int>(n);
    nation = n;
    Log::Info(std::string("SetNation: ") + (i >= 0 && i <= 5 ? kNames[i] : std::to_string(i).c_str()));
    Init();
}

void Player::Init() {
    const eNation n = nation;
    ResetValues();
    keepStoredProgress = false;
    if (communityMode || n == eNation::num) return;
    // Only the mission progress is stored so far; the rest of the career starts new.
    nation = n;
    const std::string key = SaveKey();
    if (!SaveWrapper::HasKey(key + "_Campaigns")) {
        nation = eNation::us;
        return;
    }
    planes.clear();
    pilots.clear();
    AddStartPlane(StartPlaneID(nation), 0);
    finishedMissions = std::max(0, SaveWrapper::GetInt(key + "_Finished", 0));
    Tutorial::step = std::clamp(SaveWrapper::GetInt(key + "_Tutorial", 0), 0, 101);
    const std::string progress = SaveWrapper::GetString(key + "_Campaigns");
    if (progress.rfind("cmp", 0) != 0) {
        // Kept as it is: a later save must not replace what may still be read by a fixed build.
        Log::Error("Player: the stored campaign progress of " + key + " cannot be read, the career starts new");
        keepStoredProgress = true;
        return;
    }
    Campaigns::LoadFromString(progress);
}

void Player::ResetValues() {
    nation = eNation::us;
    gold = 10;
    silver = advancedMode ? 200 : 0;
    fuel = advancedMode ? 500 : 0;
    exp = 0;
    repairsDone = 0;
    structures = advancedMode ? std::vector<int>{1, 1, 2, 1, 0, 0} : std::vector<int>{3, 2, 2, 3, 0, 3};
    skills.assign(11, 0);
    finishedMissions = 0;
    Tutorial::step = 0;
    MissionGenerator::Init();
    pilots.clear();
    planes.clear();
    AddStartPlane(StartPlaneID(nation), 0);
    MissionGenerator::areaBiome = eBiome::tropical;
    Achievements::ResetValues();
    Campaigns::Init();
    customMissionProfile = false;
    initialized = true;
}

void Player::StartCustomMission(eNation n) {
    nation = n;
    Tutorial::step = 101;
    customMissionProfile = true;
}

void Player::FinishCustomMission() {
    ResetValues();
    planes.clear();
    pilots.clear();
    customMissionProfile = true;
}

void Player::AddPlayerPlane(std::shared_ptr<PlayerPlane> p) {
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
    AddPlayerPlane(p);
    p->FillAllPilots();
    p->upgrades = std::array<int32_t, 6>{};
    p->InitHP();
    if (loadout >= 0) p->loadoutID = loadout;
    p->state = 1;
    return p;
}

int Player::AddPilot(std::shared_ptr<Pilot> p) {
    for (size_t i = 0; i < pilots.size(); ++i)
        if (!pilots[i]) {
            pilots[i] = std::move(p);
            return static_cast<int>(i);
        }
    pilots.push_back(std::move(p));
    return static_cast<int>(pilots.size()) - 1;
}

int Player::CreateAndAddPilot(ePilotSkill skill) {
    auto p = std::make_shared<Pilot>();
    p->Init(skill);
    return AddPilot(std::move(p));
}

int32_t Player::GetFuelAmountForPlanes() {
    if (basicMode) return 0;
    int32_t sum = 0;
    for (const auto& p : planes)
        if (p && p->state == 1 && p->HasPilots()) sum += p->GetFuel();
    return MissionGenerator::IsOurBaseMission() ? sum / 10 : sum;
}

int32_t Player::GetCrewCount() {
    auto s = [](size_t i) { return i < structures.size() ? structures[i] : 0; };
    return 6 * s(1) + 4 * s(0) + 3 * s(5) + (s(4) > 0 ? 18 : 10);
}

int32_t Player::BaseCost() {
    const int total = 3 * GetCrewCount() + 10 * static_cast<int>(planes.size()) + 5 * static_cast<int>(pilots.size());
    const int level = skills.empty() ? 0 : skills[0];
    return static_cast<int32_t>(static_cast<float>(100 - 10 * level) / 100.0f * static_cast<float>(total));
}

bool Player::HealAll() {
    bool any = false;
    for (const auto& p : pilots)
        if (p && p->state == Pilot::wounded) {
            p->Heal();
            any = true;
        }
    return any;
}

void Player::EndMission(bool skippedTutorial, bool debugWin) {
    if (MissionGenerator::customMission &&
        (MissionGenerator::customMissionIsTest || MissionGenerator::customMissionFromTestingHelper)) {
        MissionGenerator::MissionFinished();
        Log::Info("Player.EndMission() - test mode");
        return;
    }
    if (!MissionGenerator::customMission) {
        ++finishedMissions;
        Campaigns::CompleteMission();
    }
    MissionGenerator::MissionFinished();
    if (communityMode || skippedTutorial) return;
    const int32_t f = GetFuelAmountForPlanes();
    Log::Info("Player.EndMission() - deduct fuel:" + std::to_string(f));
    AddFuel(-f);
    const auto& r = MissionGenerator::reward;
    auto at = [&r](size_t i) { return i < r.size() ? r[i] : 0; };
    if (at(3) > 0) AddExp(at(3));
    if (at(2) > 0) AddFuel(at(2));
    if (at(1) > 0) AddSilver(at(1));
    if (at(0) > 0) AddGold(at(0));
    AddSilver(-BaseCost());
    HealAll();
    repairsDone = 0;
}

std::string Player::SaveKey() {
    return "Career_" + std::to_string(static_cast<int>(nation)) + (basicMode ? "_basic" : "");
}

void Player::Save() {
    // A custom mission's or the community's profile is not the stored career.
    if (customMissionProfile || communityMode || nation == eNation::num || keepStoredProgress) return;
    const std::string key = SaveKey();
    SaveWrapper::SetInt(key + "_Finished", finishedMissions);
    SaveWrapper::SetInt(key + "_Tutorial", Tutorial::step);
    SaveWrapper::SetString(key + "_Campaigns", Campaigns::GetSaveString());
    SaveWrapper::Save();
}
