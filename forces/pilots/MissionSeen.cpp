/*
 * Compares the running mission's instance id with the stored one; no mission counts as id 0.
 */
#include "forces/pilots/MissionSeen.h"

#include "missions/Mission.h"

bool MissionSeen::Changed() {
    Mission* m = Mission::instance.get();
    const uint64_t id = m ? m->InstanceId() : 0;
    if (id == seenId_) return false;
    seenId_ = id;
    return true;
}
