/*
 * Drives the ad manager's start-up, its settings and the loading of three ad kinds. Start runs the
 * first start-up stage, which reads the config; later stages wait for consent and for the service,
 * and FinishInitialize then opens AdsRun, which StepLoadAds tests before any request. Loading is
 * steered by request clocks, kept apart from the clocks of the last shows, so a failed load can
 * postpone the next request without altering the show time. Service callbacks hold a handle to the
 * manager and do nothing once it is gone. The static entry points reach the manager through
 * instance.
 */
#include "ads/AdsManager.h"

#include <chrono>
#include <cstdio>

#include "core/config/GameConfig.h"
#include "core/platform/Platform.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/io/KeyValueStore.h"
#include "engine/math/Random.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"

// Binds the quoted names to the members, so a renamed string no longer matches data or window
// messages that use the old one. The three delays registered here are only starting values:
// InitFromConfig replaces each one whose config key exists.
ZEL_REGISTER(AdsManager) {
    r.Field("showRewardDelaySec", &AdsManager::showRewardDelaySec);
    r.Field("showDoubleRewardDelaySec", &AdsManager::showDoubleRewardDelaySec);
    r.Field("showInterstitialDelaySec", &AdsManager::showInterstitialDelaySec);
    r.Field("androidRewardedUnits", &AdsManager::androidRewardedUnits);
    r.Field("androidInterstitialUnits", &AdsManager::androidInterstitialUnits);
    r.Field("iosRewardedUnits", &AdsManager::iosRewardedUnits);
    r.Field("iosInterstitialUnits", &AdsManager::iosInterstitialUnits);
    r.Field("androidRewardedInterstitialUnit", &AdsManager::androidRewardedInterstitialUnit);
    r.Field("iosRewardedInterstitialUnit", &AdsManager::iosRewardedInterstitialUnit);
    r.Field("testRewardedUnit", &AdsManager::testRewardedUnit);
    r.Field("testInterstitialUnit", &AdsManager::testInterstitialUnit);
    r.Field("testRewardedInterstitialUnit", &AdsManager::testRewardedInterstitialUnit);
    r.Field("offerWallKeyAndroid", &AdsManager::offerWallKeyAndroid);
    r.Field("offerWallKeyIOS", &AdsManager::offerWallKeyIOS);
    r.Field("rewardWindow", &AdsManager::rewardWindow);
    r.Field("rewardWindowText", &AdsManager::rewardWindowText);
    r.Field("rewardWindowButtonYes", &AdsManager::rewardWindowButtonYes);
    r.Field("rewardWindowButtonNo", &AdsManager::rewardWindowButtonNo);
    r.Field("rewardWindowButtonClose", &AdsManager::rewardWindowButtonClose);
    r.Field("offerWallObject", &AdsManager::offerWallObject);
    r.Message("OnRewardWindowYes", &AdsManager::OnRewardWindowYes);
    r.Message("OnRewardWindowNo", &AdsManager::OnRewardWindowNo);
    r.Message("OnRewardWindowClose", &AdsManager::OnRewardWindowClose);
}

namespace {

// The log's zero point: static initialisation.
const auto gLogStart = std::chrono::steady_clock::now();

// The constant exists for its initialiser, which registers the reset during static initialisation.
// The statics outlive a manager, so a value set in one test would otherwise reach the next; -1 is
// the "no debug area" value that InitializeYielded tests for.
[[maybe_unused]] const bool kAdsTestReset = eng::TestReset::Register(80, [] {
    AdsManager::testLog = AdsManager::testDevices = AdsManager::testAdUnits = AdsManager::testDevicesUMP = false;
    AdsManager::testAreaUMP = -1;
});

const char* RequestTypeName(AdsManager::AdUnitRequestType t) {
    return t == AdsManager::AdUnitRequestType::Optimized ? "Optimized" : "Standard";
}

// Draws the request type of a kind from its percent key, or takes it from its type key.
void ReadRequestType(const char* percentKey, const char* typeKey, AdsManager::AdUnitRequestType& type,
                     bool& canUseOptimized) {
    // The percent key wins over the type key, and with neither present both outputs keep their
    // values. With a percentage of 30, draws below 30 give Optimized and the others Standard.
    // canUseOptimized is true for any percentage above 0, even when this draw gave Standard, so a
    // failed Standard load may still switch to Optimized.
    if (GameConfig::HaveConfigValue(percentKey)) {
        const int p = GameConfig::GetConfigValueAsInt(percentKey);
        canUseOptimized = p > 0;
        type = eng::Random::Range(0, 100) < p ? AdsManager::AdUnitRequestType::Optimized
                                              : AdsManager::AdUnitRequestType::Standard;
    } else if (GameConfig::HaveConfigValue(typeKey)) {
        // Only 0 means Optimized; any other number gives Standard and also bars the later switch
        // back to Optimized.
        const int t = GameConfig::GetConfigValueAsInt(typeKey);
        type = t == 0 ? AdsManager::AdUnitRequestType::Optimized : AdsManager::AdUnitRequestType::Standard;
        canUseOptimized = t == 0;
    }
}

}  // namespace

// The reward clocks start a day back, so a delay of 120 seconds counts as passed at once. The
// interstitial clocks start at now, so the first interstitial has to wait its delay from the
// manager's construction.
AdsManager::AdsManager() {
    const eng::DateTime now = eng::DateTime::Now();
    lastShowRewardTime = lastShowRewardTime4request = now.AddDays(-1);
    lastShowDoubleRewardTime = lastShowDoubleRewardTime4request = now.AddDays(-1);
    lastShowInterstitialTime = lastShowInterstitialTime4request = now;
}

// Callers build the text before this check, so a costly message costs its time even with logging
// off. Being static, it can also be called from callbacks that have no manager.
void AdsManager::Log(const std::string& text) {
    if (!testLog && !Platform::dev_mode) return;
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - gLogStart).count();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", secs);
    eng::Log::Info("Ads: (" + std::string(buf) + ") " + text);
}

void AdsManager::Awake() {
    // One manager per process: a second copy (a scene holding another) removes itself, so two
    // kept-alive managers never load and show side by side.
    if (AdsManager* other = instance.get(); other && other != this) {
        eng::Log::Error("AdsManager: a second manager removes itself");
        eng::Object::Destroy(gameObject());
        return;
    }
    // Only the surviving manager gets this far. Start and OnDestroy compare themselves with
    // instance, so it must be set here, before either runs.
    eng::GameObject::DontDestroyOnLoad(gameObject());
    instance = eng::Handle<AdsManager>(this);
}

void AdsManager::Start() {
    // A duplicate may still get its Start before its removal takes effect; it must not begin a
    // second start-up.
    if (instance.get() != this) return;
    // The first call runs the Begin stage, which reads the config itself. The callback registered
    // next is therefore needed only for values that arrive later.
    InitializeYielded();
    GameConfig::RegisterConfigValuesDownloadedCallback(&AdsManager::OnGameConfigUpdated);
}

void AdsManager::OnDestroy() {
    // Without this check, a duplicate being destroyed would clear the handle and the registration
    // of the manager that stays.
    if (instance.get() != this) return;
    instance = {};
    GameConfig::UnregisterConfigValuesDownloadedCallback(&AdsManager::OnGameConfigUpdated);
    // The listener belongs to the service and outlives this object, so the callbacks set by
    // InitOfferWall are taken out again.
    if (offerWallInitialized) SetOfferWallListener(false);
}

void AdsManager::OnGameConfigUpdated() {
    if (AdsManager* a = instance.get()) a->InitFromConfig();
}

// Runs at start-up and again after each config download. A missing key leaves the current value
// alone, so defaults and registered field values hold until the config names something else. Each
// run also draws the request types anew and rereads the stored reward dates, which replaces a
// request clock moved by a failed load.
void AdsManager::InitFromConfig() {
    // In the editor the result is true whatever the config says.
    if (GameConfig::HaveConfigValue("Ads_testLog") || Platform::editor())
        testLog = GameConfig::GetConfigValueAsBool("Ads_testLog") || Platform::editor();
    if (GameConfig::HaveConfigValue("Ads_testDevices")) testDevices = GameConfig::GetConfigValueAsBool("Ads_testDevices");
    if (GameConfig::HaveConfigValue("Ads_testAdUnits")) testAdUnits = GameConfig::GetConfigValueAsBool("Ads_testAdUnits");
    if (GameConfig::HaveConfigValue("Ads_testDevicesUMP"))
        testDevicesUMP = GameConfig::GetConfigValueAsBool("Ads_testDevicesUMP");
    if (GameConfig::HaveConfigValue("Ads_testAreaUMP")) testAreaUMP = GameConfig::GetConfigValueAsInt("Ads_testAreaUMP");
    if (GameConfig::HaveConfigValue("RewardedVideoDelaySec"))
        showRewardDelaySec = GameConfig::GetConfigValueAsInt("RewardedVideoDelaySec");
    if (GameConfig::HaveConfigValue("DoubleRewardedVideoDelaySec"))
        showDoubleRewardDelaySec = GameConfig::GetConfigValueAsInt("DoubleRewardedVideoDelaySec");
    if (GameConfig::HaveConfigValue("InterstitialAdDelaySec"))
        showInterstitialDelaySec = GameConfig::GetConfigValueAsInt("InterstitialAdDelaySec");
    ReadRequestType("InterstitialRequestTypePercent", "InterstitialRequestType", interstitialRequestType,
                    interstitialCanUseOptimized);
    ReadRequestType("RewardedVideoRequestTypePercent", "RewardedVideoRequestType", rewardedVideoRequestType,
                    rewardedVideoCanUseOptimized);
    if (GameConfig::HaveConfigValue("RewardedInterstitialDisplayChancePercent"))
        rewardedInterstitialDisplayChancePercent = GameConfig::GetConfigValueAsInt("RewardedInterstitialDisplayChancePercent");

    // Only the two reward clocks come from the store; the interstitial clocks are not restored and
    // keep counting from construction.
    RestoreRewardClock(kRewardedKey, lastShowRewardTime, lastShowRewardTime4request);
    RestoreRewardClock(kDoubleRewardedKey, lastShowDoubleRewardTime, lastShowDoubleRewardTime4request);
}

// Sets a show clock and its request clock from one stored date. Without a stored date the clock is
// a day back, so the usual delays have passed. For a stored 14:00 read at 13:30 the clock becomes
// 13:30, which limits the wait to one full delay instead of adding the extra half hour.
void AdsManager::RestoreRewardClock(const char* key, eng::DateTime& clock, eng::DateTime& requestClock) {
    const eng::DateTime now = eng::DateTime::Now();
    clock = now.AddDays(-1);
    eng::KeyValueStore& store = eng::SecureStore::Instance();
    if (store.HasKey(key)) {
        if (auto d = eng::DateTime::TryParse(store.GetString(key))) {
            // A date ahead of the clock (clock set back, a daylight-saving change) counts as now.
            clock = *d > now ? now : *d;
        } else {
            eng::Log::Error(std::string("AdsManager: stored ") + key + " cannot be read; its delay counts as passed");
            // The earliest date makes the elapsed time huge, so an unreadable entry cannot block
            // rewarded videos.
            clock = eng::DateTime::MinValue();
        }
    }
    requestClock = clock;
}

// Writes the text form that RestoreRewardClock parses; a change of format here has to stay
// readable there. The flush belongs to the same call, so the date does not wait for some later
// save.
void AdsManager::StoreDate(const char* key, const eng::DateTime& when) {
    eng::KeyValueStore& store = eng::SecureStore::Instance();
    store.SetString(key, when.ToSortable());
    store.Flush();
}

// The clamp matters for the request clocks that LoadRewarded moves into the future: until such a
// date arrives, the elapsed time is 0 and not negative.
double AdsManager::SecondsSince(const eng::DateTime& since, const eng::DateTime& now) {
    return since > now ? 0.0 : (now - since).TotalSeconds();
}

// The start-up over several frames: each wait repeats once a frame until its answer came.
void AdsManager::InitializeYielded() {
    // The answers may come after the manager is destroyed, so the callbacks capture this handle
    // and not the bare pointer.
    eng::Handle<AdsManager> self(this);
    eng::AdsService& service = eng::PlatformServices::Ads();
    // Each stage sends one request and names the stage that will wait for its answer. The
    // callbacks only store results; moving on happens here, on a later call.
    switch (startStage_) {
        case StartStage::Begin: {
            InitFromConfig();
            isSupported = (Platform::android() || Platform::iOS()) && !Platform::noAds();
            Log(std::string("Initialize - isSupported = ") + (isSupported ? "true" : "false") + ", testLog = " +
                (testLog ? "true" : "false") + ", testDevices = " + (testDevices ? "true" : "false") +
                ", testAdUnits = " + (testAdUnits ? "true" : "false"));
            // In the editor and on builds without ads the start-up ends at once, without consent
            // or service. Both count as initialized, but AdsRun stays false where isSupported is
            // false.
            if (Platform::editor() || !isSupported) {
                FinishInitialize();
                return;
            }
            eng::ConsentRequest request;
            request.underAgeOfConsent = false;
            // Either setting turns on consent debugging. An area of 0 or more is enough by itself;
            // -1 leaves it off unless testDevicesUMP is set.
            if (testDevicesUMP || testAreaUMP >= 0) {
                request.debug = true;
                if (testDevicesUMP) request.debugDevices = consentTestDevices;
                request.debugArea = testAreaUMP;
            }
            // The flag and the next stage are set before the call. If the callback ran inside
            // UpdateConsent, setting the flag afterwards would overwrite its answer and the next
            // stage would wait forever.
            waitingForConsentInfoUpdated = true;
            startStage_ = StartStage::ConsentInfo;
            service.UpdateConsent(request, [self](std::optional<eng::AdError> error) {
                AdsManager* a = self.get();
                if (!a) return;
                a->waitingForConsentInfoUpdated = false;
                a->consentInfoUpdatedSuccess = !error;
                if (error) Log("ConsentInfoUpdate -> error " + error->message);
            });
            return;
        }
        case StartStage::ConsentInfo:
            if (waitingForConsentInfoUpdated) return;
            // No case leads out of Off, so after a consent error initialized stays false and
            // StepLoadAds requests nothing.
            if (!consentInfoUpdatedSuccess) {
                startStage_ = StartStage::Off;
                return;
            }
            waitingForConsentFormCompleted = true;
            startStage_ = StartStage::ConsentForm;
            service.LoadAndShowConsentFormIfRequired([self](std::optional<eng::AdError> error) {
                AdsManager* a = self.get();
                if (!a) return;
                a->waitingForConsentFormCompleted = false;
                a->consentFormCompletedSuccess = !error;
                if (error) Log("ConsentForm -> error " + error->message);
            });
            return;
        case StartStage::ConsentForm:
            if (waitingForConsentFormCompleted) return;
            // Two conditions must hold: the form step ended without an error, and the service
            // itself says that ads may be requested.
            canRequestAds = consentFormCompletedSuccess && service.CanRequestAds();
            if (!canRequestAds) {
                Log("Initialize -> ads may not be requested");
                startStage_ = StartStage::Off;
                return;
            }
            startStage_ = StartStage::ServiceStart;
            service.Start([self](const std::vector<eng::AdapterStatus>& statuses) {
                AdsManager* a = self.get();
                if (!a) return;
                for (const auto& st : statuses)
                    Log("Initialization status " + st.name + " = " + (st.ready ? "Ready" : "NotReady") + " - " +
                        st.description);
                a->adsServiceInitialized = true;
            });
            if (testDevices) service.SetTestDevices(adsTestDevices);
            return;
        case StartStage::ServiceStart:
            // There is no time limit: until the service reports its start, each call returns here
            // without changing anything.
            if (adsServiceInitialized) FinishInitialize();
            return;
        case StartStage::Done:
        case StartStage::Off: return;
    }
}

// Reached directly from Begin in the editor or without ad support, otherwise only after consent
// and the service's start. initialized is therefore true even on a build without ads, and code
// that needs running ads has to ask AdsRun.
void AdsManager::FinishInitialize() {
    if (!isSupported) eng::Log::Info("AdsManager: no ads on this build; nothing is requested");
    InitOfferWall();
    initialized = true;
    startStage_ = StartStage::Done;
    Log("Initialize - initialized = true");
}

// Picks the unit by platform, kind and current request type; a platform other than iOS takes the
// Android units. Test units override both platform and type.
std::string AdsManager::UnitFor(eng::AdKind kind) const {
    const bool ios = Platform::iOS();
    auto pick = [](const std::vector<std::string>& units, AdUnitRequestType t) {
        // A list with a single entry serves Optimized only; Standard then gets an empty unit
        // instead of a read past the end.
        const size_t i = t == AdUnitRequestType::Optimized ? 0 : 1;
        return i < units.size() ? units[i] : std::string();
    };
    switch (kind) {
        case eng::AdKind::Rewarded:
            if (testAdUnits) return testRewardedUnit;
            return pick(ios ? iosRewardedUnits : androidRewardedUnits, rewardedVideoRequestType);
        case eng::AdKind::Interstitial:
            if (testAdUnits) return testInterstitialUnit;
            return pick(ios ? iosInterstitialUnits : androidInterstitialUnits, interstitialRequestType);
        case eng::AdKind::RewardedInterstitial:
            if (testAdUnits) return testRewardedInterstitialUnit;
            return ios ? iosRewardedInterstitialUnit : androidRewardedInterstitialUnit;
    }
    return {};
}

void AdsManager::StepLoadAds() {
    if (!AdsRun()) return;
    const eng::DateTime now = eng::DateTime::Now();
    // One rewarded ad is held for both reward types, so it is enough that one of them is due.
    // Loading starts 60 seconds before the delay ends: with a delay of 120, once more than 60
    // seconds have passed. A delay below 60 makes the limit negative, so the ad is due at once.
    const bool rewardedDue =
        SecondsSince(lastShowRewardTime4request, now) > static_cast<float>(showRewardDelaySec) - 60.0f ||
        SecondsSince(lastShowDoubleRewardTime4request, now) > static_cast<float>(showDoubleRewardDelaySec) - 60.0f;
    // Asks only while no request is running and no ad is held, and at least three seconds after
    // the last request or answer.
    if (rewardedDue && SecondsSince(rewardedVideoLastRequestTime, now) > 3.0 && !rewardedVideoRequested && !rewardedAd)
        LoadRewarded(now);
    // A delay of 0 or less stops the loading of interstitials and of rewarded interstitials alike.
    if (showInterstitialDelaySec > 0) {
        // Both kinds share this clock. With a delay of 240, the rewarded interstitial is due after
        // 175 seconds and the interstitial after 180.
        const double sinceShown = SecondsSince(lastShowInterstitialTime4request, now);
        if (sinceShown > static_cast<float>(showInterstitialDelaySec) - 60.0f &&
            SecondsSince(interstitialLastRequestTime, now) > 3.0 && !interstitialRequested && !interstitialAd)
            LoadInterstitial(now);
        // Spaced like the other kinds, so a failing load is not asked again every frame.
        if (rewardedInterstitialDisplayChancePercent > 0 &&
            sinceShown > static_cast<float>(showInterstitialDelaySec) - 65.0f &&
            SecondsSince(rewardedInterstitialLastRequestTime, now) > 3.0 && !rewardedInterstitialRequested &&
            !rewardedInterstitialAd)
            LoadRewardedInterstitial(now);
    }
    // The flag keeps this message from repeating every frame while an ad can be shown.
    if (!interstitialCanShowLogged && CanShowNextFullScreenAd()) {
        interstitialCanShowLogged = true;
        Log("CanShowNextFullScreenAd");
    }
}

// Sends one request and marks it as running until the answer comes. A failed Optimized request
// leads to a Standard one; only when that fails too are the request clocks moved.
void AdsManager::LoadRewarded(const eng::DateTime& now) {
    rewardedVideoRequested = true;
    rewardedVideoLastRequestTime = now;
    const std::string unit = UnitFor(eng::AdKind::Rewarded);
    Log(std::string("RequestRewardedVideo ") + RequestTypeName(rewardedVideoRequestType) + " " + unit);
    // The editor gets no answer, so the request flag stays set and keeps StepLoadAds from asking
    // again.
    if (Platform::editor()) return;
    eng::Handle<AdsManager> self(this);
    eng::PlatformServices::Ads().Load(eng::AdKind::Rewarded, unit,
        [self](std::shared_ptr<eng::LoadedAd> ad, std::optional<eng::AdError> error) {
            AdsManager* a = self.get();
            if (!a) return;
            a->rewardedVideoRequested = false;
            // Taken again at the answer, so the three-second gap counts from the end of a slow
            // load and not from its start.
            a->rewardedVideoLastRequestTime = eng::DateTime::Now();
            if (ad && !error) {
                // The member keeps the ad alive beyond this callback, and it also stops further
                // requests.
                a->rewardedAd = ad;
                a->AttachShowCallbacks(*ad, eng::AdKind::Rewarded);
                a->Log("RewardedVideo loaded");
                return;
            }
            a->Log("RewardedVideo failed to load: " + (error ? error->message : std::string("no ad")));
            a->destroyRewardedAfterClose = true;
            // The request clocks stay as they are, so the Standard unit is tried as soon as the
            // three seconds are over.
            if (a->rewardedVideoRequestType == AdUnitRequestType::Optimized) {
                a->rewardedVideoRequestType = AdUnitRequestType::Standard;
            } else {
                // Moves both request clocks ahead by the delay. With both delays at 120, elapsed
                // time stays 0 for 120 seconds and then has to exceed 60, so the next request
                // comes after about 180 seconds. The show clocks are untouched.
                const eng::DateTime later = eng::DateTime::Now().AddSeconds(a->showRewardDelaySec);
                a->lastShowRewardTime4request = a->lastShowDoubleRewardTime4request = later;
                // The next round starts with Optimized again, unless the config ruled it out.
                if (a->rewardedVideoCanUseOptimized) a->rewardedVideoRequestType = AdUnitRequestType::Optimized;
            }
        });
}

// Follows the same steps as LoadRewarded, with its own flag, times and request type; the two
// differ in how long they pause after a failed Standard request.
void AdsManager::LoadInterstitial(const eng::DateTime& now) {
    interstitialRequested = true;
    interstitialLastRequestTime = now;
    const std::string unit = UnitFor(eng::AdKind::Interstitial);
    Log(std::string("RequestInterstitial ") + RequestTypeName(interstitialRequestType) + " " + unit);
    if (Platform::editor()) return;
    eng::Handle<AdsManager> self(this);
    eng::PlatformServices::Ads().Load(eng::AdKind::Interstitial, unit,
        [self](std::shared_ptr<eng::LoadedAd> ad, std::optional<eng::AdError> error) {
            AdsManager* a = self.get();
            if (!a) return;
            a->interstitialRequested = false;
            a->interstitialLastRequestTime = eng::DateTime::Now();
            if (ad && !error) {
                a->interstitialAd = ad;
                a->AttachShowCallbacks(*ad, eng::AdKind::Interstitial);
                a->Log("Interstitial loaded");
                return;
            }
            a->Log("Interstitial failed to load: " + (error ? error->message : std::string("no ad")));
            a->destroyInterstitialAfterClose = true;
            if (a->interstitialRequestType == AdUnitRequestType::Optimized) {
                a->interstitialRequestType = AdUnitRequestType::Standard;
            } else {
                // Restarts the request clock at now and not in the future: with a delay of 240 the
                // next request comes after about 180 seconds. Rewarded interstitials read the same
                // clock, so their loading is put off as well.
                a->lastShowInterstitialTime4request = eng::DateTime::Now();
                if (a->interstitialCanUseOptimized) a->interstitialRequestType = AdUnitRequestType::Optimized;
            }
        });
}

// This kind has one unit per platform, so there is no type to switch and no clock to move. After a
// failure it is asked again once three seconds have passed, as long as it is still due.
void AdsManager::LoadRewardedInterstitial(const eng::DateTime& now) {
    rewardedInterstitialRequested = true;
    rewardedInterstitialLastRequestTime = now;
    const std::string unit = UnitFor(eng::AdKind::RewardedInterstitial);
    Log("RequestRewardedInterstitial " + unit);
    if (Platform::editor()) return;
    eng::Handle<AdsManager> self(this);
    eng::PlatformServices::Ads().Load(eng::AdKind::RewardedInterstitial, unit,
        [self](std::shared_ptr<eng::LoadedAd> ad, std::optional<eng::AdError> error) {
            AdsManager* a = self.get();
            if (!a) return;
            a->rewardedInterstitialRequested = false;
            a->rewardedInterstitialLastRequestTime = eng::DateTime::Now();
            if (ad && !error) {
                a->rewardedInterstitialAd = ad;
                a->AttachShowCallbacks(*ad, eng::AdKind::RewardedInterstitial);
                a->Log("RewardedInterstitial loaded");
                return;
            }
            a->Log("RewardedInterstitial failed to load: " + (error ? error->message : std::string("no ad")));
            a->destroyRewardedInterstitialAfterClose = true;
        });
}

// The editor answers true before the start-up is checked, so that the entry can be seen there. On
// a device, initialized has to be true first, which means the consent steps and the service's
// start are done.
bool AdsManager::IsAdsConsentWindowAvailable() const {
    if ((!Platform::android() && !Platform::iOS()) || Platform::noAds()) return false;
    if (Platform::editor()) return true;
    if (!initialized) return false;
    const bool available = eng::PlatformServices::Ads().IsConsentFormAvailable();
    Log(std::string("IsAdsConsentWindowAvailable -> ") + (available ? "true" : "false"));
    return available;
}

void AdsManager::ShowAdsConsentWindow() {
    Log("ShowAdsConsentWindow");
    // The editor counts as available but has no form to show, hence the second test.
    if (!IsAdsConsentWindowAvailable() || Platform::editor()) return;
    // The callback uses only the static Log, so it needs no handle to the manager.
    eng::PlatformServices::Ads().ShowConsentForm([](std::optional<eng::AdError> error) {
        Log(std::string("ShowAdsConsentWindow -> ") + (error ? "error " + error->message : "shown"));
    });
}

bool AdsManager::IsEditAdsConsentWindowAvailable() {
    const AdsManager* a = instance.get();
    return a && a->IsAdsConsentWindowAvailable();
}

void AdsManager::EditAdsConsentWindow() {
    if (AdsManager* a = instance.get()) a->ShowAdsConsentWindow();
}
