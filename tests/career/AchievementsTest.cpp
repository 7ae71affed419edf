// Achievements: the goal table, progress along each family, the counters the table reads, claims that
// pay once, the save text, and the list, popup and watcher of the base.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CareerTestSupport.h"
#include "career/AchievementItem.h"
#include "career/AchievementWindow.h"
#include "career/Achievements.h"
#include "career/AchievementsWindow.h"
#include "career/AchievmentChecker.h"
#include "combat/damage/Hull.h"
#include "core/localization/Trl.h"
#include "core/platform/Platform.h"
#include "engine/base/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Template.h"
#include "menus/BaseMenu.h"

namespace {

using nlohmann::json;
using A = eAchievementType;
using AchievementsTest = CareerTest;

// The table, the flags and most calls take the achievement as a number.
int I(A a) { return static_cast<int>(a); }

TEST_F(AchievementsTest, TheTableChainsEachFamilyAndPaysByLevel) {
    int advancedOnly = 0;
    // Starts at 1, since 0 is none and no achievement.
    for (int a = 1; a < Achievements::kNum; ++a) {
        const auto& s = Achievements::GetSetup(a);
        // An entry's place in the table must equal its enum value, because everything is looked up
        // by that number. An entry added out of order fails here.
        EXPECT_EQ(I(s.achievement), a);
        EXPECT_NE(s.funcGetCount, nullptr) << Achievements::Name(a);
        EXPECT_GT(s.completeCount, 0);
        // A member requires the one before it, which shares its counter and needs less.
        if (s.requiredAchievement != A::none) {
            const auto& before = Achievements::GetSetup(I(s.requiredAchievement));
            // The members of a family must stand next to each other in rising order. The equal
            // counters and rising goals checked next make a later member impossible to complete
            // before the earlier one.
            EXPECT_EQ(I(s.requiredAchievement), a - 1);
            EXPECT_EQ(before.funcGetCount, s.funcGetCount);
            EXPECT_LT(before.completeCount, s.completeCount);
        }
        advancedOnly += s.advancedOnly;
    }
    // kNum is 43 with none included, so 42 can be earned; 7 of them are for advanced mode and 35
    // remain.
    EXPECT_EQ(Achievements::kNum - 1 - advancedOnly, 35) << "basic mode offers 35";
    EXPECT_EQ(Achievements::InitialStructuresCount(true), 5);
    EXPECT_EQ(Achievements::InitialStructuresCount(false), 13);

    struct Case {
        A a;
        int32_t freeGold, paidGold;
    };
    // The reward goes by the member's level, with 30, 60, 100 and 200 gold for levels 1 to 4 in
    // the families shown first. Some families pay more for a level: builtBuildings_2 and
    // ownedBaseAA_2 give 100, not 60. The desktop build pays half as much again, so 30 becomes 45
    // and 200 becomes 300. Even none gets the lowest reward, so the caller has to rule it out.
    for (const Case& c : {Case{A::finishedMissions_1, 30, 45}, Case{A::finishedMissions_2, 60, 90},
                          Case{A::destroyedShips_3, 100, 150}, Case{A::destroyedShips_4, 200, 300},
                          Case{A::builtBuildings_2, 100, 150}, Case{A::ownedBaseAA_2, 100, 150},
                          Case{A::ownedPlanes_3, 100, 150}, Case{A::none, 30, 45}}) {
        // The reward depends on the current platform profile, so the profile is switched before
        // each reading.
        Platform::ResetForTests(PlatformProfile::GooglePlayPhone());
        EXPECT_EQ(Achievements::GetReward(I(c.a)), c.freeGold) << Achievements::Name(I(c.a));
        Platform::ResetForTests(PlatformProfile::LinuxDesktop());
        EXPECT_EQ(Achievements::GetReward(I(c.a)), c.paidGold) << Achievements::Name(I(c.a));
    }
    // Numbers below ten get a leading zero, so the text keys must be written with two digits.
    EXPECT_EQ(Achievements::Key(7), "tAchievement_07");
    EXPECT_EQ(Achievements::Key(42), "tAchievement_42");
}

TEST_F(AchievementsTest, ProgressWaitsForTheMemberBefore) {
    Player::SetNation(eNation::us);
    struct Case {
        int32_t missions;
        int32_t first, second;
    };
    // The goals are 8 and 20 missions. Five missions are 62.5 percent of the first, cut to 62.
    // They would be 25 percent of the second, but it shows 0 until the first is complete. At 8 it
    // jumps straight to 8/20 = 40, as the counter is shared and does not start again. Past the
    // goal the value stays at 100.
    for (const Case& c : {Case{0, 0, 0}, Case{5, 62, 0}, Case{8, 100, 40}, Case{10, 100, 50}, Case{20, 100, 100},
                          Case{1000000, 100, 100}}) {
        Player::finishedMissions = c.missions;
        EXPECT_EQ(Achievements::GetProgressPercent(I(A::finishedMissions_1)), c.first) << c.missions;
        EXPECT_EQ(Achievements::GetProgressPercent(I(A::finishedMissions_2)), c.second) << c.missions;
    }
    // One mission short of the goal of 8, so the first is not complete and the second stays
    // disabled.
    Player::finishedMissions = 7;
    EXPECT_FALSE(Achievements::IsEnabled(I(A::finishedMissions_2)));
    EXPECT_FALSE(Achievements::IsCompleted(I(A::finishedMissions_1)));
    // Counters far past the goal do not overflow the percentage.
    Achievements::destroyedFighters = INT32_MAX;
    // Both are at their maximum, so a sum of the two, about 4.29 billion, would not fit in 32 bits
    // either.
    Achievements::destroyedBombers = INT32_MAX;
    EXPECT_EQ(Achievements::GetProgressPercent(I(A::destroyedAirplanes_1)), 100);
    // A number outside the table must give 0 and not read past its end.
    EXPECT_EQ(Achievements::GetProgressPercent(99), 0) << "no such achievement";
}

TEST_F(AchievementsTest, TheCountersTheTableReads) {
    Player::SetNation(eNation::us);
    Hull heli;
    heli.type = eHull::helicopter;
    // Goes through the real counting call, not the counters, to check how a hull type is sorted.
    // 25 kills reach the first airplane goal.
    for (int i = 0; i < 25; ++i) Achievements::HullDestroyed(&heli);
    EXPECT_TRUE(Achievements::IsCompleted(I(A::destroyedAirplanes_1))) << "a helicopter is an airplane";
    EXPECT_EQ(Achievements::GetProgressPercent(I(A::destroyedFighters_1)), 0) << "but not a fighter";

    // A new base starts with a different number of buildings in each mode, and the built counts
    // leave those out. Both modes are run so that a wrong starting number in either one shows.
    for (bool advanced : {true, false}) {
        SCOPED_TRACE(advanced ? "advanced" : "basic");
        SetMode(advanced);
        // The nation is set again after the mode, so that the career starts with that mode's
        // buildings.
        Player::SetNation(eNation::us);
        EXPECT_EQ(Achievements::GetBuiltBuildings(), 0) << "a new career has built nothing";
        EXPECT_EQ(Achievements::GetBuiltBaseAA(), 0);
        Player::structures[static_cast<size_t>(eBuilding::aa)] += 3;
        Player::structures[static_cast<size_t>(eBuilding::hangar)] += 1;
        EXPECT_EQ(Achievements::GetBuiltBaseAA(), 3);
        // Three AA sites and a hangar: the AA sites count for both families.
        EXPECT_EQ(Achievements::GetBuiltBuildings(), 4);
        // A base with fewer buildings than a new one shows no progress, not a negative one.
        Player::structures.fill(0);
        EXPECT_EQ(Achievements::GetProgressPercent(I(A::builtBuildings_1)), 0);
    }
    // The loop above ended in basic mode, and the skill achievements belong to advanced mode.
    SetMode(true);
    Player::SetNation(eNation::us);
    Player::skills[0] = 1;
    EXPECT_TRUE(Achievements::IsCompleted(I(A::learnedSkills_1)));
}

TEST_F(AchievementsTest, AClaimPaysOnceAndOnlyWhenCompleted) {
    Platform::ResetForTests(PlatformProfile::GooglePlayPhone());
    Player::SetNation(eNation::us);
    // Read after the nation is set, and used as the base for every gold check below.
    const int gold = Player::GetGold();
    eng::LogCapture log;
    const int first = I(A::finishedMissions_1);
    // Marking an incomplete achievement is refused with an error in the log, and the flag stays
    // off. Otherwise it would count as paid and could never be claimed once earned.
    Achievements::SetIsRewarded(first);
    EXPECT_TRUE(log.ContainsError("SetIsRewarded finishedMissions_1 - not completed"));
    EXPECT_FALSE(Achievements::isRewarded[static_cast<size_t>(first)]);
    EXPECT_FALSE(Achievements::Claim(first));
    EXPECT_EQ(Player::GetGold(), gold) << "nothing paid for an incomplete achievement";

    // Exactly the first goal. The second stands at 8 of 20, so after the claim nothing else is
    // waiting and the search gives 0.
    Player::finishedMissions = 8;
    EXPECT_EQ(Achievements::FindFirstCompletedNotRewardedAchievement(), first);
    EXPECT_TRUE(Achievements::Claim(first));
    // The flag set by the first claim refuses the second, so the gold rises by 30 and not 60.
    EXPECT_FALSE(Achievements::Claim(first));
    EXPECT_EQ(Player::GetGold(), gold + 30);
    EXPECT_TRUE(Achievements::IsRewarded(first));
    EXPECT_EQ(Achievements::FindFirstCompletedNotRewardedAchievement(), 0);

    // Claimed survives the nation save.
    Player::Save();
    // Wipes the flags in memory and makes Init load again; without this the checks below would
    // pass on the old values and prove nothing about the save.
    Achievements::ResetValues();
    Player::initialized = false;
    Player::Init();
    EXPECT_TRUE(Achievements::IsRewarded(first));
    EXPECT_FALSE(Achievements::Claim(first));
    EXPECT_EQ(Player::GetGold(), gold + 30);
}

TEST_F(AchievementsTest, BasicModeNeverOffersTheAdvancedOnes) {
    SetMode(false);
    Player::SetNation(eNation::us);
    // High enough to complete achievements of both the skill and the building families.
    Player::skills.fill(5);
    Player::structures.fill(20);
    // IsCompleted looks at the counters and not at the mode. Keeping advanced achievements out of
    // basic mode is the job of the search, which gives 0 here although this one is complete.
    EXPECT_TRUE(Achievements::IsCompleted(I(A::ownedBaseAA_2)));
    EXPECT_EQ(Achievements::FindFirstCompletedNotRewardedAchievement(), 0);
    SetMode(true);
    // Nothing but the mode has changed, and the same career now has a reward waiting. The search
    // goes by number, so the lowest one comes first.
    EXPECT_EQ(Achievements::FindFirstCompletedNotRewardedAchievement(), I(A::learnedSkills_1));
}

TEST_F(AchievementsTest, TheSaveText) {
    Achievements::destroyedFighters = 4;
    Achievements::destroyedVechicles = 2;
    Achievements::finishedMissionsSolo = 9;
    // The first and last achievements, to pin both ends of the flag text.
    Achievements::isRewarded[1] = Achievements::isRewarded[42] = true;
    const std::string text = Achievements::GetSaveString();
    // A tag, seven counters, then one digit per achievement with its number as the position.
    // Position 0 belongs to none, so the flags for 1 and 42 are the second digit and the last of
    // 43. Saved careers depend on this order: inserting an achievement or a counter would shift
    // what they mean.
    EXPECT_EQ(text, "Ach|4|0|0|0|2|0|9|0100000000000000000000000000000000000000001");
    Achievements::ResetValues();
    ASSERT_TRUE(Achievements::LoadFromString(text));
    EXPECT_EQ(Achievements::GetSaveString(), text);

    struct Case {
        std::string text;
        bool ok;
        std::vector<int> claimed;
    };
    // The tag is not checked, so X loads as well. The flags may be short or absent, which leaves
    // the rest unclaimed, but all seven counters must be there as numbers that are not negative.
    // Only the character 1 claims: the x in the third text reads as unclaimed.
    const Case cases[] = {
        {"Ach|1|2|3|4|5|6|7|011", true, {1, 2}},  // an older career's shorter flags
        {"Ach|1|2|3|4|5|6|7", true, {}},
        {"X|1|2|3|4|5|6|7|0x1" + std::string(50, '1'), true, {2}},  // the 43 flags, beyond ignored
        {"Ach|1|2|3|4|5|-6|7|1", false, {}},
        {"Ach|1|2|3|4|5|6", false, {}},
        {"Ach|1|2|3|a|5|6|7|1", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Achievements::ResetValues();
        // Set beforehand to show both outcomes: a refused text must leave it, and an accepted one
        // must clear it, since 5 is in none of the short lists expected.
        Achievements::isRewarded[5] = true;
        EXPECT_EQ(Achievements::LoadFromString(c.text), c.ok);
        if (!c.ok) {
            EXPECT_TRUE(Achievements::isRewarded[5]) << "a refused text changes nothing";
            // Nothing was loaded, so the checks on the loaded values do not apply.
            continue;
        }
        std::vector<int> claimed;
        for (int a = 0; a < Achievements::kNum; ++a)
            if (Achievements::isRewarded[static_cast<size_t>(a)]) claimed.push_back(a);
        // The long row has too many claims to list, so it is checked by count: 43 flags are read,
        // the 0 and the x at positions 0 and 1 are not claims, and 2 to 42 make 41.
        if (c.text.starts_with("X")) {
            EXPECT_EQ(claimed.size(), 41u) << "every flag after the 0 and x is claimed";
            EXPECT_FALSE(Achievements::isRewarded[0]);
            EXPECT_FALSE(Achievements::isRewarded[1]);
        } else {
            EXPECT_EQ(claimed, c.claimed);
        }
        // Structures are the sixth counter, which is 6 in each accepted text.
        EXPECT_EQ(Achievements::destroyedStructures, 6);
    }
}

// ---- the base's list, popup and watcher ----

class AchievementsSceneTest : public CareerTest {
protected:
    void SetUp() override {
        CareerTest::SetUp();
        // Fixes the rewards at the phone amounts, so the texts below can expect 30 and 60 gold.
        Platform::ResetForTests(PlatformProfile::GooglePlayPhone());
        std::string lang =
            "tAchievementProgressCompleted=Completed\n"
            "tAchievementProgressFormat={0}%\n"
            "tAchievementProgressFormat_disabled=locked {0}%\n"
            "tAchievementRewardInfoFormat={0} gold\n"
            "tAchievementCompletedDescription=You earned {0} gold\n";
        // Each achievement has a name under its key and a description under the key with _D. "Name
        // 1" and so on let the tests tell which achievement a row shows.
        for (int a = 1; a < Achievements::kNum; ++a)
            lang += Achievements::Key(a) + "=Name " + std::to_string(a) + "\n" + Achievements::Key(a) + "_D=Desc\n";
        // The game's texts first, so these come over them.
        Trl::Init();
        Trl::SetLanguageFromText("EN", lang, false);
    }
    void TearDown() override {
        Trl::ResetForTests();
        CareerTest::TearDown();
    }

    static json Text(const std::string& name) {
        return {{"name", name}, {"components", {{{"type", "TextMesh"}, {"characterSize", 0.05}, {"fontSize", 48}}}}};
    }
    /// A row under the list root: references run from the root.
    static json Row(const std::string& name, float y) {
        // A reference is the object's path, then # and the component type: for the row "Row2" the
        // name text is Row2/Name#TextMesh.
        const std::string at = name + "/";
        return {{"name", name},
                {"position", {0, y, 0}},
                {"components", {{{"type", "AchievementItem"},
                                 {"tmName", at + "Name#TextMesh"},
                                 {"tmDescription", at + "Desc#TextMesh"},
                                 {"tmProgress", at + "Progress#TextMesh"},
                                 {"rewardText", at + "Reward/RewardText#TextMesh"},
                                 {"rewardInfo", at + "Reward"}}}},
                {"children", {Text("Name"), Text("Desc"), Text("Progress"),
                              {{"name", "Reward"}, {"children", {Text("RewardText")}}}}}};
    }
    static eng::GameObject* Build(const json& node) { return eng::TemplateLoader::Build(node, nullptr, "achievements test"); }
};

TEST_F(AchievementsSceneTest, TheListHasARowPerOfferedAchievement) {
    struct Case {
        bool advanced;
        int rows;
    };
    // Advanced mode lists all 42 achievements, basic mode the 35 that are not for advanced mode.
    for (const Case& c : {Case{true, 42}, Case{false, 35}}) {
        SetMode(c.advanced);
        Player::SetNation(eNation::us);
        Player::finishedMissions = 10;
        // The two rows are templates, and the distance between them sets the spacing: Row2 is 2
        // below Row, so each further row goes 2 lower.
        json window = {{"name", "List"},
                       {"components", {{{"type", "AchievementsWindow"}, {"item", "Row"}, {"item2", "Row2"}}}},
                       {"children", {Row("Row", 0), Row("Row2", -2)}}};
        eng::GameObject* go = Build(window);
        ASSERT_NE(go, nullptr);
        RunFrames(1);
        auto* w = go->GetComponent<AchievementsWindow>();
        EXPECT_EQ(w->rows, c.rows);
        std::vector<AchievementItem*> items;
        // false leaves out inactive objects. The templates carry the same component, so counting
        // them too would give two rows too many.
        for (AchievementItem* it : go->GetComponentsInChildren<AchievementItem>(false)) items.push_back(it);
        ASSERT_EQ(static_cast<int>(items.size()), c.rows) << "the two templates are hidden";
        EXPECT_EQ(items[0]->achievement, 1);
        EXPECT_NEAR(items[1]->transform()->position().y - items[0]->transform()->position().y, -2.0f, 1e-4f);
        EXPECT_EQ(items[0]->tmName->text(), "Name 1");
        // Ten missions show the three states in turn: the first goal of 8 is met and its reward is
        // hidden, the second is at 10/20 = 50 percent, and the third still waits for the one
        // before it and uses the disabled format.
        EXPECT_EQ(items[0]->tmProgress->text(), "Completed");
        EXPECT_FALSE(items[0]->rewardInfo->activeSelf());
        EXPECT_EQ(items[1]->tmProgress->text(), "50%");
        EXPECT_EQ(items[1]->rewardText->text(), "60 gold");
        EXPECT_EQ(items[2]->tmProgress->text(), "locked 0%");
        // Removed at once, so that the list of this mode is gone before the next one is built.
        eng::Object::DestroyImmediate(go);
    }
}

TEST_F(AchievementsSceneTest, TheWatcherOpensThePopupWhenTheCurrenciesChange) {
    Player::SetNation(eNation::us);
    // The popup starts inactive, so it cannot open itself; the checker on a separate object has to
    // do it.
    json popup = {{"name", "Popup"},
                  {"active", false},
                  {"components", {{{"type", "AchievementWindow"},
                                   {"tmName", "Name#TextMesh"},
                                   {"tmDescription", "Desc#TextMesh"},
                                   {"tmCompletedInfo", "Info#TextMesh"},
                                   {"buttonClose", "Close"},
                                   {"buttonClaim", "Claim"}}}},
                  {"children", {Text("Name"), Text("Desc"), Text("Info"), {{"name", "Close"}}, {{"name", "Claim"}}}}};
    eng::GameObject* pop = Build(popup);
    ASSERT_NE(pop, nullptr);
    eng::GameObject* checkerGo = eng::GameObject::Create("Checker");
    auto* checker = checkerGo->AddComponent<AchievmentChecker>();
    auto* window = pop->GetComponent<AchievementWindow>();
    checker->window = eng::Handle<AchievementWindow>(window);
    RunFrames(3);
    EXPECT_FALSE(pop->activeSelf()) << "nothing completed";

    // A base window shown holds the popup back.
    eng::GameObject::Create("Base")->AddComponent<BaseMenu>();
    // The base counts its open windows, and the checker waits while the count is above zero. Each
    // increase needs its decrease, or the popup would never come.
    BaseMenu::IncreaseOpenedBaseWindows();
    Player::finishedMissions = 8;
    // The gold is what sets off the check; the finished missions alone are not a currency change.
    Player::AddGold(1);
    RunFrames(3);
    EXPECT_FALSE(pop->activeSelf());
    BaseMenu::DecreaseOpenedBaseWindows();
    // No gold is added here: the change noticed while the window was open must still lead to the
    // popup once it closes.
    RunFrames(2);
    ASSERT_TRUE(pop->activeSelf());
    EXPECT_EQ(window->achievement, 1);
    EXPECT_EQ(window->tmCompletedInfo->text(), "You earned 30 gold");
    // With a reward waiting there is a claim button and no close button; claiming swaps the two.
    EXPECT_TRUE(window->buttonClaim->activeSelf());
    EXPECT_FALSE(window->buttonClose->activeSelf());

    const int gold = Player::GetGold();
    // Called twice as a double click would do. The second call finds the achievement claimed and
    // pays nothing.
    window->ClaimReward();
    window->ClaimReward();
    EXPECT_EQ(Player::GetGold(), gold + 30) << "paid once";
    EXPECT_FALSE(window->buttonClaim->activeSelf());
    EXPECT_TRUE(window->buttonClose->activeSelf());
    pop->SetActive(false);
    // A new currency change makes the checker look again, and it must find nothing left to claim.
    Player::AddGold(5);
    RunFrames(3);
    EXPECT_FALSE(pop->activeSelf()) << "claimed: no popup again";
}

}  // namespace
