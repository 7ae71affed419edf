// The mission content holds together: every campaign verifies and each of its missions finds a
// location; the first missions open a world-map campaign in time; every location offers the spawn
// areas its features need; each nation has a base; every text the briefings ask for is written; and
// every mission of the first campaign is prepared without an error; the objective symbols' picture
// holds every cell the objective list shows; every map campaign has its slot on the world map.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <utility>
#include <string>

#include "SceneTestSupport.h"
#include "career/Player.h"
#include "core/localization/Trl.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/math/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "missions/BaseLocation.h"
#include "missions/Campaigns.h"
#include "missions/Location.h"
#include "missions/MissionGenerator.h"
#include "missions/MissionTemplate.h"
#include "missions/SpawnArea.h"
#include "missions/TaskTemplate.h"
#include "flight/RadarSymbol.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

// Loads campaigns, locations and texts from the resource directory and puts them through the
// game's own code, much of it working on static state in Campaigns, MissionGenerator and Player.
// SetUp sets the resource root and a nation before each test body, and TearDown resets the nation
// and the finished-mission count so that neither leaks into the next test. Campaigns are found by
// listing their folder, so a new campaign file is covered without touching the tests. Where a
// generator call takes no mission argument, the test must set the mission or the active campaign
// first.
class MissionsContent : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Resources::SetRoot(ZEL_RESOURCE_DIR);
        Player::nation = eNation::us;
    }
    void TearDown() override {
        Player::nation = eNation::num;
        Player::finishedMissions = 0;
        SceneTest::TearDown();
    }
    // Takes the ids from the file names: "Campaign_" is 9 characters, so
    // Campaign_test_missions.json gives "test_missions". Ids can thus be words as well as numbers,
    // and they come in no particular order.
    static std::vector<std::string> CampaignIds() {
        std::vector<std::string> ids;
        for (const auto& e : fs::directory_iterator(fs::path(ZEL_RESOURCE_DIR) / "MISSIONS/CAMPAIGNS")) {
            const std::string stem = e.path().stem().string();
            if (e.path().extension() == ".json" && stem.rfind("Campaign_", 0) == 0) ids.push_back(stem.substr(9));
        }
        return ids;
    }
    // The campaign resource placed as the game keeps it (numbered ones through Campaigns).
    static CampaignTemplate* Load(const std::string& id) {
        // True when the id holds nothing but digits: "1" goes through Campaigns as number 1, while
        // "test_missions" is instantiated from its template by name.
        if (id.find_first_not_of("0123456789") == std::string::npos) return Campaigns::GetCampaignTemplate(std::stoi(id));
        GameObject* g = Template::Instantiate("MISSIONS/CAMPAIGNS/Campaign_" + id);
        return g ? g->GetComponent<CampaignTemplate>() : nullptr;
    }
};

TEST_F(MissionsContent, EveryCampaignVerifiesAndEachMissionFindsALocation) {
    const auto ids = CampaignIds();
    // These three must be on disk; without this check an empty folder would skip the loop below
    // and pass.
    for (const char* needed : {"0", "1", "test_missions"})
        EXPECT_NE(std::find(ids.begin(), ids.end(), needed), ids.end()) << needed;
    GameObject* gen = GameObject::Create("generator");
    gen->SetActive(false);
    // One bare CampaignTemplate on an inactive object serves as the generator's campaign for the
    // whole loop. The mission under test reaches the generator through missionT instead.
    MissionGenerator::campaignTemplate = Handle<CampaignTemplate>(gen->AddComponent<CampaignTemplate>());
    for (const std::string& id : ids) {
        SCOPED_TRACE("Campaign_" + id);
        CampaignTemplate* ct = Load(id);
        ASSERT_NE(ct, nullptr);
        EXPECT_EQ(ct->VerifyTasks(), 0);
        // A campaign without missions would skip the loop below and go unchecked.
        ASSERT_GT(ct->MissionsNum(), 0);
        EXPECT_LE(ct->MissionsNum(), 100);
        for (int m = 0; m < ct->MissionsNum(); ++m) {
            SCOPED_TRACE(m);
            MissionTemplate* mt = ct->GetMission(m);
            ASSERT_NE(mt, nullptr);
            ASSERT_GT(mt->GetTasksNum(), 0);
            // A mission has one town, built for one structure: a second would never stand, and both
            // objective lines would count the first one's targets.
            int structures = 0;
            for (int t = 0; t < mt->GetTasksNum(); ++t) {
                const TaskTemplate* tt = mt->GetTaskTemplate(t);
                EXPECT_NE(tt, nullptr);
                // A missing template counts as type 0, outside the range below, so the EXPECT
                // reports it and the count goes on without touching a null pointer.
                const int e = tt ? static_cast<int>(tt->eType) : 0;
                // Adds 1 for a type from 102 to 113, both ends included: tasks of types 103 and
                // 110 in one mission give 2 and fail the limit.
                structures += e >= 102 && e <= 113;
            }
            EXPECT_LE(structures, 1);
            // Campaign 0 is a real id, so only a negative value means that the mission opens no
            // campaign.
            if (mt->activateCampaign >= 0) { EXPECT_NE(Campaigns::GetCampaignTemplate(mt->activateCampaign), nullptr); }
            // The generator calls below take no mission argument and work on this one, so it must
            // be set before them on every pass.
            MissionGenerator::missionT = Handle<MissionTemplate>(mt);
            MissionGenerator::GenerateSquadrons();
            // A base-defence mission is set at the nation's base, so it needs no entry in the list
            // of locations.
            if (!MissionGenerator::IsOurBaseMission()) {
                EXPECT_FALSE(MissionGenerator::FillCurrentMissionLocationsIDs().empty());
            }
        }
    }
}

TEST_F(MissionsContent, FirstMissionsOpenTheBaseDefenceAndAMapCampaign) {
    CampaignTemplate* first = Campaigns::GetCampaignTemplate(0);
    ASSERT_NE(first, nullptr);
    ASSERT_GE(first->MissionsNum(), 4);
    // Fly the first four missions as the briefing chooses them; then the world map must offer one.
    Campaigns::Init();
    // Nothing is flown here: each call moves on the campaign state that Init has set up, and the
    // next call continues from there.
    for (int i = 0; i < 4; ++i) Campaigns::CompleteMission();
    bool mapCampaign = false;
    for (int p = 0; p < static_cast<int>(eWorldPosition::num); ++p)
        mapCampaign |= Campaigns::GetCampaignTemplateByWorldPosition(static_cast<eWorldPosition>(p)) != nullptr;
    EXPECT_TRUE(mapCampaign);
    const int baseId = Campaigns::GetCampaignIDByWorldPosition(eWorldPosition::ourBase);
    EXPECT_EQ(baseId, 1);
    CampaignTemplate* base = Campaigns::GetCampaignTemplate(1);
    ASSERT_NE(base, nullptr);
    for (int m = 0; m < base->MissionsNum(); ++m) {
        // IsOurBaseMission judges the mission held in missionT, so each one is put there in turn.
        // A single mission set elsewhere fails the test under its index.
        MissionGenerator::missionT = Handle<MissionTemplate>(base->GetMission(m));
        EXPECT_TRUE(MissionGenerator::IsOurBaseMission()) << m;
    }
}

TEST_F(MissionsContent, EveryMapCampaignHasASlotOnTheWorldMapAndTheBaseDefenceNone) {
    std::ifstream in(fs::path(ZEL_RESOURCE_DIR) / "scenes/base.json");
    // With exceptions off, a missing or malformed file gives a discarded value instead of a throw,
    // and the next line turns that into a test failure.
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(scene.is_discarded());
    std::set<int> slots;
    // A std::function, because the lambda has to call itself. It goes down through every object
    // and array, so a slot is found at whatever depth of the scene it is nested.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& n) {
        if (n.is_object()) {
            // Slots are gathered in a set, so two slots for the same position count once and the
            // checks below see 0 or 1. A slot that names no position goes in as -1.
            if (n.value("type", "") == "WorldMapSlot") slots.insert(n.value("worldPosition", -1));
            for (const auto& [k, v] : n.items()) walk(v);
        } else if (n.is_array()) {
            for (const auto& v : n) walk(v);
        }
    };
    walk(scene);
    // The base-defence campaign is forced on its turns, never chosen on the map.
    EXPECT_EQ(slots.count(static_cast<int>(eWorldPosition::ourBase)), 0u);
    for (const std::string& id : CampaignIds()) {
        // Campaigns with a word for an id, such as test_missions, are left out: std::stoi needs a
        // number, and they are not looked up by one.
        if (id.find_first_not_of("0123456789") != std::string::npos) continue;
        SCOPED_TRACE("Campaign_" + id);
        const CampaignTemplate* ct = Campaigns::GetCampaignTemplate(std::stoi(id));
        ASSERT_NE(ct, nullptr);
        if (ct->worldPosition != eWorldPosition::ourBase) EXPECT_EQ(slots.count(static_cast<int>(ct->worldPosition)), 1u);
    }
}

TEST_F(MissionsContent, LocationsOfferTheSpawnAreasOfTheirFeatures) {
    // maxLocationAll is itself a valid id, hence the <=.
    for (int id = 0; id <= MissionGenerator::maxLocationAll; ++id) {
        SCOPED_TRACE(id);
        auto t = Template::Load("MISSIONS/LOCATION_" + std::to_string(id));
        ASSERT_NE(t, nullptr);
        GameObject* g = t->Instantiate();
        ASSERT_NE(g, nullptr);
        const Location* l = g->GetComponent<Location>();
        ASSERT_NE(l, nullptr);
        std::map<eSpawnArea, int> kinds;
        int loaders = 0;
        for (const SpawnArea* a : g->GetComponentsInChildren<SpawnArea>(true)) ++kinds[a->type];
        // Looks only at direct children and goes by the exact name, so a loader that is renamed or
        // nested deeper is not counted.
        for (Transform* c : g->transform()->children()) loaders += c->gameObject()->name() == "TownLoader";
        int areas = 0;
        for (auto [k, n] : kinds) areas += n;
        EXPECT_LE(areas, SpawnArea::kSlots);
        // The equalities work both ways: a feature without its area fails, and so does an area
        // whose feature is switched off. Asking the map for a kind it lacks yields 0.
        EXPECT_EQ(kinds[eSpawnArea::ground] > 0, l->tanks);
        EXPECT_EQ(kinds[eSpawnArea::road] > 0, l->road);
        // Boats and ships need both water areas: with only one of the two, the left side is false
        // and a location that offers boats fails.
        EXPECT_EQ(kinds[eSpawnArea::water] > 0 && kinds[eSpawnArea::waterEnemy] > 0, l->boats || l->ships);
        EXPECT_EQ(kinds[eSpawnArea::seaWindFarm] > 0, l->seaFarm);
        // Only a town loader places a town or the sea wind farm.
        EXPECT_EQ(loaders > 0, l->town || l->seaFarm);
        // One way only: a bridge requires a road, but a road needs no bridge.
        if (l->bridge) { EXPECT_TRUE(l->road); }
        // Removed at once, so that locations do not pile up in the scene during the loop.
        Object::DestroyImmediate(g);
    }
}

TEST_F(MissionsContent, EveryNationHasItsBase) {
    for (int n = 0; n < static_cast<int>(eNation::num); ++n) {
        // The two prefab getters take no argument and go by the player's nation, so it must be set
        // before them.
        Player::nation = static_cast<eNation>(n);
        auto loc = BaseLocation::GetBaseLocationPrefab();
        ASSERT_NE(loc, nullptr) << n;
        EXPECT_NE(loc->Read<Location>(), nullptr) << n;
        EXPECT_NE(BaseLocation::GetForestPrefab(), nullptr) << n;
    }
}

TEST_F(MissionsContent, EveryMissionTextIsWritten) {
    Trl::SetLanguage("EN");
    std::vector<std::string> keys = {"tDestroy", "tProtect", "tFailReason", "tMissionObjectives",
                                     "tCommunityBriefingCampaignLabel", "tCommunityBriefingMissionLabel"};
    // The ranges differ on purpose of the keys: terrain texts run from 0 to 8, base attack texts
    // from 0 to 4, but bomber texts from 1 to 4.
    for (int i = 0; i < 9; ++i) keys.push_back("tTerrainTypeLocation_" + std::to_string(i));
    for (int i = 0; i < 5; ++i) keys.push_back("t_Briefing_BaseAttacked_" + std::to_string(i));
    for (int i = 1; i < 5; ++i) keys.push_back("t_BriefingBomber_" + std::to_string(i));
    // Five nations by four letters make 20 keys, such as t_BriefingCom_US_A.
    for (const char* n : {"US", "EN", "RUS", "GER", "JP"})
        for (const char* l : {"A", "L", "D", "N"}) keys.push_back(std::string("t_BriefingCom_") + n + "_" + l);
    for (int e = 1; e <= 113; ++e) {
        const auto t = static_cast<eqType>(e);
        const std::string key = TaskTemplate::GetEqTypeTextKey(t);
        // An empty key means there is no text to ask for, so the number is skipped along with its
        // briefings.
        if (key.empty()) continue;
        keys.push_back(key);
        // GetTaskBriefing returns the name without the "t_" that language keys start with. Each
        // type needs both texts, as a target to destroy and as a friend to protect.
        keys.push_back("t_" + TaskTemplate::GetTaskBriefing(eTask::destroyEnemy, t));
        keys.push_back("t_" + TaskTemplate::GetTaskBriefing(eTask::protectFriend, t));
    }
    for (const std::string& k : keys) EXPECT_TRUE(Trl::Has(k)) << k;
}

// A briefing's pronoun follows what its target is, one thing or many, not how its phrase ends.
TEST_F(MissionsContent, BriefingPronounsAgreeWithTheirTargets) {
    Trl::SetLanguage("EN");
    // Whole sentences are compared, so rewording one of these English texts means changing it here
    // too. The list mixes the awkward cases: "the headquarters" and "the train carrying tanks" end
    // like plurals but take "it", while the patrol boats take "them".
    const std::pair<const char*, const char*> cases[] = {
        {"t_BD_TownAA", "Your target is the anti-aircraft guns of the town. Destroy them."},
        {"t_BP_TownAA", "Protect the anti-aircraft guns of the town. Do not let the enemy destroy them."},
        {"t_BD_Headquaters", "Your target is the headquarters. Destroy it."},
        {"t_BP_Headquaters", "Protect the headquarters. Do not let the enemy destroy it."},
        {"t_BD_TanksTrain", "Your target is the train carrying tanks. Destroy it before it gets away."},
        {"t_BD_Cruiser", "Your target is the cruiser. Destroy it before it gets away."},
        {"t_BD_Boat", "Your target is the patrol boats. Destroy them before they get away."},
        {"t_BD_FuelTanks", "Your target is the fuel tanks. Destroy them."},
        {"t_BP_Fighters", "Protect our fighters. Do not let the enemy destroy them."},
    };
    for (const auto& [key, text] : cases) EXPECT_EQ(Trl::Get(key), text) << key;
}

TEST_F(MissionsContent, EveryMissionOfTheFirstCampaignIsPrepared) {
    CampaignTemplate* first = Campaigns::GetCampaignTemplate(0);
    ASSERT_NE(first, nullptr);
    GameObject* gen = GameObject::Create("generator");
    gen->SetActive(false);
    MissionGenerator::campaignTemplate = Handle<CampaignTemplate>(gen->AddComponent<CampaignTemplate>());
    for (int m = 0; m < first->MissionsNum(); ++m) {
        SCOPED_TRACE(m);
        // A fresh capture for each mission, begun before the mission is prepared, so that an error
        // is reported under the index of the mission that logged it.
        LogCapture log;
        // Puts campaign 0 at mission m and sets the finished count to match, as if the m missions
        // before it were done. InitCurrentMission takes its mission from this state, so all of it
        // must be in place first.
        Campaigns::campaigns = {m};
        Campaigns::ActivateCampaign(0);
        Player::finishedMissions = m;
        MissionGenerator::InitCurrentMission(nullptr);
        for (const auto& l : log.Lines())
            if (l.level == LogLevel::Error) ADD_FAILURE() << l.text;
        EXPECT_TRUE(MissionGenerator::location);
        EXPECT_NE(MissionGenerator::locationPrefab, nullptr);
        EXPECT_NE(MissionGenerator::forestPrefab, nullptr);
    }
}

// The objective list shows cell GetSymbol of each type, 8 on a done line and 9 on a failed one: each
// cell of the atlas it names must hold a drawn symbol, not a blank square.
TEST_F(MissionsContent, TheObjectiveSymbolsPictureHoldsEveryCellTheListShows) {
    auto atlas = Texture2D::LoadFile(std::string(ZEL_RESOURCE_DIR) + "/HUD/Textures/radar_atlas.png");
    ASSERT_NE(atlas, nullptr);
    // Cells 8 and 9 are added by hand because they stand for a line's state and need not come from
    // any type. The set drops the many repeats among the types.
    std::set<int> cells = {8, 9};
    for (int e = 0; e < 120; ++e) cells.insert(TaskTemplate::GetSymbol(static_cast<eqType>(e)));
    const int w = atlas->width(), h = atlas->height();
    for (int cell : cells) {
        // The offset is a fraction of the picture, scaled to pixels below: in an atlas 256 pixels
        // wide, 0.25 starts at column 64 and the cell covers columns 64 to 127.
        const Vector2 at = RadarSymbol::CellOffset(cell);
        int drawn = 0;
        for (int y = 0; y < h / 4; ++y)
            for (int x = 0; x < w / 4; ++x)
                drawn += atlas->GetPixel(static_cast<int>(at.x * w) + x, static_cast<int>(at.y * h) + y).a > 0.5f;
        // w * h / 16 is the area of one cell and a twentieth of it must be more than half opaque.
        // At 256 x 256 a cell has 4096 pixels and the limit is 204, so 205 pass; a few stray
        // pixels do not count as a symbol.
        EXPECT_GT(drawn, w * h / 16 / 20) << "cell " << cell;
    }
}

}  // namespace
