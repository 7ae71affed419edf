// The mission's second half: the task evaluation, the objective list, the success, secondary and
// failure flows, the end report and the booking of the result.
#include "career/Achievements.h"
#include "career/DailyReward.h"
#include "career/Mechanic.h"
#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "combat/damage/HullManager.h"
#include "core/audio/Radio.h"
#include "core/devtools/TestingHelper.h"
#include "core/input/ControllerInput.h"
#include "core/localization/Trl.h"
#include "core/platform/Platform.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/text/Format.h"
#include "flight/PlaneSteering.h"
#include "flight/Radar.h"
#include "flight/RadarSymbol.h"
#include "flight/hud/Message.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/HintText.h"
#include "menus/Tutorial.h"
#include "missions/Mission.h"
#include "missions/MissionGenerator.h"
#include "missions/Task.h"
#include "online/CloudSave_UserSession.h"
#include "ui/actions/MUI_click_LoadScene_Fade.h"
#include "ui/audio/MUI_Sound.h"
#include "ui/dialogs/HiddenUIWindow.h"

using namespace eng;

namespace {

// An empty handle is skipped, so a scene that leaves a window or text unassigned still runs;
// SetText and Click below keep the same rule.
void Show(const Handle<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->SetActive(on);
}

void SetText(const Handle<TextMesh>& t, const std::string& s) {
    if (TextMesh* m = t.get()) m->SetText(s);
}

// The failure, success and question windows open through a Click message to a scene button, so
// what opens is set up in the scene and not here.
void Click(const Handle<GameObject>& g) {
    if (GameObject* o = g.get()) o->SendMessage("Click");
}

// ResetCustomMissionType drops the custom mission but leaves the test flag as it was, so the flag
// counts only together with a custom mission.
bool IsEditorTest() { return MissionGenerator::customMission && MissionGenerator::customMissionIsTest; }

// The secondary bonus added to the reward: advanced silver 50 and exp 5, basic the basic-mode gold.
void AddSecondaryBonus() {
    // Works on the shared reward list itself and adds on every call, so it may run once per
    // mission: Print does it for a played win, ExecuteEndMission for a debug win. A shorter list
    // is padded with zeros first, because slot 3 is written below.
    auto& r = MissionGenerator::reward;
    if (r.size() < 4) r.resize(4, 0);
    if (Player::basicMode) {
        r[0] += MissionGenerator::GetSecondaryReward_basicModeGold();
    } else {
        r[1] += 50;
        r[3] += 5;
    }
}

}  // namespace

// The scene field comes first; without it the window's own singleton is used. An end window must
// not open while the interface is still hidden, so the end flows call this first.
void Mission::CancelHiddenUiMode() {
    GameObject* w = hiddenUIWindow.get();
    if (!w && HiddenUIWindow::instance) w = HiddenUIWindow::instance->gameObject();
    if (w && w->activeSelf()) w->SetActive(false);
}

void Mission::OnSkipTutorial() {
    Tutorial::SkipTutorial();
    Player::Save();
}

// The flag is what GameOver tests: once it is set, a later loss of the plane no longer changes the
// result.
void Mission::CloseBanner() {
    endWindowShown = true;
    Message::Hide();
}

// Expects `reason` to be filled already; Evaluate does that when a task fails.
void Mission::ShowFailWindow() {
    Log::Info("Mission: ended, failed: " + reason + " at " + std::to_string(static_cast<int>(Time::time())) + " s of game time");
    CancelHiddenUiMode();
    SetText(failText, reason);
    CloseBanner();
    Click(failButton);
}

// ---- evaluation ----

Routine Mission::Idle() {
    // No result can be reached in the first five seconds. After that the tasks are evaluated about
    // every 0.3 s until one follow-up routine takes over and this one ends, so a single result is
    // handed on.
    co_await WaitForSeconds(5);
    while (!gameOver) {
        const eTaskResult r = Evaluate();
        if (r == eTaskResult::completed) {
            StartRoutine(PrimaryCompleted());
            co_return;
        }
        if (r == eTaskResult::failed) {
            StartRoutine(MissionFailed());
            co_return;
        }
        co_await WaitForSeconds(0.3f);
    }
}

// One failed task fails the mission at once, and the tasks after it are not looked at in this
// pass. Success needs every destroyEnemy task to have a result; tasks of other kinds do not hold
// it back. With one destroyEnemy task completed and a protectFriend task still open, the answer is
// completed.
eTaskResult Mission::Evaluate() {
    std::vector<Task>& tasks = GetTasks();
    // The group table is indexed by task below, so it must be rebuilt when the task list has
    // changed its size.
    if (duplicatedTasksFirstIndex.size() != tasks.size()) GroupTasks();
    bool groupCompletedNow = false;
    for (size_t i = 0; i < tasks.size(); ++i) {
        bool completedNow = false;
        const eTaskResult r = tasks[i].GetResult(true, completedNow);
        if (completedNow) {
            // A group counts as done only once its last task is.
            const int first = duplicatedTasksFirstIndex[i] == -1 ? static_cast<int>(i) : duplicatedTasksFirstIndex[i];
            // Example: with the table -1, -1, 0, tasks 0 and 2 form group 0. When task 2
            // completes, task 0 must be completed too before the group counts; task 1 has key 1
            // and is not asked.
            bool all = true;
            for (size_t j = 0; j < tasks.size(); ++j) {
                const int g = duplicatedTasksFirstIndex[j] == -1 ? static_cast<int>(j) : duplicatedTasksFirstIndex[j];
                if (j != i && g == first && tasks[j].GetResult() != eTaskResult::completed) all = false;
            }
            if (all) groupCompletedNow = true;
        }
        if (r == eTaskResult::failed) {
            reason = tasks[i].GetReason();
            return eTaskResult::failed;
        }
    }
    for (const Task& t : tasks)
        if (t.type == eTask::destroyEnemy && t.GetResult() == eTaskResult::none) {
            // Sent only while another destroyEnemy task is still open. When the last one
            // completes, the loop falls through and PrimaryCompleted sends its own closing message
            // instead.
            if (groupCompletedNow) Radio::Message(eRadio::objectiveFulfilled);
            return eTaskResult::none;
        }
    return eTaskResult::completed;
}

// The count is what still stands, so a task with a maximum of 8 and a count of 3 adds 5.
int32_t Mission::CalcDestroyedEnemyTargetsCount(eTask kind) const {
    int32_t n = 0;
    for (const Task& t : GetTasks())
        if (t.type == kind) n += t.GetMax() - t.GetCount();
    return n;
}

// ---- the objective list ----

Routine Mission::ShowObjectives() {
    // The list starts empty and is then redrawn every 0.23 s, so progress on screen can lag by
    // that much. At night the text is half transparent.
    if (TextMesh* t = goalText.get()) {
        t->SetText("");
        if (MissionGenerator::nightMission) t->SetColor(Color(1, 1, 1, 0.5f));
    }
    HideObjectives();
    co_await WaitForSeconds(0.23f);
    for (;;) {
        DrawObjectives();
        co_await WaitForSeconds(0.23f);
    }
}

// Rebuilds the whole list from the tasks and also refreshes the two destroyed-target counters, so
// the values their getters return are as old as the last draw.
void Mission::DrawObjectives() {
    destroyedEnemyMainTargetsCount = CalcDestroyedEnemyTargetsCount(eTask::destroyEnemy);
    destroyedEnemySecondaryTargetsCount = CalcDestroyedEnemyTargetsCount(eTask::ignoreEnemy);
    // The text is replaced once at the end, so an unchanged list is not laid out again.
    for (const auto& sym : goalSymbol)
        if (Renderer* r = sym.get()) r->SetEnabled(false);
    const std::vector<Task>& tasks = GetTasks();
    if (duplicatedTasksFirstIndex.size() != tasks.size()) GroupTasks();
    const int symbols = static_cast<int>(goalSymbol.size());
    // The number of lines must be known before drawing, because both the cut and the secondary
    // block depend on the total.
    int lines = 0;
    for (size_t i = 0; i < tasks.size(); ++i)
        if (duplicatedTasksFirstIndex[i] == -1 && !tasks[i].GetText().empty()) ++lines;

    // An index past the symbols, or an empty slot, is ignored, so a long list cannot read outside
    // the vector.
    auto showSymbol = [this](int i, int cell, const Color& c) {
        Renderer* r = i < static_cast<int>(goalSymbol.size()) ? goalSymbol[i].get() : nullptr;
        if (!r) return;
        // A symbol may be authored with its object switched off as well.
        r->gameObject()->SetActive(true);
        r->SetEnabled(true);
        if (Material* m = r->material()) {
            RadarSymbol::UpdateTextureOffset(m, cell);
            // The HUD list's alpha is the radar markers' health display; the symbol keeps its own.
            m->SetColor("_Color", Color(c.r, c.g, c.b, m->GetColor("_Color").a));
        }
    };
    std::string text;
    int standing = 0;
    int line = 0;
    bool cut = false;
    for (size_t i = 0; i < tasks.size() && !cut; ++i) {
        if (duplicatedTasksFirstIndex[i] != -1) continue;
        const Task& first = tasks[i];
        // Added before the empty-text check, so a task that gets no line of its own still counts
        // among the standing enemies.
        if (first.type == eTask::destroyEnemy) standing += first.GetCount();
        int progress = 0, max = 0;
        const std::string name = first.GetText(progress, max);
        if (name.empty()) continue;
        const int symbol = TaskTemplate::GetSymbol(first.eType);
        int cell = first.GetResult() == eTaskResult::completed ? 8
                   : first.GetResult() == eTaskResult::failed  ? 9
                                                               : symbol;
        // Later tasks of the group are folded into the first one's line: 2/5 and 1/4 become 3/9.
        // If one of them is still open, the equipment symbol replaces the completed or failed
        // mark.
        for (size_t j = i + 1; j < tasks.size(); ++j) {
            if (duplicatedTasksFirstIndex[j] != static_cast<int32_t>(i)) continue;
            int p = 0, m = 0;
            tasks[j].GetText(p, m);
            progress += p;
            max += m;
            if (tasks[j].type == eTask::destroyEnemy) standing += tasks[j].GetCount();
            if (tasks[j].GetResult() != eTaskResult::completed && tasks[j].GetResult() != eTaskResult::failed)
                cell = symbol;
        }
        text += "     " + name + " " + std::to_string(progress) + "/" + std::to_string(max) + "\n";
        if (line < symbols) showSymbol(line, cell, Radar::c[first.type == eTask::protectFriend ? 5 : 6]);
        if (symbols == line + 2 && lines > symbols) {
            text += Trl::Get("tMoreObjectivesOnList");
            cut = true;
        }
        ++line;
    }
    // The heading takes one row and the symbol belongs to the row after it, so two rows must be
    // free. With 5 symbols and 3 lines the symbol lands at index 4, the last one.
    if (haveSecondaryTasks && lines < symbols - 1) {
        showSymbol(line + 1, 0, Radar::c[2]);
        text += Trl::Get("tSecondaryObjective") + "\n     " +
                Trl::GetFormat("tDestroyAllEnemies", standing + HullManager::CountNonObjectiveEnemy());
    }
    const TestingHelper* th = TestingHelper::instance.get();
    // Flight values for testing, shown only with the FPS display on and a plane present. The
    // factor 3.6 turns metres per second into km/h: 100 becomes 360.
    if (PlaneBody* p = PlaneSteering::GetPlane(); th && th->showFPS && p) {
        const Vector2 j = p->GetLastJoystickInput();
        const Vector3 a = Input::acceleration();
        text += "\n\n\n Spd:" + std::to_string(static_cast<int>(p->GetSpeed() * 3.6f)) + " kmh \n Trn:" +
                Format("{0}", p->GetCurrentTurnSpeed()) + "\n Trtl:" + Format("{0}", p->GetTrottle()) +
                "\nPitch: " + Format("{0}", p->GetPitch()) + "\njoys:" + Format("{0:0.00};{1:0.00}", j.x, j.y) +
                "\nacc:" + Format("{0:0.00};{1:0.00};{2:0.00}", a.x, a.y, a.z);
    }
    SetText(goalText, text);
}

// ---- the end of the mission ----

Routine Mission::MissionFailed() {
    co_await WaitForSeconds(1);
    // The scene may have started to change during the wait; no window should open over it then.
    if (MUI_click_LoadScene_Fade::IsLoading()) co_return;
    ShowFailWindow();
}

// Each wait in here can outlast the player's planes, so gameOver is asked again after it, before
// anything that belongs to a success happens.
Routine Mission::PrimaryCompleted() {
    co_await WaitForSeconds(3);
    // A loss during the wait has opened the failure window: no success may follow it.
    if (MUI_click_LoadScene_Fade::IsLoading() || gameOver) co_return;
    primaryCompleted = true;
    Log::Info("Mission: ended, main objectives completed at " +
              std::to_string(static_cast<int>(Time::time())) + " s of game time");
    bool protect = false;
    // A single protectFriend task is enough to choose the protection message over the attack one.
    for (const Task& t : GetTasks())
        if (t.type == eTask::protectFriend) protect = true;
    // The message on the air is allowed to end, with a second of pause, before the closing one is
    // sent.
    if (Radio::IsPlaying()) {
        while (Radio::IsPlaying()) co_await NextFrame();
        co_await WaitForSeconds(1);
    }
    if (gameOver) co_return;
    Radio::Message(protect ? eRadio::missionCompleteProtect : eRadio::missionCompleteAttack);
    if (haveSecondaryTasks && HullManager::CountEnemy() > 0) {
        OpenQuestion();
        co_return;
    }
    // With secondary tasks and no enemy left, the secondary phase counts as won without asking;
    // without such tasks there is no bonus.
    secondaryCompleted = haveSecondaryTasks;
    StartRoutine(EndMission());
}

void Mission::OpenQuestion() {
    CancelHiddenUiMode();
    Click(questionButton);
    TextMesh* q = questionText.get();
    if (!q) return;
    // Community mode has its own question and basic mode names the gold at stake. Otherwise the
    // scene's text stays as it is and no TextChanged is sent.
    if (Player::communityMode) q->SetText(Trl::Get("tMissionQuestion_customMode"));
    else if (Player::basicMode)
        q->SetText(Trl::GetFormat("tMissionQuestion_basicMode",
                                  std::to_string(MissionGenerator::GetSecondaryReward_basicModeGold())));
    else return;
    q->gameObject()->SendMessage("TextChanged");
}

void Mission::ContinueMission() {
    const int f = Player::finishedMissions;
    // The strength grows with the finished missions: 8 gives a call with (1, 1), 12 gives (2, 1),
    // 16 gives (2, 2). Above 20 a second call follows: 22 adds (1, 2), 30 adds (2, 2).
    MissionGenerator::SpawnSecondaryFighters(f <= 10 ? 1 : 2, f < 16 ? 1 : 2);
    if (f > 20) MissionGenerator::SpawnSecondaryFighters(f < 26 ? 1 : 2, 2);
    StartRoutine(SecondaryCheck());
}

Routine Mission::SecondaryCheck() {
    for (;;) {
        co_await WaitForSeconds(0.3f);
        if (gameOver) co_return;
        // The main tasks stay under watch in the secondary phase, so one that fails now still
        // loses the mission. Failure is tested before the enemy count, so it wins if both happen
        // in the same pass.
        if (Evaluate() == eTaskResult::failed) {
            StartRoutine(MissionFailed());
            co_return;
        }
        if (HullManager::CountEnemy() <= 0) {
            secondaryCompleted = true;
            StartRoutine(EndMission());
            co_return;
        }
    }
}

Routine Mission::EndMission() {
    if (MUI_click_LoadScene_Fade::IsLoading() || gameOver) co_return;
    // Filled before the window opens, so that it appears with its numbers; this call also puts the
    // secondary bonus into the reward.
    Print();
    CancelHiddenUiMode();
    co_await WaitForSeconds(2);
    // A loss within the two seconds still counts, because the end window is not marked as open
    // before CloseBanner.
    if (gameOver) co_return;
    MUI_Sound::Play(2);
    CloseBanner();
    Click(completeButton);
}

// Besides filling the texts this adds the secondary bonus to the reward list, so a second call for
// the same mission would add it twice.
void Mission::Print() {
    if (Player::communityMode) {
        Show(successWndNormalMode, false);
        Show(successWndCommunityMode, true);
        SetText(killPointsCommunityMode, std::to_string(killsCount));
        // The two hints exclude each other: an editor test shows its own and not the one about the
        // missing login.
        Show(textInfoCommunityNotLoggedToCloud, !CloudSave_UserSession::IsLoggedIn() && !IsEditorTest());
        Show(textInfoCommunityInEditor, IsEditorTest());
        return;
    }
    Show(successWndNormalMode, true);
    Show(successWndCommunityMode, false);
    TextMesh* t0 = !reward.empty() ? reward[0].get() : nullptr;
    for (size_t i = 0; i < reward.size(); ++i) {
        TextMesh* t = reward[i].get();
        if (!t) continue;
        if (Player::basicMode && i >= 1 && t0) t->SetColor(t0->color());
        t->SetText("0");
    }
    // An editor test keeps the zeros just written, and its reward list gets no bonus.
    if (IsEditorTest()) return;
    auto& r = MissionGenerator::reward;
    if (r.size() < 4) r.resize(4, 0);
    auto put = [this](size_t i, const std::string& s) {
        if (i < reward.size()) SetText(reward[i], s);
    };
    put(3, std::to_string(r[3]));
    put(2, std::to_string(r[2]));
    put(1, std::to_string(r[1]));
    put(0, std::to_string(r[0]));
    Show(secondaryRewardsGroup, haveSecondaryTasks);
    if (secondaryCompleted) {
        if (Player::basicMode) {
            put(4, std::to_string(MissionGenerator::GetSecondaryReward_basicModeGold()));
        } else {
            put(4, "50");
            put(5, "5");
        }
        // Added after texts 0 to 3 are written, so they show the plain reward while texts 4 and 5
        // show the bonus on its own.
        AddSecondaryBonus();
    }
    if (!Player::basicMode) put(6, "-" + std::to_string(Player::BaseCost()));
}

void Mission::ClaimMissionReward() {
    if (rewardClaimed) return;
    // Set before the booking, so a repeated call returns at the line above.
    rewardClaimed = true;
    ExecuteEndMission(false, false);
}

// Static, so it can book without a running Mission. Player::EndMission also runs for a custom
// mission, but achievements, daily reward, mechanic and plane hit points are left to campaign
// missions.
void Mission::ExecuteEndMission(bool skippedTutorial, bool debugWin) {
    if (debugWin) AddSecondaryBonus();
    Player::EndMission(skippedTutorial, debugWin);
    if (MissionGenerator::customMission) return;
    Log::Info("ExecuteEndMission");
    bool solo;
    if (Mission* m = instance.get()) {
        solo = m->solo;
    } else {
        // Without a mission there is no spawn count, so the career stands in: solo means exactly
        // one plane in state 1 that has pilots.
        int ready = 0;
        for (const auto& p : Player::planes)
            if (p && p->state == 1 && p->HasPilots()) ++ready;
        solo = ready == 1;
    }
    Achievements::EndMission(solo);
    DailyReward::FinishedMission();
    if (!skippedTutorial && !debugWin) Mechanic::FinishedMission();
    if (Tutorial::IsFinished() && PlaneSteering::instance) PlaneSteering::ApplyPlanesHP();
    // Saved last, so that the changes made by the steps above are part of the save.
    Player::Save();
}

// Sets the flag and opens no window; the routines stop when they next test it. GameOver does not
// set it, so the two belong together.
void Mission::PrepareGameOver() { gameOver = true; }

bool Mission::EndWindowShown() {
    const Mission* m = instance.get();
    return m && m->endWindowShown;
}

void Mission::GameOver(bool planeCrashedGroundOrHull) {
    Mission* m = instance.get();
    // A start that failed has its own failure window open already.
    if (m && m->startFailed) return;
    if (!m) return;
    // The plane flies on behind the success window (or a task's failure window): its loss must not
    // cover that window with a second one, nor take the reward away.
    if (m->endWindowShown) {
        Log::Info("Mission: the plane was lost after the end window opened; the result stands");
        return;
    }
    Log::Info("Mission: ended, failed: the plane was destroyed at " +
              std::to_string(static_cast<int>(Time::time())) + " s of game time");
    m->CancelHiddenUiMode();
    SetText(m->failText, Trl::Get("tFailReason_PlaneDestroyed"));
    // The steering tip is for touch play, so PC, an unfolded ChromeOS keyboard and joystick input
    // rule it out.
    const bool touchOnly = Platform::mobile() && !Platform::google_4_PC() &&
                           !(Platform::google_ChromeOS() && !Platform::ChromeOS_keyboard_folded()) &&
                           !ControllerInput::HaveUIInputFromJoystick();
    // The upper bound is exclusive, so the draw is 0, 1 or 2 and the tip comes in two of three
    // cases.
    const bool tip = planeCrashedGroundOrHull && Random::Range(0, 3) > 0 && touchOnly;
    // The hint's own change on enabling must be off before Click opens the window; the tip's text
    // is written after it.
    if (tip && m->failHintText)
        if (HintText* hint = m->failHintText->GetComponent<HintText>()) hint->changeOnEnable = false;
    Click(m->failButton);
    if (tip && m->failHintText) {
        m->failHintText->SetText(Trl::Get("tSteeringTipSensitivity"));
        m->failHintText->gameObject()->SendMessage("TextChanged");
    }
}
