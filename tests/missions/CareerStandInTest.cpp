// The career as the mission runtime uses it before the career screens exist: owned planes and crews,
// the upkeep and fuel, the booking, the stored mission progress and the tutorial skip.
#include <gtest/gtest.h>

#include "MissionRuntimeSupport.h"
#include "core/stores/SaveWrapper.h"
#include "engine/io/Resources.h"
#include "flight/aircraft/PlaneBody.h"

using namespace eng;

namespace {

using CareerStandInTest = MissionRuntimeTest;

// Own appends a plane to the static Player::planes list or reuses a free slot, and by default also
// fills the crew, so pilotsI holds one pilot index per seat.
TEST_F(CareerStandInTest, OwnedPlanesAndCrews) {
    auto bomber = Own("Test_Bomber");
    ASSERT_EQ(bomber->pilotsI.size(), 2u);
    EXPECT_TRUE(bomber->HasPilots());
    // A new pilot gets a single point in the skill its seat asks for: entry 1 for the first seat,
    // entry 2 for the second.
    EXPECT_EQ(Player::GetPilot(bomber->pilotsI[0])->skills, (std::vector<int32_t>{0, 1, 0, 0}));
    EXPECT_EQ(Player::GetPilot(bomber->pilotsI[1])->skills, (std::vector<int32_t>{0, 0, 1, 0}));
    bomber->InitHP();
    EXPECT_EQ(bomber->hp, 300);
    EXPECT_EQ(bomber->GetFuel(), 60);
    // Level 2 in the first upgrade slot cuts the fuel use by a tenth: 60 x 0.9 = 54.
    bomber->upgrades = std::array<int32_t, 6>{2, 0, 0, 0, 0, 0};
    EXPECT_EQ(bomber->GetFuel(), 54);

    // An emptied slot is filled before the list grows.
    auto fighter = Own("Test_Fighter", false);
    EXPECT_FALSE(fighter->HasPilots());
    // The reset leaves a null entry in place, so the list still has two slots. The next Own has to
    // land in slot 0; had it appended, the size would be 3.
    Player::planes[0].reset();
    auto again = Own("Test_Fighter");
    EXPECT_EQ(Player::planes.size(), 2u);
    EXPECT_EQ(Player::planes[0], again);

    // A template id that is no id, or names nothing, has no template and no seats.
    for (const char* id : {"../Test_Fighter", "", "Nothing_Here"}) {
        // The plane is built directly instead of through Own, so the raw id reaches GetTemplate,
        // and FillAllPilots has to cope with a null template.
        PlayerPlane p;
        p.templateID = id;
        EXPECT_EQ(p.GetTemplate(), nullptr) << id;
        p.FillAllPilots();
        EXPECT_TRUE(p.pilotsI.empty()) << id;
    }
}

TEST_F(CareerStandInTest, UpkeepAndFuel) {
    // The structures make up the 3 x 20 part of the upkeep. Each plane adds 10 and each pilot 5,
    // which is why a one-seat fighter costs 75 in the booking test below.
    Player::structures = {1, 1, 2, 1, 0, 0};
    Own("Test_Bomber");
    // 1 plane and 2 pilots: 3 x 20 + 10 + 10.
    EXPECT_EQ(Player::BaseCost(), 80);
    // Five points in skill 0 halve the whole sum, 80 to 40.
    Player::skills[0] = 5;
    EXPECT_EQ(Player::BaseCost(), 40);
    Own("Test_Fighter", false);
    // This fighter has its crew but is not ready, the one before it has no crew. Counting either
    // would add its 40 to the bomber's 60.
    Own("Test_Fighter", true, 0);
    EXPECT_EQ(Player::GetFuelAmountForPlanes(), 60) << "only the ready plane with a full crew flies";
    Player::basicMode = true;
    EXPECT_EQ(Player::GetFuelAmountForPlanes(), 0);
}

TEST_F(CareerStandInTest, BookingByMode) {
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
        // The career lives in static members, so the fixture is torn down and set up by hand to
        // keep one case's planes and balances out of the next.
        TearDown();
        SetUp();
        Player::basicMode = c.basic;
        Player::advancedMode = !c.basic;
        Player::structures = {1, 1, 2, 1, 0, 0};
        Player::gold = 10;
        // Basic mode starts with no silver or fuel, so a booking or an upkeep charge that slipped
        // through would show as a value other than zero.
        Player::silver = c.basic ? 0 : 200;
        Player::fuel = c.basic ? 0 : 500;
        Player::exp = 0;
        Own("Test_Fighter");
        // The entries are gold, silver, fuel and exp. In the advanced case silver goes 200 + 200 -
        // 75 = 325 and fuel 500 + 250 - 40 = 710. A negative entry counts as zero: with -10 fuel
        // the result is 500 - 40 = 460.
        MissionGenerator::reward = c.reward;
        Player::EndMission(false, false);
        EXPECT_EQ(Player::finishedMissions, 1);
        EXPECT_EQ(Player::gold, c.gold);
        EXPECT_EQ(Player::silver, c.silver);
        EXPECT_EQ(Player::fuel, c.fuel);
        EXPECT_EQ(Player::exp, c.exp);
    }
}

TEST_F(CareerStandInTest, MissionProgressIsStoredPerNationAndMode) {
    // With nothing stored for this nation, SetNation hands out a new career: one plane, 10 gold
    // and 200 silver.
    Player::SetNation(eNation::us);
    EXPECT_EQ(Player::nation, eNation::us);
    EXPECT_EQ(Player::planes.size(), 1u);
    EXPECT_EQ(Player::gold, 10);
    EXPECT_EQ(Player::silver, 200);
    Player::finishedMissions = 3;
    Tutorial::step = 100;
    Campaigns::campaigns = {2, 401};
    Campaigns::activeCampaignID = 4;
    Player::Save();
    // A custom mission's profile never overwrites the stored career.
    Player::StartCustomMission(eNation::ger);
    // The custom profile has its own tutorial step, which differs from the 100 saved above, so a
    // leak into the stored career would be noticed.
    EXPECT_EQ(Tutorial::step, 101);
    // The 9 is a marker: if this Save reached the career, the reload below would read 9 instead of
    // 3.
    Player::finishedMissions = 9;
    Player::Save();
    Player::FinishCustomMission();
    // Leaving the custom mission empties the profile without reloading the career. The Save that
    // follows must not store this empty state; the one plane found after SetNation proves it.
    EXPECT_TRUE(Player::planes.empty());
    Player::Save();

    Player::SetNation(eNation::us);
    EXPECT_EQ(Player::finishedMissions, 3);
    EXPECT_EQ(Tutorial::step, 100);
    EXPECT_EQ(Campaigns::campaigns, (std::vector<int>{2, 401}));
    EXPECT_EQ(Player::planes.size(), 1u);
    // Basic mode keeps its own progress.
    Player::basicMode = true;
    // Both mode flags are set before SetNation, because the mode decides which stored progress is
    // loaded.
    Player::advancedMode = false;
    Player::SetNation(eNation::us);
    EXPECT_EQ(Player::finishedMissions, 0);
    EXPECT_EQ(Player::gold, 10);
    EXPECT_EQ(Player::silver, 0);
}

TEST_F(CareerStandInTest, StoredProgressThatCannotBeReadIsKept) {
    Player::SetNation(eNation::us);
    // The key is taken after SetNation because it depends on the nation in play.
    const std::string key = Player::SaveKey() + "_Campaigns";
    // Every campaign done is a readable progress with no entry.
    SaveWrapper::SetString(key, "cmp");
    Player::SetNation(eNation::us);
    EXPECT_TRUE(Campaigns::campaigns.empty());
    SaveWrapper::SetString(key, "garbage|3");
    Player::SetNation(eNation::us);
    // Unreadable text leaves the career at the first campaign's start in memory, while Save leaves
    // the stored text as it was instead of replacing it with that fallback.
    EXPECT_EQ(Campaigns::campaigns, (std::vector<int>{0}));
    Player::finishedMissions = 4;
    Player::Save();
    EXPECT_EQ(SaveWrapper::GetString(key), "garbage|3");
    SaveWrapper::DeleteKey(key);
}

TEST_F(CareerStandInTest, EveryNationsStartPlaneFliesWithAFullCrew) {
    // The start planes are looked up in the game's own resources, not in the small fixture
    // templates the other tests use.
    Resources::SetRoot(ZEL_RESOURCE_DIR);
    for (eNation n : {eNation::us, eNation::en, eNation::rus, eNation::ger, eNation::jap}) {
        auto t = PlayerPlane::GetTemplate(Player::StartPlaneID(n));
        ASSERT_NE(t, nullptr) << Player::StartPlaneID(n);
        EXPECT_FALSE(t->Read<PlaneBody>()->pilotType.empty());
    }
    Player::SetNation(eNation::us);
    ASSERT_EQ(Player::planes.size(), 1u);
    EXPECT_EQ(Player::planes[0]->templateID, Player::StartPlaneID(eNation::us));
    EXPECT_TRUE(Player::planes[0]->HasPilots());
    EXPECT_EQ(Player::planes[0]->state, 1);
}

TEST_F(CareerStandInTest, SkippingTheTutorial) {
    Player::structures = {1, 1, 2, 1, 0, 0};
    Player::gold = 10, Player::silver = 200, Player::fuel = 500, Player::exp = 0;
    Player::finishedMissions = 1;
    Tutorial::step = 20;
    Campaigns::Init();
    Own("Test_Fighter");
    MakeMission();
    // The skip moves the count from 1 to 4, adds a second plane and saves by itself: the stored
    // count is read below without a call to Save here.
    mission->OnSkipTutorial();
    EXPECT_EQ(Player::finishedMissions, 4);
    EXPECT_TRUE(Tutorial::IsFinished());
    EXPECT_EQ(Player::planes.size(), 2u);
    // Skipped missions pay nothing; the top-up brings the balances to the tutorial's end.
    EXPECT_EQ(Player::gold, 30);
    EXPECT_EQ(Player::silver, 840);
    EXPECT_EQ(Player::fuel, 995);
    EXPECT_EQ(Player::exp, 60);
    EXPECT_EQ(SaveWrapper::GetInt("Career_0_Finished"), 4);
}

TEST_F(CareerStandInTest, TutorialRadioOnlyForTheFirstTwoCareerMissions) {
    struct Case {
        int finished;
        bool custom;
        size_t clips;
    };
    for (const Case& c : {Case{0, false, 5}, Case{1, false, 3}, Case{2, false, 0}, Case{0, true, 0}}) {
        // Clips left from the previous case would be counted again: the second case would see 5 +
        // 3 = 8 instead of 3.
        Radio::radioList.reset();
        Player::finishedMissions = c.finished;
        MissionGenerator::customMission = c.custom ? std::make_shared<CustomMission>() : nullptr;
        EXPECT_EQ(Tutorial::RadioOnMissionStart(), c.clips > 0);
        EXPECT_EQ(RadioQueue().size(), c.clips);
    }
}

}  // namespace
