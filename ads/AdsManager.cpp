#include "ads/AdsManager.h"

#include <cstdio>

#include "core/platform/Platform.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(AdsManager) {
    r.Field("fullScreenAdAllowed", &AdsManager::fullScreenAdAllowed);
    r.Field("rewardedInterstitialAllowed", &AdsManager::rewardedInterstitialAllowed);
    r.Field("rewardedInterstitialChance", &AdsManager::rewardedInterstitialChance);
}

namespace {
float gLogStart = -1;
}

void AdsManager::Awake() {
    if (!instance) instance = eng::Handle<AdsManager>(this);
}

void AdsManager::OnDestroy() {
    if (instance.get() == this) instance = {};
}

void AdsManager::ShowFullScreenAd() {
    AdsManager* a = instance.get();
    if (!a) {
        eng::Log::Info("ShowFullScreenAd -> !instance");
        return;
    }
    eng::Log::Info("ShowFullScreenAd");
    ++a->fullScreenAdRequests;
}

bool AdsManager::CanShowFullScreenAd() {
    AdsManager* a = instance.get();
    return a && a->fullScreenAdAllowed;
}

bool AdsManager::CanShowRewardedInterstitialAd() {
    AdsManager* a = instance.get();
    return a && a->rewardedInterstitialAllowed;
}

bool AdsManager::DrawShowRewardedInterstitialAd() {
    AdsManager* a = instance.get();
    if (!a) {
        eng::Log::Info("DrawShowRewardedInterstitialAd -> !instance");
        return false;
    }
    if (!a->rewardedInterstitialAllowed) {
        eng::Log::Info("DrawShowRewardedInterstitialAd -> !CanShowRewardedInterstitialAd");
        return false;
    }
    if (a->rewardedInterstitialChance <= 0) {
        eng::Log::Info("DrawShowRewardedInterstitialAd -> chance=0");
        return false;
    }
    const int rnd = eng::Random::Range(0, 100);
    const bool yes = rnd < a->rewardedInterstitialChance;
    eng::Log::Info("DrawShowRewardedInterstitialAd -> rnd=" + std::to_string(rnd) + (yes ? " -> true" : " -> false"));
    return yes;
}

bool AdsManager::IsFullScreenAdVisible() {
    AdsManager* a = instance.get();
    return a && a->fullScreenAdVisible;
}

void AdsManager::Log(const std::string& text) {
    if (!testLogging && !Platform::dev_mode) return;
    const float now = eng::Time::realtimeSinceStartup();
    if (gLogStart < 0) gLogStart = now;
    char secs[32];
    std::snprintf(secs, sizeof secs, "%.1f", static_cast<double>(now - gLogStart));
    eng::Log::Info("Ads: (" + std::string(secs) + ") " + text);
}
