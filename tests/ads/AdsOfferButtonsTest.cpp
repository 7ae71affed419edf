// The rewarded-offer buttons on a phone build: the video button's offer, video and reward, the
// offerwall button's credits, and the base's rewarded-interstitial countdown.
#include <gtest/gtest.h>

#include <set>

#include "ads/AdsRewardedVideoButton.h"
#include "ads/OfferWallButton.h"
#include "ads/ShowRewardedInterstitialAd.h"
#include "career/Player.h"
#include "core/localization/Trl.h"
#include "engine/base/Time.h"
#include "engine/io/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "missions/MissionGenerator.h"
#include "support/AdsTestSupport.h"
#include "ui/dialogs/MessageBox.h"

namespace {

// Builds the buttons and their windows by hand rather than loading a scene, then drives them with
// frames, with the test clock through At() and with ads completed on the scripted service. Gold in
// the static Player is the measure of what was paid.
class AdsOfferButtonsTest : public AdsPhoneTest {
protected:
    eng::GameObject* Child(eng::GameObject* parent, const char* name) {
        return eng::GameObject::Create(name, parent->transform());
    }
    eng::TextMesh* Text(eng::GameObject* parent, const char* name) {
        return Child(parent, name)->AddComponent<eng::TextMesh>();
    }
    // Plain pointers to the parts of one button, kept so that tests can look at each part; the
    // struct owns none of them.
    struct VideoButton {
        AdsRewardedVideoButton* b;
        eng::GameObject *active, *inactive, *window, *confirm, *icon;
        eng::TextMesh *title, *descrActive, *descrInactive, *name;
    };
    VideoButton MakeVideoButton(int rewardType) {
        auto* go = eng::GameObject::Create("VideoButton");
        VideoButton v{};
        v.active = Child(go, "Active");
        v.inactive = Child(go, "Inactive");
        v.window = Child(go, "Window");
        // Hidden from the start, so a window found active later was opened by the button itself.
        v.window->SetActive(false);
        v.title = Text(v.window, "Title");
        v.descrActive = Text(v.window, "DescrActive");
        v.descrInactive = Text(v.window, "DescrInactive");
        v.confirm = Child(v.window, "Confirm");
        v.icon = Child(v.window, "Icon");
        v.name = Text(v.window, "Name");
        // The component is added first and its fields filled afterwards. That works because no
        // frame runs in between; callers run frames only once the whole button is wired.
        v.b = go->AddComponent<AdsRewardedVideoButton>();
        v.b->rewardType = rewardType;
        v.b->showIfActive = v.active;
        v.b->showIfInactive = v.inactive;
        v.b->windowConfirm = v.window;
        v.b->confirmTitle = v.title;
        v.b->confirmDescriptionActive = v.descrActive;
        v.b->confirmDescriptionInactive = v.descrInactive;
        v.b->confirmButton = v.confirm;
        // Icons and names are lists with a single entry each here, and the gold offer is expected
        // to use that entry.
        v.b->rewardIcons = {v.icon->AddComponent<eng::MeshRenderer>()};
        v.b->rewardNames = {v.name};
        return v;
    }
    void SetUp() override {
        AdsPhoneTest::SetUp();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
        // Player is static and outlives the test, so its cash is cleared here and again in
        // TearDown; the gold checks count from zero.
        Player::cash = {};
        Player::initialized = true;
    }
    void TearDown() override {
        Player::cash = {};
        Player::initialized = false;
        AdsPhoneTest::TearDown();
    }
};

TEST_F(AdsOfferButtonsTest, VideoButtonOffersGoldAndPaysItForACompletedVideoOnly) {
    MakeManager();
    VideoButton v = MakeVideoButton(AdsRewardedVideoButton::selectDefault);
    RunFrames(2);
    // No video loaded yet: the not-available look and window.
    EXPECT_TRUE(v.inactive->activeSelf());
    EXPECT_FALSE(v.active->activeSelf());
    // The click still opens the window with no video ready, but as a notice: other title, inactive
    // description, no confirm button and no icon.
    v.b->OnClickVideoReward();
    EXPECT_EQ(v.title->text(), Trl::Get("tVideoRewardWndTitleNotAvailable"));
    EXPECT_FALSE(v.confirm->activeSelf());
    EXPECT_FALSE(v.icon->activeSelf());
    EXPECT_TRUE(v.descrInactive->gameObject()->activeSelf());

    auto ad = service->CompleteLoad();
    RunFrames(40);  // the next check, half a second later
    ASSERT_TRUE(v.active->activeSelf());
    // Kept for the rest of the test, because the offer must survive a video that pays nothing. If
    // 15 was drawn, the first video leaves gold at 0 and the second must pay that same 15.
    const int reward = v.b->rewardParam1;
    EXPECT_TRUE(reward == 10 || reward == 15);
    EXPECT_EQ(v.name->text(), Trl::GetFormat("tRewardGoldFormat", std::to_string(reward)));
    v.b->OnClickVideoReward();
    EXPECT_EQ(v.title->text(), Trl::Get("tVideoRewardWndTitle"));
    EXPECT_TRUE(v.confirm->activeSelf() && v.icon->activeSelf());

    // Closed before the reward: nothing.
    v.b->OnClickConfirmShowVideoReward();
    ad->PlayThrough(false);
    At(1);
    EXPECT_EQ(Player::GetGold(), 0);
    EXPECT_FALSE(v.b->selectRewardAfterCloseWindow);

    auto ad2 = service->CompleteLoad();
    // A new request may not be waiting straight after the first ad closes, so the clock is moved
    // on and the load is tried once more.
    if (!ad2) {
        At(5);
        ad2 = service->CompleteLoad();
    }
    ASSERT_TRUE(ad2);
    v.b->OnClickConfirmShowVideoReward();
    ad2->PlayThrough(true);
    At(6);
    EXPECT_EQ(Player::GetGold(), reward);
    // The same window now reports the payment, and the hidden confirm button keeps it from
    // starting another video.
    EXPECT_EQ(v.title->text(), Trl::Get("tVideoRewardWndReceivedTitle"));
    EXPECT_FALSE(v.confirm->activeSelf());
    v.b->OnClickCloseConfirmVideoReward();
    EXPECT_FALSE(v.b->selectRewardAfterCloseWindow);
}

TEST_F(AdsOfferButtonsTest, SelectDefaultDrawsTenOrFifteen) {
    VideoButton v = MakeVideoButton(AdsRewardedVideoButton::selectDefault);
    std::set<int> seen;
    // Comparing the whole set demands both values and forbids others. If the two are equally
    // likely, 64 draws miss one of them with a chance of about 1 in 2^63.
    for (int i = 0; i < 64; ++i) {
        v.b->SelectReward();
        seen.insert(v.b->rewardParam1);
    }
    EXPECT_EQ(seen, (std::set<int>{10, 15}));
}

TEST_F(AdsOfferButtonsTest, DoubleMissionRewardGrantsTheDoubledRewardOrNothing) {
    VideoButton v = MakeVideoButton(AdsRewardedVideoButton::doubleMissionReward);
    MissionGenerator::doubledRewardByVideo = true;
    // Called directly, with no ad and no manager, so the false result is the answer of the
    // granting step itself.
    EXPECT_FALSE(v.b->GiveReward(AdsRewardedVideoButton::doubleMissionReward, 0));
    EXPECT_FALSE(v.window->activeSelf());  // no "received" for nothing
    EXPECT_FALSE(v.b->selectRewardAfterCloseWindow);
}

TEST_F(AdsOfferButtonsTest, OfferwallCreditsArePaidOnceNothingIsInTheWay) {
    struct Case {
        const char* what;
        int stored;
        bool messageBoxOpen;
        int gold;
        // The stored key is the record of unpaid credits: it has to stay while payment is held
        // back, and go once the credits are dealt with, or they would be paid again.
        bool keyLeft, windowShown;
    };
    const Case cases[] = {
        {"40 credits, a message box open: nothing yet", 40, true, 0, true, false},
        {"40 credits", 40, false, 40, false, true},
        {"a damaged counter pays nothing and is removed", -7, false, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole table, so each case clears the gold paid by the one
        // before.
        Player::cash = {};
        auto& store = eng::SecureStore::Instance();
        store.SetInt(AdsManager::kOfferWallCreditsKey, c.stored);
        auto* box = eng::GameObject::Create("MessageBox");
        box->AddComponent<MessageBox>();
        // The static instance is pointed at this case's box, since the previous one has been
        // destroyed. Whether the box is active decides if something is in the way.
        MessageBox::instance = box->GetComponent<MessageBox>();
        box->SetActive(c.messageBoxOpen);
        auto* go = eng::GameObject::Create("OfferWallButton");
        auto* wnd = Child(go, "Window");
        wnd->SetActive(false);
        auto* b = go->AddComponent<OfferWallButton>();
        b->windowConfirm = wnd;
        b->confirmDescription = Text(wnd, "Descr");
        RunFrames(40);
        EXPECT_EQ(Player::GetGold(), c.gold);
        EXPECT_EQ(store.HasKey(AdsManager::kOfferWallCreditsKey), c.keyLeft);
        EXPECT_EQ(wnd->activeSelf(), c.windowShown);
        if (c.windowShown) {
            // The text is written out for 40, as only the 40-credit case opens the window.
            EXPECT_EQ(b->confirmDescription->text(), Trl::GetFormat("tOfferWallRewardedInfo", "40"));
        }
        eng::Object::Destroy(go);
        eng::Object::Destroy(box);
        // A frame is run so that the destroyed button and box are gone before the next case stores
        // its credits. The first case leaves its key behind, which is why the store is emptied
        // too.
        RunFrames(1);
        store.DeleteAll();
    }
}

TEST_F(AdsOfferButtonsTest, RewardedInterstitialCountsDownAsksForTheAdAndPaysIt) {
    // At 100 percent the display chance cannot make the result vary from run to run.
    SetConfig({{"RewardedInterstitialDisplayChancePercent", "100"}});
    AdsManager* m = MakeManager();
    At(200);
    std::shared_ptr<eng::ScriptedAd> ri;
    while (!service->pendingLoads.empty()) {
        // The kind is read before CompleteLoad(), which takes the request off the queue. Every
        // pending load is completed, but only the rewarded interstitial is kept, to be counted and
        // played later.
        const bool isRi = service->pendingLoads.front().kind == eng::AdKind::RewardedInterstitial;
        auto ad = service->CompleteLoad();
        if (isRi) ri = ad;
    }
    At(300);
    ASSERT_TRUE(ri);
    // Wires up a complete countdown window; the fields are set before a frame runs, so the
    // component's first frame already sees them.
    auto make = [&] {
        auto* go = eng::GameObject::Create("RIWindow");
        auto* wnd = Child(go, "Wnd");
        auto* c = go->AddComponent<ShowRewardedInterstitialAd>();
        c->wnd = wnd;
        c->textReward = Text(wnd, "Reward");
        c->textCountdown = Text(wnd, "Countdown");
        c->buttonSkip = Child(wnd, "Skip");
        c->buttonClose = Child(wnd, "Close");
        return c;
    };

    ShowRewardedInterstitialAd::show = false;
    // The component may be gone after its frame; its window is not.
    const auto closedWnd = make()->wnd;
    RunFrames(1);
    EXPECT_FALSE(closedWnd->activeSelf());

    ShowRewardedInterstitialAd::show = true;
    auto* c = make();
    RunFrames(1);
    // The first frame uses up the static request, so a window created later does not open on the
    // same one.
    EXPECT_FALSE(ShowRewardedInterstitialAd::show);
    EXPECT_TRUE(c->rewardValue == 15 || c->rewardValue == 20 || c->rewardValue == 25);
    EXPECT_EQ(c->textCountdown->text(), Trl::GetFormat("tRewardedInterstitialCountdown", "6"));
    // With the time scale at zero, 120 frames leave the count at 6: it follows scaled game time
    // and stops while the game is paused.
    eng::Time::SetTimeScale(0);
    RunFrames(120);
    EXPECT_EQ(c->textCountdown->text(), Trl::GetFormat("tRewardedInterstitialCountdown", "6"));
    eng::Time::SetTimeScale(1);
    // Sixty frames make one second, taking the count from 6 to 5. The 300 below add the other
    // five, and only then is the ad shown, exactly once, with the close button in place of skip.
    RunFrames(60);
    EXPECT_EQ(c->textCountdown->text(), Trl::GetFormat("tRewardedInterstitialCountdown", "5"));
    EXPECT_EQ(ri->shows, 0);
    RunFrames(300);
    EXPECT_EQ(ri->shows, 1);
    EXPECT_TRUE(c->buttonClose->activeSelf());
    EXPECT_FALSE(c->buttonSkip->activeSelf());
    ri->PlayThrough(true);
    At(301);
    // Gold started at zero, so the total must equal the value drawn when the window opened.
    EXPECT_EQ(Player::GetGold(), c->rewardValue);
    EXPECT_EQ(c->textReward->text(), Trl::GetFormat("tRewardedInterstitialRewarded_Gold", std::to_string(c->rewardValue)));
    // Having just paid one out, the manager must refuse another.
    EXPECT_FALSE(m->CanShowRewardedInterstitial());
}

TEST_F(AdsOfferButtonsTest, SkippingTheCountdownGrantsNothingAndHalvesTheWait) {
    AdsManager* m = MakeManager();
    At(500);
    ShowRewardedInterstitialAd::show = true;
    auto* go = eng::GameObject::Create("RIWindow");
    auto* wnd = Child(go, "Wnd");
    auto* c = go->AddComponent<ShowRewardedInterstitialAd>();
    // Only the window and the skip button are wired; the texts and the close button stay unset,
    // and the countdown has to run without them.
    c->wnd = wnd;
    c->buttonSkip = Child(wnd, "Skip");
    // Half a second, well inside the six-second countdown, so the skip comes before any ad is
    // asked for.
    RunFrames(30);
    c->OnRISkip();
    RunFrames(1);
    EXPECT_EQ(Player::GetGold(), 0);
    // The last show is recorded as 120 seconds ago rather than now, so the next one comes due 120
    // seconds sooner than after a full showing.
    EXPECT_EQ(m->lastShowInterstitialTime, now.AddSeconds(-120));
}

}  // namespace
