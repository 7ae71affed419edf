/*
 * In frames free of fades, windows, message boxes and the popup itself, the currency sum is
 * compared with the last one seen, and only a change leads to a search for an achievement to show.
 */
#include "career/AchievmentChecker.h"

#include "career/AchievementWindow.h"
#include "career/Achievements.h"
#include "career/Player.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "menus/BaseMenu.h"
#include "ui/Fade.h"
#include "ui/dialogs/MessageBox.h"

ZEL_REGISTER(AchievmentChecker) {
    r.Field("window", &AchievmentChecker::window);
    r.Field("hideButton", &AchievmentChecker::hideButton);
}

void AchievmentChecker::Update() {
    AchievementWindow* w = window.get();
    if (!w || Fade::IsFadingIn() || BaseMenu::IsOpenedAnyBaseWindow() || MessageBox::IsOpen() ||
        w->gameObject()->activeInHierarchy())
        return;
    const int64_t sum = int64_t{Player::GetGold()} + Player::GetSilver() + Player::GetExp();
    if (sum == prevCash) return;
    prevCash = sum;
    const int a = Achievements::FindFirstCompletedNotRewardedAchievement();
    if (a == 0) return;
    // Non-negative currencies can't add up to -1, so the search runs again once the popup has
    // closed.
    prevCash = -1;
    if (eng::GameObject* b = hideButton.get()) b->SendMessage("Click");
    w->Show(a);
}
