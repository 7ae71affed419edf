// Base visits of one career past the tutorial, with restarts of the game between them on the same
// data folder: the mechanic's report after a won mission, the daily reward of the next day raised by
// two missions and claimed, an achievement claimed once, and a workshop bought that the base shows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CareerTestSupport.h"
#include "career/Achievements.h"
#include "career/BaseStructure.h"
#include "career/BuildingTag.h"
#include "career/DailyReward.h"
#include "career/Mechanic.h"
#include "core/localization/Trl.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Template.h"
#include "engine/text/DateTime.h"
#include "ui/dialogs/MessageBox.h"

namespace {

using eng::DateTime;
using nlohmann::json;

class BaseVisitsTest : public CareerTest {
protected:
    void TearDown() override {
        DateTime::SetNowForTests(std::nullopt);
        CareerTest::TearDown();
    }
    /// The game ends and starts again: every process state goes, the data folder stays.
    void Restart(int day) {
        opened_.clear();
        SaveWrapper::Save();
        eng::Engine::Shutdown();
        eng::TestReset::All();
        eng::EngineOptions o;
        o.headless = true;
        o.fixedFrameLength = 1.0f / 60.0f;
        eng::Engine::Init(o);
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
        DateTime::SetNowForTests(DateTime::FromParts(2026, 5, day, 10));
        Player::SetAdvancedMode(true);
        Player::nation = eNation::us;
        Player::Init();
    }
    /// The base scene's pieces these Parts add, as a visit opens them; the last visit's go first, as
    /// a scene load removes them.
    void OpenBase() {
        for (eng::GameObject* go : opened_) eng::Object::DestroyImmediate(go);
        opened_.clear();
        json text = {{"name", "Text"}, {"components", {{{"type", "TextMesh"}, {"characterSize", 0.05}, {"fontSize", 48}}}}};
        json box = {{"name", "Box"}, {"active", false}, {"components", {{{"type", "MessageBox"}, {"tm", "Text#TextMesh"}}}},
                    {"children", {text}}};
        box_ = eng::TemplateLoader::Build(box, nullptr, "base visit")->GetComponent<MessageBox>();
        json daily = {{"name", "Daily"}, {"components", {{{"type", "DailyReward"}, {"buttonClaimReward", "Claim"}}}},
                      {"children", {{{"name", "Claim"}}}}};
        daily_ = eng::TemplateLoader::Build(daily, nullptr, "base visit")->GetComponent<DailyReward>();
        json workshops = json::array();
        for (int i = 0; i < 3; ++i)
            workshops.push_back({{"name", "Workshop" + std::to_string(i)},
                                 {"components", {{{"type", "BaseStructure"}, {"buildingType", 1}}}}});
        location_ = eng::TemplateLoader::Build(
            {{"name", "Location"}, {"components", {{{"type", "BaseStructures"}}}}, {"children", workshops}}, nullptr,
            "base visit");
        eng::GameObject* mechanic = eng::GameObject::Create("Mechanic");
        mechanic->AddComponent<Mechanic>();
        opened_ = {box_->gameObject(), daily_->gameObject(), location_, mechanic};
        RunFrames(90);
    }
    std::string Shown() const { return MessageBox::IsOpen() ? box_->tm->text() : ""; }
    int WorkshopsShown() const {
        int n = 0;
        for (BaseStructure* s : location_->GetComponentsInChildren<BaseStructure>(true)) n += s->gameObject()->activeSelf();
        return n;
    }
    static void WinMission() {
        Player::EndMission(false, false);
        DailyReward::FinishedMission();
        Mechanic::FinishedMission();
        Player::Save();
    }

    MessageBox* box_ = nullptr;
    DailyReward* daily_ = nullptr;
    eng::GameObject* location_ = nullptr;
    std::vector<eng::GameObject*> opened_;
};

TEST_F(BaseVisitsTest, ACareerOverSeveralDaysAndRestarts) {
    Restart(10);
    Tutorial::SetStep(eTutorial::endTutorialBase);
    Player::cash[static_cast<size_t>(eCash::silver)] = 5000;
    Player::Save();
    OpenBase();
    EXPECT_EQ(Shown(), "") << "no mission flown, nothing damaged";
    EXPECT_FALSE(daily_->buttonClaimReward->activeSelf()) << "the first day";
    EXPECT_EQ(WorkshopsShown(), 1);

    // Back from a won mission, the same day and run.
    WinMission();
    OpenBase();
    EXPECT_NE(Shown().find(Trl::Get("t_MechanicAllPlanesOK")), std::string::npos) << Shown();

    // The next day the reward waits; two more missions raise it, the claim pays it once.
    Restart(11);
    OpenBase();
    ASSERT_TRUE(daily_->buttonClaimReward->activeSelf());
    const int32_t start = DailyReward::currRewardSum;
    EXPECT_EQ(start, DailyReward::GetInitialReward());
    WinMission();
    WinMission();
    Restart(11);
    OpenBase();
    ASSERT_TRUE(daily_->buttonClaimReward->activeSelf());
    EXPECT_EQ(DailyReward::currRewardSum, start + 2 * DailyReward::GetRewardPerMission()) << "kept over the restart";
    const int32_t gold = Player::GetGold();
    daily_->OnClaimDailyReward();
    EXPECT_EQ(Player::GetGold(), gold + start + 2 * DailyReward::GetRewardPerMission());
    Restart(11);
    OpenBase();
    EXPECT_EQ(Player::GetGold(), gold + start + 2 * DailyReward::GetRewardPerMission()) << "the claim was saved";
    EXPECT_FALSE(daily_->buttonClaimReward->activeSelf()) << "claimed today";

    // An achievement claimed once stays claimed.
    const int first = static_cast<int>(eAchievementType::finishedMissions_1);
    Player::finishedMissions = 8;
    ASSERT_TRUE(Achievements::Claim(first));
    Player::Save();
    Restart(12);
    EXPECT_TRUE(Achievements::IsRewarded(first));
    EXPECT_FALSE(Achievements::Claim(first));

    // A workshop bought shows one more workshop object.
    OpenBase();
    const int before = WorkshopsShown();
    json row = {{"name", "Row"}, {"components", {{{"type", "BuildingTag"}, {"buildingType", 1}, {"btn", "Btn"}}}},
                {"children", {{{"name", "Btn"}}}}};
    eng::TemplateLoader::Build(row, nullptr, "base visit")->GetComponent<BuildingTag>()->Build();
    EXPECT_EQ(WorkshopsShown(), before + 1);
    Restart(12);
    EXPECT_EQ(Player::GetBuildingsCount(eBuilding::workshop), 2);
}

}  // namespace
