// The daily gold bonus, as the mission end feeds it: while a reward waits to be claimed, each finished
// mission adds to it. The reward window that starts and pays it comes with the base screens.
#pragma once
#include <cstdint>

class DailyReward {
public:
    /// The sum waiting to be claimed; 0 while no reward runs.
    static inline int32_t currRewardSum = 0;
    static inline int32_t rewardPerMission = 1;

    static void FinishedMission() {
        if (currRewardSum > 0) currRewardSum += rewardPerMission;
    }
};
