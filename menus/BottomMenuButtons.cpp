/*
 * Steps a pointer and a hint text through the active buttons of the bar. Start gathers the buttons
 * that exist and their texts into two parallel lists, and Update does nothing until those are
 * filled. From then on nextInfoTime paces it: each time it runs out, Update either shows the next
 * button's hint or first hides the old one for a short gap.
 */
#include "menus/BottomMenuButtons.h"

#include "core/localization/Trl.h"
#include "engine/base/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

using eng::GameObject;

ZEL_REGISTER(BottomMenuButtons) {
    r.Field("buttonAchievements", &BottomMenuButtons::buttonAchievements);
    r.Field("buttonOfferWall", &BottomMenuButtons::buttonOfferWall);
    r.Field("buttonRewardedVideo", &BottomMenuButtons::buttonRewardedVideo);
    r.Field("buttonDailyReward", &BottomMenuButtons::buttonDailyReward);
    r.Field("infoPointer", &BottomMenuButtons::infoPointer);
    r.Field("infoText", &BottomMenuButtons::infoText);
}

void BottomMenuButtons::Start() {
    const std::pair<const eng::Handle<GameObject>*, const char*> entries[] = {
        {&buttonAchievements, "tTicker_1_Achievements_CTA"},
        {&buttonOfferWall, "tTicker_3_Offer_Wall"},
        {&buttonRewardedVideo, "tTicker_4_Rewarded_Video"},
        {&buttonDailyReward, "tTicker_5_Daily_Reward"}};
    // An absent button is left out of both lists, so one index serves for button and text alike.
    for (const auto& [button, key] : entries) {
        if (!*button) continue;
        buttons.push_back(*button);
        buttonsInfo.push_back(Trl::Get(key));
    }
    ShowHint(false);
}

void BottomMenuButtons::ShowHint(bool on) {
    if (eng::TextMesh* t = infoText.get()) t->gameObject()->SetActive(on);
    if (GameObject* p = infoPointer.get()) p->SetActive(on);
}

int BottomMenuButtons::NextActiveButton() const {
    const int n = static_cast<int>(buttons.size());
    for (int k = 1; k <= n; ++k) {
        // Starts one past the current button and wraps: with 4 buttons and current 3, k = 1 gives
        // 0, and the initial -1 also starts at 0. The current button is tried last, which is how
        // it is returned when it alone is active.
        const int i = ((currentButtonIndex + k) % n + n) % n;
        if (GameObject* b = buttons[static_cast<size_t>(i)].get(); b && b->activeSelf()) return i;
        if (i == currentButtonIndex) break;
    }
    return -1;
}

void BottomMenuButtons::Update() {
    const float now = eng::Time::time();
    if (now < nextInfoTime || buttons.empty()) return;
    const int n = NextActiveButton();
    GameObject* pointer = infoPointer.get();
    eng::TextMesh* text = infoText.get();
    const bool pointerShown = pointer && pointer->activeSelf();
    const bool textShown = text && text->gameObject()->activeSelf();
    if (n < 0) {
        // Nothing to point at: an empty bar, looked at again shortly.
        ShowHint(false);
        nextInfoTime = now + 0.5f;
        return;
    }
    // Another button is due while the pointer still stands at the old one. currentButtonIndex
    // stays as it is, so the pass after the gap finds the pointer hidden and goes on to show the
    // new hint.
    if (pointerShown && n != currentButtonIndex) {
        ShowHint(false);
        nextInfoTime = now + 0.5f;
        return;
    }
    // The only active button keeps its hint. The time is not moved on, so this is checked every
    // frame and a second button becoming active is noticed at once.
    if (n == currentButtonIndex && textShown) return;
    currentButtonIndex = n;
    if (pointer) {
        // Only x is taken from the button; the pointer keeps its own height and depth.
        eng::Vector3 p = pointer->transform()->position();
        p.x = buttons[static_cast<size_t>(n)]->transform()->position().x;
        pointer->transform()->SetPosition(p);
        pointer->SetActive(true);
    }
    if (text) {
        text->gameObject()->SetActive(true);
        text->SetText(buttonsInfo[static_cast<size_t>(n)]);
        text->gameObject()->SendMessage("TextChanged");
    }
    nextInfoTime = now + 4;
}
