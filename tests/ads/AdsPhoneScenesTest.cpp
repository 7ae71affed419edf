// The shipped scenes on a phone build with scripted ad services and a set clock: the start scene's
// ad manager keeps its reward window (the desktop build removes it), which opens in front of the
// next scene's interface camera and answers through its buttons; the base places the video offer,
// the offerwall and the rewarded interstitial, and the video offer pays its gold for a completed ad.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ads/AdsRewardedVideoButton.h"
#include "ads/OfferWallButton.h"
#include "career/Player.h"
#include "core/localization/Trl.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "menus/BaseMenu.h"
#include "missions/Campaigns.h"
#include "support/AdsTestSupport.h"
#include "support/TempDataFolder.h"
#include "ui/input/MUI_Input.h"

namespace {

using eng::GameObject;

class AdsPhoneScenesTest : public AdsPhoneTest {
protected:
    void SetUp() override {
        AdsPhoneTest::SetUp();
        data_ = std::make_unique<zeltest::TempDataFolder>();
        Use(PlatformProfile::GooglePlayPhone());
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
    }
    void TearDown() override {
        Player::nation = eNation::num;
        Player::finishedMissions = 0;
        data_.reset();
        AdsPhoneTest::TearDown();
    }
    /// The build profile with the scripted services and the set clock (a fresh data folder resets them).
    void Use(const PlatformProfile& profile) {
        Platform::ResetForTests(profile);
        eng::PlatformServices::InstallAds(service);
        eng::PlatformServices::InstallOfferwall(wall);
        eng::DateTime::SetNowForTests(now);
    }
    /// The run's start: the start scene (kept for the run), then the main menu.
    void StartToMenu() {
        Load("start");
        for (int i = 0; i < 600 && eng::SceneManager::activeSceneName() == "start"; ++i) RunFrames(1);
        if (eng::SceneManager::activeSceneName() != "menu") Load("menu");
        ASSERT_EQ(eng::SceneManager::activeSceneName(), "menu");
        RunFrames(5);
    }
    static void Load(const std::string& scene) {
        eng::SceneManager::LoadScene(scene);
        do {
            RunFrames(1);
        } while (eng::SceneManager::HasPendingLoad());
    }
    static GameObject* Child(const eng::Handle<GameObject>& parent, const char* name) {
        eng::Transform* t = parent ? parent->transform()->Find(name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }

private:
    std::unique_ptr<zeltest::TempDataFolder> data_;
};

TEST_F(AdsPhoneScenesTest, TheRewardWindowIsAPhoneBuildsAndOpensBeforeTheMenuCamera) {
    StartToMenu();
    AdsManager* ads = AdsManager::instance.get();
    ASSERT_TRUE(ads);
    ASSERT_TRUE(ads->rewardWindow && ads->rewardWindowText && ads->offerWallObject);
    GameObject* window = ads->rewardWindow.get();
    EXPECT_FALSE(window->activeSelf());
    eng::Camera* camera = MUI_Input::pCamera.get();
    ASSERT_TRUE(camera);

    std::optional<bool> answer;
    AdsManager::ShowQuestionMessage("Watch a short video?", [&](bool yes) { answer = yes; });
    ASSERT_TRUE(window->activeInHierarchy());
    const eng::Vector3 before = camera->transform()->position() + camera->transform()->forward();
    EXPECT_LT((window->transform()->position() - before).magnitude(), 1e-4f);
    EXPECT_EQ(ads->rewardWindowText->text(), "Watch a short video?");
    EXPECT_TRUE(ads->rewardWindowButtonYes->activeSelf() && ads->rewardWindowButtonNo->activeSelf());
    EXPECT_FALSE(ads->rewardWindowButtonClose->activeSelf());
    ads->rewardWindowButtonYes->SendMessage("Click");
    EXPECT_EQ(answer, std::optional<bool>(true));
    EXPECT_FALSE(window->activeSelf());

    answer.reset();
    AdsManager::ShowMessage("No video is ready.", [&](bool yes) { answer = yes; });
    EXPECT_FALSE(ads->rewardWindowButtonYes->activeSelf() || ads->rewardWindowButtonNo->activeSelf());
    ASSERT_TRUE(ads->rewardWindowButtonClose->activeSelf());
    ads->rewardWindowButtonClose->SendMessage("Click");
    EXPECT_EQ(answer, std::optional<bool>(false));
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(AdsPhoneScenesTest, TheDesktopBuildRemovesTheRewardWindowAndShowsNothing) {
    Use(PlatformProfile::LinuxDesktop());
    StartToMenu();
    AdsManager* ads = AdsManager::instance.get();
    ASSERT_TRUE(ads);
    EXPECT_FALSE(ads->rewardWindow || ads->rewardWindowText || ads->offerWallObject);
    bool called = false;
    AdsManager::ShowQuestionMessage("Watch a short video?", [&](bool) { called = true; });
    RunFrames(2);
    EXPECT_FALSE(called);
    EXPECT_TRUE(service->loadLog.empty() && service->starts == 0);
}

TEST_F(AdsPhoneScenesTest, TheBasePlacesItsOffersAndTheVideoOfferPaysForACompletedVideo) {
    StartToMenu();
    Player::SetAdvancedMode(true);
    Player::SetNation(eNation::us);
    Player::finishedMissions = 1;
    Campaigns::LoadFromString("cmp|1");
    Load("base");
    ASSERT_TRUE(BaseMenu::instance);
    RunFrames(5);

    auto videos = GameObject::FindObjectsOfType<AdsRewardedVideoButton>(true);
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(GameObject::FindObjectsOfType<OfferWallButton>(true).size(), 1u);
    AdsRewardedVideoButton* offer = videos[0];
    // The rewarded interstitial's component leaves once it has nothing to show; its window stays.
    EXPECT_TRUE(offer->transform()->parent()->Find("RewardedInterstitial/Window"));
    ASSERT_TRUE(offer->gameObject()->activeInHierarchy());
    ASSERT_TRUE(offer->windowConfirm && offer->confirmButton && offer->confirmTitle);
    EXPECT_FALSE(offer->windowConfirm->activeSelf());

    // No video yet: the not-available look.
    At(1);
    EXPECT_TRUE(offer->showIfInactive->activeSelf());
    EXPECT_FALSE(offer->showIfActive->activeSelf());
    ASSERT_FALSE(service->pendingLoads.empty());
    std::shared_ptr<eng::ScriptedAd> ad;
    while (!service->pendingLoads.empty()) {
        const bool rewarded = service->pendingLoads.front().kind == eng::AdKind::Rewarded;
        auto loaded = service->CompleteLoad();
        if (rewarded) ad = loaded;
    }
    ASSERT_TRUE(ad);
    RunFrames(40);  // the look is checked every half second
    ASSERT_TRUE(offer->showIfActive->activeSelf());
    const int gold = Player::GetGold();
    const int reward = offer->rewardParam1;
    EXPECT_TRUE(reward == 10 || reward == 15);

    offer->showIfActive->SendMessage("Click");
    ASSERT_TRUE(offer->windowConfirm->activeSelf());
    EXPECT_EQ(offer->confirmTitle->text(), Trl::Get("tVideoRewardWndTitle"));
    offer->confirmButton->SendMessage("Click");
    EXPECT_EQ(ad->shows, 1);
    EXPECT_EQ(Player::GetGold(), gold);  // nothing before the provider reports the reward
    ad->PlayThrough(true);
    At(2);
    RunFrames(2);
    EXPECT_EQ(Player::GetGold(), gold + reward);
    EXPECT_EQ(offer->confirmTitle->text(), Trl::Get("tVideoRewardWndReceivedTitle"));
}

}  // namespace
