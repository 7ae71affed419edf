// Mission set-up: squadrons from the task templates, the requirements they make, the location choice
// with its night rule, custom missions, the first mission, the start routine, and what goes wrong
// with missing or outside data.
#include <gtest/gtest.h>

#include <cmath>

#include "MissionTestSupport.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "forces/army/Squadron.h"
#include "missions/Location.h"

using namespace eng;

// Records "StartSquadron" on a squadron's object.
class StartRecorder : public Component {
    ZEL_COMPONENT(StartRecorder, Component)
public:
    int starts = 0;
    // Taken at the moment of the call, since it is true only while the object and all its parents
    // are active. It tells whether the squadron was activated before the message was sent.
    bool activeAtStart = false;
    void StartSquadron() {
        ++starts;
        activeAtStart = gameObject()->activeInHierarchy();
    }
};

// Binds the message name to the method, so a "StartSquadron" sent by name to the object reaches
// this recorder beside the squadron itself.
ZEL_REGISTER(StartRecorder) { r.Message("StartSquadron", &StartRecorder::StartSquadron); }

namespace {

using MissionGeneratorTest = MissionTest;
// D and P are the objectives, against enemies and for friends. E and F place the same two parties
// without making them objectives.
constexpr eTask D = eTask::destroyEnemy, P = eTask::protectFriend, E = eTask::ignoreEnemy, F = eTask::ignoreFriend;

// The index counts squadrons, not tasks. Structure tasks such as bridges make no squadron, so the
// two numberings drift apart once one of them comes before a unit task.
Squadron* Sq(int i) { return MissionGenerator::squadrons[i].get(); }

TEST_F(MissionGeneratorTest, FlyingSquadronsStartWhereTheirKindArrives) {
    struct Case {
        eTask kind;
        eqType e;
        float y;       // NAN: drawn in [400, 700)
        float z;
        float xLimit;  // |x| stays below it
        eRadio radio;
    };
    const Case cases[] = {
        {D, eqType::jetFighter, 500, 3000, 3000, eRadio::enemyFightersApproaching},
        {P, eqType::lightFighter, 500, -3000, 3000, eRadio::enemyFightersApproaching},
        {D, eqType::bomber, 1000, 2000, 2000, eRadio::enemyBombersApproaching},
        {P, eqType::bomber, 1000, 2000, 2000, eRadio::enemyBombersApproaching},
        {D, eqType::attackPlane, NAN, 3000, 3000, eRadio::enemyPlanesApproaching},
        {F, eqType::radarPlane, NAN, -3000, 3000, eRadio::enemyPlanesApproaching},
        {D, eqType::defenseHeli, 40, 3000, 3000, eRadio::enemyHelicoptersApproaching},
        {D, eqType::attackDrone, 60, 2000, 2000, eRadio::enemyDronesApproaching},
        {E, eqType::observerDrone, 1000, 2000, 2000, eRadio::enemyDronesApproaching},
    };
    // The x position and some heights are random, so one round could pass by luck; twenty rounds
    // make a wrong range likely to show.
    for (int round = 0; round < 20; ++round) {
        std::vector<TaskSpec> specs;
        for (const Case& c : cases) specs.emplace_back(c.kind, c.e, 2, 3);
        Generate(specs);
        // All the cases are flying units, so each task makes one squadron and the case index can
        // serve as the squadron index.
        ASSERT_EQ(MissionGenerator::sNum, static_cast<int>(std::size(cases)));
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            Squadron* s = Sq(static_cast<int>(i));
            ASSERT_NE(s, nullptr);
            SCOPED_TRACE(static_cast<int>(c.e));
            const Vector3 p = s->transform()->position();
            // NAN never compares equal, not even to itself, so the drawn heights need this test
            // before any comparison with c.y.
            if (std::isnan(c.y)) {
                EXPECT_GE(p.y, 400);
                EXPECT_LT(p.y, 700);
            } else {
                EXPECT_EQ(p.y, c.y);
            }
            EXPECT_EQ(p.z, c.z);
            EXPECT_LT(std::abs(p.x), c.xLimit);
            EXPECT_EQ(s->radioMsg, c.radio);
            EXPECT_EQ(s->formation, eFormation::v);
            EXPECT_EQ(s->spread, Vector3(120, 10, 120));
            // The party follows from the kind alone: P and F are friendly, D and E are enemies.
            // Whether it is an objective is a separate question, answered by P and D.
            const bool friendly = c.kind == P || c.kind == F;
            EXPECT_EQ(s->party, friendly ? eParty::friend_ : eParty::enemy);
            EXPECT_EQ(s->isObjective, c.kind == P || c.kind == D);
            EXPECT_EQ(s->numInWaveStart, 2);
            EXPECT_EQ(s->wavesStart, 3);
            // Each squadron faces the middle of the area at its own height.
            const Vector3 f = s->transform()->forward();
            // The target point takes the squadron's own height, so the direction is level and a
            // squadron that dips its nose towards the ground fails. A dot product above 0.999
            // allows about 2.5 degrees of error.
            const Vector3 toCentre = (Vector3(0, p.y, 0) - p).normalized();
            EXPECT_GT(Vector3::Dot(f, toCentre), 0.999f);
        }
    }
}

TEST_F(MissionGeneratorTest, SurfaceSquadronsTaskNumbersAndRequirements) {
    // The checks below address these tasks by position, so a new entry belongs at the end. Tasks 0
    // to 6 are units with a squadron; the rest are structures or, in the last row, a type value
    // that gets neither a squadron nor a factory mark.
    Generate({{D, eqType::jetFighter, 2, 3},
              {D, eqType::tank, 2, 3},
              {P, eqType::artillery, 3, 1},
              {D, eqType::convoyFuel, 4, 2},
              {P, eqType::trainAmmo, 1, 1},
              {D, eqType::cutter, 2, 1},
              {P, eqType::boat, 2, 1},
              {D, eqType::bridge, 1, 1},
              {D, eqType::airfield, 1, 1},
              {E, eqType::townAA, 1, 1},
              {D, eqType::refinery, 1, 1},
              {P, eqType::seaWindFarm, 1, 1},
              {E, static_cast<eqType>(22), 1, 1}});
    const auto& t = MissionGenerator::tasks;
    ASSERT_EQ(t.size(), 13u);
    // The flying task counts 6 + 2 = 8, the tank task with the same numbers only 2 x 3 = 6.
    EXPECT_EQ(t[0].num, 8);  // 2 x 3 and (3 + 1) / 2 for flying types
    EXPECT_EQ(t[1].num, 6);
    EXPECT_EQ(MissionGenerator::sNum, 7);

    // The handle is kept so that the end of the test can see that the tank squadron was destroyed;
    // the raw pointer could not tell.
    Handle<Squadron> tankHandle = t[1].squadron;
    Squadron* tank = tankHandle.get();
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->transform()->position(), Vector3::zero);
    // Enemy ground squadrons face yaw 0 and friendly ones 180, so the two sides look at each
    // other.
    EXPECT_NEAR(tank->transform()->localEulerAngles().y, 0, 0.01);
    EXPECT_TRUE(tank->randomXY && tank->randomR);
    EXPECT_EQ(tank->formation, eFormation::square);
    EXPECT_EQ(tank->spawnInArea, eSpawnArea::ground);
    EXPECT_EQ(tank->spread, Vector3(120, 0, 120));
    EXPECT_EQ(tank->radioMsg, eRadio::none);
    EXPECT_NEAR(t[2].squadron->transform()->localEulerAngles().y, 180, 0.01);
    EXPECT_EQ(t[2].squadron->party, eParty::friend_);

    Squadron* convoy = t[3].squadron.get();
    // A convoy is lined up on the road, so the random placement and rotation that the tank
    // squadron uses have to be off.
    EXPECT_TRUE(t[3].convoy && convoy->onRoad && !convoy->randomXY && !convoy->randomR);
    EXPECT_EQ(convoy->spawnInArea, eSpawnArea::road);
    // The task asks for 4 x 2 vehicles, but the squadron itself starts as one wave of one.
    EXPECT_EQ(std::make_pair(convoy->numInWaveStart, convoy->wavesStart), std::make_pair(1, 1));
    EXPECT_TRUE(t[4].train && MissionGenerator::train);
    EXPECT_EQ(t[4].squadron->spawnInArea, eSpawnArea::road);

    // The water area depends on the party: the enemy cutter gets waterEnemy, the friendly boat
    // plain water.
    EXPECT_EQ(t[5].squadron->spawnInArea, eSpawnArea::waterEnemy);
    EXPECT_EQ(t[6].squadron->spawnInArea, eSpawnArea::water);
    EXPECT_EQ(t[6].squadron->spread, Vector3(90, 0, 90));

    // A structure is only a requirement on the location. It sets a flag on its task and leaves the
    // squadron handle empty.
    EXPECT_TRUE(t[7].bridge && !t[7].squadron);
    EXPECT_TRUE(t[8].airfield && t[9].aa && t[10].factory && t[11].factory);
    EXPECT_FALSE(t[12].squadron || t[12].factory);

    // Every feature at once: no fixture location offers them all.
    EXPECT_TRUE(MissionGenerator::FillCurrentMissionLocationsIDs().empty());

    // The squadron objects wait inactive under the kept "Mission Data" object.
    GameObject* data = MissionGenerator::missionData.get();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->name(), "Mission Data");
    EXPECT_EQ(tank->gameObject()->name(), "Sqaudron_1");
    EXPECT_EQ(tank->transform()->parent(), data->transform());
    EXPECT_FALSE(tank->gameObject()->activeSelf());
    EXPECT_EQ(MissionGenerator::GetTownType(), 112);
    EXPECT_EQ(MissionGenerator::GetTownParty(), eParty::friend_);

    // A new mission replaces the squadrons and the requirements.
    Generate({{D, eqType::jetFighter, 1, 1}});
    // The old squadron objects go away with the frame, so the handle is checked only after one has
    // run.
    RunFrames(1);
    EXPECT_EQ(MissionGenerator::sNum, 1);
    EXPECT_FALSE(tankHandle);
    EXPECT_FALSE(MissionGenerator::train);
    // A fighter needs nothing from the ground, so the whole set of fixture locations comes back.
    // There is no location 3, and the ids therefore have a gap.
    EXPECT_EQ(MissionGenerator::FillCurrentMissionLocationsIDs(), (std::vector<int>{0, 1, 2, 4, 5}));
}

TEST_F(MissionGeneratorTest, LocationFilterAndChoice) {
    struct Case {
        std::vector<TaskSpec> tasks;
        std::vector<int> ids;
    };
    // A location has to offer everything the tasks ask for. Tanks alone leave 0, 2, 4 and 5;
    // adding a factory narrows that to 0 and 4. The ourBase task filters nothing out.
    const Case cases[] = {
        {{{D, eqType::tank, 1, 1}}, {0, 2, 4, 5}},
        {{{D, eqType::train, 1, 1}, {D, eqType::bridge, 1, 1}}, {2}},
        {{{D, eqType::destroyer, 1, 1}, {P, eqType::seaWindFarm, 1, 1}}, {1}},
        {{{D, eqType::factory, 1, 1}, {D, eqType::tank, 1, 1}}, {0, 4}},
        {{{D, eqType::ourBase, 1, 1}}, {0, 1, 2, 4, 5}},
    };
    for (const Case& c : cases) {
        Generate(c.tasks);
        EXPECT_EQ(MissionGenerator::FillCurrentMissionLocationsIDs(), c.ids);
        // The choice among the fitting ids is random, so it is repeated; each draw has to stay
        // within the list and load the prefab that belongs to the chosen id.
        for (int i = 0; i < 10; ++i) {
            MissionGenerator::LoadRandomLocationPrefab();
            EXPECT_NE(std::find(c.ids.begin(), c.ids.end(), MissionGenerator::locationID), c.ids.end());
            ASSERT_TRUE(MissionGenerator::location);
            ASSERT_NE(MissionGenerator::locationPrefab, nullptr);
            EXPECT_EQ(MissionGenerator::locationPrefab->path, "MISSIONS/LOCATION_" + std::to_string(MissionGenerator::locationID));
            // The terrain height type is drawn together with the location and has to stay within 0
            // to 10.
            EXPECT_GE(static_cast<int>(MissionGenerator::hType), 0);
            EXPECT_LT(static_cast<int>(MissionGenerator::hType), 11);
        }
    }
}

TEST_F(MissionGeneratorTest, NoFittingLocationEndsWithoutOne) {
    LogCapture log;
    // Each of the two tasks can be met by some fixture location, but none of them offers both a
    // bridge and water for a destroyer.
    Generate({{D, eqType::bridge, 1, 1}, {D, eqType::destroyer, 1, 1}});
    MissionGenerator::LoadRandomLocationPrefab();
    EXPECT_TRUE(log.ContainsError("no location offers what the mission needs"));
    EXPECT_FALSE(MissionGenerator::location);
    EXPECT_EQ(MissionGenerator::locationPrefab, nullptr);
    // An id of -1 goes with the empty location and the null prefab, so all three agree that
    // nothing was chosen.
    EXPECT_EQ(MissionGenerator::locationID, -1);

    // The biome step of a desert mission reads no location then.
    auto custom = std::make_shared<CustomMissionData>();
    custom->locationID = 3;  // not there
    custom->biome = eBiome::desert;
    MissionGenerator::InitCustomMissionType(nullptr, custom, true, false);
    MissionGenerator::InitCurrentMission(nullptr);
    EXPECT_TRUE(log.ContainsError("Not Found: MISSIONS/LOCATION_3"));
    EXPECT_FALSE(MissionGenerator::location);
    EXPECT_EQ(MissionGenerator::locationID, -1);
    // The biome stays desert because there is no location to ask about the sea. With sea location
    // 1, the custom mission test below gets tropical instead.
    EXPECT_EQ(MissionGenerator::areaBiome, eBiome::desert);
}

TEST_F(MissionGeneratorTest, NightRuleAndTownObjectRemoval) {
    struct Case {
        int finished;
        bool town;
        bool night;
        float deleteMul;
    };
    // Night needs both a town and the right count: 7, 9, 21 and 41 are flown at night, 0, 5, 6 and
    // 20 by day, and 11 stays day because a tank task brings no town. The multiplier fits whole
    // twenties on night missions, 21 / 20 = 1 and 41 / 20 = 2, while 20 itself gives 0 as a day
    // mission.
    const Case cases[] = {
        {0, true, false, 0}, {5, true, false, 0}, {6, true, false, 0}, {7, true, true, 0},
        {9, true, true, 0},  {11, false, false, 0}, {20, true, false, 0}, {21, true, true, 1}, {41, true, true, 2},
    };
    for (const Case& c : cases) {
        // The count has to be set before Generate, which fixes the night flag and the multiplier
        // for the mission.
        Player::finishedMissions = c.finished;
        if (c.town) Generate({{D, eqType::storage, 1, 1}});
        else Generate({{D, eqType::tank, 1, 1}});
        SCOPED_TRACE(c.finished);
        EXPECT_EQ(MissionGenerator::nightMission, c.night);
        EXPECT_EQ(MissionGenerator::townAADeleteMul, c.deleteMul);
    }
    // A mission of structures alone prepares no squadron.
    Generate({{D, eqType::storage, 1, 1}, {D, eqType::bridge, 1, 1}});
    EXPECT_EQ(MissionGenerator::sNum, 0);
}

TEST_F(MissionGeneratorTest, CampaignMissionSetUp) {
    Campaigns::Init();
    // An entry holds the campaign times 100 plus the mission, so 1 is mission 1 of campaign 0,
    // which is "M1". It is assigned after Init so that it replaces the fresh progress.
    Campaigns::campaigns = {1};
    // A fixed seed makes the weather and location draws the same on every run.
    Random::InitState(3);
    MissionGenerator::InitCurrentMission(nullptr);
    ASSERT_TRUE(MissionGenerator::missionT);
    EXPECT_EQ(MissionGenerator::missionT->gameObject()->name(), "M1");
    EXPECT_EQ(MissionGenerator::enemyNation, eNation::rus);
    EXPECT_GE(MissionGenerator::weather, 0);
    EXPECT_LT(MissionGenerator::weather, 6);
    EXPECT_TRUE(MissionGenerator::location);
    EXPECT_TRUE(MissionGenerator::location->tanks);
    EXPECT_EQ(MissionGenerator::campaignT.get(), Campaigns::GetCampaignTemplate(0));
    ASSERT_NE(MissionGenerator::forestPrefab, nullptr);
    EXPECT_EQ(MissionGenerator::forestPrefab->path, "MISSIONS/FOREST_SUMMER");
    EXPECT_EQ(MissionGenerator::reward.size(), 4u);

    // A test mission replaces the campaign's current one.
    MissionTemplate* test = MakeMission({{D, eqType::boat, 2, 1}});
    // A template passed in takes precedence over the campaign's progress, and the location is
    // chosen again to suit its boats.
    MissionGenerator::InitCurrentMission(test);
    EXPECT_EQ(MissionGenerator::missionT.get(), test);
    EXPECT_TRUE(MissionGenerator::location->boats);
}

TEST_F(MissionGeneratorTest, SavedProgressPastTheCampaignOrWithoutOne) {
    LogCapture log;
    // The text is the "cmp" mark followed by the entries after a bar. Here 57 reads as mission 57
    // of campaign 0.
    Campaigns::LoadFromString("cmp|57");
    MissionGenerator::InitCurrentMission(nullptr);
    EXPECT_TRUE(log.ContainsError("mission 57 is past the end of campaign 0"));
    ASSERT_TRUE(MissionGenerator::missionT);
    // Progress past the end is reported and then served by an existing mission, so the player
    // still has something to fly.
    EXPECT_EQ(MissionGenerator::missionT->gameObject()->name(), "M2");

    log.Clear();
    MissionGenerator::SetCampaign(1);  // no such resource
    EXPECT_TRUE(log.ContainsError("campaign 1 is missing or has no missions"));
    // A failed switch also clears what the earlier set-up left, so no mission, task or squadron of
    // campaign 0 survives under campaign 1.
    EXPECT_FALSE(MissionGenerator::missionT);
    EXPECT_TRUE(MissionGenerator::tasks.empty());
    EXPECT_EQ(MissionGenerator::sNum, 0);
}

TEST_F(MissionGeneratorTest, BaseDefenceFliesAtTheBaseOfThePlayersNation) {
    Player::nation = eNation::en;
    // Campaign 4, mission 0: 4 x 100 + 0. The entry has to match the campaign selected on the next
    // line.
    Campaigns::campaigns = {400};
    MissionGenerator::SetCampaign(4);
    EXPECT_TRUE(MissionGenerator::IsOurBaseMission());
    ASSERT_NE(MissionGenerator::locationPrefab, nullptr);
    // Comparing the pointers works because Template::Load gives the same object for the same path.
    // The 1 in the path is the nation en.
    EXPECT_EQ(MissionGenerator::locationPrefab, Template::Load("MISSIONS/BASE_1"));
    // ourBase is required, not a location feature.
    EXPECT_EQ(MissionGenerator::sNum, 1);
}

TEST_F(MissionGeneratorTest, FirstMissionWithoutANation) {
    LogCapture log;
    // num is one past the last nation, value 5. It must not be used to pick a base, so nation 0
    // and its BASE_0 serve instead.
    Player::nation = eNation::num;
    GameObject* g = GameObject::Create("loader");
    // The object is switched off before the component is added, which keeps the start routine from
    // running beside the direct call to InitFirstMission.
    g->SetActive(false);
    auto* gen = g->AddComponent<MissionGenerator>();
    gen->InitFirstMission();
    EXPECT_TRUE(log.Contains("InitFirstMission"));
    EXPECT_TRUE(log.ContainsError("BaseLocation: nation 5 is not a nation, nation 0 serves"));
    ASSERT_NE(MissionGenerator::locationPrefab, nullptr);
    EXPECT_EQ(MissionGenerator::locationPrefab, Template::Load("MISSIONS/BASE_0"));
    EXPECT_EQ(MissionGenerator::location->terrainType, eTerrainType::seashore);
    EXPECT_EQ(MissionGenerator::areaBiome, eBiome::europe);
    EXPECT_EQ(MissionGenerator::enemyNation, eNation::rus);
    ASSERT_TRUE(MissionGenerator::missionT);
    EXPECT_EQ(MissionGenerator::missionT->gameObject()->name(), "M0");
    EXPECT_EQ(MissionGenerator::sNum, 1);
    EXPECT_EQ(MissionGenerator::tasks.at(0).num, 8);
}

TEST_F(MissionGeneratorTest, StartRoutinePreparesCampaignZero) {
    Campaigns::Init();
    GameObject* g = GameObject::Create("base");
    // The campaign template sits on the generator's own object and is added first, so the start
    // routine can find it there.
    auto* req = g->AddComponent<CampaignTemplate>();
    g->AddComponent<MissionGenerator>();
    // Nothing calls the generator directly here; its start routine needs a few frames to do the
    // whole set-up.
    RunFrames(3);
    EXPECT_EQ(MissionGenerator::instance.get(), g->GetComponent<MissionGenerator>());
    EXPECT_EQ(MissionGenerator::campaignTemplate.get(), req);
    ASSERT_TRUE(MissionGenerator::missionT);
    EXPECT_EQ(MissionGenerator::missionT->gameObject()->name(), "M0");
    EXPECT_FALSE(MissionGenerator::doubledRewardByVideo);
    EXPECT_NE(GameObject::Find("Mission Data"), nullptr);
}

TEST_F(MissionGeneratorTest, SpawnObjectsStartsEverySquadron) {
    Generate({{D, eqType::jetFighter, 1, 1}, {D, eqType::tank, 1, 1}, {D, eqType::bridge, 1, 1}});
    std::vector<StartRecorder*> rec;
    // The loop runs to sNum, which is 2, and not over the three tasks: the bridge has no squadron
    // to put a recorder on. The recorders are added while the squadron objects are still inactive.
    for (int i = 0; i < MissionGenerator::sNum; ++i) rec.push_back(Sq(i)->gameObject()->AddComponent<StartRecorder>());
    // Results are set to completed on purpose, so that the last check can see SpawnObjects put
    // them back to none.
    for (Task& t : MissionGenerator::tasks) t.result = eTaskResult::completed;
    MissionGenerator::SpawnObjects();
    ASSERT_EQ(rec.size(), 2u);
    for (StartRecorder* r : rec) {
        // Exactly one start matters: a second message would start the same squadron twice.
        EXPECT_EQ(r->starts, 1);
        EXPECT_TRUE(r->activeAtStart);
    }
    for (const Task& t : MissionGenerator::tasks) EXPECT_EQ(t.result, eTaskResult::none);
}

TEST_F(MissionGeneratorTest, SecondaryFightersComeFromAheadAtOnce) {
    // No mission is generated in this test, so the enemy nation has to be given by hand.
    MissionGenerator::enemyNation = eNation::ger;
    for (int i = 0; i < 10; ++i) MissionGenerator::SpawnSecondaryFighters(3, 2);
    // These squadrons are looked up in the scene, since they come on top of those prepared from
    // the tasks. Ten calls have to give ten separate objects.
    const auto all = GameObject::FindObjectsOfType<Squadron>();
    ASSERT_EQ(all.size(), 10u);
    for (const Squadron* s : all) {
        const Vector3 p = s->transform()->position();
        EXPECT_EQ(p.z, 3000);
        // The x range is narrower than the 3000 of the task fighters, so the wave appears nearly
        // straight ahead.
        EXPECT_GE(p.x, -1000);
        EXPECT_LT(p.x, 1000);
        EXPECT_GE(p.y, 400);
        EXPECT_LT(p.y, 700);
        EXPECT_EQ(s->numInWaveStart, 3);
        EXPECT_EQ(s->wavesStart, 2);
        EXPECT_EQ(s->party, eParty::enemy);
    }
}

TEST_F(MissionGeneratorTest, CustomMissionOverridesAndChecks) {
    LogCapture log;
    auto custom = std::make_shared<CustomMissionData>();
    custom->locationID = 1;
    custom->biome = eBiome::desert;
    // Type 6 stands for weather 2 flown at night, as the checks below show, while type 4 further
    // down is weather 4 by day.
    custom->weatherType = 6;
    custom->enemyNation = eNation::jap;
    custom->terrainHeightType = eTerrainH::hillsLake2;
    // The first number is the task kind: 1 gives an enemy target and 2 a friend to protect. No
    // kind has the number 7.
    custom->tasks = {{1, eqType::destroyer, 1, 1}, {2, eqType::jetFighter, 2, 2}, {7, eqType::tank, 1, 1}};
    custom->planes = {{"Test_Plane", 0, 1}, {"../secret", 0, 1}, {"Missing_Plane", 0, 1}, {"", 0, 1}};
    auto campaign = std::make_shared<CustomCampaignData>();
    campaign->nation = eNation::ger;
    campaign->missions = {custom};
    // The call works on the shared mission data itself: the three plane entries that name no
    // player plane are logged and removed from custom->planes. As this is no test flight, the
    // player also takes the campaign's nation.
    MissionGenerator::InitCustomMissionType(campaign, custom, false, false);
    EXPECT_EQ(Player::nation, eNation::ger);
    ASSERT_EQ(custom->planes.size(), 1u);
    EXPECT_EQ(custom->planes[0].templateID, "Test_Plane");
    EXPECT_EQ(log.Count("is not a player plane"), 3);

    MissionGenerator::InitCurrentMission(nullptr);
    EXPECT_EQ(MissionGenerator::enemyNation, eNation::jap);
    EXPECT_EQ(MissionGenerator::locationID, 1);
    EXPECT_EQ(MissionGenerator::hType, eTerrainH::hillsLake2);
    EXPECT_EQ(MissionGenerator::weather, 2);
    EXPECT_TRUE(MissionGenerator::nightMission);
    // A desert mission over the sea is flown in the tropics.
    EXPECT_EQ(MissionGenerator::areaBiome, eBiome::tropical);
    EXPECT_EQ(MissionGenerator::forestPrefab->path, "MISSIONS/FOREST_PALMS");
    EXPECT_FALSE(MissionGenerator::IsOurBaseMission());
    // The task with an unknown kind is left out.
    ASSERT_EQ(MissionGenerator::tasks.size(), 2u);
    EXPECT_EQ(MissionGenerator::tasks[1].squadron->party, eParty::friend_);
    EXPECT_TRUE(log.Contains("has no kind 7"));

    // Preparing again keeps one "customMission" object.
    MissionGenerator::InitCurrentMission(nullptr);
    // The generator keeps the shared pointer, so a change to the data takes effect at the next
    // InitCurrentMission without another InitCustomMissionType.
    custom->weatherType = 4;
    MissionGenerator::InitCurrentMission(nullptr);
    EXPECT_EQ(MissionGenerator::weather, 4);
    EXPECT_FALSE(MissionGenerator::nightMission);
    int kept = 0;
    // A removed object can still be listed until it is destroyed, so only those not marked as
    // removed are counted.
    for (GameObject* g : GameObject::All())
        if (g->name() == "customMission" && !g->IsRemoved()) ++kept;
    EXPECT_EQ(kept, 1);

    MissionGenerator::ResetCustomMissionType();
    EXPECT_FALSE(MissionGenerator::customMission);
    EXPECT_FALSE(MissionGenerator::missionT);
    // The campaign's ger must not stay behind in the career once the custom mission is reset.
    EXPECT_EQ(Player::nation, eNation::us);
}

TEST_F(MissionGeneratorTest, MoreThan32UnitTasksAreRefused) {
    auto custom = std::make_shared<CustomMissionData>();
    custom->locationID = 0;
    // Forty unit tasks are eight more than the limit of 32, so the checks can look at both sides
    // of the border.
    for (int i = 0; i < 40; ++i) custom->tasks.push_back({1, eqType::tank, 1, 1});
    LogCapture log;
    // With the last argument true, the mission is prepared inside this call; the checks follow
    // without InitCurrentMission.
    MissionGenerator::InitCustomMissionType(nullptr, custom, true, true);
    EXPECT_EQ(MissionGenerator::sNum, MissionGenerator::kMaxSquadrons);
    // Tasks over the limit stay in the list without a squadron. Index 31 is the last to get one,
    // so code that walks the tasks has to test the handle.
    ASSERT_EQ(MissionGenerator::tasks.size(), 40u);
    EXPECT_TRUE(MissionGenerator::tasks[31].squadron);
    EXPECT_FALSE(MissionGenerator::tasks[32].squadron);
    EXPECT_EQ(log.Count("more than 32 squadrons"), 8);
}

TEST_F(MissionGeneratorTest, CancellingACustomMission) {
    auto custom = std::make_shared<CustomMissionData>();
    // The third argument marks a test flight, and that mark decides what the cancel does to the
    // nation.
    MissionGenerator::InitCustomMissionType(std::make_shared<CustomCampaignData>(), custom, true, false);
    // Set after the call, so a cancel that changed the nation would be seen.
    Player::nation = eNation::rus;
    MissionGenerator::OnCancelCustomMissionType();
    // A test flight leaves the career's nation alone.
    EXPECT_EQ(Player::nation, eNation::rus);
    EXPECT_FALSE(MissionGenerator::customMission || MissionGenerator::customMissionIsTest);
    MissionGenerator::InitCustomMissionType(nullptr, custom, false, false);
    Player::nation = eNation::rus;
    MissionGenerator::OnCancelCustomMissionType();
    // The nation was already rus before the second InitCustomMissionType, so the us that comes
    // back here is not simply the value from just before that call.
    EXPECT_EQ(Player::nation, eNation::us);
}

}  // namespace
