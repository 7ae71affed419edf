/*
 * Decides once per calendar day whether gold is waiting, lets missions raise it, and pays it out
 * on claim. Three stored keys carry the state: the day of the last reward, and the running sum
 * with the day it was started. RefreshWaiting turns them into the static sum and date,
 * FinishedMission raises and stores that sum, and OnClaimDailyReward pays it and clears it.
 * UpdateReward draws the window from the answer of RefreshWaiting.
 */
#include "career/DailyReward.h"

#include "career/Player.h"
#include "core/localization/Trl.h"
#include "core/platform/Platform.h"
#include "core/stores/SaveWrapper.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

using eng::DateTime;
using eng::Log;

ZEL_REGISTER(DailyReward) {
    r.Field("showIfActive", &DailyReward::showIfActive);
    r.Field("showIfInactive", &DailyReward::showIfInactive);
    r.Field("textRewardTitle", &DailyReward::textRewardTitle);
    r.Field("textRewardValue", &DailyReward::textRewardValue);
    r.Field("textRewardDescriptionActive", &DailyReward::textRewardDescriptionActive);
    r.Field("textRewardDescriptionInactive", &DailyReward::textRewardDescriptionInactive);
    r.Field("textRewardIcon", &DailyReward::textRewardIcon);
    r.Field("buttonClaimReward", &DailyReward::buttonClaimReward);
    r.Message("OnClaimDailyReward", &DailyReward::OnClaimDailyReward);
    r.Message("OnCloseDailyRewardWindow", &DailyReward::OnCloseDailyRewardWindow);
}

[[maybe_unused]] static const bool kDailyRewardTestReset = eng::TestReset::Register(60, [] {
    DailyReward::currRewardSum = 0;
    DailyReward::currRewardDate = DateTime::MinValue();
});

namespace {

void Show(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// The message goes out only for a real change and after the new text is set, so receivers already
// see it.
void SetText(eng::TextMesh* t, const std::string& s) {
    if (!t) return;
    const bool changed = t->text() != s;
    t->SetText(s);
    if (changed) t->gameObject()->SendMessage("TextChanged");
}

/// The stored running sum of today, or none when it is from another day or damaged.
std::optional<int32_t> StoredSumOfToday(const DateTime& now) {
    if (!SaveWrapper::HasKey(DailyReward::kCurrDateKey)) return std::nullopt;
    const std::optional<DateTime> d = DateTime::TryParse(SaveWrapper::GetString(DailyReward::kCurrDateKey));
    // The whole date is compared: the same day of another year is not today.
    if (!d || d->Date() != now.Date()) return std::nullopt;
    // A missing sum reads as 0 and is refused below like any other value out of range.
    const int32_t sum = SaveWrapper::GetInt(DailyReward::kCurrSumKey, 0);
    if (sum < 1 || sum > DailyReward::kMaxStoredSum) {
        Log::Error("DailyReward: stored sum " + std::to_string(sum) + " is out of range, the reward starts again");
        return std::nullopt;
    }
    return sum;
}

}  // namespace

int32_t DailyReward::GetInitialReward() { return Platform::paidGame() ? 10 : 5; }
int32_t DailyReward::GetRewardPerMission() { return Platform::paidGame() ? 5 : 2; }

void DailyReward::FinishedMission() {
    // Without a waiting reward a mission adds nothing. RefreshWaiting must have started the sum in
    // this process first.
    if (currRewardSum <= 0) return;
    currRewardSum += GetRewardPerMission();
    // Stores the day the sum was started, not the day of this mission. After a restart the sum is
    // taken up again only on that same day; later the reward starts from the initial amount. With
    // 5 to start and 2 per mission, two missions store 9.
    SaveWrapper::SetString(kCurrDateKey, currRewardDate.ToSortable());
    SaveWrapper::SetInt(kCurrSumKey, currRewardSum);
    SaveWrapper::Save();
}

// Closes the reward of the day held in currRewardDate, so that date must still be set when this is
// called. Dropping the running keys keeps a claimed sum from being picked up again.
void DailyReward::SaveCurrRewardDate() {
    SaveWrapper::SetString(kDateKey, currRewardDate.Date().ToSortable());
    SaveWrapper::DeleteKey(kCurrSumKey);
    SaveWrapper::DeleteKey(kCurrDateKey);
    SaveWrapper::Save();
}

void DailyReward::DevTestResetTimer() {
    SaveWrapper::SetString(kDateKey, DateNow().Date().AddDays(-1).ToSortable());
    SaveWrapper::Save();
}

bool DailyReward::RefreshWaiting() {
    const DateTime now = DateNow();
    std::optional<DateTime> stored;
    if (SaveWrapper::HasKey(kDateKey)) {
        stored = DateTime::TryParse(SaveWrapper::GetString(kDateKey));
        // A damaged date would stop the reward for good: the timer starts again today instead.
        if (!stored) Log::Error("DailyReward: stored date \"" + SaveWrapper::GetString(kDateKey) + "\" is unreadable, the timer starts today");
    }
    if (!stored) {
        // The first run only starts the timer: today is stored as already served and the first
        // reward comes on a later day.
        currRewardDate = now;
        currRewardSum = 0;
        SaveCurrRewardDate();
        return false;
    }
    // The stored date is a midnight, so a reward closed at 23:50 is followed by a new one at
    // 00:05. A sum already running keeps waiting whatever the dates say.
    if (DateTime::WholeDaysBetween(*stored, now) <= 0 && currRewardSum <= 0) return false;
    // Only a sum not yet started is filled in. One that has grown in this process keeps its amount
    // and its start date.
    if (currRewardSum == 0) {
        currRewardSum = StoredSumOfToday(now).value_or(GetInitialReward());
        currRewardDate = now;
    }
    return true;
}

void DailyReward::UpdateReward() {
    // Called once, since it can start the sum and write the store; everything below follows this
    // one answer.
    const bool waits = RefreshWaiting();
    for (auto& h : showIfActive) Show(h.get(), waits);
    for (auto& h : showIfInactive) Show(h.get(), !waits);
    SetText(textRewardTitle.get(), Trl::Get(waits ? "tDailyRewardReceivedText" : "tDailyRewardWindowTitle"));
    if (eng::TextMesh* v = textRewardValue.get()) {
        Show(v->gameObject(), waits);
        if (waits) SetText(v, Trl::GetFormat("tGoldAmountFormat", currRewardSum));
    }
    Show(textRewardIcon.get(), waits);
    eng::TextMesh* active = textRewardDescriptionActive.get();
    eng::TextMesh* inactive = textRewardDescriptionInactive.get();
    if (active) Show(active->gameObject(), waits);
    if (inactive) Show(inactive->gameObject(), !waits);
    if (waits) SetText(active, Trl::GetFormat("tDailyRewardActiveInfo", GetInitialReward(), GetRewardPerMission(), currRewardSum));
    else SetText(inactive, Trl::GetFormat("tDailyRewardInactiveInfo", GetInitialReward(), GetRewardPerMission()));
    Show(buttonClaimReward.get(), waits);
}

void DailyReward::OnClaimDailyReward() {
    // Kept apart because the running sum is cleared before the text that names the amount is
    // written.
    const int32_t paid = currRewardSum;
    if (paid <= 0) return;
    // Must come before currRewardDate is reset below, as it stores that date. It is also saved
    // ahead of the gold, so a stop in between cannot pay the same reward twice.
    SaveCurrRewardDate();
    Player::AddGold(paid);
    Player::Save();
    Log::Info("DailyReward: claimed " + std::to_string(paid) + " gold");
    // A second press now ends at the check on top.
    currRewardSum = 0;
    currRewardDate = DateTime::MinValue();
    Show(buttonClaimReward.get(), false);
    if (eng::TextMesh* v = textRewardValue.get()) Show(v->gameObject(), true);
    Show(textRewardIcon.get(), true);
    if (eng::TextMesh* a = textRewardDescriptionActive.get()) {
        Show(a->gameObject(), true);
        SetText(a, Trl::GetFormat("tDailyRewardReceivedReward", GetInitialReward(), GetRewardPerMission(), paid));
    }
    if (eng::TextMesh* i = textRewardDescriptionInactive.get()) Show(i->gameObject(), false);
    // The window goes on showing the amount received; the redraw waits until it is closed.
    updateAfterCloseWindow = true;
}

void DailyReward::OnCloseDailyRewardWindow() {
    if (!updateAfterCloseWindow) return;
    updateAfterCloseWindow = false;
    UpdateReward();
}

void DailyReward::Awake() { instance = eng::Handle<DailyReward>(this); }
void DailyReward::Start() { UpdateReward(); }
void DailyReward::OnDestroy() {
    // Another window may have taken the place since, and its handle must stay.
    if (instance.get() == this) instance = {};
}
