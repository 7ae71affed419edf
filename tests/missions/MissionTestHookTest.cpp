// The command-line way into a prepared mission: what the arguments ask for, and what is prepared
// from the fixture campaigns when they name a campaign or mission that does not exist.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MissionTestSupport.h"
#include "core/devtools/MissionTestHook.h"
#include "engine/base/Log.h"
#include "career/PlayerPlane.h"
#include "engine/math/Random.h"
#include "menus/Tutorial.h"
#include "missions/BaseLocation.h"
#include "support/TempDataFolder.h"

namespace {

using Choice = MissionTestHook::Choice;

TEST(MissionTestHookArgs, ReadsCampaignMissionAndSeedAndDefaultsBadNumbersToZero) {
    struct Case {
        std::vector<std::string> args;
        bool requested;
        int campaign, mission;
        bool seeded;
        int seed;
        int errors;
    };
    // These arguments come first in each row, because the hook answers only when the mission scene
    // is asked for.
    const std::vector<std::string> scene = {"zelvanith", "--headless", "--scene", "mission"};
    // Each number that is missing, negative or unreadable becomes 0 and logs one error of its own,
    // so "-mission" alone gives two. The request itself still stands. "-seed" without a number
    // counts as seeded with 0. The order of the options and their letter case do not matter.
    const Case cases[] = {
        {{"-mission", "3", "2"}, true, 3, 2, false, 0, 0},
        {{"-mission", "1", "4", "-seed", "77"}, true, 1, 4, true, 77, 0},
        {{"-seed", "5", "-MISSION", "0", "1"}, true, 0, 1, true, 5, 0},
        {{"-mission", "x", "2"}, true, 0, 2, false, 0, 1},
        {{"-mission", "-1", "-2"}, true, 0, 0, false, 0, 2},
        {{"-mission", "2"}, true, 2, 0, false, 0, 1},
        {{"-mission"}, true, 0, 0, false, 0, 2},
        {{"-mission", "1", "1", "-seed"}, true, 1, 1, true, 0, 1},
        {{}, false, 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = scene;
        args.insert(args.end(), c.args.begin(), c.args.end());
        // A new capture for each row starts the error count at zero.
        eng::LogCapture log;
        const Choice got = MissionTestHook::ReadCommandLine(args);
        const std::string what = c.args.empty() ? "(none)" : c.args[0] + " ...";
        EXPECT_EQ(got.requested, c.requested) << what;
        EXPECT_EQ(got.campaign, c.campaign) << what;
        EXPECT_EQ(got.mission, c.mission) << what;
        EXPECT_EQ(got.seeded, c.seeded) << what;
        EXPECT_EQ(got.seed, c.seed) << what;
        EXPECT_EQ(log.ErrorCount(), c.errors) << what;
    }
}

TEST(MissionTestHookArgs, TheTutorialIsOnUnlessTurnedOff) {
    const std::vector<std::string> scene = {"zelvanith", "--scene", "mission", "-mission", "0", "1"};
    struct Case {
        std::vector<std::string> args;
        bool tutorial;
        int errors;
    };
    // Only "off" turns the tutorial off. A value that is neither "on" nor "off" leaves it on with
    // one error, and so does a missing value, where the next option follows at once.
    const Case cases[] = {
        {{}, true, 0},
        {{"-tutorial", "off"}, false, 0},
        {{"-TUTORIAL", "on"}, true, 0},
        {{"-tutorial", "no", "-seed", "3"}, true, 1},
        {{"-tutorial", "-seed", "3"}, true, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = scene;
        args.insert(args.end(), c.args.begin(), c.args.end());
        eng::LogCapture log;
        const Choice got = MissionTestHook::ReadCommandLine(args);
        // The label is the value after the option where there is one, since the option's own name
        // hardly tells the rows apart.
        const std::string what = c.args.empty() ? "(none)" : c.args.size() > 1 ? c.args[1] : c.args[0];
        EXPECT_EQ(got.tutorial, c.tutorial) << what;
        EXPECT_EQ(log.ErrorCount(), c.errors) << what;
        // A bad tutorial value must not cancel the mission request.
        EXPECT_TRUE(got.requested) << what;
    }
}

TEST(MissionTestHookArgs, WorksOnlyForTheMissionScene) {
    eng::LogCapture log;
    // Naming another scene and naming none at all are both refused, although the "-mission" part
    // is well formed.
    EXPECT_FALSE(MissionTestHook::ReadCommandLine({"zelvanith", "--scene", "menu", "-mission", "0", "0"}).requested);
    EXPECT_FALSE(MissionTestHook::ReadCommandLine({"zelvanith", "-mission", "0", "0"}).requested);
    EXPECT_TRUE(log.ContainsError("only with --scene mission"));
}

// Each test opens its career in a data folder of its own: a career stored by an earlier test would
// otherwise be loaded in place of a new one.
class MissionTestHookTest : public MissionTest {
protected:
    void SetUp() override {
        // The folder has to exist before the base SetUp runs, as the career is opened in it from
        // there on.
        data_ = std::make_unique<zeltest::TempDataFolder>();
        MissionTest::SetUp();
    }
    void TearDown() override {
        // This is the reverse of SetUp: the base fixture finishes while its data folder is still
        // there, and only then is the folder released.
        MissionTest::TearDown();
        data_.reset();
    }
    std::unique_ptr<zeltest::TempDataFolder> data_;
};

TEST_F(MissionTestHookTest, PreparesTheChosenMissionOfTheChosenCampaign) {
    // This is not the nation expected below, so `us` can only come from the chosen campaign.
    Player::nation = eNation::num;
    Choice c;
    c.requested = true;
    c.campaign = 0;
    c.mission = 2;
    ASSERT_TRUE(MissionTestHook::Prepare(c));
    EXPECT_EQ(Player::nation, eNation::us);
    EXPECT_EQ(Campaigns::GetActiveCampaignID(), 0);
    EXPECT_EQ(Campaigns::GetCurrentMissionID(), 2);
    // The handle is checked with ASSERT because the next line dereferences it.
    ASSERT_TRUE(MissionGenerator::missionT);
    EXPECT_EQ(MissionGenerator::missionT->gameObject()->name(), "M2");
    EXPECT_TRUE(MissionGenerator::locationPrefab);
}

// A new career's first mission is flown over the player's base, as the intro prepares it; a later
// mission by a career that has finished the ones before it, over a location the base scene draws.
TEST_F(MissionTestHookTest, TheFirstMissionIsPreparedOverTheBaseAsTheIntroDoes) {
    // Mission 0 takes the path of a new career; mission 2 stands for a later one in the same
    // campaign.
    for (int mission : {0, 2}) {
        SCOPED_TRACE(mission);
        eng::LogCapture log;
        // A wrong count is left on purpose. Prepare must replace it with the number of missions
        // before the chosen one, here 0 or 2.
        Player::finishedMissions = 7;
        Choice c;
        c.requested = true;
        c.mission = mission;
        ASSERT_TRUE(MissionTestHook::Prepare(c));
        EXPECT_EQ(Player::finishedMissions, mission);
        EXPECT_EQ(log.Contains("InitFirstMission"), mission == 0);
        ASSERT_TRUE(MissionGenerator::locationPrefab);
        // The base's own prefab is used for the first mission only. Equality is compared with a
        // bool, so the later mission also fails if it gets the base.
        EXPECT_EQ(MissionGenerator::locationPrefab == BaseLocation::GetBaseLocationPrefab(), mission == 0);
        EXPECT_EQ(MissionGenerator::missionT->gameObject()->name(), "M" + std::to_string(mission));
    }
}

// "-plane" puts the career into those planes alone, the first flown; an id that names no player plane
// is left out, and with none left the start plane flies.
TEST_F(MissionTestHookTest, ThePlanesChosenAreTheOnesThatFly) {
    struct Case {
        const char* ids;
        std::vector<std::string> flies;
        bool leftOut, startPlane;
    };
    // An id that looks like a path is refused even if its last part names a real plane. The empty
    // piece after the final comma in "Test_Fighter,Nope," adds no plane. One valid id is enough to
    // keep the start plane out.
    const Case cases[] = {
        {"Test_Bomber", {"Test_Bomber"}, false, false},
        {"../Test_Bomber", {"Af__F4F_Wildcat"}, true, true},
        {"Nope", {"Af__F4F_Wildcat"}, true, true},
        {"Test_Fighter,Test_Bomber", {"Test_Fighter", "Test_Bomber"}, false, false},
        {"Test_Fighter,Nope,", {"Test_Fighter"}, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ids);
        eng::LogCapture log;
        Choice c;
        c.requested = true;
        c.plane = k.ids;
        ASSERT_TRUE(MissionTestHook::Prepare(c));
        std::vector<std::string> flying;
        // Only planes in state 1 count as flying. The career may own others, so the whole list is
        // not compared.
        for (const auto& p : Player::planes)
            if (p && p->state == 1) flying.push_back(p->templateID);
        // The order is compared as well, because the first id given is the plane that the player
        // flies.
        EXPECT_EQ(flying, k.flies);
        EXPECT_EQ(log.ContainsError("is no player plane; it is left out"), k.leftOut);
        EXPECT_EQ(log.ContainsError("the start plane serves"), k.startPlane);
    }
}

TEST_F(MissionTestHookTest, AMissingCampaignOrMissionIsLoggedAndTheFirstMissionServes) {
    struct Case {
        int campaign, mission;
        const char* error;
    };
    // The first row asks for mission 1 of a campaign that does not exist. That mission number is
    // dropped too, and mission 0 of campaign 0 is prepared.
    for (const Case& k : {Case{9, 1, "there is no campaign 9"}, Case{0, 7, "no mission 7"}}) {
        eng::LogCapture log;
        Choice c;
        c.requested = true;
        c.campaign = k.campaign;
        c.mission = k.mission;
        // Prepare still succeeds after such an error, so the caller gets a playable mission and
        // only the log tells of the change.
        ASSERT_TRUE(MissionTestHook::Prepare(c)) << k.error;
        EXPECT_TRUE(log.ContainsError(k.error)) << k.error;
        EXPECT_EQ(Campaigns::GetActiveCampaignID(), 0);
        EXPECT_EQ(Campaigns::GetCurrentMissionID(), 0);
        EXPECT_EQ(MissionGenerator::missionT->gameObject()->name(), "M0") << k.error;
    }
}

// The tutorial runs in a career's first four missions, whatever step an earlier run left; after them,
// or turned off, it is over. The fixture's campaign 0 has three missions, 1 and 2 none.
TEST_F(MissionTestHookTest, TheTutorialStepIsThatOfACareerAtTheMission) {
    struct Case {
        int campaign, mission;
        bool tutorial;
        bool running;
    };
    // The missions of the earlier campaigns count as finished. Campaign 3, mission 0 comes after
    // the three of campaign 0, so it is the fourth and still in the tutorial; campaign 4, mission
    // 1 has five before it and is past it.
    const Case cases[] = {
        {0, 0, true, true}, {0, 2, true, true}, {3, 0, true, true},  // 3 missions before
        {0, 2, false, false}, {4, 1, true, false},                   // 5 missions before
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.campaign) + ":" + std::to_string(k.mission) + (k.tutorial ? "" : " off"));
        // The step is set to a finished tutorial before each row, so a row that expects it running
        // fails if Prepare keeps the old step.
        Tutorial::SetStep(eTutorial::endTutorialBase);
        Choice c;
        c.requested = true;
        c.campaign = k.campaign;
        c.mission = k.mission;
        c.tutorial = k.tutorial;
        eng::LogCapture log;
        ASSERT_TRUE(MissionTestHook::Prepare(c));
        EXPECT_EQ(!Tutorial::IsFinished(), k.running);
        EXPECT_EQ(log.Contains("prepared, with the tutorial"), k.running);
    }
    // The step is static and outlives the test, so it is put back to the start for those that
    // follow.
    Tutorial::SetStep(0);
}

TEST_F(MissionTestHookTest, TheSeedMakesThePreparationRepeat) {
    Choice c;
    c.requested = c.seeded = true;
    c.mission = 2;
    c.seed = 42;
    ASSERT_TRUE(MissionTestHook::Prepare(c));
    const int weather = MissionGenerator::weather, location = MissionGenerator::locationID;
    // The next number drawn shows where the generator stands after the preparation. It catches a
    // run that used more or fewer random numbers even if the weather and location happened to
    // agree.
    const uint32_t next = eng::Random::Next();
    // The generator has moved on since the first run, so equal results here depend on Prepare
    // setting the seed again.
    ASSERT_TRUE(MissionTestHook::Prepare(c));
    EXPECT_EQ(MissionGenerator::weather, weather);
    EXPECT_EQ(MissionGenerator::locationID, location);
    EXPECT_EQ(eng::Random::Next(), next);
}

}  // namespace
