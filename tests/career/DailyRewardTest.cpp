// The daily reward on a set wall clock: none on the first day, the next day's sum growing with each
// mission, the claim that pays it once per calendar day, the running sum kept over a restart on the
// same day, and stored keys that are damaged.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CareerTestSupport.h"
#include "career/DailyReward.h"
#include "core/localization/Trl.h"
#include "core/platform/Platform.h"
#include "engine/base/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Template.h"
#include "engine/text/DateTime.h"

namespace {

using eng::DateTime;
using nlohmann::json;

// Runs each test on a clock that stands still until At moves it. The reward's state is partly in
// static members and partly in the store, so Window stands for another visit in the same run and
// Restart for a new run.
class DailyRewardTest : public CareerTest {
protected:
    void SetUp() override {
        CareerTest::SetUp();
        Platform::ResetForTests(PlatformProfile::GooglePlayPhone());
        // The game's texts first, so these come over them.
        Trl::Init();
        // The short texts expose the numbers: {0} is the starting sum, {1} what a mission adds,
        // {2} the running sum, so "5+2: 11" can be compared directly.
        Trl::SetLanguageFromText("EN",
                                 "tDailyRewardReceivedText=Daily reward\n"
                                 "tDailyRewardWindowTitle=Come back tomorrow\n"
                                 "tGoldAmountFormat={0} gold\n"
                                 "tDailyRewardActiveInfo={0}+{1}: {2}\n"
                                 "tDailyRewardInactiveInfo={0}+{1}\n"
                                 "tDailyRewardReceivedReward=paid {2}\n",
                                 false);
        Player::SetNation(eNation::us);
        At(2026, 3, 10, 9);
    }
    void TearDown() override {
        // Hands the clock back to real time, which other tests would otherwise find stopped.
        DateTime::SetNowForTests(std::nullopt);
        Trl::ResetForTests();
        CareerTest::TearDown();
    }
    static void At(int y, int m, int d, int h = 12) { DateTime::SetNowForTests(DateTime::FromParts(y, m, d, h)); }

    static json Text(const std::string& name) {
        return {{"name", name}, {"components", {{{"type", "TextMesh"}, {"characterSize", 0.05}, {"fontSize", 48}}}}};
    }
    /// The reward window; created again it is a new base visit.
    DailyReward* Window() {
        if (go_) eng::Object::DestroyImmediate(go_);
        // A reference names a child, and with '#' a component on it, so these names must match the
        // children listed below.
        json node = {{"name", "Daily"},
                     {"components", {{{"type", "DailyReward"},
                                      {"showIfActive", {"OnlyActive"}},
                                      {"showIfInactive", {"OnlyInactive"}},
                                      {"textRewardTitle", "Title#TextMesh"},
                                      {"textRewardValue", "Value#TextMesh"},
                                      {"textRewardDescriptionActive", "Active#TextMesh"},
                                      {"textRewardDescriptionInactive", "Inactive#TextMesh"},
                                      {"textRewardIcon", "Icon"},
                                      {"buttonClaimReward", "Claim"}}}},
                     {"children", {Text("Title"), Text("Value"), Text("Active"), Text("Inactive"),
                                   {{"name", "Icon"}}, {{"name", "Claim"}}, {{"name", "OnlyActive"}},
                                   {{"name", "OnlyInactive"}}}}};
        go_ = eng::TemplateLoader::Build(node, nullptr, "daily reward test");
        // The component takes up its state in the first frame; before that there is nothing to
        // check.
        RunFrames(1);
        return go_ ? go_->GetComponent<DailyReward>() : nullptr;
    }
    /// A restart of the app: the process state is gone, the store stays.
    static void Restart() {
        // Only the statics are cleared. The next window then has to rebuild the sum from the
        // stored keys.
        DailyReward::currRewardSum = 0;
        DailyReward::currRewardDate = DateTime::MinValue();
    }
    // The claim button is shown exactly while a reward can be claimed, so it stands for the
    // waiting state.
    static bool Waits(DailyReward* w) { return w->buttonClaimReward->activeSelf(); }

    eng::GameObject* go_ = nullptr;
};

TEST_F(DailyRewardTest, OfferedFromTheNextDayGrowingWithMissionsAndClaimedOnce) {
    DailyReward* w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Waits(w)) << "a fresh install: the timer starts today";
    // The stored date is the bare day, although the clock stands at nine.
    EXPECT_EQ(Stored(DailyReward::kDateKey), "2026-03-10T00:00:00");
    EXPECT_EQ(w->textRewardTitle->text(), "Come back tomorrow");
    EXPECT_EQ(w->textRewardDescriptionInactive->text(), "5+2");
    EXPECT_FALSE(w->textRewardValue->gameObject()->activeSelf());
    EXPECT_FALSE(w->showIfActive[0]->activeSelf());
    EXPECT_TRUE(w->showIfInactive[0]->activeSelf());
    DailyReward::FinishedMission();
    EXPECT_EQ(DailyReward::currRewardSum, 0) << "nothing waits, nothing grows";

    // Midnight is only 15 hours after the first visit: the calendar day counts, not 24 hours.
    At(2026, 3, 11, 0);
    w = Window();
    ASSERT_TRUE(Waits(w));
    EXPECT_EQ(w->textRewardTitle->text(), "Daily reward");
    EXPECT_EQ(w->textRewardValue->text(), "5 gold");
    EXPECT_TRUE(w->showIfActive[0]->activeSelf());
    EXPECT_FALSE(w->showIfInactive[0]->activeSelf());
    for (int i = 0; i < 3; ++i) DailyReward::FinishedMission();
    // 5 to start and 2 for each of three missions make 11, stored as the missions end and not
    // first at the claim.
    EXPECT_EQ(SaveWrapper::GetInt(DailyReward::kCurrSumKey), 11);
    w = Window();
    EXPECT_EQ(w->textRewardDescriptionActive->text(), "5+2: 11");

    const int gold = Player::GetGold();
    At(2026, 3, 11, 18);
    w->OnClaimDailyReward();
    EXPECT_EQ(Player::GetGold(), gold + 11);
    EXPECT_FALSE(w->buttonClaimReward->activeSelf());
    EXPECT_EQ(w->textRewardDescriptionActive->text(), "paid 11");
    EXPECT_EQ(Stored(DailyReward::kDateKey), "2026-03-11T00:00:00");
    // The running sum and its date are removed with the payment, so a restart on the same day
    // cannot bring the 11 back.
    EXPECT_FALSE(SaveWrapper::HasKey(DailyReward::kCurrSumKey));
    EXPECT_FALSE(SaveWrapper::HasKey(DailyReward::kCurrDateKey));
    // The window is still open, so a second press reaches the same code and must find nothing left
    // to pay.
    w->OnClaimDailyReward();
    EXPECT_EQ(Player::GetGold(), gold + 11) << "paid once";
    w->OnCloseDailyRewardWindow();
    EXPECT_FALSE(Waits(w)) << "closing shows the waiting state again";
    // Missions flown after the claim must not begin a new sum.
    for (int i = 0; i < 4; ++i) DailyReward::FinishedMission();
    At(2026, 3, 11, 23);
    EXPECT_FALSE(Waits(Window())) << "nothing more today";
    // Two hours after the last visit, but a new day. The sum is 5 and not 13, so the four missions
    // since the claim added nothing.
    At(2026, 3, 12, 1);
    EXPECT_TRUE(Waits(Window()));
    EXPECT_EQ(DailyReward::currRewardSum, 5);
}

TEST_F(DailyRewardTest, TheRunningSumSurvivesARestartOnlyOnTheSameDay) {
    // The last claim lies nine days back, so a reward waits in each case and only the running sum
    // differs.
    SaveWrapper::SetString(DailyReward::kDateKey, "2026-03-01T00:00:00");
    struct Case {
        const char* what;
        const char* currDate;
        int storedSum;
        int expected;
    };
    // The clock stands at 10 March 2026. The row a year earlier shows that the year counts too,
    // and sums out of range fall back to the starting 5 instead of being cut to a limit.
    const Case cases[] = {
        {"same day", "2026-03-10T08:00:00", 9, 9},
        {"the day before", "2026-03-09T08:00:00", 9, 5},
        {"the same day a year before", "2025-03-10T08:00:00", 9, 5},
        {"a sum beyond reason", "2026-03-10T08:00:00", 5000000, 5},
        {"a negative sum", "2026-03-10T08:00:00", -3, 5},
        {"an unreadable date", "March", 9, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the static sum of the round before could hide what the store gives.
        Restart();
        SaveWrapper::SetString(DailyReward::kCurrDateKey, c.currDate);
        SaveWrapper::SetInt(DailyReward::kCurrSumKey, c.storedSum);
        EXPECT_TRUE(Waits(Window()));
        EXPECT_EQ(DailyReward::currRewardSum, c.expected);
    }
}

TEST_F(DailyRewardTest, AnUnreadableDateStartsTheTimerAgain) {
    SaveWrapper::SetString(DailyReward::kDateKey, "not a date");
    eng::LogCapture log;
    // A date that does not read is treated as a first visit: today is stored, and the reward comes
    // tomorrow. Paying at once would reward a damaged key.
    EXPECT_FALSE(Waits(Window()));
    EXPECT_TRUE(log.ContainsError("DailyReward: stored date \"not a date\" is unreadable"));
    EXPECT_EQ(Stored(DailyReward::kDateKey), "2026-03-10T00:00:00") << "repaired";
    At(2026, 3, 11);
    EXPECT_TRUE(Waits(Window()));
}

TEST_F(DailyRewardTest, ThePaidEditionAndTheDeveloperReset) {
    // SetUp chose the phone profile; on this one the reward starts at 10 and grows by 5 instead of
    // 5 and 2.
    Platform::ResetForTests(PlatformProfile::LinuxDesktop());
    EXPECT_FALSE(Waits(Window()));
    // Moves the stored date to yesterday, so a reward waits without the clock being touched.
    DailyReward::DevTestResetTimer();
    EXPECT_EQ(Stored(DailyReward::kDateKey), "2026-03-09T00:00:00");
    EXPECT_TRUE(Waits(Window()));
    EXPECT_EQ(DailyReward::currRewardSum, 10);
    DailyReward::FinishedMission();
    EXPECT_EQ(DailyReward::currRewardSum, 15);
}

}  // namespace
