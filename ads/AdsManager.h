// The ad policy: whether and when interstitials and rewarded interstitials may be shown.
// This build has no ad network; the policy's answers are its own fields (set by its scene data
// and, once the ad network is wired in, by the network's state).
#pragma once
#include <string>

#include "engine/scene/Component.h"

class AdsManager : public eng::Component {
    ZEL_COMPONENT(AdsManager, eng::Component)
public:
    static inline eng::Handle<AdsManager> instance;
    /// Ad test logging, besides developer mode.
    static inline bool testLogging = false;

    /// An interstitial may be shown now by the policy's delays.
    bool fullScreenAdAllowed = false;
    /// A rewarded interstitial may be shown now.
    bool rewardedInterstitialAllowed = false;
    /// Chance in percent that a rewarded interstitial is offered.
    int rewardedInterstitialChance = 0;
    /// A full-screen ad is on screen.
    bool fullScreenAdVisible = false;
    /// Interstitials asked for so far (what the ad network would be asked to show).
    int fullScreenAdRequests = 0;

    static void ShowFullScreenAd();
    static bool CanShowFullScreenAd();
    static bool CanShowRewardedInterstitialAd();
    /// A random draw whether to offer a rewarded interstitial now.
    static bool DrawShowRewardedInterstitialAd();
    static bool IsFullScreenAdVisible();
    /// "Ads: (<seconds>) <text>" to the log, only with ad test logging or developer mode on.
    static void Log(const std::string& text);

    void Awake() override;
    void OnDestroy() override;
};
