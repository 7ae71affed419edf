// The hangar played through the program: a career past the tutorial with one fighter buys a second in
// the shop, recruits and seats its pilot, upgrades its engine and flies the next mission with both
// planes; the base and a restart show the booked damage and the upgrade. The start pilot trained in the
// training window. And a mission of each nation starts without an error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "HeadlessEngine.h"
#include "ProgramFolderTest.h"
#include "ProgramRun.h"
#include "StoreOf.h"
#include "career/Pilot.h"
#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"
#include "menus/Tutorial.h"
#include "missions/Campaigns.h"

namespace {

std::string Script(const std::string& name) { return zeltest::E2eScript(name); }

class HangarRun : public zeltest::ProgramFolderTest {
protected:
    HangarRun() : ProgramFolderTest("hangar") {}
    /// The sealed store of the run's folder, open in this process between runs.
    using Store = zeltest::StoreOf;
    /// Nation 0's advanced career past the tutorial: five missions, the third mission of campaign 2 open
    /// on the world map, the start fighter with its pilot set to fly, money for a second fighter and fuel
    /// the tank holds.
    void StoreCareer() {
        Store store(dir);
        Player::SetAdvancedMode(true);
        Player::SetNation(eNation::us);
        Player::finishedMissions = 5;
        Campaigns::LoadFromString("cmp|202");
        Tutorial::SetStep(100);
        Player::cash[static_cast<size_t>(eCash::gold)] = 2000;
        Player::cash[static_cast<size_t>(eCash::silver)] = 600;
        Player::cash[static_cast<size_t>(eCash::fuel)] = 900;
        Player::Save();
    }
    /// The stored career, loaded into this process.
    void LoadCareer() {
        Store store(dir);
        Player::SetAdvancedMode(true);
        ASSERT_TRUE(Player::LoadNationSaveText(eng::SecureStore::Instance().GetString(Player::GetSaveKey(eNation::us, true))));
    }
    zeltest::ProgramRun Run(const std::string& args) { return zeltest::RunProgram(args, "ZELVANITH_DATA_DIR=" + dir + " "); }
};

void ExpectPassed(const zeltest::ProgramRun& r, const std::string& script) {
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find(script + " passed"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
}

// Without GL: the fight takes minutes of game time.
TEST_F(HangarRun, ASecondPlaneBoughtCrewedUpgradedAndFlownKeepsItsStateAfterARestart) {
    StoreCareer();
    const zeltest::ProgramRun r = Run("--headless -seed 3 --frames 60000 --script " + Script("hangar_two_planes.zscript"));
    ExpectPassed(r, "hangar_two_planes.zscript");

    LoadCareer();
    ASSERT_EQ(Player::GetPlanesCount(), 2);
    const PlayerPlane& first = *Player::planes[0];
    const PlayerPlane& second = *Player::planes[1];
    EXPECT_EQ(second.templateID, "As__F6F_Hellcat");
    EXPECT_EQ(second.GetUpgrade(0), 1) << "one engine level";
    EXPECT_TRUE(second.HasPilots());
    EXPECT_EQ(second.state, 1);
    EXPECT_LT(first.HP, first.GetMaxHP()) << "the hit is booked";
    EXPECT_EQ(first.state, 2);
    EXPECT_EQ(Player::pilots.size(), 2u) << "one pilot recruited";
    EXPECT_EQ(Player::finishedMissions, 6);

    const zeltest::ProgramRun again = Run("--headless --frames 3000 --script " + Script("hangar_after_restart.zscript"));
    ExpectPassed(again, "hangar_after_restart.zscript");
}

TEST_F(HangarRun, ATrainingOpenedFromAPilotsCardPaysItsPriceAndAnUpgradeIconOpensItsOwnRow) {
    StoreCareer();
    ASSERT_EQ(Player::GetPilotsCount(), 1);
    ASSERT_EQ(Player::GetPilot(0)->GetSkill(0), 1) << "the start pilot at the first level";
    const zeltest::ProgramRun r = Run("--headless --frames 3000 --script " + Script("hangar_crew_and_upgrade.zscript"));
    ExpectPassed(r, "hangar_crew_and_upgrade.zscript");

    LoadCareer();
    ASSERT_EQ(Player::GetPilotsCount(), 1);
    EXPECT_EQ(Player::GetPilot(0)->GetSkill(0), 2);
    EXPECT_EQ(Player::GetSilver(), 600 - 40) << "20 x level + 20 silver at level 1";
    EXPECT_EQ(Player::GetGold(), 2000);
    EXPECT_FALSE(Player::planes[0]->HasAnyUpgrade()) << "only looked at";
}

TEST_F(HangarRun, AMissionOfEachNationStartsWithoutAnError) {
    const std::string script = dir + "/start.zscript";
    std::ofstream(script) << "# A mission's first seconds.\nwait scene mission timeout 10\nwait seconds 5\n"
                             "check log \"PlaneSteering: flying\"\n";
    for (int nation = 0; nation < 5; ++nation) {
        SCOPED_TRACE("nation " + std::to_string(nation));
        const zeltest::ProgramRun r =
            Run("--headless --scene mission -mission 1 0 -nation " + std::to_string(nation) + " -seed 1 --frames 1200 --script \"" + script + "\"");
        ExpectPassed(r, "start.zscript");
        EXPECT_NE(r.output.find("MissionTestHook: campaign 1 mission 0 prepared"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("PlaneSteering: flying " + Player::StartPlaneID(static_cast<eNation>(nation))), std::string::npos)
            << "the nation's own plane";
    }
}

}  // namespace
