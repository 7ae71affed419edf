// Missions played through the program: the way in from the main menu, and the first mission of the
// first campaign won by the scripted test pilot (its reward claimed), lost, and its drones engaged.
// Screenshots on the way land in the run's data folder.
#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"

namespace {

std::string Script(const std::string& name) { return "\"" + std::string(ZEL_SOURCE_DIR) + "/tests/e2e/" + name + "\""; }

TEST(MissionRun, TheStartTheMenuAndTheIntroLeadIntoTheFirstMission) {
    const zeltest::ProgramRun r =
        zeltest::RunProgram("--headless --gl --frames 2400 --script " + Script("menu_to_mission.zscript"));
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("menu_to_mission.zscript passed"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
}

// Without GL too: a minute of flight over the player's base, then the loader's way back to the menu.
TEST(MissionRun, TheFirstMissionIsLostByLeavingTheAreaAndTheLoaderGoesBackToTheMenu) {
    const zeltest::ProgramRun r = zeltest::RunProgram("--headless --scene mission -mission 0 0 -seed 38 --frames 9000 --script " +
                                                      Script("mission_lose.zscript"));
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("mission_lose.zscript passed"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("MissionTestHook: campaign 0 mission 0 prepared, seed 38"), std::string::npos);
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
}

// Without GL (its screenshots are skipped): the fight takes a few minutes of game time.
TEST(MissionRun, TheFirstMissionIsWonByTheScriptedPilotAndItsRewardClaimed) {
    const zeltest::ProgramRun r = zeltest::RunProgram("--headless --scene mission -mission 0 0 -seed 5 --frames 60000 --script " +
                                                      Script("mission_win.zscript"));
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("mission_win.zscript passed"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("ExecuteEndMission"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
}

TEST(MissionRun, TheScriptedPilotMeetsTheFirstMissionsDronesAndItsShotsLand) {
    const zeltest::ProgramRun r = zeltest::RunProgram("--headless --gl --scene mission -mission 0 0 -seed 38 --frames 9000 --script " +
                                                      Script("mission_fight.zscript"));
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("mission_fight.zscript passed"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("TestPilot: hit Rd__observerDrone_rus"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
}

}  // namespace
