/*
 * Tells the player about damaged planes shortly after the component starts. The static
 * missionFinished flag is set from outside and taken by Start, which hands it to the Report
 * routine as a plain value.
 */
#include "career/Mechanic.h"

#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "core/audio/Radio.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/scene/Reflect.h"
#include "menus/BaseMenu.h"
#include "menus/Tutorial.h"
#include "ui/Fade.h"
#include "ui/dialogs/MessageBox.h"

ZEL_REGISTER(Mechanic) {}

[[maybe_unused]] static const bool kMechanicTestReset = eng::TestReset::Register(60, [] { Mechanic::missionFinished = false; });

int Mechanic::GetDamagedPlanesCount() {
    int n = 0;
    for (const auto& p : Player::planes)
        if (p && p->IsDamaged()) ++n;
    return n;
}

// An empty key means there is nothing to say: no damage and no mission just flown. After a
// mission, no damage still gives the all-OK report.
const char* Mechanic::ReportKey(int damaged, bool afterMission) {
    if (damaged <= 0) return afterMission ? "t_MechanicAllPlanesOK" : "";
    return damaged == 1 ? "t_MechanicPlaneDamaged" : "t_MechanicPlanesDamaged";
}

void Mechanic::Start() {
    const bool finished = missionFinished;
    // Cleared at once, so the next start does not report the same mission again, even if the
    // routine ends early.
    missionFinished = false;
    StartRoutine(Report(finished));
}

eng::Routine Mechanic::Report(bool afterMission) {
    if (Player::basicMode || !Tutorial::IsFinished()) co_return;
    co_await eng::WaitWhile([] { return Fade::IsFadingIn(); });
    co_await eng::WaitForSeconds(1.2f);
    co_await eng::WaitWhile([] { return MessageBox::IsOpen() || BaseMenu::IsOpenedAnyBaseWindow(); });
    // Counted after the waits, so a repair made in an open window is already included.
    const std::string key = ReportKey(GetDamagedPlanesCount(), afterMission);
    if (key.empty()) co_return;
    Radio::Stop();
    eng::Log::Info("Mechanic: reports " + key);
    MessageBox::ShowMechanic(key);
}
