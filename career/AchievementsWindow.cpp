/*
 * Builds the list of achievements once, in Start. It copies the first template row for each
 * achievement the mode offers and hands the copy its number through AchievementItem::Init. The
 * second template serves only to give the row spacing.
 */
#include "career/AchievementsWindow.h"

#include "career/AchievementItem.h"
#include "career/Achievements.h"
#include "career/Player.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "ui/scroll/MUI_ClippedScroll.h"

ZEL_REGISTER(AchievementsWindow) {
    r.Field("item", &AchievementsWindow::item);
    r.Field("item2", &AchievementsWindow::item2);
}

void AchievementsWindow::Start() {
    eng::GameObject* first = item.get();
    eng::GameObject* second = item2.get();
    if (!first || !second) {
        eng::Log::Error("AchievementsWindow: the two template rows are not set");
        return;
    }
    eng::Transform* t = first->transform();
    eng::Vector3 pos = t->position();
    const eng::Vector3 step = second->transform()->position() - pos;
    for (int a = 1; a < Achievements::kNum; ++a) {
        if (Player::basicMode && Achievements::IsAdvancedModeOnly(a)) continue;
        eng::GameObject* row = eng::GameObject::Instantiate(first, pos, t->rotation(), t->parent());
        if (!row) continue;
        // The copy still has number 0 at this point, so its OnEnable does nothing until Init
        // assigns one.
        row->SetActive(true);
        if (AchievementItem* it = row->GetComponent<AchievementItem>()) it->Init(a);
        // The position advances only after a row is placed, so skipped achievements leave no gap.
        pos = pos + step;
        ++rows;
    }
    // The templates are hidden last; the first copy stands exactly where the first template was.
    first->SetActive(false);
    second->SetActive(false);
    if (MUI_ClippedScroll* s = gameObject()->GetComponentInChildren<MUI_ClippedScroll>(true)) s->ContentsChanged();
}
