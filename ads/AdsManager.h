// The one ad manager of the process: when the ads service is asked for rewarded videos,
// interstitials and rewarded interstitials, when they may be shown, what a completed one books, the
// reward window, and the offerwall credits. It lives in the start scene and is kept alive; everyone
// else uses its statics, which answer false or do nothing without it. On a build without ads
// (isSupported false) nothing is ever asked of the services.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/PlatformServices.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/text/DateTime.h"

namespace eng {
class TextMesh;
}

enum class eVideoRewardType { normal = 0, doubleReward = 1 };

class AdsManager : public eng::Component {
    ZEL_COMPONENT(AdsManager, eng::Component)
public:
    enum class AdUnitRequestType { Optimized = 0, Standard = 1 };
    /// (completed, type, param1, param2); the parameters are the caller's, handed back unchanged.
    using FinishedCallback = std::function<void(bool, eVideoRewardType, int, int)>;
    using QuestionCallback = std::function<void(bool)>;

    static inline eng::Handle<AdsManager> instance;
    static inline bool testLog = false, testDevices = false, testAdUnits = false, testDevicesUMP = false;
    static inline int testAreaUMP = -1;
    /// Device ids of the build's test devices (ads service) and hashed ones (consent debug).
    static inline std::vector<std::string> adsTestDevices, consentTestDevices;
    static constexpr const char* kRewardedKey = "RewardedVideoLastTime";
    static constexpr const char* kDoubleRewardedKey = "DoubleRewardedVideoLastTime";
    static constexpr const char* kOfferWallCreditsKey = "IronSrcOfferWallValue";

    // Settings.
    int showRewardDelaySec = 120, showDoubleRewardDelaySec = 120, showInterstitialDelaySec = 240;
    int rewardedInterstitialDisplayChancePercent = 0;
    /// Ad units of the build (scene data): [0] optimized, [1] standard; the rewarded interstitial has one.
    std::vector<std::string> androidRewardedUnits, androidInterstitialUnits, iosRewardedUnits, iosInterstitialUnits;
    std::string androidRewardedInterstitialUnit, iosRewardedInterstitialUnit;
    /// The service's test units, used for every request while testAdUnits is on.
    std::string testRewardedUnit, testInterstitialUnit, testRewardedInterstitialUnit;
    /// Connect keys of the offerwall service (settings of the build).
    std::string offerWallKeyAndroid, offerWallKeyIOS;

    // Clocks (local wall-clock dates).
    eng::DateTime lastShowRewardTime, lastShowRewardTime4request;
    eng::DateTime lastShowDoubleRewardTime, lastShowDoubleRewardTime4request;
    eng::DateTime lastShowInterstitialTime, lastShowInterstitialTime4request;
    eng::DateTime rewardedVideoLastRequestTime, interstitialLastRequestTime, rewardedInterstitialLastRequestTime;

    // Loading.
    AdUnitRequestType rewardedVideoRequestType = AdUnitRequestType::Optimized;
    AdUnitRequestType interstitialRequestType = AdUnitRequestType::Optimized;
    bool rewardedVideoCanUseOptimized = true, interstitialCanUseOptimized = true;
    bool rewardedVideoRequested = false, interstitialRequested = false, rewardedInterstitialRequested = false;
    std::shared_ptr<eng::LoadedAd> rewardedAd, interstitialAd, rewardedInterstitialAd;

    // Start-up.
    bool isSupported = false, initialized = false, adsServiceInitialized = false;
    bool waitingForConsentInfoUpdated = false, consentInfoUpdatedSuccess = false;
    bool waitingForConsentFormCompleted = false, consentFormCompletedSuccess = false;
    bool canRequestAds = false;
    bool interstitialCanShowLogged = false;

    // Showing.
    eVideoRewardType showReward = eVideoRewardType::normal;
    int showRewardParam1 = 0, showRewardParam2 = 0;
    FinishedCallback finishedRewardCallback;
    QuestionCallback questionResultCallback;
    bool rewardedVideoClosed = false, rewardedVideoCompleted = false, destroyRewardedAfterClose = false;
    /// A rewarded video was handed to the service and its close is not processed yet.
    bool rewardedVideoShowing = false;
    eVideoRewardType showRewardedInterstitialType = eVideoRewardType::normal;
    int showRewardedInterstitialParam1 = 0, showRewardedInterstitialParam2 = 0;
    FinishedCallback finishedRewardedInterstitialCallback;
    bool rewardedInterstitialClosed = false, rewardedInterstitialCompleted = false;
    bool destroyRewardedInterstitialAfterClose = false, rewardedInterstitialShowing = false;
    bool destroyInterstitialAfterClose = false;
    bool fullScreenAdRequested = false, fullScreenAdVisible = false, fullScreenAdVisibleChanged = false;
    std::vector<std::function<void(bool)>> onShowFullScreenEvent;
    bool requestShowBanner = false;

    // The reward window (scene).
    eng::Handle<eng::GameObject> rewardWindow;
    eng::Handle<eng::TextMesh> rewardWindowText;
    eng::Handle<eng::GameObject> rewardWindowButtonYes, rewardWindowButtonNo, rewardWindowButtonClose;

    // Offerwall.
    eng::Handle<eng::GameObject> offerWallObject;
    bool offerWallFromService = true, offerWallEnabled = false, offerWallInitialized = false;
    bool offerWallConnected = false, offerWallPlacementStarted = false, offerWallPlacement = false;
    bool offerWallReady = false;
    eng::DateTime offerWallBalanceQueryTime;
    int offerWallSpendRequested = 0;

    AdsManager();

    /// "Ads: (s.s) text" as an information line, only with testLog or developer mode on.
    static void Log(const std::string& text);

    // Rewarded videos.
    static bool CanShowRewardedVideo(eVideoRewardType type);
    static bool IsRewardedVideoLoaded();
    /// Whole seconds until the kind may be shown again (0 … its delay); −1 while ads do not run.
    static int GetWatchRewardedVideoRemainingTimeSec(eVideoRewardType type);
    /// Shows a rewarded video; `callback` runs in a later frame, and only while `caller` (when given)
    /// still exists. Refused while another rewarded video is being shown.
    static void ShowRewardedVideo(eVideoRewardType type, int param1, int param2, FinishedCallback callback,
                                  eng::Component* caller = nullptr);
    static void ShowRewardedVideoWithConfirmMessage(const std::string& text, eVideoRewardType type, int param1,
                                                    int param2, FinishedCallback callback,
                                                    eng::Component* caller = nullptr);
    static void ShowMessage(const std::string& text, QuestionCallback callback, eng::Component* caller = nullptr);
    static void ShowQuestionMessage(const std::string& text, QuestionCallback callback,
                                    eng::Component* caller = nullptr);

    // Interstitials and rewarded interstitials.
    static void ShowFullScreenAd();
    static bool CanShowFullScreenAd();
    static bool IsFullScreenAdVisible();
    static bool IsFullScreenAdRequested();
    static int GetRewardedInterstitialDisplayChancePercent();
    static bool CanShowRewardedInterstitialAd();
    static bool DrawShowRewardedInterstitialAd();
    static bool ShowRewardedInterstitialAd(eVideoRewardType type, int param1, int param2, FinishedCallback callback,
                                           eng::Component* caller = nullptr);
    static void OnSkipShowRewardedInterstitialAd();
    static void ShowBanner();
    static void HideBanner();
    static void DevTestResetVideoRewardTimer();

    // Consent.
    static bool IsEditAdsConsentWindowAvailable();
    static void EditAdsConsentWindow();

    // Offerwall.
    static bool IsOfferWallAvailable();
    static bool IsOfferWallSupported();
    static void ShowOfferWall();
    /// Adds credits to the stored counter (positive amounts only, clamped to the int range).
    static void Player_AddOfferWallCredits(int64_t credits);

    static bool Player_BannersAreSupported() { return false; }
    static bool Player_DoubleRewardAdsAreSupported() { return true; }
    static bool Player_NOT_USE_ADS_SimulateAds() { return false; }

    /// Ads run: the start-up finished and this is a build with ads.
    bool AdsRun() const { return initialized && isSupported; }
    void InitFromConfig();
    static void OnGameConfigUpdated();
    /// The start-up: consent, then the service's start; steps once a frame until done or ended.
    void InitializeYielded();
    void StepLoadAds();
    bool IsAdsConsentWindowAvailable() const;
    void ShowAdsConsentWindow();

    bool CanShowRewarded(eVideoRewardType type) const;
    bool IsRewardedLoaded() const;
    int GetWatchRewardedRemainingTimeSec(eVideoRewardType type) const;
    bool ShowInterstitial();
    bool CanShowNextFullScreenAd() const;
    bool CanShowRewardedInterstitial() const;
    bool ShowRewardedInterstitial();
    void OnSkipShowRewardedInterstitial();
    void ShowRewardWindow(const std::string& text, bool yesNo);
    void OnShowFullScreen(bool show);
    void OnRewardWindowYes();
    void OnRewardWindowNo();
    void OnRewardWindowClose();
    void DestroyAdUnits();

    void InitOfferWall();
    void InitOfferWallPlacement();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Shows the pending rewarded video (the checks of ShowRewardedVideo onward).
    void ShowPendingRewardedVideo();
    void LoadRewarded(const eng::DateTime& now);
    void LoadInterstitial(const eng::DateTime& now);
    void LoadRewardedInterstitial(const eng::DateTime& now);
    void AttachShowCallbacks(eng::LoadedAd& ad, eng::AdKind kind);
    void OnRewardedClosed(bool completed);
    void OnRewardedInterstitialClosed(bool completed);
    void ProcessClosedAds(const eng::DateTime& now);
    void StepOfferWall(const eng::DateTime& now);
    void SetOfferWallListener(bool on);
    std::string UnitFor(eng::AdKind kind) const;
    void RestoreRewardClock(const char* key, eng::DateTime& clock, eng::DateTime& requestClock);
    void StoreDate(const char* key, const eng::DateTime& when);
    /// Elapsed seconds from `since` to now; a date later than now counts as now.
    static double SecondsSince(const eng::DateTime& since, const eng::DateTime& now);

    enum class StartStage { Begin, ConsentInfo, ConsentForm, ServiceStart, Done, Off };
    void FinishInitialize();
    StartStage startStage_ = StartStage::Begin;
    eng::Handle<eng::Component> rewardCaller_, rewardedInterstitialCaller_, questionCaller_;
    bool rewardCallerSet_ = false, rewardedInterstitialCallerSet_ = false, questionCallerSet_ = false;
};
