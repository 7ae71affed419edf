/*
 * Turns the career's counters into progress, unlocking and gold. A table built on first use gives
 * each achievement its goal, its counter, its reward level and its predecessor in the family.
 * Completion is never stored: IsEnabled, GetProgressPercent and IsCompleted work it out from the
 * counters on every call. The state kept here is the event counters and the claimed flags, which
 * are saved and loaded as one text; other counts come from Player. Claim pays the gold and relies
 * on the flags to do so once.
 */
#include "career/Achievements.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "career/CareerText.h"
#include "career/Player.h"
#include "combat/damage/Hull.h"
#include "core/platform/Platform.h"
#include "engine/base/Log.h"

namespace {

using A = eAchievementType;
using Setup = Achievements::AchievementSetup;

// Indexed by enum value, so the order must follow eAchievementType. A name left out would still
// compile, shift the later names and leave a null pointer at the end.
constexpr const char* kNames[Achievements::kNum] = {
    "none",
    "finishedMissions_1", "finishedMissions_2", "finishedMissions_3", "finishedMissions_4",
    "finishedSoloMissions_1", "finishedSoloMissions_2", "finishedSoloMissions_3", "finishedSoloMissions_4",
    "destroyedAirplanes_1", "destroyedAirplanes_2", "destroyedAirplanes_3", "destroyedAirplanes_4",
    "destroyedFighters_1", "destroyedFighters_2", "destroyedFighters_3", "destroyedFighters_4",
    "destroyedBombers_1", "destroyedBombers_2", "destroyedBombers_3", "destroyedBombers_4",
    "destroyedVehicles_1", "destroyedVehicles_2", "destroyedVehicles_3", "destroyedVehicles_4",
    "destroyedShips_1", "destroyedShips_2", "destroyedShips_3", "destroyedShips_4",
    "destroyedStructures_1", "destroyedStructures_2", "destroyedStructures_3", "destroyedStructures_4",
    "ownedPlanes_1", "ownedPlanes_2", "ownedPlanes_3",
    "learnedSkills_1", "learnedSkills_2", "learnedSkills_3",
    "builtBuildings_1", "builtBuildings_2",
    "ownedBaseAA_1", "ownedBaseAA_2",
};

// A run of consecutive enum members sharing one counter. The length of counts decides how many
// table rows are filled, so it must match the number of members. The list does not own its
// numbers, so a Family must not outlive the array it is declared in.
struct Family {
    A first;
    std::initializer_list<int32_t> counts;
    int64_t (*counter)();
    bool advancedOnly;
};

std::array<Setup, Achievements::kNum> BuildTable() {
    const Family families[] = {
        {A::finishedMissions_1, {8, 20, 50, 100}, &Achievements::GetFinishedMissions, false},
        {A::finishedSoloMissions_1, {5, 10, 30, 60}, &Achievements::GetFinishedSoloMissions, false},
        {A::destroyedAirplanes_1, {25, 90, 250, 500}, &Achievements::GetDestroyedAirplanes, false},
        {A::destroyedFighters_1, {50, 100, 200, 500}, &Achievements::GetDestroyedFighters, false},
        {A::destroyedBombers_1, {20, 75, 150, 300}, &Achievements::GetDestroyedBombers, false},
        {A::destroyedVehicles_1, {15, 60, 110, 200}, &Achievements::GetDestroyedVehicles, false},
        {A::destroyedShips_1, {15, 40, 80, 150}, &Achievements::GetDestroyedShips, false},
        {A::destroyedStructures_1, {10, 25, 65, 100}, &Achievements::GetDestroyedStructures, false},
        {A::ownedPlanes_1, {4, 7, 10}, &Achievements::GetOwnedPlanes, false},
        {A::learnedSkills_1, {1, 15, 40}, &Achievements::GetLearnedSkills, true},
        {A::builtBuildings_1, {3, 6}, &Achievements::GetBuiltBuildings, true},
        {A::ownedBaseAA_1, {3, 6}, &Achievements::GetBuiltBaseAA, true},
    };
    std::array<Setup, Achievements::kNum> t{};
    for (const Family& f : families) {
        // For finishedMissions_3 the level is 3 and i is 1 + 3 - 1 = 3, which gives goal 50 and
        // predecessor 2. Level 1 requires nothing, so each family opens on its own.
        int level = 1;
        for (int32_t count : f.counts) {
            const int i = static_cast<int>(f.first) + level - 1;
            Setup& s = t[static_cast<size_t>(i)];
            s.achievement = static_cast<A>(i);
            s.requiredAchievement = level == 1 ? A::none : static_cast<A>(i - 1);
            s.rewardLevel = level;
            s.completeCount = count;
            s.funcGetCount = f.counter;
            s.advancedOnly = f.advancedOnly;
            ++level;
        }
    }
    // The second members of the two building families pay as the third level.
    t[static_cast<size_t>(A::builtBuildings_2)].rewardLevel = 3;
    t[static_cast<size_t>(A::ownedBaseAA_2)].rewardLevel = 3;
    // Catches a family with too few goals or a wrong first member: a row that was not filled still
    // says none. Such a row keeps goal 0 and can never complete.
    for (int i = 1; i < Achievements::kNum; ++i)
        if (static_cast<int>(t[static_cast<size_t>(i)].achievement) != i)
            eng::Log::Error(std::string("Achievement setup wrong index ") + kNames[i]);
    return t;
}

// Accepts 0, the empty entry, so callers that pay or mark a claim also test for a <= 0.
bool InRange(int a) { return a >= 0 && a < Achievements::kNum; }

}  // namespace

const std::array<Setup, Achievements::kNum>& Achievements::setup() {
    static const std::array<Setup, kNum> table = BuildTable();
    return table;
}

const std::array<int32_t, 6>& Achievements::InitialStructures(bool advanced) {
    static const auto make = [](bool adv) {
        std::array<int32_t, 6> a{};
        Player::FillInitialStructures(adv, a);
        return a;
    };
    // Both modes are worked out once, on the first call, and the returned reference stays valid
    // afterwards.
    static const std::array<int32_t, 6> initialAdvanced = make(true), initialBasic = make(false);
    return advanced ? initialAdvanced : initialBasic;
}

int32_t Achievements::InitialStructuresCount(bool advanced) {
    int32_t s = 0;
    for (int32_t v : InitialStructures(advanced)) s += v;
    return s;
}

// Entry 0 has no counter and goal 0, so an unknown number reads as 0 percent and is never
// completed.
const Setup& Achievements::GetSetup(int a) { return setup()[InRange(a) ? static_cast<size_t>(a) : 0]; }

bool Achievements::IsEnabled(int a) {
    const Setup& s = GetSetup(a);
    // This recurses through IsCompleted and GetProgressPercent down to level 1, at most four
    // levels. With 120 fighters destroyed, goals 50 and 100 are completed, goal 200 is enabled at
    // 60 percent, and goal 500 stays locked at 0.
    return s.requiredAchievement == A::none || IsCompleted(static_cast<int>(s.requiredAchievement));
}

int32_t Achievements::GetProgressPercent(int a) {
    if (!IsEnabled(a)) return 0;
    const Setup& s = GetSetup(a);
    if (s.completeCount <= 0 || !s.funcGetCount) return 0;
    // The division truncates, so 199 of 200 gives 99 and only the full count reaches 100. The
    // product is 64-bit, and the clamp also catches counters below zero, which the building counts
    // can return.
    const int64_t p = s.funcGetCount() * 100 / s.completeCount;
    return static_cast<int32_t>(std::clamp<int64_t>(p, 0, 100));
}

int32_t Achievements::GetReward(int a) {
    static constexpr int32_t kFree[] = {30, 60, 100, 200}, kPaid[] = {45, 90, 150, 300};
    const int32_t level = GetSetup(a).rewardLevel;
    // A level outside 1 to 4 falls back to the first amount, so entry 0 also has a reward here,
    // though Claim refuses it. Level 3 gives 150 in the paid game and 100 otherwise.
    const size_t i = level >= 1 && level <= 4 ? static_cast<size_t>(level - 1) : 0;
    return Platform::paidGame() ? kPaid[i] : kFree[i];
}

// Completion is asked again, so if a counter drops below its goal this turns false while the
// stored flag stays set.
bool Achievements::IsRewarded(int a) { return InRange(a) && IsCompleted(a) && isRewarded[static_cast<size_t>(a)]; }

void Achievements::SetIsRewarded(int a) {
    if (a <= 0 || !InRange(a) || !IsCompleted(a)) {
        eng::Log::Error("SetIsRewarded " + Name(a) + " - not completed");
        return;
    }
    isRewarded[static_cast<size_t>(a)] = true;
}

int Achievements::FindFirstCompletedNotRewardedAchievement() {
    // The lowest number wins, so calling again after each successful claim walks through all that
    // are waiting.
    for (int a = 1; a < kNum; ++a) {
        if (Player::basicMode && IsAdvancedModeOnly(a)) continue;
        if (IsCompleted(a) && !isRewarded[static_cast<size_t>(a)]) return a;
    }
    return 0;
}

bool Achievements::Claim(int a) {
    // A refused claim pays nothing: a counter can fall back below its goal (aa sites lowered to the base).
    if (a <= 0 || !InRange(a) || !IsCompleted(a) || isRewarded[static_cast<size_t>(a)]) {
        eng::Log::Error("Achievements: claim of " + Name(a) + " refused, not completed or claimed already");
        return false;
    }
    // SetIsRewarded tests completion once more, so adding gold must not lower any counter;
    // otherwise the flag would stay unset after the payment.
    Player::AddGold(GetReward(a));
    SetIsRewarded(a);
    eng::Log::Info("Achievements: " + Name(a) + " claimed, " + std::to_string(GetReward(a)) + " gold");
    return true;
}

std::string Achievements::Key(int a) {
    char buf[24];
    // An index outside the table gives "tAchievement_00". The item and the window append "_D" to
    // the key for the description.
    std::snprintf(buf, sizeof buf, "tAchievement_%02d", InRange(a) ? a : 0);
    return buf;
}

std::string Achievements::Name(int a) { return InRange(a) ? kNames[a] : "unknown " + std::to_string(a); }

int64_t Achievements::GetFinishedMissions() { return Player::finishedMissions; }
int64_t Achievements::GetOwnedPlanes() { return Player::GetPlanesCount(); }
int64_t Achievements::GetLearnedSkills() { return Player::GetAllSkillsCount(); }

int64_t Achievements::GetBuiltBuildings() {
    int64_t sum = 0;
    for (int32_t v : Player::structures) sum += v;
    // Only buildings beyond the starting set count: a career that began with 4 and now has 7 gives
    // 3, the first goal.
    return sum - InitialStructuresCount(Player::advancedMode);
}

int64_t Achievements::GetBuiltBaseAA() {
    const size_t aa = static_cast<size_t>(eBuilding::aa);
    return int64_t{Player::structures[aa]} - InitialStructures(Player::advancedMode)[aa];
}

std::string Achievements::GetSaveString() {
    std::string s = "Ach";
    // This order is the save format; LoadFromString assigns the fields by the same positions, so
    // both must change together.
    for (int32_t v : {destroyedFighters, destroyedBombers, destroyedOtherAirplanes, destroyedShips, destroyedVechicles,
                      destroyedStructures, finishedMissionsSolo})
        s += "|" + std::to_string(v);
    s += "|";
    for (bool r : isRewarded) s += r ? '1' : '0';
    return s;
}

bool Achievements::LoadFromString(std::string_view text) {
    careertext::Fields f(careertext::Split(text, '|'));
    f.Text();
    std::array<int32_t, 7> v{};
    // All fields go into a local array first and are copied only after the ok check, so a bad text
    // leaves the current career as it was.
    for (int32_t& x : v) x = f.Int(0, INT32_MAX);
    // A text that ends after the counters is accepted and leaves every achievement unclaimed.
    const std::string_view flags = f.left() > 0 ? f.Text() : std::string_view();
    if (!f.ok()) return false;
    destroyedFighters = v[0];
    destroyedBombers = v[1];
    destroyedOtherAirplanes = v[2];
    destroyedShips = v[3];
    destroyedVechicles = v[4];
    destroyedStructures = v[5];
    finishedMissionsSolo = v[6];
    // Any character other than '1' means unclaimed, and flags beyond the array are ignored.
    for (size_t i = 0; i < isRewarded.size(); ++i) isRewarded[i] = i < flags.size() && flags[i] == '1';
    return true;
}

void Achievements::HullDestroyed(Hull* h) {
    if (!h) return;
    switch (h->type) {
        case eHull::plane:
            // Each plane lands in exactly one of three counters, so GetDestroyedAirplanes can add
            // them up without counting one twice.
            if (h->radarType == eRadarType::diamond) ++destroyedBombers;
            else if (h->radarType == eRadarType::round) ++destroyedOtherAirplanes;
            else ++destroyedFighters;
            break;
        case eHull::helicopter: ++destroyedOtherAirplanes; break;
        case eHull::ship: ++destroyedShips; break;
        case eHull::vehicle:
        case eHull::groundedPlane: ++destroyedVechicles; break;
        case eHull::building: ++destroyedStructures; break;
        case eHull::drone:
        case eHull::bridge: break;
    }
}

// Clears only what this class holds; missions, planes, skills and structures are read from Player
// and are not touched here.
void Achievements::ResetValues() {
    destroyedFighters = destroyedBombers = destroyedOtherAirplanes = 0;
    destroyedShips = destroyedVechicles = destroyedStructures = 0;
    finishedMissionsSolo = 0;
    isRewarded.fill(false);
}
