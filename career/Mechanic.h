// The base mechanic's report on damaged planes, as the mission end flags it; the report itself comes
// with the base screens.
#pragma once

class Mechanic {
public:
    /// A mission was finished since the last base visit.
    static inline bool missionFinished = false;

    static void FinishedMission() { missionFinished = true; }
};
