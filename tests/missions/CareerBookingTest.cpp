// The career as the mission runtime uses it: owned planes of the small fixture templates and their
// crews, the upkeep and fuel, the booking of a mission, the tutorial skip and radio.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

#include "MissionRuntimeSupport.h"
#include "core/stores/SaveWrapper.h"
#include "engine/io/Resources.h"
#include "engine/scene/Template.h"
#include "flight/aircraft/PlaneBody.h"

using namespace eng;

namespace {

using CareerBookingTest = MissionRuntimeTest;

TEST_F(CareerBookingTest, OwnedPlanesAndCrews) {
    auto bomber = Own("Test_Bomber");
    ASSERT_EQ(bomber->pilotsI.size(), 2u);
    EXPECT_TRUE(bomber->HasPilots());
    EXPECT_EQ(Player::GetPilot(bomber->pilotsI[0])->skills, (std::vector<int32_t>{0, 1, 0, 0}));
    // A gunner seat's new pilot starts as a fighter pilot: nothing trains the gunner skill.
    EXPECT_EQ(Player::GetPilot(bomber->pilotsI[1])->skills, (std::vector<int32_t>{1, 0, 0, 0}));
    bomber->InitHP();
    EXPECT_EQ(bomber->HP, 300);
    EXPECT_EQ(bomber->GetFuel(), 60);
    bomber->upgrades = std::array<int32_t, 6>{2, 0, 0, 0, 0, 0};
    EXPECT_EQ(bomber->GetFuel(), 54);

    // An emptied slot is filled before the list grows.
    auto fighter = Own("Test_Fighter", false);
    EXPECT_FALSE(fighter->HasPilots());
    Player::planes[0].reset();
    auto again = Own("Test_Fighter");
    EXPECT_EQ(Player::planes.size(), 2u);
    EXPECT_EQ(Player::planes[0], again);

    // A template id that is no id, or names nothing, has no template and no seats.
    for (const char* id : {"../Test_Fighter", "", "Nothing_Here"}) {
        PlayerPlane p;
        p.templateID = id;
        EXPECT_EQ(p.GetTemplate(), nullptr) << id;
        p.FillAllPilots();
        EXPECT_TRUE(p.pilotsI.empty()) << id;
    }
}

TEST_F(CareerBookingTest, UpkeepAndFuel) {
    Player::structures = {1, 1, 2, 1, 0, 0};
    Own("Test_Bomber");
    // 1 plane and 2 pilots: 3 x 20 + 10 + 10.
    EXPECT_EQ(Player::BaseCost(), 80);
    Player::skills[static_cast<size_t>(eSkills::baseCosts)] = 5;
    EXPECT_EQ(Player::BaseCost(), 40);
    Own("Test_Fighter", false);
    Own("Test_Fighter", true, 0);
    EXPECT_EQ(Player::GetFuelAmountForPlanes(), 60) << "only the ready plane with a full crew flies";
    Player::basicMode = true;
    EXPECT_EQ(Player::GetFuelAmountForPlanes(), 0);
}

// A template's fuel use near the int limit (the regression input's Airplane, after its three selector
// bytes) is counted without overflow, for one plane and for the sum over several.
TEST_F(CareerBookingTest, HugeFuelUseIsCountedWithinTheIntRange) {
    std::ifstream in(ZEL_SOURCE_DIR "/tests/fixtures/fault-inputs/playerplane-fuel-overflow", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto t = Template::Load("PLAYER_PLANES/Test_Bomber");
    ASSERT_TRUE(t);
    const nlohmann::json original = t->data();
    nlohmann::json changed = original;
    for (auto& c : changed["components"])
        if (c.value("type", "") == "Airplane")
            c["fuelUsage"] = nlohmann::json::parse(input.substr(3))["components"][0]["fuelUsage"];
    t->SetData(changed);
    struct Restore {
        std::shared_ptr<Template> t;
        nlohmann::json data;
        ~Restore() { t->SetData(data); }
    } restore{t, original};
    const int kMax = std::numeric_limits<int32_t>::max();
    auto a = Own("Test_Bomber");
    EXPECT_EQ(a->GetFuel(), kMax);
    a->upgrades = std::array<int32_t, 6>{2, 0, 0, 0, 0, 0};
    EXPECT_EQ(a->GetFuel(), static_cast<int32_t>(0.9 * kMax));
    Own("Test_Bomber");
    EXPECT_EQ(Player::GetFuelAmountForPlanes(), kMax);
}

TEST_F(CareerBookingTest, BookingByMode) {
    struct Case {
        const char* what;
        bool basic;
        std::vector<int> reward;
        int gold, silver, fuel, exp;
    };
    // Start: gold 10, silver 200, fuel 500, exp 0; one Test_Fighter (40 fuel); upkeep 3 x 20 + 10 + 5.
    const Case cases[] = {
        {"advanced", false, {15, 200, 250, 10}, 25, 325, 710, 10},
        {"basic: the gold alone", true, {15, 200, 250, 10}, 25, 0, 0, 0},
        {"no entry lowers a balance", false, {-5, 0, -10, 0}, 10, 125, 460, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Player::basicMode = c.basic;
        Player::advancedMode = !c.basic;
        Player::structures = {1, 1, 2, 1, 0, 0};
        SetCash(10, c.basic ? 0 : 200, c.basic ? 0 : 500, 0);
        Own("Test_Fighter");
        MissionGenerator::reward = c.reward;
        Player::EndMission(false, false);
        EXPECT_EQ(Player::finishedMissions, 1);
        EXPECT_EQ(Player::GetGold(), c.gold);
        EXPECT_EQ(Player::GetSilver(), c.silver);
        EXPECT_EQ(Player::GetFuel(), c.fuel);
        EXPECT_EQ(Player::GetExp(), c.exp);
    }
}

TEST_F(CareerBookingTest, SkippingTheTutorial) {
    Player::structures = {1, 1, 2, 1, 0, 0};
    SetCash(10, 200, 500, 0);
    Player::finishedMissions = 1;
    Tutorial::step = 20;
    Campaigns::Init();
    Own("Test_Fighter");
    MakeMission();
    mission->OnSkipTutorial();
    EXPECT_EQ(Player::finishedMissions, 4);
    EXPECT_TRUE(Tutorial::IsFinished());
    EXPECT_EQ(Player::planes.size(), 2u);
    // Skipped missions pay nothing; the top-up brings the balances to the tutorial's end.
    EXPECT_EQ(Player::GetGold(), 30);
    EXPECT_EQ(Player::GetSilver(), 840);
    EXPECT_EQ(Player::GetFuel(), 995);
    EXPECT_EQ(Player::GetExp(), 60);
    int32_t missions = 0, planes = 0, pilots = 0, gold = 0;
    Player::GetSaveInfo(SaveWrapper::GetString("Save_QL_0"), missions, planes, pilots, gold);
    EXPECT_EQ(missions, 4);
    EXPECT_EQ(planes, 2);
}

TEST_F(CareerBookingTest, TutorialRadioOnlyForTheFirstTwoCareerMissions) {
    struct Case {
        int finished;
        bool custom;
        size_t clips;
    };
    for (const Case& c : {Case{0, false, 5}, Case{1, false, 3}, Case{2, false, 0}, Case{0, true, 0}}) {
        Radio::radioList.reset();
        Player::finishedMissions = c.finished;
        MissionGenerator::customMission = c.custom ? std::make_shared<CustomMissionData>() : nullptr;
        EXPECT_EQ(Tutorial::RadioOnMissionStart(), c.clips > 0);
        EXPECT_EQ(RadioQueue().size(), c.clips);
    }
}

}  // namespace
