#include "career/Achievements.h"

#include "combat/damage/Hull.h"

void Achievements::HullDestroyed(Hull* h) {
    if (!h) return;
    switch (h->type) {
        case eHull::plane:
            if (h->radarType == eRadarType::diamond) ++destroyedBombers;
            else if (h->radarType == eRadarType::round) ++destroyedOtherAircraft;
            else ++destroyedFighters;
            break;
        case eHull::helicopter: ++destroyedOtherAircraft; break;
        case eHull::ship: ++destroyedShips; break;
        case eHull::vehicle:
        case eHull::groundedPlane: ++destroyedVehicles; break;
        case eHull::building: ++destroyedBuildings; break;
        case eHull::drone:
        case eHull::bridge: break;
    }
}

void Achievements::ResetValues() {
    destroyedFighters = destroyedBombers = destroyedOtherAircraft = 0;
    destroyedShips = destroyedVehicles = destroyedBuildings = 0;
    finishedMissionsSolo = 0;
}
