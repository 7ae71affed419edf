/*
 * Fills one list row from the achievement table and repaints it as progress changes. Init comes
 * first: it stores the number, sets the fixed texts and the icon, records the icon's two colours
 * and ends in UpdateState. UpdateState then handles what can change, and later activations reach
 * it through OnEnable without reloading texts or icon.
 */
#include "career/AchievementItem.h"

#include <cstdio>

#include "career/Achievements.h"
#include "core/localization/Trl.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "ui/controls/MUI_click_Effect.h"

ZEL_REGISTER(AchievementItem) {
    r.Field("tmName", &AchievementItem::tmName);
    r.Field("tmDescription", &AchievementItem::tmDescription);
    r.Field("tmProgress", &AchievementItem::tmProgress);
    r.Field("rewardText", &AchievementItem::rewardText);
    r.Field("rendIcon", &AchievementItem::rendIcon);
    r.Field("rendProgress", &AchievementItem::rendProgress);
    r.Field("rewardInfo", &AchievementItem::rewardInfo);
}

void AchievementItem::SetText(eng::TextMesh* t, const std::string& s) {
    if (!t) return;
    t->SetText(s);
    t->gameObject()->SendMessage("TextChanged");
}

std::string AchievementItem::IconPath(int a) {
    // The prefix has 30 characters, so even the longest int and the terminator fit in 48. For
    // example, 7 gives "ACHIEVEMENTS/Icon_Achievement_07".
    char buf[48];
    std::snprintf(buf, sizeof buf, "ACHIEVEMENTS/Icon_Achievement_%02d", a);
    return buf;
}

void AchievementItem::Init(int a) {
    achievement = a;
    const std::string k = Achievements::Key(a);
    SetText(tmName.get(), Trl::Get(k));
    SetText(tmDescription.get(), Trl::Get(k + "_D"));
    if (eng::Renderer* icon = rendIcon.get()) {
        // If no material loads, the icon keeps its picture and iconEnabledColor keeps its value,
        // white by default.
        if (auto m = eng::Resources::TryLoad<eng::Material>(IconPath(a))) {
            icon->SetSharedMaterial(m);
            iconEnabledColor = m->color();
        }
    }
    clickEffect = eng::Handle<MUI_click_Effect>(GetComponent<MUI_click_Effect>());
    if (MUI_click_Effect* ce = clickEffect.get()) {
        // The disabled look only recolours the icon, so each row keeps its own picture.
        if (MUI_click_Effect::ObjectViualState* s = ce->FindVisualState(1)) {
            // The colour is taken before the material is dropped, because UpdateState paints the
            // icon with it. An entry whose material is already gone is skipped, so a repeated Init
            // keeps the colour found earlier.
            for (auto& sub : s->subobjects) {
                if (sub.renderer.get() != rendIcon.get() || !sub.material) continue;
                iconDisabledColor = sub.material->color();
                sub.material.reset();
            }
        }
    }
    UpdateState();
}

void AchievementItem::UpdateState() {
    const bool enabled = Achievements::IsEnabled(achievement);
    const int32_t percent = Achievements::GetProgressPercent(achievement);
    eng::GameObject* info = rewardInfo.get();
    // 100 is the same test that IsCompleted makes. A row that is not enabled has 0 percent and so
    // takes the other branch.
    if (percent == 100) {
        if (tmProgress) tmProgress->SetText(Trl::Get("tAchievementProgressCompleted"));
        if (info) info->SetActive(false);
    } else {
        if (tmProgress)
            tmProgress->SetText(Trl::GetFormat(
                enabled ? "tAchievementProgressFormat" : "tAchievementProgressFormat_disabled", percent));
        if (info) info->SetActive(true);
        SetText(rewardText.get(), Trl::GetFormat("tAchievementRewardInfoFormat", Achievements::GetReward(achievement)));
    }
    // Both branches set the progress text directly, so the message is sent once here for either.
    if (tmProgress) tmProgress->gameObject()->SendMessage("TextChanged");
    if (eng::Renderer* p = rendProgress.get())
        if (eng::Material* m = p->material()) m->SetFloat("_progress", static_cast<float>(percent) / 100.0f);
    // The icon colour is written after the visual state, so it has the last word on the icon.
    if (MUI_click_Effect* ce = clickEffect.get()) ce->SetVisualState(enabled ? 0 : 1);
    if (eng::Renderer* icon = rendIcon.get())
        if (eng::Material* m = icon->material()) m->SetColor(enabled ? iconEnabledColor : iconDisabledColor);
}

void AchievementItem::OnEnable() {
    // Number 0 means Init has not run yet, so activating a template or a fresh copy paints
    // nothing.
    if (achievement != 0) UpdateState();
}
