// The guided tutorial's progress, and what a mission asks of it: the tutorial's radio at the start of the
// first two missions and skipping the rest. The tutorial's steps and screens come with the menus.
#pragma once
#include <cstdint>

class Tutorial {
public:
    /// The eTutorial step; 100 and above is past the end (101 during custom missions).
    static inline int32_t step = 0;
    /// Enemy aircraft destroyed during the tutorial.
    static inline int32_t destroyedEnemyPlanesCount = 0;
    static bool IsFinished() { return step >= 100; }
    /// Queues the tutorial radio of the first and second career missions; whether it did.
    static bool RadioOnMissionStart();
    /// Books the missions up to the fourth as skipped, tops up the balances and ends the tutorial.
    static void SkipTutorial();
};
