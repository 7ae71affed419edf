// The offerwall: connecting the service on store phone builds, its placement, and turning every
// reported balance into stored credits that the offerwall button pays as gold.
#include <algorithm>
#include <climits>

#include "ads/AdsManager.h"
#include "core/config/GameConfig.h"
#include "core/platform/Platform.h"
#include "engine/base/Log.h"
#include "engine/io/KeyValueStore.h"

namespace {
// Config keys read by InitOfferWall. A missing source key counts as true, and a missing enable key
// leaves the offerwall on where the platform test allows it.
constexpr const char* kSourceSwitch = "Android_OfferwallFromTapjoy";
constexpr const char* kEnableSwitch = "Android_TapjoyOfferWallEnabled";
}  // namespace

// Goes through its conditions from general to specific and leaves offerWallEnabled false at the
// first that fails. Only when all hold is the scene object activated and the service connected.
void AdsManager::InitOfferWall() {
    offerWallFromService = GameConfig::HaveConfigValue(kSourceSwitch) ? GameConfig::GetConfigValueAsBool(kSourceSwitch)
                                                                       : true;
    Log(std::string("InitOfferWall - offerWallFromService = ") + (offerWallFromService ? "true" : "false"));
    offerWallEnabled = false;
    eng::GameObject* obj = offerWallObject.get();
    if (!obj) return;
    if (!Platform::editor() && isSupported && Platform::google() && !Platform::google_4_PC() &&
        !Platform::google_ChromeOS()) {
        offerWallEnabled = true;
        // The config can switch the offerwall off on a build that qualifies, but cannot switch it
        // on elsewhere.
        if (GameConfig::HaveConfigValue(kEnableSwitch)) offerWallEnabled = GameConfig::GetConfigValueAsBool(kEnableSwitch);
    }
    Log(std::string("InitOfferWall - offerWallEnabled = ") + (offerWallEnabled ? "true" : "false"));
    if (!offerWallEnabled) return;
    obj->SetActive(true);
    eng::OfferwallService& wall = eng::PlatformServices::Offerwall();
    // The listener is set before Connect, so that an early answer finds its callback.
    SetOfferWallListener(true);
    if (!wall.IsConnected()) wall.Connect(Platform::iOS() ? offerWallKeyIOS : offerWallKeyAndroid);
    // Tells OnDestroy that there are listener callbacks to remove.
    offerWallInitialized = true;
}

// Turns service balance into stored credits: a reported balance is spent in full, and only the
// confirmed spend is credited. Switching off clears the callbacks set here; those of
// InitOfferWallPlacement stay, and they either test their handle or only log.
void AdsManager::SetOfferWallListener(bool on) {
    eng::OfferwallListener& l = eng::PlatformServices::Offerwall().listener;
    if (!on) {
        l.onConnected = nullptr;
        l.onConnectFailed = nullptr;
        l.onBalance = nullptr;
        l.onBalanceFailed = nullptr;
        l.onEarned = nullptr;
        l.onSpent = nullptr;
        l.onSpendFailed = nullptr;
        return;
    }
    eng::Handle<AdsManager> self(this);
    l.onConnected = [self] {
        if (AdsManager* a = self.get()) a->offerWallConnected = true;
    };
    l.onConnectFailed = [](int code, const std::string& message) {
        Log("OfferWall connect failed " + std::to_string(code) + " " + message);
    };
    l.onBalance = [self](const std::string& currency, int balance) {
        AdsManager* a = self.get();
        Log("OfferWall balance " + currency + " " + std::to_string(balance));
        // A pending spend blocks further ones. If a balance of 50 were reported twice before the
        // first spend was confirmed, it would otherwise be spent twice.
        if (!a || balance <= 0 || a->offerWallSpendRequested != 0) return;
        a->offerWallSpendRequested = balance;
        eng::PlatformServices::Offerwall().Spend(balance);
    };
    l.onBalanceFailed = [](const std::string& error) { Log("OfferWall balance failed " + error); };
    l.onEarned = [self](const std::string& currency, int amount) {
        Log("OfferWall earned " + currency + " " + std::to_string(amount));
        // The earned amount is not credited directly. It only schedules a balance query, and
        // several events close together merge into one because they share a single date.
        if (AdsManager* a = self.get()) a->offerWallBalanceQueryTime = eng::DateTime::Now().AddSeconds(1);
    };
    l.onSpent = [self](const std::string& currency, int balance) {
        AdsManager* a = self.get();
        Log("OfferWall spent " + currency + ", balance " + std::to_string(balance));
        if (!a || a->offerWallSpendRequested <= 0) return;
        // Credits the amount that was requested, since the balance passed in is what the service
        // reports after the spend. The amount is cleared afterwards, so a repeated confirmation
        // adds nothing.
        Player_AddOfferWallCredits(a->offerWallSpendRequested);
        a->offerWallSpendRequested = 0;
    };
    l.onSpendFailed = [self](const std::string& error) {
        Log("OfferWall spend failed " + error);
        // Nothing is credited, and clearing the amount lets the next reported balance start a new
        // spend.
        if (AdsManager* a = self.get()) a->offerWallSpendRequested = 0;
    };
}

// Runs once, from StepOfferWall after the connection. The callbacks are set before the placement
// is created and content is requested, so that no answer is missed.
void AdsManager::InitOfferWallPlacement() {
    eng::OfferwallService& wall = eng::PlatformServices::Offerwall();
    eng::Handle<AdsManager> self(this);
    wall.listener.onRequestSucceeded = [] { Log("OfferWall placement request succeeded"); };
    wall.listener.onRequestFailed = [](const std::string& error) { Log("OfferWall placement request failed " + error); };
    wall.listener.onContentReady = [self] {
        if (AdsManager* a = self.get()) a->offerWallReady = true;
    };
    wall.listener.onContentShown = [self] {
        if (AdsManager* a = self.get()) a->OnShowFullScreen(true);
    };
    wall.listener.onContentDismissed = [self] {
        AdsManager* a = self.get();
        if (!a) return;
        a->OnShowFullScreen(false);
        if (a->offerWallPlacement) {
            // Shown content is used up: the ready flag falls before new content is requested and
            // rises again in onContentReady.
            a->offerWallReady = false;
            eng::PlatformServices::Offerwall().RequestContent();
        }
        a->offerWallBalanceQueryTime = eng::DateTime::Now().AddSeconds(5);
    };
    wall.CreatePlacement("Offerwall");
    offerWallPlacement = true;
    wall.RequestContent();
    // Also asks for the balance at start, so an amount still held by the service is collected
    // without opening the offerwall.
    wall.QueryBalance();
}

void AdsManager::StepOfferWall(const eng::DateTime& now) {
    if (offerWallConnected && !offerWallPlacementStarted) {
        // Set before the call, so the placement is created only once.
        offerWallPlacementStarted = true;
        InitOfferWallPlacement();
    }
    // The earliest date means that no query is planned. It is put back before the query, so each
    // planned date leads to one query.
    if (offerWallBalanceQueryTime != eng::DateTime::MinValue() && now > offerWallBalanceQueryTime) {
        offerWallBalanceQueryTime = eng::DateTime::MinValue();
        eng::PlatformServices::Offerwall().QueryBalance();
    }
}

// True only once content is ready, whereas IsOfferWallSupported asks just whether this build has
// the offerwall switched on. In the Android editor both follow AdsRun.
bool AdsManager::IsOfferWallAvailable() {
    const AdsManager* a = instance.get();
    if (!a) return false;
    if (Platform::editor() && Platform::android()) return a->AdsRun();
    return a->offerWallFromService && a->offerWallReady;
}

bool AdsManager::IsOfferWallSupported() {
    const AdsManager* a = instance.get();
    if (!a) return false;
    if (Platform::editor() && Platform::android()) return a->AdsRun();
    return a->offerWallEnabled;
}

void AdsManager::ShowOfferWall() {
    Log("ShowOfferWall");
    const AdsManager* a = instance.get();
    if (!a || !a->offerWallFromService || !a->offerWallPlacement) return;
    eng::OfferwallService& wall = eng::PlatformServices::Offerwall();
    // Asks the service itself at the moment of showing and does not rely on the stored
    // offerWallReady.
    if (wall.IsContentReady()) wall.ShowContent();
}

void AdsManager::Player_AddOfferWallCredits(int64_t credits) {
    if (credits <= 0) {
        eng::Log::Error("AdsManager: offerwall credits of " + std::to_string(credits) + " are not added");
        return;
    }
    eng::KeyValueStore& store = eng::SecureStore::Instance();
    // Summed in 64 bits and then clamped: 2147483600 stored plus 100 would overflow an int, and is
    // stored as 2147483647. A negative stored value counts as 0.
    int64_t sum = credits;
    if (store.HasKey(kOfferWallCreditsKey)) sum += std::max(0, store.GetInt(kOfferWallCreditsKey));
    store.SetInt(kOfferWallCreditsKey, static_cast<int>(std::min<int64_t>(sum, INT_MAX)));
    store.Flush();
}
