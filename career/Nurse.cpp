/*
 * When the component starts, waits until fades, message boxes and base windows are gone, then
 * shows the nurse's message if anybody in the roster is wounded.
 */
#include "career/Nurse.h"

#include <string>

#include "career/Player.h"
#include "core/audio/Radio.h"
#include "engine/scene/Reflect.h"
#include "menus/BaseMenu.h"
#include "menus/Tutorial.h"
#include "ui/Fade.h"
#include "ui/dialogs/MessageBox.h"

ZEL_REGISTER(Nurse) {}

int Nurse::GetWoundedPilotsCount() {
    int n = 0;
    for (const auto& p : Player::pilots)
        if (p && p->IsWounded()) ++n;
    return n;
}

const char* Nurse::ReportKey(int wounded) {
    if (wounded <= 0) return "";
    return wounded == 1 ? "t_NursePilotWounded" : "t_NursePilotsWounded";
}

void Nurse::Start() { StartRoutine(Report()); }

eng::Routine Nurse::Report() {
    // Basic mode has nothing to report, as Pilot::Hurt wounds nobody there.
    if (Player::basicMode || Tutorial::GetStep() < 100) co_return;
    co_await eng::WaitWhile([] { return Fade::IsFadingIn(); });
    co_await eng::WaitForSeconds(1.3f);
    co_await eng::WaitWhile([] { return MessageBox::IsOpen() || BaseMenu::IsOpenedAnyBaseWindow(); });
    // Counted after the waits, so a pilot healed in the meantime is not reported.
    const std::string key = ReportKey(GetWoundedPilotsCount());
    if (key.empty()) co_return;
    Radio::Stop();
    MessageBox::ShowNurse(key);
}
