/*
 * Keeps the offer wall button in step with the wall's availability, pays out stored credits and
 * runs the confirm window. Update polls for both about twice a second; the same window asks before
 * showing the wall, explains that it is unavailable, or reports a paid reward. Credits arrive
 * through a key in the secure store, which is deleted once handled.
 */
#include "ads/OfferWallButton.h"

#include <algorithm>
#include <climits>

#include "ads/AdsManager.h"
#include "career/Player.h"
#include "core/localization/Trl.h"
#include "core/platform/Platform.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "ui/Fade.h"
#include "ui/SceneUi.h"
#include "ui/dialogs/MessageBox.h"

using sceneui::SetText;
using sceneui::Show;

ZEL_REGISTER(OfferWallButton) {
    r.Field("showIfActive", &OfferWallButton::showIfActive);
    r.Field("showIfInactive", &OfferWallButton::showIfInactive);
    r.Field("windowConfirm", &OfferWallButton::windowConfirm);
    r.Field("confirmTitle", &OfferWallButton::confirmTitle);
    r.Field("confirmDescription", &OfferWallButton::confirmDescription);
    r.Field("confirmButton", &OfferWallButton::confirmButton);
    r.Message("OnClickOfferWall", &OfferWallButton::OnClickOfferWall);
    r.Message("OnClickConfirmShowOfferWall", &OfferWallButton::OnClickConfirmShowOfferWall);
    r.Message("OnClickCloseConfirmOfferWall", &OfferWallButton::OnClickCloseConfirmOfferWall);
}

void OfferWallButton::Awake() {
    // Only the component is destroyed, so its object stays but is no longer polled for.
    if (Platform::noAds() || Platform::iOS()) eng::Object::Destroy(this);
}

void OfferWallButton::Update() {
    // Unscaled time keeps the polling independent of the time scale; CheckAvailable restarts the
    // clock for both checks.
    if (eng::Time::unscaledTime() - lastCheckTime <= 0.5f) return;
    CheckAvailable(false);
    CheckReceiveReward();
}

void OfferWallButton::SetButtonEnabled(bool on) {
    Show(showIfActive, on);
    Show(showIfInactive, !on);
}

void OfferWallButton::CheckAvailable(bool fromStart) {
    lastCheckTime = eng::Time::unscaledTime();
    if (AdsManager::IsOfferWallAvailable()) {
        // Objects are switched and logged only on a change; fromStart forces the enabled state out
        // even if disabled is already false.
        if (disabled || fromStart) {
            AdsManager::Log("Ads: OfferWallButton -> enabled");
            disabled = false;
            SetButtonEnabled(true);
        }
    } else if (!disabled) {
        AdsManager::Log("Ads: OfferWallButton -> disabled");
        disabled = true;
        SetButtonEnabled(false);
    }
}

void OfferWallButton::CheckReceiveReward() {
    // The key is left alone here, so the reward is tried again at the next check.
    if (Fade::IsFadingIn() || MessageBox::IsOpen()) return;
    eng::KeyValueStore& store = eng::SecureStore::Instance();
    if (!store.HasKey(AdsManager::kOfferWallCreditsKey)) return;
    const int credits = store.GetInt(AdsManager::kOfferWallCreditsKey);
    if (credits <= 0) {
        // A damaged counter pays nothing and shows nothing.
        eng::Log::Error("OfferWallButton: stored credits of " + std::to_string(credits) + " are not paid");
        store.DeleteKey(AdsManager::kOfferWallCreditsKey);
        store.Flush();
        return;
    }
    // The gold is saved before the key goes, so stopping in between does not lose the credits;
    // deleting the key keeps the next check from paying them again.
    Player::AddGold(credits);
    Player::SaveImmediatelyAfterImportantChange();
    store.DeleteKey(AdsManager::kOfferWallCreditsKey);
    store.Flush();
    Show(windowConfirm, true);
    SetText(confirmTitle, Trl::Get("tOfferWallRewardedTitle"));
    SetText(confirmDescription, Trl::GetFormat("tOfferWallRewardedInfo", std::to_string(credits)));
    // Here the window only reports, so there is nothing to confirm.
    Show(confirmButton, false);
}

void OfferWallButton::OnClickOfferWall() {
    Show(windowConfirm, true);
    // The text follows the state the button last showed and does not ask AdsManager again; without
    // the active object it says unavailable.
    const eng::GameObject* active = showIfActive.get();
    if (active && active->activeInHierarchy()) {
        SetText(confirmTitle, Trl::Get("tOfferWallShowQuestionTitle"));
        SetText(confirmDescription, Trl::Get("tOfferWallShowQuestion"));
        Show(confirmButton, true);
    } else {
        SetText(confirmTitle, Trl::Get("tOfferWallShowQuestionTitleNotAvailable"));
        SetText(confirmDescription, Trl::Get("tOfferWallNotAvailableInfo"));
        Show(confirmButton, false);
    }
}

void OfferWallButton::OnClickConfirmShowOfferWall() {
    Show(windowConfirm, false);
    AdsManager::ShowOfferWall();
}
