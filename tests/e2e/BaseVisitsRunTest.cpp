// Base visits of a career past the tutorial, played through the program on one data folder over two
// days of a set clock, each visit a new run: back from a won mission the mechanic reports; the next
// day a completed achievement and the daily reward are claimed once each; a later visit that day
// finds both claimed and buys a workshop, which the base then shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HeadlessEngine.h"
#include "ProgramFolderTest.h"
#include "ProgramRun.h"
#include "StoreOf.h"
#include "career/Achievements.h"
#include "career/DailyReward.h"
#include "career/Pilot.h"
#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "menus/Tutorial.h"
#include "missions/Campaigns.h"

namespace {

std::string Script(const std::string& name) { return zeltest::E2eScript(name); }

class BaseVisitsRun : public zeltest::ProgramFolderTest {
protected:
    BaseVisitsRun() : ProgramFolderTest("visits") {}
    /// The stored career as a run leaves it, changed by `edit` and stored again when it is given.
    template <class Edit>
    void WithCareer(Edit edit) {
        zeltest::StoreOf store(dir);
        Player::SetAdvancedMode(true);
        Player::SetNation(eNation::us);
        edit();
        Player::Save();
    }
    std::string Stored(const std::string& key) {
        zeltest::StoreOf store(dir);
        return store->GetString(key);
    }
    zeltest::ProgramRun Run(const std::string& args, const std::string& script) {
        const zeltest::ProgramRun r = zeltest::RunProgramIn(dir, args + " --script " + Script(script));
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_NE(r.output.find(script + " passed"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
        return r;
    }
};

TEST_F(BaseVisitsRun, AWonMissionTheNextDaysClaimsAndABoughtWorkshopOverThreeRuns) {
    WithCareer([] {
        Player::finishedMissions = 1;
        Campaigns::LoadFromString("cmp|1");
        Tutorial::SetStep(static_cast<int32_t>(eTutorial::endTutorialBase));
        Player::cash[static_cast<size_t>(eCash::fuel)] = 300;  // room in the tank for the reward
        Player::cash[static_cast<size_t>(eCash::silver)] = 2000;
    });

    // Day one: the timer starts, nothing to claim; a won mission and the mechanic's report.
    const zeltest::ProgramRun won = Run("--headless -seed 5 --frames 60000", "base_visit_won.zscript");
    EXPECT_NE(won.output.find("Mechanic: reports t_Mechanic"), std::string::npos) << won.output;
    EXPECT_EQ(Stored("DailyRewardDate"), "2026-05-10T00:00:00");

    // Between the days: the planes and pilots mended (no reports), too little fuel for the mechanic's
    // offer, and enough missions for the first achievement.
    int32_t gold = 0;
    WithCareer([&] {
        EXPECT_EQ(Player::finishedMissions, 2) << "the won mission is booked";
        for (auto& p : Player::planes)
            if (p) p->FinishRepair();
        for (auto& p : Player::pilots)
            if (p && p->IsWounded()) p->Heal();
        Player::finishedMissions = 8;
        Player::cash[static_cast<size_t>(eCash::fuel)] = 1000;
        EXPECT_FALSE(Achievements::IsRewarded(static_cast<int>(eAchievementType::finishedMissions_1)));
        gold = Player::GetGold();
    });
    const int reward = Achievements::GetReward(static_cast<int>(eAchievementType::finishedMissions_1));

    // Day two: the achievement's popup and the daily reward, each claimed.
    const zeltest::ProgramRun next = Run("--headless --frames 3000", "base_visit_next_day.zscript");
    EXPECT_NE(next.output.find("Achievements: finishedMissions_1 claimed"), std::string::npos) << next.output;
    EXPECT_EQ(Stored("DailyRewardDate"), "2026-05-11T00:00:00") << "claimed today";
    int32_t silver = 0;
    WithCareer([&] {
        EXPECT_EQ(Player::GetGold(), gold + reward + DailyReward::GetInitialReward());
        EXPECT_TRUE(Achievements::IsRewarded(static_cast<int>(eAchievementType::finishedMissions_1)));
        gold = Player::GetGold();
        silver = Player::GetSilver();
        EXPECT_EQ(Player::GetBuildingsCount(eBuilding::workshop), 1);
    });

    // Later that day: nothing to claim again; a workshop bought.
    const zeltest::ProgramRun later = Run("--headless --frames 3000", "base_visit_later.zscript");
    EXPECT_EQ(later.output.find("finishedMissions_1 claimed"), std::string::npos) << "claimed once";
    WithCareer([&] {
        EXPECT_EQ(Player::GetGold(), gold) << "nothing paid twice";
        EXPECT_TRUE(Achievements::IsRewarded(static_cast<int>(eAchievementType::finishedMissions_1)));
        EXPECT_EQ(Player::GetBuildingsCount(eBuilding::workshop), 2);
        EXPECT_LT(Player::GetSilver(), silver) << "paid in silver";
    });
}

}  // namespace
