/*
 * Drives the offer from Start to its outcome. Start either removes the component at once or picks
 * the reward and begins the countdown; Update counts down and then asks AdsManager for the ad,
 * whose callback pays the gold or closes the window. `done` marks that the countdown is over, by
 * skip, close or the ad's start, and keeps Update idle from then on.
 */
#include "ads/ShowRewardedInterstitialAd.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "ads/AdsManager.h"
#include "career/Player.h"
#include "core/localization/Trl.h"
#include "engine/base/TestReset.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "ui/SceneUi.h"

using sceneui::SetText;
using sceneui::Show;

ZEL_REGISTER(ShowRewardedInterstitialAd) {
    r.Field("wnd", &ShowRewardedInterstitialAd::wnd);
    r.Field("textReward", &ShowRewardedInterstitialAd::textReward);
    r.Field("textCountdown", &ShowRewardedInterstitialAd::textCountdown);
    r.Field("buttonSkip", &ShowRewardedInterstitialAd::buttonSkip);
    r.Field("buttonClose", &ShowRewardedInterstitialAd::buttonClose);
    r.Message("OnRISkip", &ShowRewardedInterstitialAd::OnRISkip);
    r.Message("OnRIClose", &ShowRewardedInterstitialAd::OnRIClose);
}

namespace {
[[maybe_unused]] const bool kRITestReset = eng::TestReset::Register(86, [] { ShowRewardedInterstitialAd::show = false; });

}  // namespace

void ShowRewardedInterstitialAd::Start() {
    if (!show) {
        OnRIClose();
        return;
    }
    show = false;
    done = false;
    Show(wnd, true);
    // Integer division rounds the draw down to a multiple of five: 23 / 5 * 5 is 20, so the offer
    // is 15, 20 or 25 gold.
    rewardValue = eng::Random::Range(15, 29) / 5 * 5;
    SetText(textReward, Trl::GetFormat("tRewardedInterstitialInfo_Gold", std::to_string(rewardValue)));
    Show(buttonSkip, true);
    if (eng::TextMesh* t = textCountdown.get()) t->gameObject()->SetActive(true);
    Show(buttonClose, false);
    // The text shows the whole part, so it starts at 6 and holds it for almost a full second. The
    // ad starts once the value drops below 1, about six seconds later.
    currCountdown = 6.999f;
    UpdateCountdown();
}

void ShowRewardedInterstitialAd::UpdateCountdown() {
    SetText(textCountdown, Trl::GetFormat("tRewardedInterstitialCountdown", std::to_string(static_cast<int>(currCountdown))));
}

void ShowRewardedInterstitialAd::Update() {
    if (done) return;
    const eng::GameObject* w = wnd.get();
    const eng::GameObject* skip = buttonSkip.get();
    // A window hidden from elsewhere while the skip button's own flag is still on counts as a
    // skip, so AdsManager is told of it too.
    if (w && !w->activeSelf() && skip && skip->activeSelf()) {
        OnRISkip();
        return;
    }
    const int before = static_cast<int>(currCountdown);
    currCountdown -= eng::Time::deltaTime();
    const int whole = static_cast<int>(currCountdown);
    if (whole != before) UpdateCountdown();
    if (currCountdown < 1.0f) {
        // Set before the ad is requested: the countdown stays below 1, and without this the next
        // frame would request another ad.
        done = true;
        Show(buttonSkip, false);
        if (eng::TextMesh* t = textCountdown.get()) t->gameObject()->SetActive(false);
        Show(buttonClose, true);
        // The ad can outlast this component, so the callback holds a handle and does nothing when
        // the component is gone.
        eng::Handle<ShowRewardedInterstitialAd> self(this);
        AdsManager::ShowRewardedInterstitialAd(
            eVideoRewardType::normal, rewardValue, 0,
            [self](bool completed, eVideoRewardType, int, int) {
                if (auto* s = self.get()) s->CallbackRewardedInterstitialFinished(completed);
            },
            this);
    }
}

void ShowRewardedInterstitialAd::OnRISkip() {
    AdsManager::OnSkipShowRewardedInterstitialAd();
    done = true;
    Show(wnd, false);
    eng::Object::Destroy(this);
}

void ShowRewardedInterstitialAd::OnRIClose() {
    done = true;
    Show(wnd, false);
    eng::Object::Destroy(this);
}

void ShowRewardedInterstitialAd::CallbackRewardedInterstitialFinished(bool completed) {
    if (!completed) {
        OnRIClose();
        return;
    }
    // The window stays open on this path to show the gold received; the close button, shown since
    // the ad was requested, ends it.
    SetText(textReward, Trl::GetFormat("tRewardedInterstitialRewarded_Gold", std::to_string(rewardValue)));
    Player::AddGold(rewardValue);
    Player::Save();
}
