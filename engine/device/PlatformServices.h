// Services this build has no provider for (ads, offerwall, analytics, bad-word filter, on-screen
// keyboard): each is an interface, a stand-in that truthfully answers "not supported on this build",
// and a scriptable fake that tests and developer runs install in its place.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

inline constexpr char kNotSupported[] = "not supported on this build";

// ---- Ads ----------------------------------------------------------------------------------------

enum class AdKind { Rewarded, Interstitial, RewardedInterstitial };

struct AdError {
    int code = -1;
    std::string message;
};

struct AdapterStatus {
    std::string name;
    bool ready = false;
    std::string description;
};

/// A loaded full-screen ad. The service calls the handlers while it is shown.
class LoadedAd {
public:
    virtual ~LoadedAd() = default;
    virtual bool CanShow() const = 0;
    /// Shows it; onReward runs when a rewarded kind earned its reward.
    virtual void Show(std::function<void()> onReward) = 0;
    virtual void Destroy() = 0;

    std::function<void()> onOpened, onClosed, onClicked, onImpression;
    std::function<void(const AdError&)> onFailedToShow;
    std::function<void(long value, int precision, const std::string& currency)> onPaid;
};

using AdErrorCallback = std::function<void(std::optional<AdError>)>;

/// What a consent update asks: the under-age tag and, for test runs, the consent service's debug settings.
struct ConsentRequest {
    bool underAgeOfConsent = false;
    bool debug = false;
    /// Below 0: no debug area.
    int debugArea = -1;
    std::vector<std::string> debugDevices;
};

class AdsService {
public:
    virtual ~AdsService() = default;
    virtual bool IsSupported() const = 0;
    /// Consent: refresh the consent information, then (when the service wants one) show its form.
    virtual void UpdateConsent(const ConsentRequest& request, AdErrorCallback done) = 0;
    virtual void LoadAndShowConsentFormIfRequired(AdErrorCallback done) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual void ShowConsentForm(AdErrorCallback done) = 0;
    virtual void Start(std::function<void(const std::vector<AdapterStatus>&)> done) = 0;
    virtual void SetTestDevices(const std::vector<std::string>& deviceIds) = 0;
    virtual void Load(AdKind kind, const std::string& unitId,
                      std::function<void(std::shared_ptr<LoadedAd>, std::optional<AdError>)> done) = 0;
};

/// This build's ads: none. Every request is answered at once with kNotSupported and logged as an
/// error, since the game must not ask for ads on a build without them.
class NullAdsService : public AdsService {
public:
    bool IsSupported() const override { return false; }
    void UpdateConsent(const ConsentRequest&, AdErrorCallback done) override;
    void LoadAndShowConsentFormIfRequired(AdErrorCallback done) override;
    bool CanRequestAds() const override { return false; }
    bool IsConsentFormAvailable() const override { return false; }
    void ShowConsentForm(AdErrorCallback done) override;
    void Start(std::function<void(const std::vector<AdapterStatus>&)> done) override;
    void SetTestDevices(const std::vector<std::string>&) override;
    void Load(AdKind, const std::string&, std::function<void(std::shared_ptr<LoadedAd>, std::optional<AdError>)> done) override;
};

/// An ad a test drives: it records shows and lets the test fire the service's handlers.
class ScriptedAd : public LoadedAd {
public:
    bool canShow = true;
    int shows = 0;
    bool destroyed = false;
    std::function<void()> pendingReward;
    AdKind kind = AdKind::Rewarded;
    std::string unitId;

    bool CanShow() const override { return canShow && !destroyed; }
    void Show(std::function<void()> onReward) override;
    void Destroy() override { destroyed = true; }
    /// Plays a whole successful show: opened, impression, reward (if any), closed.
    void PlayThrough(bool earnReward = true);
    /// The service could not show it.
    void FailToShow(const std::string& message = "scripted failure");
};

/// Ads whose answers a test gives: calls are recorded, loads wait until the test completes them.
class ScriptedAdsService : public AdsService {
public:
    struct PendingLoad {
        AdKind kind;
        std::string unitId;
        std::function<void(std::shared_ptr<LoadedAd>, std::optional<AdError>)> done;
    };
    bool supported = true, canRequestAds = true, consentFormAvailable = false;
    std::optional<AdError> consentError;
    std::vector<AdapterStatus> adapters{{"scripted", true, "test adapter"}};
    std::vector<std::string> testDevices;
    std::vector<PendingLoad> pendingLoads;
    std::vector<ConsentRequest> consentRequests;
    /// Every load asked for, in order, as "kind:unit" (kind 0 rewarded, 1 interstitial, 2 rewarded interstitial).
    std::vector<std::string> loadLog;
    int consentFormsShown = 0, starts = 0;

    bool IsSupported() const override { return supported; }
    void UpdateConsent(const ConsentRequest& request, AdErrorCallback done) override {
        consentRequests.push_back(request);
        if (done) done(consentError);
    }
    void LoadAndShowConsentFormIfRequired(AdErrorCallback done) override;
    bool CanRequestAds() const override { return canRequestAds; }
    bool IsConsentFormAvailable() const override { return consentFormAvailable; }
    void ShowConsentForm(AdErrorCallback done) override;
    void Start(std::function<void(const std::vector<AdapterStatus>&)> done) override;
    void SetTestDevices(const std::vector<std::string>& ids) override { testDevices = ids; }
    void Load(AdKind kind, const std::string& unitId,
              std::function<void(std::shared_ptr<LoadedAd>, std::optional<AdError>)> done) override;
    /// Answers the oldest waiting load with a new ad (returned) or, when `error` is set, a failure.
    std::shared_ptr<ScriptedAd> CompleteLoad(std::optional<AdError> error = std::nullopt);
};

// ---- Offerwall ----------------------------------------------------------------------------------

struct OfferwallListener {
    std::function<void()> onConnected;
    std::function<void(int code, const std::string& message)> onConnectFailed;
    std::function<void(const std::string& currency, int balance)> onBalance;
    std::function<void(const std::string& error)> onBalanceFailed;
    std::function<void(const std::string& currency, int amount)> onEarned;
    std::function<void(const std::string& currency, int balance)> onSpent;
    std::function<void(const std::string& error)> onSpendFailed;
    std::function<void()> onRequestSucceeded, onContentReady, onContentShown, onContentDismissed;
    std::function<void(const std::string& error)> onRequestFailed;
};

class OfferwallService {
public:
    virtual ~OfferwallService() = default;
    OfferwallListener listener;
    virtual bool IsSupported() const = 0;
    virtual void Connect(const std::string& key) = 0;
    virtual bool IsConnected() const = 0;
    virtual void QueryBalance() = 0;
    virtual void Spend(int amount) = 0;
    virtual void CreatePlacement(const std::string& name) = 0;
    virtual void RequestContent() = 0;
    virtual bool IsContentReady() const = 0;
    virtual void ShowContent() = 0;
};

/// No offerwall on this build: a connect fails at once with kNotSupported; every call is logged as
/// an error, since the game must not use the offerwall on a build without one.
class NullOfferwallService : public OfferwallService {
public:
    bool IsSupported() const override { return false; }
    void Connect(const std::string&) override;
    bool IsConnected() const override { return false; }
    void QueryBalance() override;
    void Spend(int) override;
    void CreatePlacement(const std::string&) override;
    void RequestContent() override;
    bool IsContentReady() const override { return false; }
    void ShowContent() override;
};

/// An offerwall a test drives: calls are recorded; the test fires `listener`'s handlers itself.
class ScriptedOfferwallService : public OfferwallService {
public:
    bool supported = true, connected = false, contentReady = false;
    std::vector<std::string> calls;  // "Connect:key", "QueryBalance", "Spend:5", ...
    bool IsSupported() const override { return supported; }
    void Connect(const std::string& key) override { calls.push_back("Connect:" + key); }
    bool IsConnected() const override { return connected; }
    void QueryBalance() override { calls.push_back("QueryBalance"); }
    void Spend(int amount) override { calls.push_back("Spend:" + std::to_string(amount)); }
    void CreatePlacement(const std::string& name) override { calls.push_back("CreatePlacement:" + name); }
    void RequestContent() override { calls.push_back("RequestContent"); }
    bool IsContentReady() const override { return contentReady; }
    void ShowContent() override { calls.push_back("ShowContent"); }
};

// ---- Analytics ----------------------------------------------------------------------------------

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual bool IsSupported() const = 0;
    virtual void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& params = {}) = 0;
    /// The privacy page of the analytics provider; empty when there is none.
    virtual std::string PrivacyPageUrl() const = 0;
};

class NullAnalyticsService : public AnalyticsService {
public:
    bool IsSupported() const override { return false; }
    void LogEvent(const std::string&, const std::vector<std::pair<std::string, std::string>>&) override {}
    std::string PrivacyPageUrl() const override { return ""; }
};

class ScriptedAnalyticsService : public AnalyticsService {
public:
    bool supported = true;
    std::string privacyUrl;
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> events;
    bool IsSupported() const override { return supported; }
    void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& params) override {
        events.emplace_back(name, params);
    }
    std::string PrivacyPageUrl() const override { return privacyUrl; }
};

// ---- Bad-word filter ----------------------------------------------------------------------------

class BadWordFilter {
public:
    virtual ~BadWordFilter() = default;
    virtual bool IsSupported() const = 0;
    virtual bool HasBadWord(const std::string& text) const = 0;
    virtual bool HasPunctuation(const std::string& text) const = 0;
};

/// No word lists on this build: nothing is flagged.
class NullBadWordFilter : public BadWordFilter {
public:
    bool IsSupported() const override { return false; }
    bool HasBadWord(const std::string&) const override { return false; }
    bool HasPunctuation(const std::string&) const override { return false; }
};

/// A filter with a word list set by a test: a word matches anywhere in the text, ASCII case ignored.
class WordListBadWordFilter : public BadWordFilter {
public:
    std::vector<std::string> words;
    std::string punctuation = "!\"#$%&'()*+,./:;<=>?@[\\]^`{|}~";
    bool IsSupported() const override { return true; }
    bool HasBadWord(const std::string& text) const override;
    bool HasPunctuation(const std::string& text) const override;
};

// ---- On-screen keyboard -------------------------------------------------------------------------

enum class ScreenKeyboardStatus { Visible, Done, Canceled, LostFocus };

class ScreenKeyboardService {
public:
    virtual ~ScreenKeyboardService() = default;
    virtual bool IsSupported() const = 0;
    virtual void Open(const std::string& text, int layout, bool secure, const std::string& placeholder) = 0;
    virtual std::string text() const = 0;
    virtual bool active() const = 0;
    virtual ScreenKeyboardStatus status() const = 0;
    virtual void Close() = 0;
};

/// Desktops have no on-screen keyboard: Open does nothing and it is never active.
class UnsupportedScreenKeyboard : public ScreenKeyboardService {
public:
    bool IsSupported() const override { return false; }
    void Open(const std::string&, int, bool, const std::string&) override {}
    std::string text() const override { return ""; }
    bool active() const override { return false; }
    ScreenKeyboardStatus status() const override { return ScreenKeyboardStatus::Canceled; }
    void Close() override {}
};

/// A keyboard a test types on.
class FakeScreenKeyboard : public ScreenKeyboardService {
public:
    bool supported = true;
    std::string typed, placeholder;
    int layout = 0;
    bool secure = false, isActive = false;
    ScreenKeyboardStatus state = ScreenKeyboardStatus::Canceled;

    bool IsSupported() const override { return supported; }
    void Open(const std::string& text, int layoutId, bool secureEntry, const std::string& hint) override;
    std::string text() const override { return typed; }
    bool active() const override { return isActive; }
    ScreenKeyboardStatus status() const override { return state; }
    void Close() override;
    /// Types text into the open keyboard; Finish ends it with a status.
    void Type(const std::string& more) { if (isActive) typed += more; }
    void Finish(ScreenKeyboardStatus status);
};

// ---- Where the game finds them ------------------------------------------------------------------

class PlatformServices {
public:
    static AdsService& Ads();
    static OfferwallService& Offerwall();
    static AnalyticsService& Analytics();
    static BadWordFilter& BadWords();
    static ScreenKeyboardService& ScreenKeyboard();
    /// Replace a service (tests, developer runs); none puts this build's stand-in back.
    static void InstallAds(std::shared_ptr<AdsService> s);
    static void InstallOfferwall(std::shared_ptr<OfferwallService> s);
    static void InstallAnalytics(std::shared_ptr<AnalyticsService> s);
    static void InstallBadWords(std::shared_ptr<BadWordFilter> s);
    static void InstallScreenKeyboard(std::shared_ptr<ScreenKeyboardService> s);
};

}  // namespace eng
