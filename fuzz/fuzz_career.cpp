// A career as a save file or a cloud save hands it over (the one-object saveGame JSON): the nation's
// stored progress read, a booked mission finished and counted, and the career written back. The
// first byte: bits 0-2 the nation, bit 3 basic mode, bit 4 a mission is booked.
#include <algorithm>
#include <cstdlib>

#include "FuzzSupport.h"
#include "career/Player.h"
#include "core/devtools/MissionTestHook.h"
#include "core/platform/Platform.h"
#include "core/stores/SaveWrapper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    if (size < 1) return 0;
    // 5 is the "no nation" of the main menu; 6 and 7 read as it too.
    const int nation = std::min(data[0] & 7, static_cast<int>(eNation::num));
    const bool basic = data[0] & 8, booked = data[0] & 16;
    zelfuzz::Frames frames;
    PlatformProfile profile = PlatformProfile::LinuxDesktop();
    profile.steam = true;
    Platform::SelectProfile(profile);
    eng::SecureStore::Instance().SetString(SaveWrapper::wrapperSaveName, std::string(zelfuzz::Text(data + 1, size - 1)));
    Player::SetAdvancedMode(!basic);
    if (booked) {
        MissionTestHook::Choice c;
        c.requested = true;
        c.seeded = true;
        c.seed = 1;
        MissionTestHook::Prepare(c);
    }
    Player::SetNation(static_cast<eNation>(nation));
    (void)Player::GetFuelAmountForPlanes();
    (void)Player::BaseCost();
    if (booked) Player::EndMission(false, false);
    Player::Save();
    SaveWrapper::Save();
    if (Player::finishedMissions < 0) std::abort();
    return 0;
}
