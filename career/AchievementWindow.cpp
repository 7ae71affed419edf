/*
 * Shows one completed achievement and pays it out. Show fills the texts and offers only the claim
 * button; ClaimReward, registered as a message, claims the number that Show stored and then swaps
 * the buttons. The close button therefore appears only after a claim attempt.
 */
#include "career/AchievementWindow.h"

#include "career/AchievementItem.h"
#include "career/Achievements.h"
#include "career/Player.h"
#include "core/localization/Trl.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(AchievementWindow) {
    r.Field("tmName", &AchievementWindow::tmName);
    r.Field("tmDescription", &AchievementWindow::tmDescription);
    r.Field("tmCompletedInfo", &AchievementWindow::tmCompletedInfo);
    r.Field("icon", &AchievementWindow::icon);
    r.Field("buttonClose", &AchievementWindow::buttonClose);
    r.Field("buttonClaim", &AchievementWindow::buttonClaim);
    r.Message("ClaimReward", &AchievementWindow::ClaimReward);
}

namespace {

void SetActive(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void AchievementWindow::Show(int a) {
    gameObject()->SetActive(true);
    achievement = a;
    // Used here for the description text; Claim looks the amount up again when it pays.
    reward = Achievements::GetReward(a);
    const std::string k = Achievements::Key(a);
    AchievementItem::SetText(tmName.get(), Trl::Get(k));
    AchievementItem::SetText(tmDescription.get(), Trl::Get(k + "_D"));
    AchievementItem::SetText(tmCompletedInfo.get(), Trl::GetFormat("tAchievementCompletedDescription", reward));
    if (eng::Renderer* r = icon.get())
        if (auto m = eng::Resources::TryLoad<eng::Material>(AchievementItem::IconPath(a))) r->SetSharedMaterial(m);
    SetActive(buttonClaim.get(), true);
    SetActive(buttonClose.get(), false);
}

void AchievementWindow::ClaimReward() {
    // The career is saved only if gold was paid. A refused claim writes nothing, yet the buttons
    // still swap, so the close button is shown either way.
    if (Achievements::Claim(achievement)) Player::Save();
    SetActive(buttonClaim.get(), false);
    SetActive(buttonClose.get(), true);
}
