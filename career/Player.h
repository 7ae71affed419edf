// The open career's static state that the rest of the game reads, and the booking of a finished
// mission. The career screens and the save format come with the career; until then a new career is
// made in memory and only its mission progress is stored.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "career/Pilot.h"
#include "career/ePilotSkill.h"
#include "career/eNation.h"

class PlayerPlane;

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
    /// A career is loaded or freshly made.
    static inline bool initialized = false;
    /// The profile is a custom mission's throw-away one: no nation save may be written from it.
    static inline bool customMissionProfile = false;
    /// The stored progress could not be read; it is not overwritten.
    static inline bool keepStoredProgress = false;
    /// The career's pilots; planes name them by index.
    static inline std::vector<std::shared_ptr<Pilot>> pilots;
    /// The owned planes in order; a slot may be empty.
    static inline std::vector<std::shared_ptr<PlayerPlane>> planes;
    /// The career's skill levels; the reward reads entries 4 (gold) to 7 (fuel), the upkeep entry 0.
    static inline std::vector<int> skills = std::vector<int>(11, 0);
    /// Base buildings by kind: hangar, workshop, barracks, fuel tank, balloon, aa.
    static inline std::vector<int> structures = std::vector<int>(6, 0);
    /// Plane repairs started since the last booked mission.
    static inline int32_t repairsDone = 0;
    /// The balances, never below 0.
    static inline int32_t gold = 0;
    static inline int32_t silver = 0;
    static inline int32_t fuel = 0;
    static inline int32_t exp = 0;

    /// The pilot at index i; none for a negative or too large index, or an empty slot.
    static Pilot* GetPilot(int i) {
        if (i < 0 || i >= static_cast<int>(pilots.size())) return nullptr;
        return pilots[static_cast<size_t>(i)].get();
    }
    /// "US", "EN", "RUS", "GER" or "JP"; "EN" for any other nation.
    static std::string GetNationID();

    /// Opens the career of that nation: the stored progress when there is one, else a new career.
    static void SetNation(eNation n);
    static void Init();
    /// A new career: the starting balances and buildings, one plane of the nation with a full crew.
    static void ResetValues();
    /// Id of the nation's first player plane template.
    static std::string StartPlaneID(eNation n);
    /// A custom mission is flown for that nation; the tutorial counts as finished.
    static void StartCustomMission(eNation n);
    /// Back from a custom mission: a new career of nation 0 without planes and pilots.
    static void FinishCustomMission();

    // Balances: basic mode changes only the gold.
    static void AddGold(int32_t i) { gold = gold + i < 0 ? 0 : gold + i; }
    static void AddSilver(int32_t i) { Add(silver, i); }
    static void AddFuel(int32_t i) { Add(fuel, i); }
    static void AddExp(int32_t i) { Add(exp, i); }

    /// Puts the plane into the first empty slot, else grows the list by one.
    static void AddPlayerPlane(std::shared_ptr<PlayerPlane> p);
    /// A new plane with a full crew at level 1, upgrades 0, full hit points, set to fly.
    static std::shared_ptr<PlayerPlane> AddStartPlane(const std::string& templateID, int loadout);
    /// Puts the pilot into the first empty slot, else grows the list; returns its index.
    static int AddPilot(std::shared_ptr<Pilot> p);
    static int CreateAndAddPilot(ePilotSkill skill);
    /// Fuel the next mission takes: the ready, fully crewed planes' use (a tenth on the own base).
    static int32_t GetFuelAmountForPlanes();
    /// Base crew: 6 per workshop, 4 per hangar, 3 per aa site, plus 18 with a balloon else 10.
    static int32_t GetCrewCount();
    /// The silver upkeep of one mission.
    static int32_t BaseCost();
    /// Heals every wounded pilot; whether there was one.
    static bool HealAll();

    /// Books a finished mission: count, campaign progress, fuel, reward, upkeep, healing.
    static void EndMission(bool skippedTutorial, bool debugWin);
    /// Stores the career's mission progress (count and campaign progress) of its nation and mode.
    static void Save();
    /// The store key of the progress of the current nation and mode.
    static std::string SaveKey();

private:
    static void Add(int32_t& v, int32_t i) {
        if (basicMode) return;
        v = v + i < 0 ? 0 : v + i;
    }
};
