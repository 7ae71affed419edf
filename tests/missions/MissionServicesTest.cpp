// Reward, briefing texts and the queries on the prepared mission. Without a language file a
// translation reads as its key, so the texts show which keys were asked for.
#include <gtest/gtest.h>

#include "MissionTestSupport.h"
#include "core/platform/Platform.h"
#include "engine/render/Shader.h"
#include "engine/render/TextMesh.h"
#include "missions/BriefingGenerator.h"
#include "missions/Location.h"

using namespace eng;

namespace {

using MissionServicesTest = MissionTest;

// The paid edition (this desktop build among them) doubles the gold.
std::vector<int> Paid(std::vector<int> r) {
    // Only the first entry is gold, so {17, 230, 250, 16} becomes {34, 230, 250, 16}. Expected
    // rewards are written without this doubling and passed through here, which keeps the tables
    // valid for both editions.
    if (Platform::paidGame()) r[0] *= 2;
    return r;
}
constexpr eTask D = eTask::destroyEnemy, P = eTask::protectFriend, E = eTask::ignoreEnemy;

TEST_F(MissionServicesTest, RewardByModeSkillsAndVideo) {
    struct Case {
        bool advanced, community, video;
        std::vector<int> reward;
    };
    // The video doubles the whole list after the mode has written its part. In basic mode {7, 7,
    // 7, 7} becomes {15, 7, 7, 7}, then {30, 14, 14, 14}. Community mode gives zeros, which
    // doubling leaves alone.
    const Case cases[] = {
        {true, false, false, {17, 230, 250, 16}},
        {true, false, true, {34, 460, 500, 32}},
        {true, true, false, {0, 0, 0, 0}},
        {true, true, true, {0, 0, 0, 0}},
        // Basic mode writes the gold alone; the rest keeps what was there.
        {false, false, false, {15, 7, 7, 7}},
        {false, false, true, {30, 14, 14, 14}},
    };
    // Compared with {15, 200, 250, 10} for zero levels, these skills add 2, 30, 0 and 6 to the
    // four entries in advanced mode. Basic mode stays at 15 gold in spite of them.
    Player::skills = {0, 0, 0, 0, 2, 1, 3, 0};
    for (const Case& c : cases) {
        Player::advancedMode = c.advanced;
        Player::basicMode = !c.advanced;
        Player::communityMode = c.community;
        MissionGenerator::doubledRewardByVideo = c.video;
        // The sevens mark entries that were not written, which is how the basic rows can tell a
        // kept value from a new one.
        MissionGenerator::reward = {7, 7, 7, 7};
        MissionGenerator::ReGenerateReward();
        EXPECT_EQ(MissionGenerator::reward, Paid(c.reward));
    }
    // A short skill list reads as zero levels.
    Player::advancedMode = true;
    Player::basicMode = Player::communityMode = MissionGenerator::doubledRewardByVideo = false;
    // Only two levels are given, so the entries behind the bonuses above lie past the end of the
    // list and must count as zero.
    Player::skills = {1, 2};
    // Starting from an empty list shows that the generator gives the reward its four entries
    // itself.
    MissionGenerator::reward.clear();
    MissionGenerator::ReGenerateReward();
    EXPECT_EQ(MissionGenerator::reward, Paid({15, 200, 250, 10}));
}

TEST_F(MissionServicesTest, VideoDoublesOnceAndShowsTheReward) {
    GameObject* g = GameObject::Create("gen");
    g->SetActive(false);
    auto* gen = g->AddComponent<MissionGenerator>();
    // The functions called below are static and reach the text fields through this handle, so it
    // is set by hand for the object built here.
    MissionGenerator::instance = Handle<MissionGenerator>(gen);
    // There is one text more than there are reward entries; the last check expects the spare one
    // to stay empty.
    for (int i = 0; i < 5; ++i) gen->textReward.emplace_back(GameObject::Create("r")->AddComponent<TextMesh>());
    Player::skills = {0, 0, 0, 0, 2, 1, 3, 0};
    // The flag starts cleared, since it is what the first call sets and what keeps the second from
    // doubling again.
    MissionGenerator::doubledRewardByVideo = false;
    MissionGenerator::ReGenerateReward();
    MissionGenerator::SetDoubledRewardByVideo();
    // A repeated call must change nothing: 17 gold goes to 34 before the paid edition's share, not
    // to 68.
    MissionGenerator::SetDoubledRewardByVideo();
    EXPECT_EQ(MissionGenerator::reward, Paid({34, 460, 500, 32}));
    EXPECT_EQ(gen->textReward[0]->text(), std::to_string(Paid({34})[0]));
    EXPECT_EQ(gen->textReward[1]->text(), "460");
    EXPECT_EQ(gen->textReward[2]->text(), "500");
    EXPECT_EQ(gen->textReward[3]->text(), "32");
    EXPECT_EQ(gen->textReward[4]->text(), "");
}

TEST_F(MissionServicesTest, CampaignBriefings) {
    struct Case {
        eNation nation;
        std::vector<TaskSpec> tasks;
        bool bombs;
        const char* briefing;
        std::string expected;  // "#" stands for the bomber number
    };
    // The equipment text comes from the first task only: the row with jet fighters and tanks names
    // just the fighters. "BD" goes with a destroy task and "BP" with a protect task, while the
    // ignore row gets the command text alone. A handwritten briefing replaces everything, even the
    // bomber part that `bombs` would add.
    const Case cases[] = {
        {eNation::en, {{P, eqType::seaWindFarm, 1, 1}}, true, "",
         "t_BriefingCom_EN_D t_BP_SeaWindFarm t_BriefingBomber_# "},
        {eNation::us, {{D, eqType::jetFighter, 2, 1}, {D, eqType::tank, 2, 1}}, false, "", "t_BriefingCom_US_A t_BD_Fighters "},
        {eNation::jap, {{D, eqType::cruiser, 1, 1}}, false, "", "t_BriefingCom_JP_N t_BD_Cruiser "},
        {eNation::ger, {{P, eqType::truck, 1, 1}}, false, "", "t_BriefingCom_GER_ t_BP_Trucks "},
        {eNation::rus, {{E, static_cast<eqType>(22), 1, 1}}, false, "", "t_BriefingCom_RUS_ "},
        {eNation::rus, {{D, eqType::tank, 1, 1}}, true, "tHandWritten", "tHandWritten"},
    };
    for (const Case& c : cases) {
        Player::nation = c.nation;
        MissionTemplate* m = MakeMission(c.tasks);
        m->bombs = c.bombs;
        m->briefing = c.briefing;
        MissionGenerator::missionT = Handle<MissionTemplate>(m);
        std::string got = BriefingGenerator::GetBriefing();
        // The bomber number is picked at random from 1 to 4, so it is range checked and then
        // masked, which lets the rest of the text be compared exactly. The text before it is the
        // same in both strings, so its position in `expected` also holds for `got`.
        const size_t hash = c.expected.find('#');
        if (hash != std::string::npos) {
            // The length is checked before got[hash] is read, as a briefing without the bomber
            // part would be too short.
            ASSERT_GT(got.size(), hash);
            EXPECT_GE(got[hash], '1');
            EXPECT_LE(got[hash], '4');
            got[hash] = '#';
        }
        EXPECT_EQ(got, c.expected);
    }
    // The base-attack briefings: the one the base menu chose, the first before it chose.
    MissionGenerator::missionT = Handle<MissionTemplate>(MakeMission({{P, eqType::ourBase, 1, 1}}));
    // Before Init has run the number reads as 0, so the first text is used.
    EXPECT_EQ(BriefingGenerator::GetBriefing(), "t_Briefing_BaseAttacked_0");
    BriefingGenerator::Init();
    // The number is random, so the expected key is built from the one that was chosen; the two
    // checks after it keep it within 0 to 4.
    EXPECT_EQ(BriefingGenerator::GetBriefing(), "t_Briefing_BaseAttacked_" + std::to_string(BriefingGenerator::ourBaseBriefingNum));
    EXPECT_GE(BriefingGenerator::ourBaseBriefingNum, 0);
    EXPECT_LT(BriefingGenerator::ourBaseBriefingNum, 5);
    // The mission template is still set, so the empty text shows that a custom mission takes
    // precedence over it.
    MissionGenerator::customMission = std::make_shared<CustomMissionData>();
    EXPECT_EQ(BriefingGenerator::GetBriefing(), "");
}

TEST_F(MissionServicesTest, ObjectiveListAndCustomHeader) {
    // Five tasks give three lines. The second "destroy tank" is merged with the first although its
    // count differs, the ignore task gets no line, and "protect tank" stays separate because its
    // type differs.
    MissionGenerator::missionT = Handle<MissionTemplate>(MakeMission(
        {{D, eqType::tank, 2, 1}, {E, eqType::jetFighter, 2, 1}, {D, eqType::tank, 4, 1}, {P, eqType::tank, 1, 1},
         {D, eqType::bridge, 1, 1}}));
    const std::string list = "tMissionObjectives\n- tDestroy tTanks\n- tProtect tTanks\n- tDestroy tBridge";
    EXPECT_EQ(MissionGenerator::GetTasksText(), list);
    // With neither a custom mission nor a campaign set, the briefing is the objective list without
    // a header.
    EXPECT_EQ(MissionGenerator::GetBriefing(), list);

    auto a = std::make_shared<CustomMissionData>();
    auto b = std::make_shared<CustomMissionData>();
    b->missionName = CustomMissionTranslatedText("Second");
    auto campaign = std::make_shared<CustomCampaignData>();
    campaign->campaignName = CustomMissionTranslatedText("Coast");
    campaign->missions = {a, b};
    MissionGenerator::customCampaign = campaign;
    // The current mission is the second of the campaign's two, which gives "2/2". The number comes
    // from its place in campaign->missions, so the same object must be in that list.
    MissionGenerator::customMission = b;
    EXPECT_EQ(MissionGenerator::GetBriefing(),
              "tCommunityBriefingCampaignLabel: Coast\ntCommunityBriefingMissionLabel 2/2: Second\n" + list);
    // A campaign of one mission gets a single header line without numbering, and that line shows
    // the campaign's name "Coast", not the mission's own name "Second".
    campaign->missions = {b};
    EXPECT_EQ(MissionGenerator::GetBriefing(), "tCommunityBriefingMissionLabel: Coast\n" + list);
}

TEST_F(MissionServicesTest, PrintSendsTheBriefingToItsText) {
    GameObject* g = GameObject::Create("gen");
    g->SetActive(false);
    auto* gen = g->AddComponent<MissionGenerator>();
    gen->text = Handle<TextMesh>(GameObject::Create("briefing")->AddComponent<TextMesh>());
    Player::nation = eNation::us;
    MissionGenerator::missionT = Handle<MissionTemplate>(MakeMission({{D, eqType::tank, 2, 1}}));
    gen->Print();
    // The campaign text keeps its trailing space, and an empty line parts it from the objectives.
    EXPECT_EQ(gen->text->text(), "t_BriefingCom_US_L t_BD_Tanks \n\ntMissionObjectives\n- tDestroy tTanks");
}

TEST_F(MissionServicesTest, TownQueries) {
    struct Case {
        std::vector<TaskSpec> tasks;
        int townType;
        bool town;
        eParty party, bridgeParty;
    };
    // A protect task decides the side when both kinds are present: destroying the factory and
    // protecting the oil field gives a friendly town. An airfield has a type and a side but does
    // not count as a town. An escorted ammunition convoy makes the bridge friendly without any
    // town, while the convoy to be destroyed leaves it without a side.
    const Case cases[] = {
        {{{D, eqType::convoyTanks, 1, 1}}, 0, false, eParty::none, eParty::none},
        {{{P, eqType::convoyAmmo, 1, 1}}, 0, false, eParty::none, eParty::friend_},
        {{{D, eqType::factory, 1, 1}, {P, eqType::oilField, 1, 1}}, 113, true, eParty::friend_, eParty::friend_},
        {{{E, eqType::townAA, 1, 1}, {D, eqType::bridge, 1, 1}}, 107, true, eParty::none, eParty::enemy},
        {{{D, eqType::airfield, 1, 1}}, 106, false, eParty::enemy, eParty::enemy},
        {{{D, eqType::tank, 1, 1}}, 0, false, eParty::none, eParty::none},
    };
    for (const Case& c : cases) {
        Generate(c.tasks);
        EXPECT_EQ(MissionGenerator::GetTownType(), c.townType);
        EXPECT_EQ(MissionGenerator::IsTown(), c.town);
        EXPECT_EQ(MissionGenerator::GetTownParty(), c.party);
        EXPECT_EQ(MissionGenerator::GetTownBridgeParty(), c.bridgeParty);
    }
    // With no template set the queries must still answer, with "no town" and no side.
    MissionGenerator::missionT = {};
    EXPECT_FALSE(MissionGenerator::IsTown());
    EXPECT_EQ(MissionGenerator::GetTownBridgeParty(), eParty::none);
}

TEST_F(MissionServicesTest, EquipmentPredicatesAndLooks) {
    // A new Location has its features off, so it serves as the bare place that the checks below
    // compare with.
    Location l;
    // A bomber needs nothing from the ground and is accepted even here, while the player's own
    // base is not.
    EXPECT_TRUE(MissionGenerator::IsTaskValidInLocation(eqType::bomber, l));
    EXPECT_FALSE(MissionGenerator::IsTaskValidInLocation(eqType::ourBase, l));
    struct Case {
        eqType e;
        // A pointer to member lets each row name the one feature that its equipment depends on.
        bool Location::*feature;
    };
    const Case cases[] = {
        {eqType::artillery, &Location::tanks}, {eqType::trainTanks, &Location::road},
        {eqType::convoyFuel, &Location::road}, {eqType::navalDrone, &Location::boats},
        {eqType::gasTankerShip, &Location::ships}, {eqType::bridge, &Location::bridge},
        {eqType::coalMine, &Location::town},  {eqType::oilField, &Location::town},
        {eqType::seaWindFarm, &Location::seaFarm},
    };
    for (const Case& c : cases) {
        Location with;
        // Only this flag is switched on, so the acceptance below can come from nothing else. The
        // member access c.feature binds tighter than `.*`, so no brackets are needed.
        with.*c.feature = true;
        EXPECT_FALSE(MissionGenerator::IsTaskValidInLocation(c.e, l));
        EXPECT_TRUE(MissionGenerator::IsTaskValidInLocation(c.e, with));
    }
    Location all;
    all.tanks = all.road = all.boats = all.ships = all.bridge = all.town = all.seaFarm = true;
    EXPECT_FALSE(MissionGenerator::IsTaskValidInLocation(eqType::carrier, l));
    // These two values are refused even with all the features on, so it is not a lacking feature
    // that rules them out.
    EXPECT_FALSE(MissionGenerator::IsTaskValidInLocation(static_cast<eqType>(38), all));
    EXPECT_FALSE(MissionGenerator::IsTaskValidInLocation(static_cast<eqType>(24), all));

    EXPECT_TRUE(MissionGenerator::IsTownEqType(eqType::refinery));
    EXPECT_TRUE(MissionGenerator::IsTownEqType(eqType::oilField));
    // Bridges and sea wind farms have location features of their own and are not part of a town.
    EXPECT_FALSE(MissionGenerator::IsTownEqType(eqType::bridge));
    EXPECT_FALSE(MissionGenerator::IsTownEqType(eqType::seaWindFarm));
    // Belonging to a town does not settle whether the count is used: the town's anti-aircraft guns
    // use it, the oil field does not.
    EXPECT_TRUE(MissionGenerator::IsTaskUsingObjectsCountInEditor(eqType::townAA));
    EXPECT_TRUE(MissionGenerator::IsTaskUsingObjectsCountInEditor(eqType::tank));
    EXPECT_FALSE(MissionGenerator::IsTaskUsingObjectsCountInEditor(eqType::bridge));
    EXPECT_FALSE(MissionGenerator::IsTaskUsingObjectsCountInEditor(eqType::oilField));
    // Boats count as ships here, although a Location keeps separate flags for the two.
    EXPECT_TRUE(MissionGenerator::IsShipEqType(eqType::boat));
    EXPECT_FALSE(MissionGenerator::IsShipEqType(eqType::bridge));

    MissionGenerator::areaBiome = eBiome::winter;
    EXPECT_EQ(MissionGenerator::GetColorSetup(), 4);
    EXPECT_EQ(MissionGenerator::GetTownHue().a, 166 / 255.0f);
    // Night changes the winter setup from 4 to 9. It stays on for the two calls after that, where
    // the result depends on the number passed in.
    MissionGenerator::nightMission = true;
    EXPECT_EQ(MissionGenerator::GetColorSetup(), 9);
    EXPECT_EQ(MissionGenerator::GetColorSetup(7), 0);
    EXPECT_EQ(MissionGenerator::GetColorSetup(0), 1);
}

TEST_F(MissionServicesTest, LocationSetsTheBeachAndNamesItsTerrain) {
    struct Case {
        eTerrainType t;
        float beach;
    };
    // Terrain at the sea gets the full beach of 1, river and land only 0.1.
    for (const Case& c : {Case{eTerrainType::seashore, 1}, Case{eTerrainType::river, 0.1f},
                          Case{eTerrainType::land, 0.1f}, Case{eTerrainType::sea, 1}}) {
        GameObject* g = GameObject::Create("loc");
        // The object is inactive while the component is added, so the terrain type is already in
        // place when the activation lets it start and set the beach.
        g->SetActive(false);
        auto* l = g->AddComponent<Location>();
        l->terrainType = c.t;
        g->SetActive(true);
        RunFrames(1);
        EXPECT_EQ(Location::instance.get(), l);
        EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_beachSize"), c.beach);
        EXPECT_EQ(l->GetTerrainTypeName(), "tTerrainTypeLocation_" + std::to_string(static_cast<int>(c.t)));
        Object::Destroy(g);
        // The destruction takes effect with the next frame, so one has to pass before the instance
        // can read as empty, and before the next row creates its own location.
        RunFrames(1);
        EXPECT_FALSE(Location::instance);
    }
}

}  // namespace
