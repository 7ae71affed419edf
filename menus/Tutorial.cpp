/*
 * Runs the tutorial as a state machine over one static step number. Start waits a few frames and
 * then launches either the mission loop or the base loop, and both first settle the entry step
 * from the number of finished missions. The mission loop shows a hint for the step and polls
 * flight state to move on; the base loop polls menus, planes and pilots and puts up message boxes,
 * with showInfo marking a box still owed. The condition methods answer scene objects that ask by
 * message which control to point at, reading the same step and plane states.
 */
#include "menus/Tutorial.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "career/MenuPilots.h"
#include "career/Pilot.h"
#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "career/PlayerPlanes.h"
#include "combat/guns/AmmoLoadout.h"
#include "combat/damage/HullManager.h"
#include "combat/projectiles/Missile.h"
#include "combat/guns/BombBay.h"
#include "combat/guns/RocketBay.h"
#include "core/audio/Radio.h"
#include "core/conditions/ShowWhenScriptConditionResult.h"
#include "core/config/MUI_data.h"
#include "core/input/ControllerInput.h"
#include "core/localization/Trl.h"
#include "core/platform/Platform.h"
#include "engine/scene/Reflect.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/hud/Message.h"
#include "missions/Mission.h"
#include "missions/MissionGenerator.h"
#include "menus/BaseMenu.h"
#include "menus/ResourcesMenu.h"
#include "menus/StructuresMenu.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/navigation/ControllerSelectionWindow.h"

// The finished-mission count picks the lines: 0 queues the five of the first mission, 1 the three
// of the second. Later and custom missions queue nothing, and false tells the caller so.
bool Tutorial::RadioOnMissionStart() {
    if (MissionGenerator::customMission) return false;
    if (Player::finishedMissions == 0) {
        for (const char* c : {"Tutorial_AA", "Tutorial_AB", "Tutorial_AC", "Tutorial_AD", "Tutorial_AE"})
            Radio::MessageT(c);
        return true;
    }
    if (Player::finishedMissions == 1) {
        for (const char* c : {"Tutorial_BC", "Tutorial_BD", "Tutorial_BE"}) Radio::MessageT(c);
        return true;
    }
    return false;
}

// Order matters: the skipped missions are booked first, the balances are then raised from what the
// player holds at that point, and Save comes last so that it follows the final step change.
void Tutorial::SkipTutorial() {
    int owned = 0;
    for (const auto& p : Player::planes)
        if (p) ++owned;
    // The second plane the tutorial hands out; the nation's start plane until the shop lists exist.
    if (owned <= 1) Player::AddStartPlane(Player::StartPlaneID(Player::nation), -1);
    // The guard stops after four calls even if finishedMissions does not rise.
    for (int guard = 0; Player::finishedMissions < 4 && guard < 4; ++guard) Mission::ExecuteEndMission(true, false);
    // Adds just the gap: holding 500 silver with a goal of 840 adds 340, while 900 stays as it is.
    auto raise = [](int32_t have, int32_t to, void (*add)(int32_t)) {
        if (have < to) add(to - have);
    };
    if (Player::advancedMode) {
        raise(Player::GetGold(), 30, Player::AddGold);
        raise(Player::GetSilver(), 840, Player::AddSilver);
        raise(Player::GetFuel(), 995, Player::AddFuel);
        raise(Player::GetExp(), 60, Player::AddExp);
    } else {
        raise(Player::GetGold(), 78, Player::AddGold);
    }
    SetStep(eTutorial::endTutorialBase);
    Player::Save();
}

// ---------------------------------------------------------------- the component

ZEL_REGISTER(Tutorial) {
    r.Field("upgradeWindow", &Tutorial::upgradeWindow);
    r.Field("trainWindow", &Tutorial::trainWindow);
    r.Message("StepFinished", &Tutorial::StepFinishedMessage);
    // These names are the strings a pointer's callbackFunction has to hold; renaming one here cuts
    // off scene objects that send the old name.
    r.Message("Condition_SetupPlane_ShowPlaneIcon", &Tutorial::Condition_SetupPlane_ShowPlaneIcon);
    r.Message("Condition_SetupPlane_ShowSwitchPlaneStatusButton",
              &Tutorial::Condition_SetupPlane_ShowSwitchPlaneStatusButton);
    r.Message("Condition_SetupPlane_SetupBothPlanes_CloseToSelectOtherPlane",
              &Tutorial::Condition_SetupPlane_SetupBothPlanes_CloseToSelectOtherPlane);
    r.Message("Condition_SetupBothPlanes_SelectAntiTankLoadout",
              &Tutorial::Condition_SetupBothPlanes_SelectAntiTankLoadout);
}

namespace {

constexpr int32_t S(eTutorial t) { return static_cast<int32_t>(t); }

/// Plane i of the first two, only when it is owned (the career's lookup wraps around).
PlayerPlane* FirstPlane(int i) { return i < Player::GetPlanesCount() ? Player::GetPlayerPlane(i) : nullptr; }

// A missing plane counts as not flying, and InBase likewise answers false for it, so !InBase and
// Flying are not the same test.
bool Flying(int i) {
    const PlayerPlane* p = FirstPlane(i);
    return p && p->state == static_cast<int32_t>(ePlaneState::fly);
}

bool InBase(int i) {
    const PlayerPlane* p = FirstPlane(i);
    return p && p->state == static_cast<int32_t>(ePlaneState::stayInBase);
}

void RaiseFuelTo(int32_t fuel) {
    if (Player::GetFuel() < fuel) Player::AddFuel(fuel - Player::GetFuel());
}

void SetPlaneFlying(int i) {
    if (PlayerPlane* p = FirstPlane(i)) p->state = static_cast<int32_t>(ePlaneState::fly);
}

eng::detail::WaitAwaiter NoBoxOpen() { return eng::WaitWhile([] { return MessageBox::IsOpen(); }); }

}  // namespace

void Tutorial::Start() { StartRoutine(FirstRun()); }

// Does nothing without a menu, gamepad input or a window that carries a ControllerSelectionWindow,
// so callers need no checks of their own.
void Tutorial::SelectMenuButton(bool briefing) {
    const BaseMenu* menu = BaseMenu::instance.get();
    if (!menu || !ControllerInput::HaveUIInputFromJoystick()) return;
    eng::GameObject* window = menu->controllerWindowMenuButtons.get();
    auto* w = window ? window->GetComponent<ControllerSelectionWindow>() : nullptr;
    if (w) w->SelectObject((briefing ? menu->menuButtonBriefing : menu->menuButtonHangar).get());
}

// The choice between flight and base is made after 15 frames, on the value Mission::on has by
// then. The kill count is static and outlives the component, so it is cleared here.
eng::Routine Tutorial::FirstRun() {
    destroyedEnemyPlanesCount = 0;
    co_await eng::WaitFrames(15);
    if (Mission::on)
        StartRoutine(TutorialMission());
    else
        StartRoutine(TutorialBase());
}

// In advanced mode the step after buyPlanes (33) is recruitPilots (34); otherwise the tutorial
// jumps to setupPlane (36) and leaves out both pilot steps. With fewer than two planes nothing
// moves.
void Tutorial::AfterPurchasedFreePlane() {
    if (Player::GetPlanesCount() < 2) return;
    if (Player::advancedMode)
        SetNextStep();
    else
        SetStep(eTutorial::setupPlane);
    showInfo = true;
}

void Tutorial::StepFinished() {
    SetNextStep();
    showInfo = true;
}

// A mission restarts its own chain from the steering step, whatever step was reached before: with
// two missions finished, step 41 goes back to 39. From the fourth finished mission on the step
// stays as it is.
void Tutorial::ResetTutorialMission() {
    if (IsFinished()) return;
    switch (Player::finishedMissions) {
        case 0: SetStep(eTutorial::activateSteering); break;
        case 1: SetStep(eTutorial::activateSteering2); break;
        case 2: SetStep(eTutorial::activateSteering3); break;
        case 3: SetStep(eTutorial::activateSteering4); break;
        default: break;
    }
}

void Tutorial::ResetTutorialBase() {
    if (IsFinished()) return;
    // Raised even where the step is kept below, so a resumed step that has a box shows it again.
    showInfo = true;
    switch (Player::finishedMissions) {
        case 1: SetStep(eTutorial::firstBase); break;
        case 2:
            // With the second plane already bought the visit resumes where it was saved.
            if (Player::GetPlanesCount() < 2) SetStep(eTutorial::secondBase);
            break;
        case 3: SetStep(eTutorial::thirdBase); break;
        case 4:
            // A later visit must not lose progress: step 50 or above, say 54, is kept, and a lower
            // one is lifted to 50.
            if (step < S(eTutorial::fourthBase)) SetStep(eTutorial::fourthBase);
            break;
        default: break;
    }
}

// ---------------------------------------------------------------- in flight

float Tutorial::HeadingDifference(float a, float b) {
    // Headings of 350 and 10 differ by 340, more than half a circle, so the result is 360 - 340 =
    // 20. fmod brings unwrapped headings within one turn.
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

// The order sets the priority: gamepad input wins over the device, a device without accelerometer
// or the editor comes next, and the virtual joystick setting counts only for what remains.
std::string Tutorial::TurnHintKey() {
    if (ControllerInput::HaveUIInputFromJoystick()) return "tTutorial_Joystick_1";
    if (!Platform::haveAccelerometer() || Platform::editor())
        return Platform::console() ? "tTutorial_Joystick_1" : "tTutorial_PC_1";
    return MUI_data::Get(eCheck::useVirtualJoystick) ? "tTutorial_vj_1" : "tTutorial_1";
}

// Called on each round of the mission loop, so it returns early for a step already shown. Leaving
// before lastShow is set, as under the end window, keeps the hint pending.
void Tutorial::Show() {
    // No hint over the mission's end window.
    if (const Mission* m = Mission::instance.get(); m && m->endWindowShown) return;
    // A steering hint is the exception: it stands in for the step's own text, so once steering is
    // on the same step passes again and can show that text.
    if (step == lastShow && !(steeringHintShown && PlaneSteering::steeringEnabled)) return;
    lastShow = step;
    steeringHintShown = false;
    if (step == S(eTutorial::turnThePlane)) {
        Message::Show(Trl::Get(TurnHintKey()));
        return;
    }
    const bool waitsForSteering = step == S(eTutorial::activateSteering) || step == S(eTutorial::activateSteering2) ||
                                  step == S(eTutorial::activateSteering3) || step == S(eTutorial::activateSteering4);
    // The step waits for steering: say how to start it, or a mouse player never learns to centre the mouse.
    if (waitsForSteering && !PlaneSteering::steeringEnabled)
        if (PlaneSteering* ps = PlaneSteering::instance.get()) {
            if (ps->waitForMouseInScreenCenterToActivateSteering) {
                Message::Show(Trl::Get("tMoveMouseToCenterToEnableSteering"));
                steeringHintShown = true;
                return;
            }
            if (ps->waitForAccelerateToActivateSteering) {
                Message::Show(Trl::Get("tPressAccelerateToEnableSteering"));
                steeringHintShown = true;
                return;
            }
        }
    // Hint texts are keyed by the step's number, step 20 using tTutorial_20, so renumbering
    // eTutorial would also shift the texts.
    const std::string key = "tTutorial_" + std::to_string(step);
    if (Trl::Has(key)) {
        Message::Show(Trl::Get(key));
        return;
    }
    // A step without text clears the previous hint, except while it still waits for steering, when
    // the message on screen is left alone.
    if (waitsForSteering && !PlaneSteering::steeringEnabled) return;
    Message::Hide();
}

// The switch runs on the step as it was on entry, so one call makes at most one advance. A return
// above 0 delays the next Show, which keeps the current hint on screen for that long.
float Tutorial::MissionPoll() {
    PlaneBody* plane = PlaneSteering::GetPlane();
    switch (static_cast<eTutorial>(step)) {
        case eTutorial::activateSteering:
            if (PlaneSteering::steeringEnabled) {
                // This heading is the reference for the turn; the next step ends at more than 45
                // degrees from it, to either side.
                if (plane) heading = plane->GetHeading();
                SetStep(eTutorial::turnThePlane);
            }
            break;
        case eTutorial::turnThePlane:
            if (plane && HeadingDifference(plane->GetHeading(), heading) > 45) SetStep(eTutorial::approachEnemyDrones);
            break;
        case eTutorial::approachEnemyDrones:
            // The distance is squared, so 490000 means nearer than 700. The kill count noted here
            // is the baseline for telling a new kill during the next two steps.
            if (Hull* hull = PlaneSteering::GetHull(); hull && HullManager::GetNearestEnemyAirHullDistSqr(hull) < 490000) {
                destroyedCnt = destroyedEnemyPlanesCount;
                SetStep(eTutorial::lockDrone);
            }
            break;
        case eTutorial::lockDrone:
        case eTutorial::shootDrone: {
            // Tested before the alternation below, so that the fourth kill ends it and does not
            // merely flip the step.
            if (destroyedEnemyPlanesCount > 3) {
                SetStep(eTutorial::destroyAllDrones);
                break;
            }
            const bool aiming = PlaneSteering::IsAiming();
            // The two steps alternate with the aim: aiming moves lockDrone to shootDrone, losing
            // it moves back. A new kill flips them too, and destroyedCnt is then updated so that
            // the same kill does not flip them again.
            const bool aimChanged = step == S(eTutorial::lockDrone) ? aiming : !aiming;
            if (aimChanged || destroyedEnemyPlanesCount > destroyedCnt) {
                destroyedCnt = destroyedEnemyPlanesCount;
                SetStep(step == S(eTutorial::lockDrone) ? eTutorial::shootDrone : eTutorial::lockDrone);
            }
            break;
        }
        case eTutorial::activateSteering2:
            if (PlaneSteering::steeringEnabled) SetStep(eTutorial::approachBombTarget);
            break;
        case eTutorial::switchToBombs:
        case eTutorial::dropBomb: {
            const Mission* m = Mission::instance.get();
            // Bombs are topped up by one per poll while the count is 0 or 1: from 0 it becomes 1
            // and on the next poll 2, so the player can keep trying.
            if (step == S(eTutorial::dropBomb))
                if (BombBay* bay = PlaneSteering::bombBay.get(); bay && bay->bombs <= 1) ++bay->bombs;
            // Completion is tested first, so it ends the lesson in either bomb step whatever the
            // weapon mode; otherwise the step follows the mode back and forth.
            if (m && m->primaryCompleted)
                SetStep(eTutorial::bombingDone);
            else if (step == S(eTutorial::switchToBombs) && PlaneSteering::IsBombMode())
                SetStep(eTutorial::dropBomb);
            else if (step == S(eTutorial::dropBomb) && !PlaneSteering::IsBombMode())
                SetStep(eTutorial::switchToBombs);
            break;
        }
        case eTutorial::activateSteering3:
            if (PlaneSteering::steeringEnabled) {
                myPlane = eng::Handle<PlaneBody>(plane);
                SetStep(eTutorial::fighterUseInfo1);
            }
            break;
        case eTutorial::fighterUseInfo1: {
            // The aircraft recorded when steering began is the one watched, even after the player
            // changes planes; the current one serves if that handle gives nothing.
            PlaneBody* flown = myPlane.get() ? myPlane.get() : plane;
            const RocketBay* bay = flown ? flown->GetRocketBay() : nullptr;
            // Passes when at least one rocket is missing from the maximum: 3 left of 4 is enough.
            if (bay && bay->rockets <= bay->maxRockets - 1) {
                SetStep(eTutorial::fighterUseInfo2);
                return 3;
            }
            break;
        }
        case eTutorial::fighterUseInfo2:
            // The step already moves to 42, but the hint for 41 was put up before this poll and
            // stays through the 15 second pause. The next base visit, with three missions
            // finished, goes on at thirdBase (43).
            SetStep(42);
            return 15;
        case eTutorial::activateSteering4:
            // Steering is taken before the mission's squadrons come out: counted then, the vehicles
            // would number none and the next step could never end, so it waits for them.
            if (PlaneSteering::steeringEnabled && HullManager::CountAAVehicles() > 0) {
                myPlane = eng::Handle<PlaneBody>(plane);
                AAVehiclesCnt = HullManager::CountAAVehicles();
                SetStep(eTutorial::destroyAAvehicles);
            }
            break;
        case eTutorial::switchToOtherPlane:
            // Having no plane does not count as a switch; it takes a plane other than the recorded
            // one.
            if (plane && plane != myPlane.get()) SetStep(eTutorial::ordersInfo);
            break;
        case eTutorial::ordersInfo:
            // Step 50 is set while still in flight, so ResetTutorialBase finds it already reached
            // on the next base visit. The hint for 49 stays up for the 10 second pause.
            SetStep(eTutorial::fourthBase);
            return 10;
        default: break;
    }
    return 0;
}

// Show runs before the poll on each round, so a step set in one round gets its hint in the next.
// Two steps need waits of their own and are handled here, since MissionPoll cannot wait. The loop
// has no exit of its own.
eng::Routine Tutorial::TutorialMission() {
    if (step > S(eTutorial::lastBase)) co_return;
    ResetTutorialMission();
    for (;;) {
        Show();
        float pause = 0;
        // The approach hint gets about 7 seconds, 1 here and 6 as the pause, before the next
        // step's hint can replace it.
        if (step == S(eTutorial::approachBombTarget)) {
            co_await eng::WaitForSeconds(1);
            Show();
            SetStep(eTutorial::switchToBombs);
            pause = 6;
        } else if (step == S(eTutorial::destroyAAvehicles)) {
            // Losses are looked at after a 15 second wait, not at once: 5 vehicles counted and 4
            // left moves on. The hint is hidden after the first wait and stays away, as lastShow
            // equals the step.
            co_await eng::WaitForSeconds(15);
            Message::Hide();
            if (HullManager::CountAAVehicles() < AAVehiclesCnt) {
                myPlane = eng::Handle<PlaneBody>(PlaneSteering::GetPlane());
                SetStep(eTutorial::switchToOtherPlane);
            }
        } else {
            pause = MissionPoll();
        }
        if (pause > 0) co_await eng::WaitForSeconds(pause);
        co_await eng::WaitForSeconds(0.1f);
    }
}

// ---------------------------------------------------------------- plane tests and condition answers

bool Tutorial::PlaneFlyStatusShouldBeSwitched(int i) {
    // Checked before the lookup, which wraps around and would hand back another plane for an index
    // past the end.
    if (i < 0 || i >= Player::GetPlanesCount()) return false;
    const PlayerPlane* p = Player::GetPlayerPlane(i);
    if (!p) return false;
    // During setupPlane the first plane has to stay behind; in other cases the wanted state is
    // fly. So a flying plane 0 gives true in step 36 and false in step 44.
    const auto wanted = i == 0 && step == S(eTutorial::setupPlane) ? ePlaneState::stayInBase : ePlaneState::fly;
    return p->state != static_cast<int32_t>(wanted);
}

namespace {
bool IsAntiTank(const Loadout& entry) { return entry.rockets > 0 && Missile::IsRocketGuidedVehicle(entry.rocketModel); }
}  // namespace

bool Tutorial::IsSelectedAntiTankInOneOf2Planes() {
    for (int i = 0; i < 2; ++i) {
        const PlayerPlane* p = FirstPlane(i);
        if (!p) continue;
        const auto loadout = p->GetAmmoLoadout();
        // A plane whose chosen loadout is unset or out of range is passed over, so the index below
        // is within the list.
        if (!loadout || p->loadoutID < 0 || static_cast<size_t>(p->loadoutID) >= loadout->loadout.size()) continue;
        if (IsAntiTank(loadout->loadout[static_cast<size_t>(p->loadoutID)])) return true;
    }
    return false;
}

bool Tutorial::OffersAntiTankLoadout(const PlayerPlane& p) {
    const auto loadout = p.GetAmmoLoadout();
    return loadout && std::any_of(loadout->loadout.begin(), loadout->loadout.end(), IsAntiTank);
}

// The best single pilot counts, not the whole crew: two pilots with a total of 1 each give 1, one
// pilot with 2 gives 2. Without pilots the result is 0.
int32_t Tutorial::GetMaxPilotLevelsSum() {
    int32_t best = 0;
    for (const auto& p : Player::pilots) {
        if (!p) continue;
        int32_t sum = 0;
        for (int s = 0; s < static_cast<int>(ePilotSkill::num); ++s) sum += p->GetSkill(s);
        best = std::max(best, sum);
    }
    return best;
}

bool Tutorial::IsAnyPlaneUpgraded() {
    for (const auto& p : Player::planes)
        if (p && p->HasAnyUpgrade()) return true;
    return false;
}

bool Tutorial::BothPlanesFlying() { return Flying(0) && Flying(1); }

void Tutorial::Condition_SetupPlane_ShowPlaneIcon(ShowWhenScriptConditionResult& r) {
    int i = 0;
    // The whole param must be a number: "1" gives plane 1, while "1x" or an empty text falls back
    // to plane 0.
    const auto [end, ec] = std::from_chars(r.param.data(), r.param.data() + r.param.size(), i);
    if (ec != std::errc() || end != r.param.data() + r.param.size()) i = 0;
    // In setupBothPlanes the index plays no part: the answer is yes once both planes fly and
    // neither has the rockets chosen.
    r.ret = step == S(eTutorial::setupBothPlanes) ? BothPlanesFlying() && !IsSelectedAntiTankInOneOf2Planes()
                                                   : PlaneFlyStatusShouldBeSwitched(i);
}

int Tutorial::HangarPlaneIndex() {
    return PlayerPlanes::playerPlane ? Player::GetPlaneIndex(PlayerPlanes::playerPlane.get()) : -1;
}

void Tutorial::Condition_SetupPlane_ShowSwitchPlaneStatusButton(ShowWhenScriptConditionResult& r) {
    const int i = HangarPlaneIndex();
    r.ret = i >= 0 && PlaneFlyStatusShouldBeSwitched(i);
}

// The nested question gets a record of its own, so r is written once, with the final answer. With
// plane 0 in the hangar, plane 1 is tested; with another plane or none, plane 0 is.
void Tutorial::Condition_SetupPlane_SetupBothPlanes_CloseToSelectOtherPlane(ShowWhenScriptConditionResult& r) {
    ShowWhenScriptConditionResult here{r.param, false};
    Condition_SetupPlane_ShowSwitchPlaneStatusButton(here);
    r.ret = !here.ret && PlaneFlyStatusShouldBeSwitched(HangarPlaneIndex() == 0 ? 1 : 0);
}

void Tutorial::Condition_SetupBothPlanes_SelectAntiTankLoadout(ShowWhenScriptConditionResult& r) {
    // This is the full answer for an unknown param; "shown" and "other" can only narrow it.
    r.ret = BothPlanesFlying() && !IsSelectedAntiTankInOneOf2Planes();
    if (!r.ret || (r.param != "shown" && r.param != "other")) return;
    // A plane without such rockets shows only bombs in its column: the hand there would point at nothing.
    const int i = HangarPlaneIndex();
    const PlayerPlane* here = i >= 0 ? Player::GetPlayerPlane(i) : nullptr;
    const bool offers = here && OffersAntiTankLoadout(*here);
    if (r.param == "shown") {
        r.ret = offers;
        return;
    }
    bool elsewhere = false;
    for (int k = 0; k < 2; ++k)
        if (const PlayerPlane* p = FirstPlane(k); p && k != i && OffersAntiTankLoadout(*p)) elsewhere = true;
    // With plane 0 shown and lacking the rockets while plane 1 offers them, the answer is yes.
    // With no plane in the hangar it is no.
    r.ret = here && !offers && elsewhere;
}

// ---------------------------------------------------------------- in the base

eng::Routine Tutorial::TutorialBase() {
    if (IsFinished()) co_return;
    ResetTutorialBase();
    co_await eng::WaitForSeconds(1);
    for (;;) {
        // Awaiting the poll keeps polls from overlapping: one held up by an open box delays the
        // next.
        co_await StartRoutine(BasePoll());
        co_await eng::WaitForSeconds(0.1f);
    }
}

eng::Routine Tutorial::BasePoll() {
    const bool advanced = Player::advancedMode;
    // The info box of a step, once per visit of the step, after any open box.
    auto info = [](const char* key) -> eng::Routine {
        // The flag is cleared once the box is up, so later polls of the same step return here at
        // once. A step gets its box only if showInfo is raised when it is entered.
        if (!showInfo) co_return;
        co_await NoBoxOpen();
        MessageBox::Show(key);
        showInfo = false;
    };
    // A window that is unassigned or gone counts as not shown, so the steps that wait for it to
    // close go on.
    auto windowShown = [](const eng::Handle<eng::GameObject>& w) {
        const eng::GameObject* go = w.get();
        return go && go->activeInHierarchy();
    };
    // From step 51 on the numbers do not follow the order of play. Advanced mode goes 51, 56, 52,
    // 57, 53, 54, 58, 55, 59, 60, 100, so these steps name their successor and do not use
    // SetNextStep.
    switch (static_cast<eTutorial>(step)) {
        case eTutorial::firstBase:
        case eTutorial::secondBase: {
            const bool first = step == S(eTutorial::firstBase);
            MessageBox::Show(first ? "t_Tutorial_BA" : "t_Tutorial_CA");
            SetNextStep();
            SetPlaneFlying(0);
            // This is a goal, not a fixed gift: with 450 in stock the first visit adds 150, and
            // with 600 or more nothing.
            RaiseFuelTo(first ? 600 : 900);
            if (!first) SelectMenuButton(false);
            break;
        }
        // Boxes are chained through steps, one step waiting for the previous box to close. After
        // step 12 comes startMission2 (13), which has no case here, so polling idles there.
        case eTutorial::closeMsgBoxBA:
            if (!MessageBox::IsOpen()) {
                MessageBox::Show("t_Tutorial_BB");
                SetNextStep();
            }
            break;
        case eTutorial::closeMsgBoxBB:
            if (!MessageBox::IsOpen()) SetNextStep();
            break;
        // Opening the hangar leads to closeText (32), which waits for this box to close before it
        // shows the next one and goes on to buyPlanes (33).
        case eTutorial::openHangar:
            if (BaseMenu::hangarView) {
                MessageBox::Show("t_Tutorial_CB");
                SetNextStep();
            }
            break;
        case eTutorial::manageResources:
            co_await StartRoutine(info("t_Tutorial_D"));
            if (ResourcesMenu::isOpen) {
                SetStep(eTutorial::tmpResourcesStep);
                showInfo = true;
            }
            break;
        // This step stands for the window being open, and closing the window ends it.
        // raiseStructures and tmpRaiseStructures split opening and closing in the same way.
        case eTutorial::tmpResourcesStep:
            co_await StartRoutine(info("t_Tutorial_D2"));
            if (!ResourcesMenu::isOpen) {
                SetStep(eTutorial::raiseStructures);
                showInfo = true;
            }
            break;
        case eTutorial::raiseStructures:
            co_await StartRoutine(info("t_Tutorial_E"));
            if (StructuresMenu::isOpen) SetStep(eTutorial::tmpRaiseStructures);
            break;
        case eTutorial::tmpRaiseStructures:
            if (!StructuresMenu::isOpen) {
                SetStep(eTutorial::learnSkills);
                showInfo = true;
            }
            break;
        case eTutorial::closeText:
            if (!MessageBox::IsOpen()) {
                MessageBox::Show("t_Tutorial_CC");
                SetNextStep();
            }
            break;
        case eTutorial::buyPlanes:
            // Also catches a second plane already owned when the step is first polled, with the
            // same choice of next step as AfterPurchasedFreePlane.
            if (Player::GetPlanesCount() >= 2) {
                SetStep(advanced ? eTutorial::recruitPilots : eTutorial::setupPlane);
                showInfo = true;
            }
            break;
        case eTutorial::recruitPilots:
        case eTutorial::assignPilots: {
            const bool recruiting = step == S(eTutorial::recruitPilots);
            if (recruiting && showInfo) {
                // The recruiting box, then the pilots screen's own once the player has opened it.
                co_await NoBoxOpen();
                MessageBox::Show("t_Tutorial_CD");
                co_await NoBoxOpen();
                // The poll stays here until the player opens the pilots screen, so the seat checks
                // below do not run before that.
                co_await eng::WaitUntil([] { return MenuPilots::IsOpen(); });
                MessageBox::Show("t_Tutorial_CE");
                showInfo = false;
            } else if (!recruiting) {
                co_await StartRoutine(info("t_Tutorial_CF"));
            }
            // Looked up after the waits above, so it reflects the planes owned now.
            const PlayerPlane* second = FirstPlane(1);
            if (!second) break;
            // From recruiting the pilots screen steps back, so the next step starts from the hangar.
            auto moveOn = [recruiting](eTutorial next) {
                SetStep(next);
                showInfo = true;
                if (MenuPilots* m = MenuPilots::instance.get(); recruiting && m && m->gameObject()->activeInHierarchy())
                    m->GoBack();
            };
            // Tested in both steps, so recruiting can go straight to setupPlane without passing
            // through assignPilots.
            if (second->HasPilots()) {
                moveOn(eTutorial::setupPlane);
                break;
            }
            if (!recruiting) break;
            const std::vector<ePilotSkill> seats = second->GetPilotTypes();
            // A seat passes if it is taken or a free pilot is found for it: with one seat filled
            // and a free pilot for the other, the player is sent on to assign.
            bool fillable = true;
            for (size_t s = 0; s < seats.size() && fillable; ++s)
                if (second->GetPilotIndex(static_cast<int32_t>(s)) < 0 && !Player::GetFreePilotForSeat(seats[s]))
                    fillable = false;
            if (fillable) moveOn(eTutorial::assignPilots);
            break;
        }
        case eTutorial::setupPlane:
            co_await StartRoutine(info("t_Tutorial_CG"));
            if (InBase(0) && Flying(1)) {
                co_await NoBoxOpen();
                MessageBox::Show("t_Tutorial_CH");
                // Set before the wait, so the step is already startMission3 while the box is open.
                SetStep(eTutorial::startMission3);
                co_await NoBoxOpen();
                const BaseMenu* menu = BaseMenu::instance.get();
                eng::GameObject* close = menu ? menu->hangarCloseButton.get() : nullptr;
                if (close && close->activeInHierarchy()) {
                    close->SendMessage("Click");
                    if (eng::GameObject* planes = menu->planesCloseButton.get()) planes->SendMessage("Click");
                    // The windows get their clicks first, and the base menu's briefing button is
                    // selected a frame later.
                    co_await eng::NextFrame();
                    SelectMenuButton(true);
                }
            }
            break;
        case eTutorial::startMission3:
            // Changing either plane's state undoes the setup and falls back. showInfo is not
            // raised, so the setup box stays away, but the box shown on success comes again.
            if (!InBase(0) || !Flying(1)) SetStep(eTutorial::setupPlane);
            break;
        case eTutorial::thirdBase:
            MessageBox::Show("t_Tutorial_C2A");
            SetNextStep();
            showInfo = true;
            SelectMenuButton(false);
            break;
        case eTutorial::setupBothPlanes:
            if (!BothPlanesFlying()) break;
            co_await NoBoxOpen();
            // Rockets chosen beforehand skip this box. The choice is tested afresh below, after
            // the wait for the box to close.
            if (showInfo && !IsSelectedAntiTankInOneOf2Planes()) {
                showInfo = false;
                MessageBox::Show("t_Tutorial_C2B");
                co_await NoBoxOpen();
            }
            if (IsSelectedAntiTankInOneOf2Planes()) {
                MessageBox::Show("t_Tutorial_C2C");
                SetStep(eTutorial::startMission4);
            }
            break;
        case eTutorial::startMission4:
            // Just the flying state is watched here; a changed loadout does not send the step
            // back.
            if (!BothPlanesFlying()) {
                SetStep(eTutorial::setupBothPlanes);
                showInfo = true;
            }
            break;
        case eTutorial::fourthBase:
            // Basic mode leaves out resources, structures and pilots and jumps to the upgrade
            // step. The advanced branch relies on showInfo having been raised by
            // ResetTutorialBase.
            if (advanced) {
                SetStep(eTutorial::manageResources);
            } else {
                SetStep(eTutorial::upgradePlanes);
                showInfo = true;
            }
            break;
        case eTutorial::learnSkills:
            co_await StartRoutine(info("t_Tutorial_F"));
            // The training step has a box of its own, and the skills box has just used up the info.
            if (Player::GetSkillsNum() > 0) {
                SetStep(eTutorial::trainPilots);
                showInfo = true;
            }
            break;
        case eTutorial::trainPilots:
            co_await StartRoutine(info("t_Tutorial_G"));
            if (GetMaxPilotLevelsSum() >= 2) SetStep(eTutorial::trainPilotsDone);
            break;
        case eTutorial::trainPilotsDone:
            // Holds the step until the training window is closed, so that the upgrade box does not
            // come up over it.
            if (GetMaxPilotLevelsSum() >= 2 && !windowShown(trainWindow)) {
                SetStep(eTutorial::upgradePlanes);
                showInfo = true;
            }
            break;
        case eTutorial::upgradePlanes:
            co_await StartRoutine(info("t_Tutorial_H"));
            if (IsAnyPlaneUpgraded()) SetStep(eTutorial::upgradePlanesDone);
            break;
        case eTutorial::upgradePlanesDone:
            if (IsAnyPlaneUpgraded() && !windowShown(upgradeWindow)) {
                SetStep(eTutorial::lastBase);
                showInfo = true;
            }
            break;
        case eTutorial::lastBase:
            // Without showInfo the step stays at 60. Showing the last box sets 100, which makes
            // IsFinished true, and later polls fall through to default.
            if (!showInfo) break;
            co_await NoBoxOpen();
            MessageBox::Show(advanced ? "t_Tutorial_K" : "t_Tutorial_K_basicMode");
            showInfo = false;
            SetStep(eTutorial::endTutorialBase);
            break;
        default: break;
    }
}
