#include "menus/Tutorial.h"

#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "core/audio/Radio.h"
#include "missions/Mission.h"
#include "missions/MissionGenerator.h"

bool Tutorial::RadioOnMissionStart() {
    if (MissionGenerator::customMission) return false;
    if (Player::finishedMissions == 0) {
        for (const char* c : {"Tutorial_AA", "Tutorial_AB", "Tutorial_AC", "Tutorial_AD", "Tutorial_AE"})
            Radio::MessageT(c);
        return true;
    }
    if (Player::finishedMissions == 1) {
        for (const char* c : {"Tutorial_BC", "Tutorial_BD", "Tutorial_BE"}) Radio::MessageT(c);
        return true;
    }
    return false;
}

void Tutorial::SkipTutorial() {
    int owned = 0;
    for (const auto& p : Player::planes)
        if (p) ++owned;
    // The second plane the tutorial hands out; the nation's start plane until the shop lists exist.
    if (owned <= 1) Player::AddStartPlane(Player::StartPlaneID(Player::nation), -1);
    for (int guard = 0; Player::finishedMissions < 4 && guard < 4; ++guard) Mission::ExecuteEndMission(true, false);
    auto raise = [](int32_t have, int32_t to, void (*add)(int32_t)) {
        if (have < to) add(to - have);
    };
    if (Player::advancedMode) {
        raise(Player::GetGold(), 30, Player::AddGold);
        raise(Player::GetSilver(), 840, Player::AddSilver);
        raise(Player::GetFuel(), 995, Player::AddFuel);
        raise(Player::GetExp(), 60, Player::AddExp);
    } else {
        raise(Player::GetGold(), 78, Player::AddGold);
    }
    SetStep(eTutorial::endTutorialBase);
    Player::Save();
}
