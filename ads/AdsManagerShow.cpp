// Showing ads, the service's show-time callbacks, the per-frame step and the reward window.
#include <cmath>

#include "ads/AdsManager.h"
#include "core/platform/Platform.h"
#include "engine/base/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Transform.h"
#include "ui/SceneUi.h"
#include "ui/input/MUI_Input.h"

using sceneui::Show;

namespace {

// Only used to put readable outcomes into the log lines of ProcessClosedAds.
std::string Flag(bool b) { return b ? "true" : "false"; }

}  // namespace

// ---- rewarded videos ----------------------------------------------------------------------------

bool AdsManager::CanShowRewarded(eVideoRewardType type) const {
    // Three gates in a row: ads must be running, the delay for this reward type must have passed,
    // and an ad must be ready. The normal and double rewards have separate last-show times and
    // delays, so watching one does not use up the other. An elapsed time exactly equal to the
    // delay already passes.
    if (!AdsRun()) return false;
    const eng::DateTime now = eng::DateTime::Now();
    const bool dbl = type == eVideoRewardType::doubleReward;
    const double elapsed = SecondsSince(dbl ? lastShowDoubleRewardTime : lastShowRewardTime, now);
    if (elapsed < (dbl ? showDoubleRewardDelaySec : showRewardDelaySec)) return false;
    return IsRewardedLoaded();
}

bool AdsManager::IsRewardedLoaded() const {
    // No simulated ads in any build: only an ad the service loaded counts.
    return AdsRun() && rewardedAd && rewardedAd->CanShow();
}

// Whole seconds until the delay for this type has passed, -1 when ads do not run, 0 when there is
// nothing left to wait. It looks at time only: 0 does not say that an ad is loaded.
int AdsManager::GetWatchRewardedRemainingTimeSec(eVideoRewardType type) const {
    if (!AdsRun()) return -1;
    const bool dbl = type == eVideoRewardType::doubleReward;
    const double delay = dbl ? showDoubleRewardDelaySec : showRewardDelaySec;
    // The fraction is cut off, not rounded: a delay of 60 with 12.7 seconds elapsed leaves 47.3
    // and gives 47, and 0.5 left gives 0.
    const double left = std::trunc(delay - SecondsSince(dbl ? lastShowDoubleRewardTime : lastShowRewardTime,
                                                        eng::DateTime::Now()));
    // Written as a negation so that a NaN, which fails every comparison, also ends here and never
    // reaches the cast to int.
    if (!(left > 0)) return 0;
    // The upper bound matters when the last show lies in the future, for example after the device
    // clock was set back: the wait is then never reported as longer than one full delay.
    return static_cast<int>(std::min(left, delay));
}

// The static forms are the entry points for game code. They can be called with no manager in
// existence and then answer false, or -1 for the remaining time.
bool AdsManager::CanShowRewardedVideo(eVideoRewardType type) {
    const AdsManager* a = instance.get();
    return a && a->CanShowRewarded(type);
}

bool AdsManager::IsRewardedVideoLoaded() {
    const AdsManager* a = instance.get();
    return a && a->IsRewardedLoaded();
}

int AdsManager::GetWatchRewardedVideoRemainingTimeSec(eVideoRewardType type) {
    const AdsManager* a = instance.get();
    return a ? a->GetWatchRewardedRemainingTimeSec(type) : -1;
}

void AdsManager::ShowRewardedVideo(eVideoRewardType type, int param1, int param2, FinishedCallback callback,
                                   eng::Component* caller) {
    AdsManager* a = instance.get();
    if (!a) {
        eng::Log::Info("ShowRewardedVideo -> !instance");
        return;
    }
    Log("ShowRewardedVideo " + std::to_string(static_cast<int>(type)) + " " + std::to_string(param1) + " " +
        std::to_string(param2));
    // One show at a time: a second request would book the first caller's ad to the second caller.
    if (a->rewardedVideoShowing) {
        Log("ShowRewardedVideo -> refused, a rewarded video is being shown");
        return;
    }
    // The request is kept in members because the result is delivered later, by ProcessClosedAds in
    // a following Update, which reads the type and both parameters back from here.
    a->showReward = type;
    a->showRewardParam1 = param1;
    a->showRewardParam2 = param2;
    a->finishedRewardCallback = std::move(callback);
    a->rewardCaller_ = eng::Handle<eng::Component>(caller);
    // An empty handle alone is ambiguous: it can mean that no caller was given or that the caller
    // has since been destroyed. This flag tells the two apart, and only the second case suppresses
    // the callback.
    a->rewardCallerSet_ = caller != nullptr;
    // The window's Yes button prefers a question callback over a pending video, so one left from
    // an earlier message must not survive into a reward request.
    a->questionResultCallback = nullptr;
    a->ShowPendingRewardedVideo();
}

// Starts the video described by the stored request. It is reached directly from ShowRewardedVideo,
// or from the Yes button once the player has confirmed.
void AdsManager::ShowPendingRewardedVideo() {
    if (rewardedVideoShowing) return;
    // Availability is tested here and not when the confirmation window opens, because the ad or
    // the delay may have changed while the player was deciding. A refusal drops the callback
    // without calling it.
    if (!CanShowRewarded(showReward)) {
        Log("ShowRewardedVideo -> !Can");
        finishedRewardCallback = nullptr;
        return;
    }
    // Set before Show so that anything that happens during the call already sees a show in
    // progress. ProcessClosedAds clears it again.
    rewardedVideoShowing = true;
    eng::Handle<AdsManager> self(this);
    // This callback reports the earned reward. It captures a handle, not the raw pointer, so a
    // report that arrives after the manager is destroyed does nothing.
    rewardedAd->Show([self] {
        if (AdsManager* a = self.get()) a->OnRewardedClosed(true);
    });
}

// Stores the same request as ShowRewardedVideo but opens the window instead of the ad. Yes
// continues in ShowPendingRewardedVideo; No calls the callback with completed=false.
void AdsManager::ShowRewardedVideoWithConfirmMessage(const std::string& text, eVideoRewardType type, int param1,
                                                     int param2, FinishedCallback callback, eng::Component* caller) {
    AdsManager* a = instance.get();
    if (!a) {
        eng::Log::Info("ShowRewardedVideoWithConfirmMessage -> !instance");
        return;
    }
    // The members below still describe the running video until its close is processed, so
    // overwriting them now would deliver its result with the wrong type, parameters and callback.
    if (a->rewardedVideoShowing) {
        Log("ShowRewardedVideoWithConfirmMessage -> refused, a rewarded video is being shown");
        return;
    }
    a->showReward = type;
    a->showRewardParam1 = param1;
    a->showRewardParam2 = param2;
    a->finishedRewardCallback = std::move(callback);
    a->rewardCaller_ = eng::Handle<eng::Component>(caller);
    a->rewardCallerSet_ = caller != nullptr;
    a->questionResultCallback = nullptr;
    a->ShowRewardWindow(text, true);
}

void AdsManager::OnRewardedClosed(bool completed) {
    // The reward may come before the close: the close then changes nothing.
    if (rewardedVideoClosed) return;
    // Only records the outcome. The first report before the next Update wins: a reward (true)
    // followed by a close (false) stays completed. Timers and the caller's callback are left to
    // ProcessClosedAds.
    rewardedVideoClosed = true;
    rewardedVideoCompleted = completed;
}

// ---- interstitials ------------------------------------------------------------------------------

bool AdsManager::CanShowNextFullScreenAd() const {
    // A delay of zero or less switches interstitials off altogether; it does not mean "no
    // waiting".
    return AdsRun() && showInterstitialDelaySec > 0 &&
           SecondsSince(lastShowInterstitialTime, eng::DateTime::Now()) >= showInterstitialDelaySec &&
           interstitialAd && interstitialAd->CanShow();
}

bool AdsManager::ShowInterstitial() {
    if (!AdsRun()) {
        Log("ShowInterstitial -> noAds");
        return false;
    }
    if (!CanShowNextFullScreenAd()) {
        Log("ShowInterstitial -> !CanShowNextFullScreenAd");
        return false;
    }
    // Must come before Show: OnShowFullScreen clears this flag, so setting it afterwards could
    // leave it on if the ad opened during the call.
    fullScreenAdRequested = true;
    interstitialAd->Show(nullptr);
    // The delay counts from the moment of showing, not from the close. The request-side time moves
    // along with it.
    lastShowInterstitialTime = lastShowInterstitialTime4request = eng::DateTime::Now();
    interstitialCanShowLogged = false;
    return true;
}

void AdsManager::ShowFullScreenAd() {
    AdsManager* a = instance.get();
    if (!a) {
        eng::Log::Info("ShowFullScreenAd -> !instance");
        return;
    }
    a->ShowInterstitial();
}

bool AdsManager::CanShowFullScreenAd() {
    const AdsManager* a = instance.get();
    return a && a->CanShowNextFullScreenAd();
}

bool AdsManager::IsFullScreenAdVisible() {
    const AdsManager* a = instance.get();
    return a && a->fullScreenAdVisible;
}

bool AdsManager::IsFullScreenAdRequested() {
    const AdsManager* a = instance.get();
    return a && a->fullScreenAdRequested;
}

// ---- rewarded interstitials ---------------------------------------------------------------------

bool AdsManager::CanShowRewardedInterstitial() const {
    // Uses the same delay and last-show time as plain interstitials, so showing either kind holds
    // back both.
    return AdsRun() && showInterstitialDelaySec > 0 &&
           SecondsSince(lastShowInterstitialTime, eng::DateTime::Now()) >= showInterstitialDelaySec &&
           rewardedInterstitialAd && rewardedInterstitialAd->CanShow();
}

int AdsManager::GetRewardedInterstitialDisplayChancePercent() {
    const AdsManager* a = instance.get();
    return a ? a->rewardedInterstitialDisplayChancePercent : 0;
}

bool AdsManager::CanShowRewardedInterstitialAd() {
    const AdsManager* a = instance.get();
    return a && a->CanShowRewardedInterstitial();
}

// Decides by lot whether to offer a rewarded interstitial now. It shows nothing itself, and no
// number is drawn when no ad can be shown or the chance is zero.
bool AdsManager::DrawShowRewardedInterstitialAd() {
    const int chance = GetRewardedInterstitialDisplayChancePercent();
    if (!CanShowRewardedInterstitialAd() || chance <= 0) return false;
    const int r = eng::Random::Range(0, 100);
    // With a chance of 30, a draw of 29 says yes and a draw of 30 says no.
    const bool yes = r < chance;
    Log("DrawShowRewardedInterstitialAd -> rnd=" + std::to_string(r) + (yes ? " -> true" : " -> false"));
    return yes;
}

bool AdsManager::ShowRewardedInterstitialAd(eVideoRewardType type, int param1, int param2, FinishedCallback callback,
                                            eng::Component* caller) {
    AdsManager* a = instance.get();
    if (!a) {
        eng::Log::Info("ShowRewardedInterstitialAd -> !instance");
        return false;
    }
    // A rewarded interstitial has its own request members, separate from those of the rewarded
    // video, so this guard only looks at its own kind.
    if (a->rewardedInterstitialShowing) {
        Log("ShowRewardedInterstitial -> refused, one is being shown");
        return false;
    }
    a->showRewardedInterstitialType = type;
    a->showRewardedInterstitialParam1 = param1;
    a->showRewardedInterstitialParam2 = param2;
    a->finishedRewardedInterstitialCallback = std::move(callback);
    a->rewardedInterstitialCaller_ = eng::Handle<eng::Component>(caller);
    a->rewardedInterstitialCallerSet_ = caller != nullptr;
    return a->ShowRewardedInterstitial();
}

bool AdsManager::ShowRewardedInterstitial() {
    if (!CanShowRewardedInterstitial()) {
        Log("ShowRewardedInterstitial -> !CanShowRewardedInterstitial");
        // A false return is the whole answer: the callback is released uncalled, so the caller has
        // to go on by itself.
        finishedRewardedInterstitialCallback = nullptr;
        return false;
    }
    rewardedInterstitialShowing = true;
    eng::Handle<AdsManager> self(this);
    // The reward report books a completed show and also asks for the ad to be disposed of in the
    // next Update.
    rewardedInterstitialAd->Show([self] {
        if (AdsManager* a = self.get()) {
            a->OnRewardedInterstitialClosed(true);
            a->destroyRewardedInterstitialAfterClose = true;
        }
    });
    lastShowInterstitialTime = lastShowInterstitialTime4request = eng::DateTime::Now();
    interstitialCanShowLogged = false;
    return true;
}

void AdsManager::OnRewardedInterstitialClosed(bool completed) {
    // As with rewarded videos, the first report stands until Update has consumed it, so a close
    // after the reward cannot take the reward away.
    if (rewardedInterstitialClosed) return;
    rewardedInterstitialClosed = true;
    rewardedInterstitialCompleted = completed;
}

void AdsManager::OnSkipShowRewardedInterstitial() {
    Log("OnSkipShowRewardedInterstitial");
    // Declining the offer costs half a delay. With a delay of 120 seconds the last show is put 60
    // seconds into the past, so the next interstitial of either kind is possible after another 60.
    lastShowInterstitialTime = lastShowInterstitialTime4request =
        eng::DateTime::Now().AddSeconds(-showInterstitialDelaySec * 0.5);
    interstitialCanShowLogged = true;
}

void AdsManager::OnSkipShowRewardedInterstitialAd() {
    if (AdsManager* a = instance.get()) a->OnSkipShowRewardedInterstitial();
}

// ---- show-time callbacks ------------------------------------------------------------------------

void AdsManager::AttachShowCallbacks(eng::LoadedAd& ad, eng::AdKind kind) {
    eng::Handle<AdsManager> self(this);
    // The lambdas copy this pointer, which stays valid after the method returns because it points
    // to a string literal.
    const char* name = kind == eng::AdKind::Rewarded       ? "RewardedVideo"
                       : kind == eng::AdKind::Interstitial ? "Interstitial"
                                                           : "RewardedInterstitial";
    ad.onOpened = [self] {
        if (AdsManager* a = self.get()) a->OnShowFullScreen(true);
    };
    ad.onClosed = [self, kind] {
        AdsManager* a = self.get();
        if (!a) return;
        a->OnShowFullScreen(false);
        if (kind == eng::AdKind::Interstitial) {
            a->destroyInterstitialAfterClose = true;
        } else if (kind == eng::AdKind::Rewarded) {
            // For an ad closed early this is the only report, and it books "not completed". After
            // a reward report that is still pending it has no effect.
            a->OnRewardedClosed(false);
            a->destroyRewardedAfterClose = true;
        } else {
            a->OnRewardedInterstitialClosed(false);
            a->destroyRewardedInterstitialAfterClose = true;
        }
    };
    // A failed show ends like a close without a reward, so the showing flag is released and the
    // waiting caller still gets an answer.
    ad.onFailedToShow = [self, kind, name](const eng::AdError& e) {
        AdsManager* a = self.get();
        if (!a) return;
        Log(std::string(name) + " failed to show: " + e.message);
        a->OnShowFullScreen(false);
        if (kind == eng::AdKind::Interstitial) {
            a->destroyInterstitialAfterClose = true;
        } else if (kind == eng::AdKind::Rewarded) {
            a->OnRewardedClosed(false);
            a->destroyRewardedAfterClose = true;
            // Only the request-side times move, one normal delay into the future, for both reward
            // types. The show times that CanShowRewarded reads stay as they were, since the player
            // saw no ad.
            const eng::DateTime later = eng::DateTime::Now().AddSeconds(a->showRewardDelaySec);
            a->lastShowRewardTime4request = a->lastShowDoubleRewardTime4request = later;
        } else {
            a->OnRewardedInterstitialClosed(false);
            a->destroyRewardedInterstitialAfterClose = true;
        }
    };
    // A payment report comes while the ad may still be on screen: it changes nothing but the log.
    ad.onPaid = [name](long value, int precision, const std::string& currency) {
        Log(std::string(name) + " paid " + std::to_string(value) + " " + std::to_string(precision) + " " + currency);
    };
    ad.onClicked = [name] { Log(std::string(name) + " clicked"); };
    ad.onImpression = [name] { Log(std::string(name) + " impression recorded"); };
}

void AdsManager::OnShowFullScreen(bool show) {
    fullScreenAdRequested = false;
    // Repeated reports of the same state raise no event. An ad that fails without ever having
    // opened therefore clears the request flag but tells subscribers nothing.
    if (show == fullScreenAdVisible) return;
    fullScreenAdVisible = show;
    fullScreenAdVisibleChanged = true;
}

// ---- the per-frame step -------------------------------------------------------------------------

void AdsManager::Update() {
    // Only the registered instance does any work; a duplicate component stays idle.
    if (instance.get() != this) return;
    if (startStage_ != StartStage::Done && startStage_ != StartStage::Off) InitializeYielded();
    if (!AdsRun()) return;
    const eng::DateTime now = eng::DateTime::Now();
    StepOfferWall(now);
    StepLoadAds();
    if (fullScreenAdVisibleChanged) {
        // Cleared before the subscribers run, so a change reported during their calls is kept for
        // the next frame. An open and a close between two frames arrive as one call with the
        // latest state.
        fullScreenAdVisibleChanged = false;
        // Iterating over a copy lets a subscriber add or remove subscriptions from inside its call
        // without invalidating the loop.
        const auto subscribers = onShowFullScreenEvent;
        for (const auto& s : subscribers)
            if (s) s(fullScreenAdVisible);
    }
    // Ads are destroyed here and not in their own close handlers, because releasing the last
    // reference there would destroy the very function object that is running. The emptied pointer
    // also makes the CanShow checks fail until another ad is loaded.
    auto dispose = [](bool& flag, std::shared_ptr<eng::LoadedAd>& ad) {
        if (!flag) return;
        flag = false;
        if (ad) {
            ad->Destroy();
            ad.reset();
        }
    };
    dispose(destroyInterstitialAfterClose, interstitialAd);
    dispose(destroyRewardedInterstitialAfterClose, rewardedInterstitialAd);
    dispose(destroyRewardedAfterClose, rewardedAd);
    // Comes after the disposal, so game callbacks that ask for another ad do not find the used one
    // still in place.
    ProcessClosedAds(now);
}

// Delivers the results of finished shows, at most one per kind in each call. Timers are updated
// before the callback runs, so a callback that asks about availability sees the new delay.
void AdsManager::ProcessClosedAds(const eng::DateTime& now) {
    if (rewardedVideoClosed) {
        rewardedVideoClosed = false;
        // Released before the callback, which may therefore request another rewarded video without
        // being refused as "being shown".
        rewardedVideoShowing = false;
        // A video that was abandoned or failed leaves the reward timers alone, so it does not cost
        // the player a waiting period.
        if (rewardedVideoCompleted) {
            if (showReward == eVideoRewardType::doubleReward) {
                lastShowDoubleRewardTime = lastShowDoubleRewardTime4request = now;
                StoreDate(kDoubleRewardedKey, now);
                // A double reward also pushes back the next interstitial by half its delay. The
                // normal reward does not touch that timer.
                lastShowInterstitialTime = lastShowInterstitialTime4request =
                    now.AddSeconds(-showInterstitialDelaySec * 0.5);
            } else {
                lastShowRewardTime = lastShowRewardTime4request = now;
                StoreDate(kRewardedKey, now);
            }
        }
        if (finishedRewardCallback) {
            // Moved out and cleared first, so that a new request made inside the callback can
            // store its own callback without it being wiped afterwards.
            FinishedCallback cb = std::move(finishedRewardCallback);
            finishedRewardCallback = nullptr;
            // A caller that is gone (its scene was left) is not called back.
            if (rewardCallerSet_ && !rewardCaller_) {
                Log("Update -> rewardedVideoClosed, the caller is gone");
            } else {
                Log("Update -> rewardedVideoClosed, completed=" + Flag(rewardedVideoCompleted) + " -> callback");
                cb(rewardedVideoCompleted, showReward, showRewardParam1, showRewardParam2);
            }
        }
        rewardedVideoCompleted = false;
    }
    if (rewardedInterstitialClosed) {
        rewardedInterstitialClosed = false;
        // The same sequence as for the rewarded video, without timers: ShowRewardedInterstitial
        // already set them when the ad was shown.
        rewardedInterstitialShowing = false;
        if (finishedRewardedInterstitialCallback) {
            FinishedCallback cb = std::move(finishedRewardedInterstitialCallback);
            finishedRewardedInterstitialCallback = nullptr;
            if (rewardedInterstitialCallerSet_ && !rewardedInterstitialCaller_) {
                Log("Update -> rewardedInterstitialClosed, the caller is gone");
            } else {
                Log("Update -> rewardedInterstitialClosed, completed=" + Flag(rewardedInterstitialCompleted) +
                    " -> callback");
                cb(rewardedInterstitialCompleted, showRewardedInterstitialType, showRewardedInterstitialParam1,
                   showRewardedInterstitialParam2);
            }
        }
        rewardedInterstitialCompleted = false;
    }
}

// ---- the reward window --------------------------------------------------------------------------

void AdsManager::ShowRewardWindow(const std::string& text, bool yesNo) {
    eng::GameObject* wnd = rewardWindow.get();
    eng::Camera* cam = MUI_Input::pCamera.get();
    // Without a window or a camera nothing is shown.
    if (!wnd || !cam) return;
    if (eng::TextMesh* t = rewardWindowText.get()) t->SetText(text);
    eng::Transform* ct = cam->transform();
    // Placed in front of the camera at its current position and direction. This happens once per
    // opening, so the window does not follow later camera movement.
    wnd->transform()->SetPosition(ct->position() + ct->forward());
    wnd->SetActive(true);
    // Either the Yes and No pair or the single Close button is visible, never both.
    Show(rewardWindowButtonYes, yesNo);
    Show(rewardWindowButtonNo, yesNo);
    Show(rewardWindowButtonClose, !yesNo);
    if (eng::TextMesh* t = rewardWindowText.get()) t->gameObject()->SendMessage("TextChanged");
}

void AdsManager::ShowMessage(const std::string& text, QuestionCallback callback, eng::Component* caller) {
    AdsManager* a = instance.get();
    if (!a) {
        eng::Log::Info("ShowMessage -> !instance");
        return;
    }
    // Refused without a callback while a video runs, because the lines below would overwrite the
    // request that ProcessClosedAds still needs.
    if (a->rewardedVideoShowing) return;
    a->showReward = eVideoRewardType::normal;
    a->showRewardParam1 = a->showRewardParam2 = 0;
    // The window's buttons decide what to do by which callback is set, so the reward callback has
    // to go when a plain message takes over the window.
    a->finishedRewardCallback = nullptr;
    a->questionResultCallback = std::move(callback);
    a->questionCaller_ = eng::Handle<eng::Component>(caller);
    a->questionCallerSet_ = caller != nullptr;
    a->ShowRewardWindow(text, false);
}

void AdsManager::ShowQuestionMessage(const std::string& text, QuestionCallback callback, eng::Component* caller) {
    AdsManager* a = instance.get();
    if (!a) {
        eng::Log::Info("ShowQuestionMessage -> !instance");
        return;
    }
    if (a->rewardedVideoShowing) return;
    a->showReward = eVideoRewardType::normal;
    a->showRewardParam1 = a->showRewardParam2 = 0;
    a->finishedRewardCallback = nullptr;
    a->questionResultCallback = std::move(callback);
    a->questionCaller_ = eng::Handle<eng::Component>(caller);
    a->questionCallerSet_ = caller != nullptr;
    // The same setup as ShowMessage except for this flag, which offers Yes and No, so the callback
    // can receive true as well as false.
    a->ShowRewardWindow(text, true);
}

namespace {
// Takes the callback out of its member before calling it, so it runs at most once and may open a
// new window with a new callback. The arguments are copies, which keeps them intact when the
// callback's own request rewrites the members they came from.
template <class F, class... A>
void CallOnce(F& f, bool callerSet, const eng::Handle<eng::Component>& caller, A... args) {
    F cb = std::move(f);
    f = nullptr;
    // The callback is already discarded at this point, so a caller that is gone leaves nothing
    // behind for the next window.
    if (callerSet && !caller) return;
    cb(args...);
}
}  // namespace

void AdsManager::OnRewardWindowYes() {
    Show(rewardWindow, false);
    // A set question callback marks the window as a question; otherwise Yes confirms the stored
    // video request.
    if (questionResultCallback) {
        CallOnce(questionResultCallback, questionCallerSet_, questionCaller_, true);
        return;
    }
    ShowPendingRewardedVideo();
}

void AdsManager::OnRewardWindowNo() {
    Show(rewardWindow, false);
    // Refusing a video answers the reward callback at once with completed=false. No show took
    // place, so no timer changes.
    if (finishedRewardCallback) {
        CallOnce(finishedRewardCallback, rewardCallerSet_, rewardCaller_, false, showReward, showRewardParam1,
                 showRewardParam2);
    } else if (questionResultCallback) {
        CallOnce(questionResultCallback, questionCallerSet_, questionCaller_, false);
    }
}

// Dismissing a message counts as the answer false. The reward callback is not looked at, since the
// Close button only appears in windows opened by ShowMessage, which clears it.
void AdsManager::OnRewardWindowClose() {
    Show(rewardWindow, false);
    if (questionResultCallback) CallOnce(questionResultCallback, questionCallerSet_, questionCaller_, false);
}

// ---- banners, developer controls ----------------------------------------------------------------

void AdsManager::ShowBanner() {
    // Only notes the wish; the latest of ShowBanner and HideBanner decides the flag.
    Log("ShowBanner");
    if (AdsManager* a = instance.get()) a->requestShowBanner = true;
}

void AdsManager::HideBanner() {
    Log("HideBanner");
    if (AdsManager* a = instance.get()) a->requestShowBanner = false;
}

void AdsManager::DestroyAdUnits() {
    // Loops over the addresses of the members, so that reset empties the manager's own pointers
    // and not copies of them.
    for (auto* ad : {&interstitialAd, &rewardedAd, &rewardedInterstitialAd}) {
        if (*ad) (*ad)->Destroy();
        ad->reset();
    }
}

void AdsManager::DevTestResetVideoRewardTimer() {
    AdsManager* a = instance.get();
    if (!a) return;
    // With the last shows a day back, any delay shorter than that counts as passed.
    const eng::DateTime dayAgo = eng::DateTime::Now().AddDays(-1);
    a->lastShowInterstitialTime = a->lastShowInterstitialTime4request = dayAgo;
    a->lastShowRewardTime = a->lastShowRewardTime4request = dayAgo;
    a->lastShowDoubleRewardTime = a->lastShowDoubleRewardTime4request = dayAgo;
    eng::KeyValueStore& store = eng::SecureStore::Instance();
    // The reward times are also written to the store, like the dates saved after a completed
    // video. The interstitial time is reset in memory only.
    store.SetString(kRewardedKey, dayAgo.ToSortable());
    store.SetString(kDoubleRewardedKey, dayAgo.ToSortable());
    store.Flush();
}
