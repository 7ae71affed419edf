#include "career/Achievements.h"

#include <climits>

#include "career/CareerText.h"
#include "combat/damage/Hull.h"

std::string Achievements::GetSaveString() {
    std::string s = "Ach";
    for (int32_t v : {destroyedFighters, destroyedBombers, destroyedOtherAircraft, destroyedShips, destroyedVehicles,
                      destroyedBuildings, finishedMissionsSolo})
        s += "|" + std::to_string(v);
    s += "|";
    for (bool r : isRewarded) s += r ? '1' : '0';
    return s;
}

bool Achievements::LoadFromString(std::string_view text) {
    careertext::Fields f(careertext::Split(text, '|'));
    f.Text();
    std::array<int32_t, 7> v{};
    for (int32_t& x : v) x = f.Int(0, INT32_MAX);
    const std::string_view flags = f.left() > 0 ? f.Text() : std::string_view();
    if (!f.ok()) return false;
    destroyedFighters = v[0];
    destroyedBombers = v[1];
    destroyedOtherAircraft = v[2];
    destroyedShips = v[3];
    destroyedVehicles = v[4];
    destroyedBuildings = v[5];
    finishedMissionsSolo = v[6];
    for (size_t i = 0; i < isRewarded.size(); ++i) isRewarded[i] = i < flags.size() && flags[i] == '1';
    return true;
}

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
    isRewarded.fill(false);
}
