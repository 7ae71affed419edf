// The target counters that outlive a scene (convoy, train, factories, the road vehicles' start
// spread), put back when a mission starts so that no mission reads another's.
#pragma once

class MissionCounters {
public:
    /// Counts missions started in this process; set-ups remember it so that a late "Destroyed" from
    /// an earlier mission's unit does not touch the new counters.
    static inline int epoch = 0;
    static void ResetForMission();
};
