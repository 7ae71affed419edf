/*
 * Picks a reward, offers it in a window, and hands it out once the ads manager reports a completed
 * video. The chosen reward stays in this component from selection to payout; the manager is only
 * asked for availability and for the show, and never learns the amount. A timed check switches
 * between the two looks, and the window in turn reads availability from the look that is active.
 * After a payout, the next reward is chosen only when the window is closed, so one offer stays
 * fixed from display to payment.
 */
#include "ads/AdsRewardedVideoButton.h"

#include <algorithm>
#include <climits>

#include "ads/AdsManager.h"
#include "career/Player.h"
#include "core/localization/Trl.h"
#include "core/platform/Platform.h"
#include "engine/base/Time.h"
#include "engine/io/Resources.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "missions/MissionGenerator.h"
#include "ui/SceneUi.h"

using sceneui::SetText;
using sceneui::Show;

ZEL_REGISTER(AdsRewardedVideoButton) {
    r.Field("rewardType", &AdsRewardedVideoButton::rewardType);
    r.Field("rewardIcons", &AdsRewardedVideoButton::rewardIcons);
    r.Field("rewardNames", &AdsRewardedVideoButton::rewardNames);
    r.Field("showIfActive", &AdsRewardedVideoButton::showIfActive);
    r.Field("showIfInactive", &AdsRewardedVideoButton::showIfInactive);
    r.Field("windowConfirm", &AdsRewardedVideoButton::windowConfirm);
    r.Field("confirmTitle", &AdsRewardedVideoButton::confirmTitle);
    r.Field("confirmDescriptionActive", &AdsRewardedVideoButton::confirmDescriptionActive);
    r.Field("confirmDescriptionInactive", &AdsRewardedVideoButton::confirmDescriptionInactive);
    r.Field("confirmButton", &AdsRewardedVideoButton::confirmButton);
    r.Field("confirmButtonText", &AdsRewardedVideoButton::confirmButtonText);
    r.Message("OnClickVideoReward", &AdsRewardedVideoButton::OnClickVideoReward);
    r.Message("OnClickConfirmShowVideoReward", &AdsRewardedVideoButton::OnClickConfirmShowVideoReward);
    r.Message("OnClickCloseConfirmVideoReward", &AdsRewardedVideoButton::OnClickCloseConfirmVideoReward);
}

void AdsRewardedVideoButton::Awake() {
    // On platforms without ads the component removes itself.
    if (Platform::noAds()) eng::Object::Destroy(this);
}

void AdsRewardedVideoButton::Start() {
    SelectReward();
    // The reward is chosen first, so that icons and names are filled in before the button takes
    // its look.
    CheckAvailable(true);
}

void AdsRewardedVideoButton::Update() {
    if (eng::Time::unscaledTime() - lastCheckTime > 0.5f) CheckAvailable(false);
}

void AdsRewardedVideoButton::SelectReward() {
    if (rewardType == doubleMissionReward) {
        selectedReward = doubleMissionReward;
    } else {
        selectedReward = randomGold;
        // The amount goes in steps of 5: a draw of 0 gives 10 gold and a draw of 1 gives 15.
        rewardParam1 = 10 + 5 * eng::Random::Range(0, 2);
    }
    const std::shared_ptr<eng::Material> mat = GetRewardMaterial();
    for (const auto& h : rewardIcons)
        if (eng::Renderer* r = h.get()) r->SetMaterial(mat);
    const std::string name = GetRewardName();
    for (const auto& h : rewardNames) SetText(h, name);
}

std::shared_ptr<eng::Material> AdsRewardedVideoButton::GetRewardMaterial() const {
    // Only the gold reward has a material and a name. For the mission reward the icons get a null
    // material and the names an empty text.
    return selectedReward == randomGold ? eng::Resources::Load<eng::Material>("UI/AdsReward_Gold") : nullptr;
}

std::string AdsRewardedVideoButton::GetRewardName() const {
    return selectedReward == randomGold ? Trl::GetFormat("tRewardGoldFormat", std::to_string(rewardParam1)) : "";
}

void AdsRewardedVideoButton::SetButtonEnabled(bool on) {
    Show(showIfActive, on);
    Show(showIfInactive, !on);
}

// Changes the look and writes to the log only when availability has changed, not on every check.
// The start call forces the available look once, because the flag already begins as "not disabled"
// and would otherwise report no change.
void AdsRewardedVideoButton::CheckAvailable(bool fromStart) {
    lastCheckTime = eng::Time::unscaledTime();
    if (AdsManager::CanShowRewardedVideo(eVideoRewardType::normal)) {
        if (disabled || fromStart) {
            AdsManager::Log("Ads: AdsRewardedVideoButton -> enabled");
            disabled = false;
            SetButtonEnabled(true);
        }
    } else if (!disabled) {
        AdsManager::Log("Ads: AdsRewardedVideoButton -> disabled");
        disabled = true;
        SetButtonEnabled(false);
    }
}

void AdsRewardedVideoButton::Click() {
    Show(windowConfirm, true);
    const eng::GameObject* active = showIfActive.get();
    // Availability is read from the look last set by CheckAvailable, so the window always agrees
    // with the button the player pressed. It may be slightly out of date; ShowRewardedVideo checks
    // again before showing.
    const bool available = active && active->activeInHierarchy();
    // Without an available video the window hides the reward as well as the confirm button,
    // leaving only the explanation.
    for (const auto& h : rewardIcons)
        Show(h, available);
    for (const auto& h : rewardNames) Show(h, available);
    if (available) {
        SetText(confirmTitle, Trl::Get("tVideoRewardWndTitle"));
        Show(confirmDescriptionActive, true);
        SetText(confirmDescriptionActive, Trl::Get("tVideoRewardWndDescr"));
        Show(confirmDescriptionInactive, false);
        Show(confirmButton, true);
        SetText(confirmButtonText, Trl::Get("tVideoRewardWndButton"));
    } else {
        SetText(confirmTitle, Trl::Get("tVideoRewardWndTitleNotAvailable"));
        Show(confirmDescriptionInactive, true);
        SetText(confirmDescriptionInactive, Trl::Get("tVideoRewardNotAvailableInfo"));
        Show(confirmDescriptionActive, false);
        Show(confirmButton, false);
    }
}

void AdsRewardedVideoButton::OnClickConfirmShowVideoReward() {
    eng::Handle<AdsRewardedVideoButton> self(this);
    // The parameters are 0 because the reward is kept in this component. Passing this as the
    // caller lets the manager skip the callback if the button is gone, for example after a scene
    // change.
    AdsManager::ShowRewardedVideo(
        eVideoRewardType::normal, 0, 0,
        [self](bool completed, eVideoRewardType, int, int) {
            if (AdsRewardedVideoButton* b = self.get()) b->CallbackOnFinishedVideoAdReward(completed);
        },
        this);
}

void AdsRewardedVideoButton::CallbackOnFinishedVideoAdReward(bool completed) {
    // An abandoned or failed video changes nothing: the same reward remains on offer.
    if (completed) GiveReward(selectedReward, rewardParam1);
}

bool AdsRewardedVideoButton::GiveReward(int type, int amount) {
    if (type == randomGold) {
        // An amount of zero or less grants nothing, so neither the save nor the "received" window
        // follows.
        if (amount <= 0) return false;
        Player::AddGold(amount);
    } else if (type == doubleMissionReward) {
        // Only a mission whose reward can still be doubled gets it; otherwise nothing is "received".
        if (!MissionGenerator::instance || MissionGenerator::doubledRewardByVideo) {
            AdsManager::Log("Ads: AdsRewardedVideoButton -> no mission reward to double");
            return false;
        }
        MissionGenerator::SetDoubledRewardByVideo();
    } else {
        return false;
    }
    // Saved straight after granting and before the window reports success. Each refused case has
    // already returned by now.
    Player::Save();
    Show(windowConfirm, true);
    SetText(confirmTitle, Trl::Get("tVideoRewardWndReceivedTitle"));
    Show(confirmDescriptionActive, true);
    SetText(confirmDescriptionActive, Trl::Get("tVideoRewardWndReceivedDescr"));
    Show(confirmDescriptionInactive, false);
    // The confirm button is hidden so that the "received" window cannot start another video.
    Show(confirmButton, false);
    // The new draw waits for the window to close; drawing now would change the icons and amount
    // while the player is reading about the reward just received.
    selectRewardAfterCloseWindow = true;
    return true;
}

void AdsRewardedVideoButton::OnClickCloseConfirmVideoReward() {
    // Closing the window without having received a reward keeps the current offer, so opening and
    // closing it cannot be used to draw a better amount.
    if (!selectRewardAfterCloseWindow) return;
    selectRewardAfterCloseWindow = false;
    SelectReward();
    CheckAvailable(false);
}
