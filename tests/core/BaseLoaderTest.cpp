// The loader scene's ad and next-scene decision.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/ShowRewardedInterstitialAd.h"
#include "career/Player.h"
#include "core/startup/BaseLoader.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "menus/Tutorial.h"
#include "missions/MissionGenerator.h"
#include "support/AdsTestSupport.h"

namespace {

// One row of the decision table. The fields up to fullAllowed are what the case sets up; those
// from scene on are what Decide must return or leave behind.
struct Case {
    const char* what;
    bool custom, fromTestingHelper, isTest;
    int finished, step;
    int chance;  // 100: the draw says yes; 0: no draw
    bool rewardedAllowed, fullAllowed;
    const char* scene;
    int interstitials;  // interstitials shown
    // Expected value of ShowRewardedInterstitialAd::show after the decision. It is a request flag,
    // not a count of ads shown.
    bool rewarded;
    bool drawn;
};

// A phone build whose ad manager holds the ads each case allows, with their delays passed.
class BaseLoaderTest : public AdsPhoneTest {
protected:
    // The decision reads only static state, which would otherwise carry over into the next test.
    // It is cleared before the base fixture takes down its own part.
    void TearDown() override {
        MissionGenerator::customMission.reset();
        MissionGenerator::customMissionFromTestingHelper = MissionGenerator::customMissionIsTest = false;
        Player::finishedMissions = 0;
        Tutorial::step = 0;
        ShowRewardedInterstitialAd::show = false;
        AdsPhoneTest::TearDown();
    }
};

TEST_F(BaseLoaderTest, ChoosesTheAdAndTheNextScene) {
    // Neighbouring rows differ in few inputs so that each pins one rule. Steps 44 and 45 mark the
    // point where the interstitial begins, and the last four rows share one player state and vary
    // only the chance and the ads that can show.
    const Case cases[] = {
        {"editor test flight", true, false, true, 3, 100, 100, true, true, "editor", 1, false, false},
        {"community mission", true, false, false, 0, 0, 100, true, true, "communityMenu", 1, false, false},
        {"custom mission from the test tools, no mission done", true, true, false, 0, 100, 100, true, true, "menu", 0, false, false},
        {"custom mission from the test tools", true, true, false, 2, 100, 0, false, true, "base", 1, false, false},
        {"no finished mission asks for no ad", false, false, false, 0, 100, 100, true, true, "menu", 0, false, false},
        {"tutorial at step 44", false, false, false, 1, 44, 100, true, true, "base", 0, false, false},
        {"tutorial at step 45", false, false, false, 1, 45, 100, true, true, "base", 1, false, false},
        {"draw says yes", false, false, false, 5, 100, 100, true, true, "base", 0, true, true},
        {"draw says no, only the rewarded one can show", false, false, false, 5, 100, 0, true, false, "base", 0, true, false},
        {"draw says no, both can show", false, false, false, 5, 100, 0, true, true, "base", 1, false, false},
        {"nothing can show", false, false, false, 5, 100, 0, false, false, "base", 0, false, false},
    };
    AdsManager::testLog = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from the same moment, so the delays counted from it do not depend
        // on how many cases ran before.
        eng::DateTime::SetNowForTests(t0);
        SetConfig({{"RewardedInterstitialDisplayChancePercent", "100"}});
        AdsManager* ads = MakeManager();
        At(200);
        std::shared_ptr<eng::ScriptedAd> interstitial;
        // Answers every waiting load until the queue is empty. The kind is copied first, because
        // completing a load changes the queue.
        while (!service->pendingLoads.empty()) {
            const eng::AdKind kind = service->pendingLoads.front().kind;
            // Rewarded ads are always filled. The other two kinds are filled only if the case
            // allows them and otherwise fail with "no fill", which is how an ad is made unable to
            // show.
            const bool ok = kind == eng::AdKind::Rewarded ||
                            (kind == eng::AdKind::RewardedInterstitial && c.rewardedAllowed) ||
                            (kind == eng::AdKind::Interstitial && c.fullAllowed);
            auto ad = service->CompleteLoad(ok ? std::nullopt : std::optional<eng::AdError>(eng::AdError{3, "no fill"}));
            // Kept so that the times it was shown can be counted after the decision.
            if (kind == eng::AdKind::Interstitial) interstitial = ad;
        }
        At(300);
        // Replaces the chance of 100 from the configuration with the case's own. With only 100 and
        // 0 in use, the random draw has a certain result.
        ads->rewardedInterstitialDisplayChancePercent = c.chance;
        // Whether a custom mission exists is all that varies here; its data stays at the defaults.
        MissionGenerator::customMission = c.custom ? std::make_shared<CustomMissionData>() : nullptr;
        MissionGenerator::customMissionFromTestingHelper = c.fromTestingHelper;
        MissionGenerator::customMissionIsTest = c.isTest;
        Player::finishedMissions = c.finished;
        Tutorial::step = c.step;
        ShowRewardedInterstitialAd::show = false;
        eng::LogCapture cap;
        // Decide also shows the interstitial or raises the rewarded flag, so it is called once and
        // its effects are read afterwards.
        EXPECT_EQ(BaseLoader::Decide(), c.scene);
        EXPECT_EQ(interstitial ? interstitial->shows : 0, c.interstitials);
        EXPECT_EQ(ShowRewardedInterstitialAd::show, c.rewarded);
        // The draw leaves no other trace, so its log line tells whether it took place. A draw that
        // says no counts as drawn only in this sense, not in the table's last column.
        EXPECT_EQ(cap.Contains("DrawShowRewardedInterstitialAd -> rnd="), c.drawn);
        // Stricter than the check above: before step 100 no message naming the draw may appear at
        // all, whatever its ending.
        if (c.step < 100) { EXPECT_FALSE(cap.Contains("DrawShowRewardedInterstitialAd")); }  // no draw before the tutorial ends
        // The manager is destroyed and a frame run so that it is gone before the next case makes
        // its own. Loads still waiting are dropped, or the next case would answer them as if they
        // were its own.
        eng::Object::Destroy(ads->gameObject());
        RunFrames(1);
        service->pendingLoads.clear();
    }
}

TEST_F(BaseLoaderTest, TheLoaderSceneGoesOnAfterOneFrame) {
    eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
    // With no finished mission the decision is "menu", as in the table above, and no ad is
    // involved.
    Player::finishedMissions = 0;
    eng::SceneManager::LoadScene("loader");
    RunFrames(1);
    // The loader must still be the active scene after its first frame; the move to the menu comes
    // in the frames after it.
    ASSERT_EQ(eng::SceneManager::activeSceneName(), "loader");
    RunFrames(3);
    EXPECT_EQ(eng::SceneManager::activeSceneName(), "menu");
}

}  // namespace
