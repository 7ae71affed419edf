// The open career's static state that the rest of the game reads.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "career/Pilot.h"
#include "career/eNation.h"

class Player {
public:
    /// 0 to 4 once a career is open; num in the main menu.
    static inline eNation nation = eNation::num;
    /// Missions finished in the current career; 0 before the first one.
    static inline int32_t finishedMissions = 0;
    /// A community campaign is being played.
    static inline bool communityMode = false;
    /// Game mode of the open career: exactly one is on.
    static inline bool advancedMode = true;
    static inline bool basicMode = false;
    /// The career's pilots; planes name them by index.
    static inline std::vector<std::shared_ptr<Pilot>> pilots;

    /// The pilot at index i; none for a negative or too large index, or an empty slot.
    static Pilot* GetPilot(int i) {
        if (i < 0 || i >= static_cast<int>(pilots.size())) return nullptr;
        return pilots[static_cast<size_t>(i)].get();
    }
    /// The career's skill levels; the reward reads entries 4 (gold) to 7 (fuel).
    static inline std::vector<int> skills = std::vector<int>(8, 0);

    /// "US", "EN", "RUS", "GER" or "JP"; "EN" for any other nation.
    static std::string GetNationID();
    /// A custom mission is flown for that nation.
    static void StartCustomMission(eNation n) { nation = n; }
    /// Back from a custom mission: no nation's career is open.
    static void FinishCustomMission() { nation = eNation::us; }
    /// The experience balance.
    static inline int32_t exp = 0;

    /// Adds i to the experience balance, never below 0; ignored in basic mode.
    static void AddExp(int32_t i) {
        if (basicMode) return;
        exp = exp + i < 0 ? 0 : exp + i;
    }
};
