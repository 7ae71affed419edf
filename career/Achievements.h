// The career's achievements: 42 goals (missions flown, enemies destroyed, planes owned, skills learned,
// buildings built), each paying its gold once when claimed, with the counters the hull and the mission
// end feed and the claimed flags the nation save keeps.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Hull;

enum class eAchievementType {
    none = 0,
    finishedMissions_1, finishedMissions_2, finishedMissions_3, finishedMissions_4,
    finishedSoloMissions_1, finishedSoloMissions_2, finishedSoloMissions_3, finishedSoloMissions_4,
    destroyedAirplanes_1, destroyedAirplanes_2, destroyedAirplanes_3, destroyedAirplanes_4,
    destroyedFighters_1, destroyedFighters_2, destroyedFighters_3, destroyedFighters_4,
    destroyedBombers_1, destroyedBombers_2, destroyedBombers_3, destroyedBombers_4,
    destroyedVehicles_1, destroyedVehicles_2, destroyedVehicles_3, destroyedVehicles_4,
    destroyedShips_1, destroyedShips_2, destroyedShips_3, destroyedShips_4,
    destroyedStructures_1, destroyedStructures_2, destroyedStructures_3, destroyedStructures_4,
    ownedPlanes_1, ownedPlanes_2, ownedPlanes_3,
    learnedSkills_1, learnedSkills_2, learnedSkills_3,
    builtBuildings_1, builtBuildings_2,
    ownedBaseAA_1, ownedBaseAA_2,
    num
};

class Achievements {
public:
    static constexpr int kNum = static_cast<int>(eAchievementType::num);

    struct AchievementSetup {
        eAchievementType achievement = eAchievementType::none;
        eAchievementType requiredAchievement = eAchievementType::none;
        int32_t rewardLevel = 0;
        int32_t completeCount = 0;
        /// The counter that is read; none for entry 0.
        int64_t (*funcGetCount)() = nullptr;
        bool advancedOnly = false;
    };

    static inline int32_t destroyedFighters = 0;
    static inline int32_t destroyedBombers = 0;
    /// Helicopters and aircraft marked round.
    static inline int32_t destroyedOtherAirplanes = 0;
    static inline int32_t destroyedShips = 0;
    /// Vehicles and parked aircraft.
    static inline int32_t destroyedVechicles = 0;
    static inline int32_t destroyedStructures = 0;
    /// Missions booked that were flown with a single plane.
    static inline int32_t finishedMissionsSolo = 0;
    /// Claimed flags by achievement, index 0 first.
    static inline std::array<bool, kNum> isRewarded{};

    /// The table, indexed by eAchievementType; entry 0 is all zero.
    static const std::array<AchievementSetup, kNum>& setup();
    /// The buildings a new career of that mode starts with, and their sum.
    static const std::array<int32_t, 6>& InitialStructures(bool advanced);
    static int32_t InitialStructuresCount(bool advanced);

    /// The row; entry 0 for an index outside the table.
    static const AchievementSetup& GetSetup(int a);
    static bool IsEnabled(int a);
    /// 0 when not enabled; else min(100, counter × 100 / completeCount), never below 0.
    static int32_t GetProgressPercent(int a);
    static bool IsCompleted(int a) { return GetProgressPercent(a) == 100; }
    static int32_t GetReward(int a);
    static bool IsAdvancedModeOnly(int a) { return GetSetup(a).advancedOnly; }
    /// Completed and claimed.
    static bool IsRewarded(int a);
    /// Marks a completed achievement claimed; logs an error and changes nothing otherwise.
    static void SetIsRewarded(int a);
    /// The first completed, unclaimed achievement the mode offers; 0 when there is none.
    static int FindFirstCompletedNotRewardedAchievement();
    /// Pays the reward and marks it claimed, once: false, nothing paid, when it is not completed or
    /// already claimed.
    static bool Claim(int a);
    /// "tAchievement_" and the two-digit number.
    static std::string Key(int a);
    /// The member's name as the enumeration spells it.
    static std::string Name(int a);

    /// Counts a booked mission.
    static void EndMission(bool solo) {
        if (solo) ++finishedMissionsSolo;
    }
    /// "Ach|f|b|o|s|v|st|solo|<43 flags>", no "|" at the end.
    static std::string GetSaveString();
    /// Reads an achievements text; false, nothing changed, when a counter is no whole number from 0 up.
    /// A shorter flag field leaves its missing flags unclaimed.
    static bool LoadFromString(std::string_view text);
    /// A new career: every counter 0, nothing claimed.
    static void ResetValues();
    /// Counts one destroyed enemy by the hull's kind; drones and bridges count nowhere.
    static void HullDestroyed(Hull* h);

    // The counters the table reads.
    static int64_t GetFinishedMissions();
    static int64_t GetFinishedSoloMissions() { return finishedMissionsSolo; }
    static int64_t GetDestroyedAirplanes() {
        return int64_t{destroyedFighters} + destroyedBombers + destroyedOtherAirplanes;
    }
    static int64_t GetDestroyedFighters() { return destroyedFighters; }
    static int64_t GetDestroyedBombers() { return destroyedBombers; }
    static int64_t GetDestroyedVehicles() { return destroyedVechicles; }
    static int64_t GetDestroyedShips() { return destroyedShips; }
    static int64_t GetDestroyedStructures() { return destroyedStructures; }
    static int64_t GetOwnedPlanes();
    static int64_t GetLearnedSkills();
    static int64_t GetBuiltBuildings();
    static int64_t GetBuiltBaseAA();
};
