#include "engine/device/PlatformServices.h"

#include <gtest/gtest.h>

namespace {

using namespace eng;

TEST(PlatformServicesTest, StandInsSayNotSupported) {
    auto& ads = PlatformServices::Ads();
    EXPECT_FALSE(ads.IsSupported());
    EXPECT_FALSE(ads.CanRequestAds());
    std::optional<AdError> consent;
    ads.UpdateConsent(ConsentRequest{}, [&](std::optional<AdError> e) { consent = e; });
    ASSERT_TRUE(consent);
    EXPECT_EQ(consent->message, "not supported on this build");
    bool answered = false;
    ads.Load(AdKind::Rewarded, "unit", [&](std::shared_ptr<LoadedAd> ad, std::optional<AdError> e) {
        answered = true;
        EXPECT_EQ(ad, nullptr);
        EXPECT_TRUE(e.has_value());
    });
    EXPECT_TRUE(answered);

    auto& wall = PlatformServices::Offerwall();
    std::string failure;
    // The listener is set before Connect because the failure arrives during that call. It refers
    // to a local string, so it is cleared once checked.
    wall.listener.onConnectFailed = [&](int, const std::string& m) { failure = m; };
    wall.Connect("key");
    EXPECT_EQ(failure, "not supported on this build");
    EXPECT_FALSE(wall.IsConnected());
    wall.listener = {};

    EXPECT_FALSE(PlatformServices::Analytics().IsSupported());
    EXPECT_EQ(PlatformServices::Analytics().PrivacyPageUrl(), "");
    EXPECT_FALSE(PlatformServices::BadWords().IsSupported());
    EXPECT_FALSE(PlatformServices::BadWords().HasBadWord("anything"));
    auto& kb = PlatformServices::ScreenKeyboard();
    EXPECT_FALSE(kb.IsSupported());
    kb.Open("x", 0, false, "");
    EXPECT_FALSE(kb.active());
}

TEST(PlatformServicesTest, ScriptedAdsPlayARewardedShow) {
    auto scripted = std::make_shared<ScriptedAdsService>();
    PlatformServices::InstallAds(scripted);
    auto& ads = PlatformServices::Ads();
    EXPECT_TRUE(ads.IsSupported());
    std::shared_ptr<LoadedAd> loaded;
    ads.Load(AdKind::Rewarded, "unit-1", [&](std::shared_ptr<LoadedAd> ad, std::optional<AdError>) { loaded = ad; });
    EXPECT_EQ(loaded, nullptr);  // nothing until the test answers
    ASSERT_EQ(scripted->pendingLoads.size(), 1u);
    EXPECT_EQ(scripted->pendingLoads[0].unitId, "unit-1");
    // Answers the waiting load and returns the same ad the callback received, so the test can
    // drive it while the game side holds it.
    auto ad = scripted->CompleteLoad();
    ASSERT_EQ(loaded, ad);
    std::vector<std::string> events;
    loaded->onOpened = [&] { events.push_back("opened"); };
    loaded->onClosed = [&] { events.push_back("closed"); };
    ASSERT_TRUE(loaded->CanShow());
    loaded->Show([&] { events.push_back("reward"); });
    // Playing through delivers the reward between opening and closing, so code that handles the
    // closing already knows whether a reward was earned.
    ad->PlayThrough();
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "reward", "closed"}));

    std::optional<AdError> failed;
    ads.Load(AdKind::Interstitial, "unit-2", [&](std::shared_ptr<LoadedAd> a, std::optional<AdError> e) { failed = e; });
    // Passing an error answers the pending load as a failure, and the callback receives that
    // error.
    scripted->CompleteLoad(AdError{3, "no fill"});
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->message, "no fill");
    PlatformServices::InstallAds(nullptr);
    EXPECT_FALSE(PlatformServices::Ads().IsSupported());
}

TEST(PlatformServicesTest, FakeKeyboardAndWordListFilter) {
    auto kb = std::make_shared<FakeScreenKeyboard>();
    PlatformServices::InstallScreenKeyboard(kb);
    auto& k = PlatformServices::ScreenKeyboard();
    k.Open("Pi", 1, false, "name");
    EXPECT_TRUE(k.active());
    // Typed text is appended to the text given to Open: "Pi" plus "lot" reads "Pilot".
    kb->Type("lot");
    kb->Finish(ScreenKeyboardStatus::Done);
    EXPECT_EQ(k.text(), "Pilot");
    EXPECT_FALSE(k.active());
    EXPECT_EQ(k.status(), ScreenKeyboardStatus::Done);
    PlatformServices::InstallScreenKeyboard(nullptr);

    WordListBadWordFilter filter;
    filter.words = {"darn"};
    // Matching ignores case, so the lower-case list entry finds "DARN".
    EXPECT_TRUE(filter.HasBadWord("Oh DARN it"));
    EXPECT_FALSE(filter.HasBadWord("Red Baron"));
    EXPECT_TRUE(filter.HasPunctuation("ace!"));
    // Spaces and digits do not count as punctuation, so a name like this one passes.
    EXPECT_FALSE(filter.HasPunctuation("Ace Pilot 7"));
}

}  // namespace
