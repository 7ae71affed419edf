// A phone build with scripted ad and offerwall services and a wall clock the test sets: the ad
// manager's logic runs as on a device, and every service call is recorded.
#pragma once
#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "core/config/GameConfig.h"
#include "core/platform/Platform.h"
#include "engine/device/PlatformServices.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/text/DateTime.h"
#include "support/SceneTestSupport.h"

class AdsPhoneTest : public SceneTest {
protected:
    std::shared_ptr<eng::ScriptedAdsService> service = std::make_shared<eng::ScriptedAdsService>();
    std::shared_ptr<eng::ScriptedOfferwallService> wall = std::make_shared<eng::ScriptedOfferwallService>();
    eng::DateTime t0 = *eng::DateTime::FromParts(2026, 3, 1, 12, 0, 0);
    eng::DateTime now = t0;

    void SetUp() override {
        SceneTest::SetUp();
        Platform::ResetForTests(PlatformProfile::GooglePlayPhone());
        eng::PlatformServices::InstallAds(service);
        eng::PlatformServices::InstallOfferwall(wall);
        eng::DateTime::SetNowForTests(t0);
        eng::SecureStore::Instance().DeleteAll();
        eng::SecureStore::Instance().Flush();
    }
    void TearDown() override {
        eng::PlatformServices::InstallAds(nullptr);
        eng::PlatformServices::InstallOfferwall(nullptr);
        eng::DateTime::SetNowForTests(std::nullopt);
        SceneTest::TearDown();
    }
    /// The remote config's lines (after the config's own first read, which would replace them).
    static void SetConfig(const ConfigLines& lines) {
        GameConfig::HaveConfigValue("");
        GameConfig::configValues = lines;
    }

    /// An ad manager with this build's units, started (consent, service start) over a few frames.
    AdsManager* MakeManager(bool offerwallObject = false) {
        auto* go = eng::GameObject::Create("AdsManager");
        auto* a = go->AddComponent<AdsManager>();
        a->androidRewardedUnits = {"rv-opt", "rv-std"};
        a->androidInterstitialUnits = {"is-opt", "is-std"};
        a->androidRewardedInterstitialUnit = "ri";
        a->offerWallKeyAndroid = "wall-key";
        if (offerwallObject) {
            auto* w = eng::GameObject::Create("OfferWall");
            w->SetActive(false);
            a->offerWallObject = w;
        }
        RunFrames(6);
        return a;
    }
    /// Moves the wall clock to t0 + seconds and runs one frame.
    void At(double seconds) {
        now = t0.AddSeconds(seconds);
        eng::DateTime::SetNowForTests(now);
        RunFrames(1);
    }
};
