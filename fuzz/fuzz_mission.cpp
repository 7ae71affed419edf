// Campaign, location and forest templates played through the mission generator as the first mission
// of campaign 0: the mission prepared, the mission scene started (location placed, squadrons and the
// player's planes spawned, the forest grown on the ground), then the mission finished and counted.
// The first byte chooses the template the rest replaces.
#include "FuzzSupport.h"
#include "career/Player.h"
#include "core/devtools/MissionTestHook.h"
#include "engine/scene/SceneManager.h"
#include "missions/MissionGenerator.h"
#include "world/forest/ForestGenerator.h"

namespace {

const char* const kTemplates[] = {
    "MISSIONS/CAMPAIGNS/Campaign_0",  // 0
    "MISSIONS/LOCATION_0",            // 1: the location the mission places
    "MISSIONS/CAMPAIGNS/Campaign_1",  // 2: a campaign a mission of campaign 0 may start
    "MISSIONS/BASE_LOCATION_0",       // 3
    "MISSIONS/FOREST_SUMMER",         // 4: grown over the mission's ground
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    if (size < 1) return 0;
    const size_t choice = data[0] % (sizeof(kTemplates) / sizeof(kTemplates[0]));
    nlohmann::json input = zelfuzz::JsonAfter(data, size, 1);
    if (input.is_discarded()) return 0;
    zelfuzz::Frames frames;
    zelfuzz::TemplateSwap swap(kTemplates[choice], std::move(input));
    if (!swap) return 0;
    MissionTestHook::Choice c;
    c.requested = true;
    c.seeded = true;
    c.seed = 1;
    if (!MissionTestHook::Prepare(c)) return 0;
    // The location and the forest its terrain grows are the input's, whatever the mission would pick.
    if (choice == 1) MissionGenerator::locationPrefab = eng::Template::Load(kTemplates[1]);
    eng::SceneManager::LoadScene("mission");
    eng::SceneManager::ProcessPendingLoad();
    if (choice == 3) eng::Template::Instantiate(kTemplates[choice]);
    // The location and squadrons come in the first frames; the forest lands nine frames after the terrain.
    zelfuzz::Frames::Run(4);
    if (choice == 4 && eng::Template::Instantiate(kTemplates[4])) {
        // Trees over the placed ground, whatever forest the mission's own location grows.
        for (float x = -3000; x <= 3000; x += 1500) ForestGenerator::AddTreesAroundPos(eng::Vector3(x, 0, x / 2), true);
        if (ForestGenerator* f = ForestGenerator::instance.get(); f && !f->generateOnStart) f->Generate();
    }
    zelfuzz::Frames::Run(26);
    Player::EndMission(false, false);
    zelfuzz::Frames::Run(2);
    return 0;
}
