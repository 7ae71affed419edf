// A player-plane template (PLAYER_PLANES/<id>) as the career owns it and a mission spawns it: its
// fuel counted at booking, its loadout and upgrades applied, flown for a few frames and the mission
// finished. The first three bytes: loadout, upgrade level, then bit 0 in a mission, bit 1 every slot
// upgraded to that level (as a custom mission gives them).
#include "FuzzSupport.h"
#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "core/devtools/MissionTestHook.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "flight/aircraft/PlaneBody.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    if (size < 3) return 0;
    const int loadout = data[0], level = data[1];
    const bool inMission = data[2] & 1, upgraded = data[2] & 2;
    nlohmann::json input = zelfuzz::JsonAfter(data, size, 3);
    if (input.is_discarded()) return 0;
    zelfuzz::Frames frames;
    const std::string id = Player::StartPlaneID(eNation::us);
    zelfuzz::TemplateSwap swap("PLAYER_PLANES/" + id, std::move(input));
    if (!swap) return 0;
    MissionTestHook::Choice c;
    c.requested = true;
    c.seeded = true;
    c.seed = 1;
    if (inMission && !MissionTestHook::Prepare(c)) return 0;
    if (!inMission) Player::SetNation(eNation::us);
    for (const auto& p : Player::planes) {
        if (!p) continue;
        p->loadoutID = loadout;
        if (upgraded) p->upgrades = std::array<int32_t, 6>{level, level, level, level, level, level};
        (void)p->GetFuel();
    }
    (void)Player::GetFuelAmountForPlanes();
    (void)Player::BaseCost();
    if (inMission) {
        eng::SceneManager::LoadScene("mission");
        eng::SceneManager::ProcessPendingLoad();
    } else if (eng::GameObject* go = eng::Template::Instantiate("PLAYER_PLANES/" + id)) {
        if (auto* body = go->GetComponent<PlaneBody>(); body && !Player::planes.empty())
            body->SetPlayerPlane(Player::planes.front());
    }
    zelfuzz::Frames::Run(20);
    Player::EndMission(false, false);
    return 0;
}
