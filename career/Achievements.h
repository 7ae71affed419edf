// The career's achievements: the counters of destroyed enemies by kind that the hull feeds, and of
// missions flown alone.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Hull;

class Achievements {
public:
    static inline int32_t destroyedFighters = 0;
    static inline int32_t destroyedBombers = 0;
    /// Helicopters and aircraft marked round.
    static inline int32_t destroyedOtherAircraft = 0;
    static inline int32_t destroyedShips = 0;
    /// Vehicles and parked aircraft.
    static inline int32_t destroyedVehicles = 0;
    static inline int32_t destroyedBuildings = 0;

    /// Missions booked that were flown with a single plane.
    static inline int32_t finishedMissionsSolo = 0;

    /// Counts a booked mission; the goals and their rewards come with the career's achievements window.
    static void EndMission(bool solo) {
        if (solo) ++finishedMissionsSolo;
    }
    /// Claimed flags by achievement, index 0 first.
    static inline std::array<bool, 43> isRewarded{};

    /// "Ach|f|b|o|s|v|st|solo|<43 flags>", no "|" at the end.
    static std::string GetSaveString();
    /// Reads an achievements text; false, nothing changed, when a counter is no whole number from 0 up.
    /// A shorter flag field leaves its missing flags unclaimed.
    static bool LoadFromString(std::string_view text);
    /// A new career: every counter 0, nothing claimed.
    static void ResetValues();
    /// Counts one destroyed enemy by the hull's kind; drones and bridges count nowhere.
    static void HullDestroyed(Hull* h);
};
