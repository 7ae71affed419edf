#include "engine/device/PlatformServices.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/base/Log.h"

namespace eng {

namespace {
// Builds one log entry from the class and the call, such as "NullAdsService: Load asked on a build
// without it (not supported on this build)".
void Refused(const char* service, const char* call) {
    Log::Error(std::string(service) + ": " + call + " asked on a build without it (" + kNotSupported + ")");
}
}  // namespace

void NullAdsService::UpdateConsent(const ConsentRequest&, AdErrorCallback done) {
    Refused("NullAdsService", "UpdateConsent");
    // The callback runs inside this call, so a caller must have its own state ready before asking.
    // An empty callback is skipped, since calling an empty std::function throws.
    if (done) done(AdError{-1, kNotSupported});
}
void NullAdsService::LoadAndShowConsentFormIfRequired(AdErrorCallback done) {
    Refused("NullAdsService", "LoadAndShowConsentFormIfRequired");
    if (done) done(AdError{-1, kNotSupported});
}
void NullAdsService::ShowConsentForm(AdErrorCallback done) {
    Refused("NullAdsService", "ShowConsentForm");
    if (done) done(AdError{-1, kNotSupported});
}
void NullAdsService::Start(std::function<void(const std::vector<AdapterStatus>&)> done) {
    Refused("NullAdsService", "Start");
    // This callback has no error parameter, so the refusal travels as a single adapter that is not
    // ready, with the reason as its description.
    if (done) done({{"none", false, kNotSupported}});
}
void NullAdsService::SetTestDevices(const std::vector<std::string>&) { Refused("NullAdsService", "SetTestDevices"); }
void NullAdsService::Load(AdKind, const std::string&, std::function<void(std::shared_ptr<LoadedAd>, std::optional<AdError>)> done) {
    Refused("NullAdsService", "Load");
    // A null ad always comes with an error here, so the receiver has to check before using the
    // pointer.
    if (done) done(nullptr, AdError{-1, kNotSupported});
}

// Only counts the show and keeps the reward; no handler fires until the test calls PlayThrough or
// FailToShow. CanShow is not consulted, so a show of a destroyed ad is counted as well.
void ScriptedAd::Show(std::function<void()> onReward) {
    ++shows;
    pendingReward = std::move(onReward);
}

// The reward comes between opening and closing, so a close handler can already see whether it was
// earned. With earnReward false it is dropped uncalled, and playing again without a new Show gives
// none.
void ScriptedAd::PlayThrough(bool earnReward) {
    if (onOpened) onOpened();
    if (onImpression) onImpression();
    if (earnReward && pendingReward) pendingReward();
    if (onClosed) onClosed();
    pendingReward = nullptr;
}

void ScriptedAd::FailToShow(const std::string& message) {
    // Dropped before the handler runs, so a handler that calls Show again keeps its new reward.
    pendingReward = nullptr;
    if (onFailedToShow) onFailedToShow(AdError{1, message});
}

void ScriptedAdsService::LoadAndShowConsentFormIfRequired(AdErrorCallback done) {
    // Counts a form only when one is available, yet the callback runs either way; an empty
    // consentError means success. ShowConsentForm, by contrast, counts every call.
    if (consentFormAvailable) ++consentFormsShown;
    if (done) done(consentError);
}

void ScriptedAdsService::ShowConsentForm(AdErrorCallback done) {
    ++consentFormsShown;
    if (done) done(consentError);
}

void ScriptedAdsService::Start(std::function<void(const std::vector<AdapterStatus>&)> done) {
    ++starts;
    if (done) done(adapters);
}

void ScriptedAdsService::Load(AdKind kind, const std::string& unitId,
                              std::function<void(std::shared_ptr<LoadedAd>, std::optional<AdError>)> done) {
    // The log keeps every request, while pendingLoads shrinks as loads are answered. An
    // interstitial with unit "a" is logged as "1:a".
    loadLog.push_back(std::to_string(static_cast<int>(kind)) + ":" + unitId);
    pendingLoads.push_back({kind, unitId, std::move(done)});
}

// Returns null both when nothing is waiting and when an error was given; only the second case
// calls the load's callback.
std::shared_ptr<ScriptedAd> ScriptedAdsService::CompleteLoad(std::optional<AdError> error) {
    if (pendingLoads.empty()) return nullptr;
    // The entry is moved out and erased before its callback runs, because the callback may call
    // Load again and make the vector reallocate.
    PendingLoad load = std::move(pendingLoads.front());
    pendingLoads.erase(pendingLoads.begin());
    std::shared_ptr<ScriptedAd> ad = error ? nullptr : std::make_shared<ScriptedAd>();
    if (ad) {
        ad->kind = load.kind;
        ad->unitId = load.unitId;
    }
    // The callback and the caller share one ad, so handlers the game sets on it are the ones the
    // test fires later.
    if (load.done) load.done(ad, error);
    return ad;
}

void NullOfferwallService::Connect(const std::string&) {
    Refused("NullOfferwallService", "Connect");
    // Connect is the one refusal here that reaches the listener; the calls below only log, so no
    // balance, spend or request handler runs for them.
    if (listener.onConnectFailed) listener.onConnectFailed(-1, kNotSupported);
}
void NullOfferwallService::QueryBalance() { Refused("NullOfferwallService", "QueryBalance"); }
void NullOfferwallService::Spend(int) { Refused("NullOfferwallService", "Spend"); }
void NullOfferwallService::CreatePlacement(const std::string&) { Refused("NullOfferwallService", "CreatePlacement"); }
void NullOfferwallService::RequestContent() { Refused("NullOfferwallService", "RequestContent"); }
void NullOfferwallService::ShowContent() { Refused("NullOfferwallService", "ShowContent"); }

// Lowers both sides and looks for each word as a substring, so "bad" is found in "Not BADLY".
bool WordListBadWordFilter::HasBadWord(const std::string& text) const {
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::string t = lower(text);
    return std::any_of(words.begin(), words.end(),
                       [&](const std::string& w) { return !w.empty() && t.find(lower(w)) != std::string::npos; });
}

bool WordListBadWordFilter::HasPunctuation(const std::string& text) const {
    // Matches single bytes from the set. The default set leaves out '-' and '_', so "a-b" passes,
    // and an empty set flags nothing.
    return text.find_first_of(punctuation) != std::string::npos;
}

void FakeScreenKeyboard::Open(const std::string& text, int layoutId, bool secureEntry, const std::string& hint) {
    // An unsupported keyboard ignores the call entirely, so the text and status of before remain.
    if (!supported) return;
    typed = text;
    layout = layoutId;
    secure = secureEntry;
    placeholder = hint;
    isActive = true;
    state = ScreenKeyboardStatus::Visible;
}

void FakeScreenKeyboard::Close() {
    // Only an open keyboard becomes Canceled; closing after Finish(Done) leaves Done in place.
    if (isActive) state = ScreenKeyboardStatus::Canceled;
    isActive = false;
}

// Ends the session but keeps the typed text, so text() can still be read afterwards. A second
// Finish has no effect.
void FakeScreenKeyboard::Finish(ScreenKeyboardStatus status) {
    if (!isActive) return;
    isActive = false;
    state = status;
}

namespace {

std::mutex gMutex;

// Holds one service and falls back to Standin, which must be default-constructible and derive from
// Service.
template <typename Service, typename Standin>
struct Slot {
    std::shared_ptr<Service> installed;
    Service& Get() {
        std::lock_guard lock(gMutex);
        if (!installed) installed = std::make_shared<Standin>();
        return *installed;
    }
    void Set(std::shared_ptr<Service> s) {
        std::lock_guard lock(gMutex);
        installed = std::move(s);
    }
};

// The second argument decides what the game meets when nothing is installed.
Slot<AdsService, NullAdsService> gAds;
Slot<OfferwallService, NullOfferwallService> gOfferwall;
Slot<AnalyticsService, NullAnalyticsService> gAnalytics;
Slot<BadWordFilter, NullBadWordFilter> gBadWords;
Slot<ScreenKeyboardService, UnsupportedScreenKeyboard> gKeyboard;

}  // namespace

AdsService& PlatformServices::Ads() { return gAds.Get(); }
OfferwallService& PlatformServices::Offerwall() { return gOfferwall.Get(); }
AnalyticsService& PlatformServices::Analytics() { return gAnalytics.Get(); }
BadWordFilter& PlatformServices::BadWords() { return gBadWords.Get(); }
ScreenKeyboardService& PlatformServices::ScreenKeyboard() { return gKeyboard.Get(); }
void PlatformServices::InstallAds(std::shared_ptr<AdsService> s) { gAds.Set(std::move(s)); }
void PlatformServices::InstallOfferwall(std::shared_ptr<OfferwallService> s) { gOfferwall.Set(std::move(s)); }
void PlatformServices::InstallAnalytics(std::shared_ptr<AnalyticsService> s) { gAnalytics.Set(std::move(s)); }
void PlatformServices::InstallBadWords(std::shared_ptr<BadWordFilter> s) { gBadWords.Set(std::move(s)); }
void PlatformServices::InstallScreenKeyboard(std::shared_ptr<ScreenKeyboardService> s) { gKeyboard.Set(std::move(s)); }

}  // namespace eng
