/*
 * Enabling the screen runs the checks first and the briefing after them; a failed check closes the
 * screen again. MissionGenerator's static state steers the rest: a set customMission skips the
 * checks, supplies the text and reward, hides the video offer and makes the back button prefer the
 * community window. The video offer runs from the button through the ad's callback into a delayed
 * routine, which doubles the reward and then refreshes the button.
 */
#include "menus/MenuBriefing.h"

#include <string>

#include "ads/AdsManager.h"
#include "career/Player.h"
#include "core/devtools/TestingHelper.h"
#include "core/localization/Trl.h"
#include "editor/CustomCampaignData.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "menus/BaseMenu.h"
#include "menus/BriefingChooseWindow.h"
#include "missions/Mission.h"
#include "missions/MissionGenerator.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/text/MUI_setup_LineBreak.h"

using eng::GameObject;

ZEL_REGISTER(MenuBriefing) {
    r.Field("windowShow", &MenuBriefing::windowShow);
    r.Field("textBriefing", &MenuBriefing::textBriefing);
    r.Field("textTokens", &MenuBriefing::textTokens);
    r.Field("textRewardCustomGold", &MenuBriefing::textRewardCustomGold);
    r.Field("baseMenu", &MenuBriefing::baseMenu);
    r.Field("windowCommunity", &MenuBriefing::windowCommunity);
    r.Field("windowBriefiendChoose", &MenuBriefing::windowBriefiendChoose);
    r.Field("customCampaignResetProgressButton", &MenuBriefing::customCampaignResetProgressButton);
    r.Field("doubleRewardByVideoButton", &MenuBriefing::doubleRewardByVideoButton);
    r.Field("doubleRewardByVideoButtonText", &MenuBriefing::doubleRewardByVideoButtonText);
    r.Field("briefingAnchor", &MenuBriefing::briefingAnchor);
    r.Field("messageDoubleReward", &MenuBriefing::messageDoubleReward);
    r.Field("buttonDebugWin", &MenuBriefing::buttonDebugWin);
    r.Message("OnStart", &MenuBriefing::OnStart);
    r.Message("OnBack", &MenuBriefing::OnBack);
    r.Message("OnResetProgress", &MenuBriefing::OnResetProgress);
    r.Message("OnDoubleRewardByVideoAd", &MenuBriefing::OnDoubleRewardByVideoAd);
    r.Message("OnDebugWin", &MenuBriefing::OnDebugWin);
}

namespace {
void Show(const eng::Handle<GameObject>& h, bool on) {
    if (GameObject* g = h.get()) g->SetActive(on);
}
}  // namespace

void MenuBriefing::OnEnable() {
    Show(briefingAnchor, true);
    Show(messageDoubleReward, false);
    // The window stays hidden until StartBriefing shows it, so a refusal below leaves it closed.
    Show(windowShow, false);
    Show(buttonDebugWin, TestingHelper::IsTesterAccountLoggedIn());
    if (!MissionGenerator::customMission && Player::advancedMode) {
        const int32_t need = Player::GetFuelAmountForPlanes();
        // Tested before the subtraction: a need of 0 would give nothing missing and let a mission
        // without planes through.
        if (need <= 0) {
            MessageBox::Show("t_NoPlanesForFly");
            Refuse();
            return;
        }
        // With a need of 30 and 12 in stock the message names 18; a stock equal to the need gives
        // 0 and passes.
        const int32_t missing = need - Player::GetFuel();
        if (missing > 0) {
            MessageBox::ShowTranslated(Trl::GetFormat("t_NoFuelForPlanes", std::to_string(missing)), "t_NoFuelForPlanes");
            Refuse();
            return;
        }
    }
    StartBriefing();
}

// Puts the anchor and the message back to the state OnEnable also sets, however the screen was
// closed.
void MenuBriefing::OnDisable() {
    Show(briefingAnchor, true);
    Show(messageDoubleReward, false);
}

// Runs from inside OnEnable, so the caller has to return right after it; going on to StartBriefing
// would open the window of a screen already switched off.
void MenuBriefing::Refuse() {
    gameObject()->SetActive(false);
    if (baseMenu) BaseMenu::OnMenuTabForceClosed();
}

void MenuBriefing::StartBriefing() {
    if (BriefingChooseWindow* w = windowBriefiendChoose.get()) w->OnOpenedMissionBriefing();
    const auto& custom = MissionGenerator::customMission;
    // Only a custom mission's text is written here; for a campaign mission this branch leaves
    // textBriefing as it stands.
    if (custom) {
        if (eng::TextMesh* t = textBriefing.get()) t->SetText(MissionGenerator::GetBriefing());
        if (eng::TextMesh* g = textRewardCustomGold.get()) {
            const auto& reward = MissionGenerator::reward;
            // An empty reward list shows 0 instead of reading past its end.
            g->SetText(std::to_string(reward.empty() ? 0 : reward[0]));
        }
        const auto& campaign = MissionGenerator::customCampaign;
        // At index 0, the campaign's first mission, there is no progress to reset, so the button
        // needs an index above 0.
        Show(customCampaignResetProgressButton, campaign && campaign->GetMissionIndex(custom.get()) > 0);
    } else {
        Show(customCampaignResetProgressButton, false);
    }
    Show(windowShow, true);
    UpdateDoubleRewardButton();
    if (eng::TextMesh* t = textBriefing.get()) {
        t->gameObject()->SendMessage("TextChanged");
        if (auto* lb = t->gameObject()->GetComponent<MUI_setup_LineBreak>())
            lb->BreakLinesFromLine(custom ? 10 : (Player::advancedMode ? 4 : 7), 8.5f);
    }
}

// The order of the cases matters. A reward already doubled is tested before the ad's availability,
// so a used offer stays visible but disabled even when another video is ready. Without a video to
// show, an unused offer disappears.
void MenuBriefing::UpdateDoubleRewardButton() {
    GameObject* b = doubleRewardByVideoButton.get();
    if (!b) return;
    eng::TextMesh* t = doubleRewardByVideoButtonText.get();
    if (MissionGenerator::customMission) {
        b->SetActive(false);
    } else if (MissionGenerator::doubledRewardByVideo) {
        b->SetActive(true);
        b->SendMessage("SetDisabled", true);
        if (t) t->SetText(Trl::Get("tVideoRewardDoubleDone"));
    } else if (AdsManager::CanShowRewardedVideo(eVideoRewardType::doubleReward)) {
        b->SetActive(true);
        b->SendMessage("SetDisabled", false);
        if (t) t->SetText(Trl::Get("tVideoRewardDoubleRewardLongButton"));
    } else {
        b->SetActive(false);
    }
    if (t) t->gameObject()->SendMessage("TextChanged");
}

void MenuBriefing::OnDoubleRewardByVideoAd() {
    // Covers the half second between a completed video and the doubling, when the button has not
    // yet been disabled.
    if (isExecutingDoubleReward) return;
    AdsManager::ShowRewardedVideo(
        eVideoRewardType::doubleReward, 0, 0,
        [this](bool completed, eVideoRewardType, int, int) {
            // A video that was not completed gives nothing and leaves the offer as it was.
            if (completed) StartRoutine(DelayedDoubleReward());
        },
        this);
}

eng::Routine MenuBriefing::DelayedDoubleReward() {
    isExecutingDoubleReward = true;
    co_await eng::WaitForSeconds(0.5f);
    MissionGenerator::SetDoubledRewardByVideo();
    // Comes after the doubling because the button picks its state from doubledRewardByVideo.
    UpdateDoubleRewardButton();
    isExecutingDoubleReward = false;
}

void MenuBriefing::OnStart() {
    // Tells OnBack that the mission was started, so that it no longer cancels the custom mission
    // type.
    started = true;
    if (MissionGenerator::customMission && windowCommunity) windowCommunity->SendMessage("OnStartCustomMission");
}

void MenuBriefing::OnBack() {
    // Read before the cancel, so the choice of window below holds even if cancelling clears
    // customMission.
    const bool custom = static_cast<bool>(MissionGenerator::customMission);
    if (custom && !started) MissionGenerator::OnCancelCustomMissionType();
    BriefingChooseWindow* choose = windowBriefiendChoose.get();
    if (choose) choose->OnClosedMissionBriefing();
    gameObject()->SetActive(false);
    // A custom mission without a community window falls through to the chooser, which stays closed
    // during a base defence turn.
    if (custom && windowCommunity) windowCommunity->SetActive(true);
    else if (choose && !BriefingChooseWindow::IsBaseDefenseTurn()) choose->gameObject()->SetActive(true);
}

void MenuBriefing::OnResetProgress() {
    if (GameObject* w = windowCommunity.get()) w->SendMessage("OnResetCurrentCampaignProgress");
}

// Closes the briefing and notifies the chooser as OnBack does, but opens no window itself.
void MenuBriefing::OnDebugWin() {
    Mission::ExecuteEndMission(false, true);
    gameObject()->SetActive(false);
    if (BriefingChooseWindow* w = windowBriefiendChoose.get()) w->OnClosedMissionBriefing();
}
