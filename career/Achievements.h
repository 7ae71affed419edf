// The career's achievements: the counters of destroyed enemies by kind that the hull feeds, and of
// missions flown alone.
#pragma once
#include <cstdint>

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
    /// A new career: every counter 0.
    static void ResetValues();
    /// Counts one destroyed enemy by the hull's kind; drones and bridges count nowhere.
    static void HullDestroyed(Hull* h);
};
