// The mission's evaluation and end: timing, task groups, the objective list, success with and without
// the secondary phase, failure, the end report, the booking, and the loss of the last plane.
#include <gtest/gtest.h>

#include "MissionRuntimeSupport.h"
#include "flight/aircraft/PlaneBody.h"
#include "core/platform/Platform.h"
#include "core/stores/SaveWrapper.h"
#include "engine/math/Random.h"
#include "menus/HintText.h"
#include "flight/Radar.h"
#include "flight/RadarSymbol.h"
#include "flight/hud/Message.h"
#include "missions/Campaigns.h"

using namespace eng;

namespace {

// Drives the mission's evaluation in a simulated flight. A test fills MissionGenerator::tasks,
// lowers the squadron or bridge counts behind them, then either lets frames pass or calls
// Evaluate, DrawObjectives, Print or GameOver directly. Results are read from mission flags,
// window texts, click counts and the radio queue. The timed tests share one clock: first check at
// 5 s, 3 s more until success is declared, 2 s more until its window opens, but 1 s from a failure
// to its window. Much of the state is static, so tests that loop over cases call TearDown and
// SetUp themselves.
constexpr eTask D = eTask::destroyEnemy, P = eTask::protectFriend, E = eTask::ignoreEnemy;

// Matches a whole queue entry, so a longer clip name that merely contains `s` does not count.
bool Has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// The hull keeps its defaults, and QuestionThenSecondaryPhase relies on that being enough to count
// as a living enemy.
Hull* Enemy() { return GameObject::Create("enemy")->AddComponent<Hull>(); }

// A started mission with one plane, at the frame its evaluation routine starts.
class MissionFlowTest : public MissionRuntimeTest {
protected:
    // The tasks must be in place before MakeMission, because activating the mission and the four
    // frames after it start the evaluation. The list is moved into MissionGenerator::tasks, so a
    // test changes counts through that list afterwards.
    void Begin(std::vector<Task> tasks) {
        Own("Test_Fighter");
        // Tests that claim the reward count on from this number: one booked mission makes it 6.
        Player::finishedMissions = 5;
        MissionGenerator::tasks = std::move(tasks);
        MakeMission();
        RunFrames(4);
    }
};

TEST_F(MissionFlowTest, FirstCheckAtFiveSecondsThenEveryThreeTenths) {
    Task bridge;
    bridge.type = D;
    bridge.eType = eqType::bridge;
    bridge.bridge = true;
    // The bridge task has no squadron behind it. It stands as long as this static count is above
    // zero, so the test completes it by writing 0 here.
    Bridge::count = 1;
    Begin({MakeTask(E, eqType::tank, 1), MakeTask(P, eqType::truck, 2), bridge});
    auto& tasks = MissionGenerator::tasks;
    // RunSeconds turns seconds into frames at 60 per second: 4.95 s is 297 frames, just short of
    // the first check, and the 6 frames after it reach 303, just past it.
    RunSeconds(4.95f);
    EXPECT_EQ(tasks[0].GetResult(), eTaskResult::none);
    RunSeconds(0.1f);
    // The ignore task completes at its first check; protect tasks never complete.
    EXPECT_EQ(tasks[0].GetResult(), eTaskResult::completed);
    EXPECT_EQ(tasks[1].GetResult(), eTaskResult::none);
    EXPECT_EQ(tasks[2].GetResult(), eTaskResult::none);
    Bridge::count = 0;
    // The clock is now at 5.25 s, before the second check at 5.3 s, so the lost bridge must still
    // go unnoticed. The next 9 frames bring it to 5.4 s and past that check.
    RunSeconds(0.2f);
    EXPECT_EQ(tasks[2].GetResult(), eTaskResult::none);
    RunSeconds(0.15f);
    EXPECT_EQ(tasks[2].GetResult(), eTaskResult::completed);
    EXPECT_FALSE(mission->primaryCompleted);
    // Success was found at about 5.3 s and is declared 3 s later, at about 8.3 s. This run ends at
    // 8.4 s, before the window opens at about 10.3 s, which is why the button still has no click.
    RunSeconds(3.0f);
    EXPECT_TRUE(mission->primaryCompleted);
    EXPECT_TRUE(Has(RadioQueue(), "Misc/missionCompleteProtect"));
    // No enemy is left for the secondary phase: the mission ends with it met.
    EXPECT_TRUE(mission->secondaryCompleted);
    EXPECT_EQ(Clicks(mission->completeButton), 0);
    RunSeconds(2.1f);
    EXPECT_EQ(Clicks(mission->completeButton), 1);
    EXPECT_EQ(Clicks(mission->questionButton), 0);
}

TEST_F(MissionRuntimeTest, GroupsCompleteTogether) {
    MakeMission();
    auto& tasks = MissionGenerator::tasks;
    const std::string fulfilled = "Misc/objectiveFulfilled";
    // Two tank tasks form one group: the first one done alone announces nothing.
    tasks = {MakeTask(D, eqType::tank, 2), MakeTask(D, eqType::tank, 1), MakeTask(D, eqType::truck, 1)};
    // GroupTasks has to run by hand here because the list was replaced after MakeMission. Evaluate
    // and DrawObjectives work on the groups it builds.
    mission->GroupTasks();
    EXPECT_EQ(mission->Evaluate(), eTaskResult::none);
    SetCount(tasks[0], 0);
    EXPECT_EQ(mission->Evaluate(), eTaskResult::none);
    EXPECT_FALSE(Has(RadioQueue(), fulfilled));
    SetCount(tasks[1], 0);
    EXPECT_EQ(mission->Evaluate(), eTaskResult::none);
    EXPECT_TRUE(Has(RadioQueue(), fulfilled));
    // The last group done completes the mission without the announcement.
    Radio::radioList.reset();
    // The play times are cleared along with the queue, so that the missing announcement below
    // cannot be put down to the same clip having been queued a moment ago.
    Radio::lastPlayTimes.clear();
    SetCount(tasks[2], 0);
    EXPECT_EQ(mission->Evaluate(), eTaskResult::completed);
    EXPECT_FALSE(Has(RadioQueue(), fulfilled));
    // All destroy tasks are added up, whatever their group: 2 + 1 tanks and 1 truck make 4.
    EXPECT_EQ(mission->CalcDestroyedEnemyTargetsCount(D), 4);
}

TEST_F(MissionFlowTest, ALostProtectTaskFailsTheMission) {
    Begin({MakeTask(D, eqType::tank, 2), MakeTask(P, eqType::truck, 2)});
    // Both protected trucks are gone before the first check, so the check at 5 s already finds the
    // failure. The reason and the radio call come at once, the window a second later.
    SetCount(MissionGenerator::tasks[1], 0);
    RunSeconds(5.1f);
    EXPECT_EQ(mission->reason, "Mission failed");
    EXPECT_TRUE(Has(RadioQueue(), "Misc/missionFailedProtect"));
    EXPECT_EQ(Clicks(mission->failButton), 0);
    RunSeconds(1.0f);
    EXPECT_EQ(Clicks(mission->failButton), 1);
    EXPECT_EQ(mission->failText->text(), "Mission failed");
    EXPECT_FALSE(mission->primaryCompleted);
}

// A tutorial hint in the in-flight banner goes when the success or the failure window opens, and
// the tutorial does not bring it back over that window.
class MissionEndBannerTest : public MissionFlowTest {
protected:
    // Takes one path to its end window. The destroy task is at index 0 and the protect task at
    // index 1, so emptying task 0 wins and emptying task 1 fails. An ASSERT that fails in here
    // leaves Run but not the calling test, which is enough because the tests do nothing after it.
    void Run(bool win) {
        Begin({MakeTask(D, eqType::tank, 1), MakeTask(P, eqType::truck, 1)});
        GameObject* banner = GameObject::Create("Banner");
        auto* text = GameObject::Create("Text", banner->transform())->AddComponent<TextMesh>();
        banner->AddComponent<Message>()->text = Handle<TextMesh>(text);
        // Only its hint: the steps' own polling stays off.
        auto* tutorial = GameObject::Create("Tutorial")->AddComponent<Tutorial>();
        tutorial->SetEnabled(false);
        Tutorial::SetStep(eTutorial::turnThePlane);
        tutorial->Show();
        ASSERT_TRUE(Message::IsVisible());

        SetCount(MissionGenerator::tasks[win ? 0 : 1], 0);
        RunSeconds(5.1f);
        EXPECT_TRUE(Message::IsVisible());  // the hint stays while the mission goes on
        // The run so far ended at 5.1 s. A win needs 3 s until it is declared and 2 s until the
        // window, so 5.2 s passes both; a failure needs just the one second.
        RunSeconds(win ? 5.2f : 1.0f);
        EXPECT_EQ(Clicks(win ? mission->completeButton : mission->failButton), 1);
        EXPECT_FALSE(Message::IsVisible());
        // Puts back the mark of the earlier Show, so that the banner staying hidden is down to the
        // open end window and not to that mark.
        tutorial->lastShow = -1;
        tutorial->Show();
        EXPECT_FALSE(Message::IsVisible());
    }
    void TearDown() override {
        // The step goes back through SetStep while the scene is still up; the base TearDown merely
        // assigns the field.
        Tutorial::SetStep(0);
        MissionFlowTest::TearDown();
    }
};

TEST_F(MissionEndBannerTest, SuccessWindow) { Run(true); }
TEST_F(MissionEndBannerTest, FailureWindow) { Run(false); }

// The cell a symbol shows, read back through the atlas offset.
Vector2 Cell(int cell) { return RadarSymbol::CellOffset(cell); }
Vector2 Shown(const Handle<Renderer>& r) { return r->material()->GetTextureOffset("_MainTex"); }

TEST_F(MissionRuntimeTest, ObjectiveLinesAndSymbols) {
    // The mission is made with an empty task list, and nothing here runs frames, so the counts
    // change just where the test sets them.
    MakeMission(6);
    auto& tasks = MissionGenerator::tasks;
    tasks = {MakeTask(D, eqType::tank, 2), MakeTask(D, eqType::tank, 1), MakeTask(P, eqType::artillery, 1),
             MakeTask(E, eqType::truck, 1)};
    mission->haveSecondaryTasks = true;
    mission->GroupTasks();
    // One of the two tanks of the first task is destroyed. The two tank tasks share a line, so the
    // list shows 1 of 2 + 1, that is 1/3. A protect line counts what still stands, hence 1/1, and
    // the ignore task gets no line.
    SetCount(tasks[0], 1);
    mission->DrawObjectives();
    const std::string tank = TaskTemplate::GetTaskText(D, eqType::tank);
    const std::string art = TaskTemplate::GetTaskText(P, eqType::artillery);
    EXPECT_EQ(mission->goalText->text(), "     " + tank + " 1/3\n     " + art + " 1/1\nSecondary\n     Destroy all enemies 2");
    // Symbols go by text line: 0 is the tanks, 1 the artillery, 2 the "Secondary" heading and 3
    // the secondary objective. The heading has no symbol, so index 2 is switched off rather than
    // skipped over.
    const auto& s = mission->goalSymbol;
    EXPECT_TRUE(s[0]->enabled() && s[1]->enabled());
    EXPECT_FALSE(s[2]->enabled());
    EXPECT_TRUE(s[3]->enabled());
    EXPECT_EQ(Shown(s[0]), Cell(TaskTemplate::GetSymbol(eqType::tank)));
    EXPECT_EQ(Shown(s[3]), Cell(0));
    // The list's colours, with the symbol material's own alpha.
    auto rgb = [](Color c) { return Color(c.r, c.g, c.b, 1); };
    EXPECT_EQ(s[0]->material()->color(), rgb(Radar::c[6]));
    EXPECT_EQ(s[1]->material()->color(), rgb(Radar::c[5]));
    EXPECT_EQ(s[3]->material()->color(), rgb(Radar::c[2]));
    EXPECT_EQ(mission->destroyedEnemyMainTargetsCount, 1);

    // One task of the group done keeps the group's symbol; both done shows the completed cell.
    SetCount(tasks[1], 0);
    // Evaluate has to come before DrawObjectives, since the completed cell follows from the task
    // results that Evaluate sets.
    mission->Evaluate();
    mission->DrawObjectives();
    EXPECT_EQ(Shown(s[0]), Cell(TaskTemplate::GetSymbol(eqType::tank)));
    SetCount(tasks[0], 0);
    mission->Evaluate();
    mission->DrawObjectives();
    EXPECT_EQ(Shown(s[0]), Cell(8));
    // DrawObjectives also refreshes this count: it was 1 with one tank gone and is 3 once both
    // tank tasks are empty.
    EXPECT_EQ(mission->destroyedEnemyMainTargetsCount, 3);
}

TEST_F(MissionRuntimeTest, MoreLinesThanSymbols) {
    MakeMission(6);
    const eqType kinds[] = {eqType::tank,   eqType::truck, eqType::artillery, eqType::static_aa,
                            eqType::cutter, eqType::boat,  eqType::destroyer, eqType::cruiser};
    // Eight different kinds make eight groups, two more than the six symbols.
    for (eqType e : kinds) MissionGenerator::tasks.push_back(MakeTask(D, e, 1));
    mission->GroupTasks();
    mission->DrawObjectives();
    const std::string t = mission->goalText->text();
    int lines = 0;
    // Counts objective lines by their five-space indent. The closing "More..." has no indent, so
    // it is checked separately and not counted.
    for (size_t p = 0; (p = t.find("     ", p)) != std::string::npos; p += 5) ++lines;
    EXPECT_EQ(lines, 5);
    EXPECT_EQ(t.substr(t.size() - 7), "More...");
    // The last symbol's line is given up for "More...", so of six symbols the first five show and
    // index 5 is off.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(mission->goalSymbol[i]->enabled(), i < 5) << i;
}

TEST_F(MissionFlowTest, QuestionThenSecondaryPhase) {
    struct Case {
        bool community, basic;
        std::string question;
    };
    const Case cases[] = {{false, false, "keep"}, {false, true, "Go on for 2 gold?"}, {true, true, "Go on?"}};
    for (const Case& c : cases) {
        // The framework has already called SetUp once and will call TearDown at the end, so
        // tearing down first and setting up again keeps the calls paired and gives each case a
        // fresh scene.
        TearDown();
        SetUp();
        Player::communityMode = c.community;
        Player::basicMode = c.basic;
        Player::advancedMode = !c.basic;
        // This enemy must exist before the primary phase ends. With none left the mission would go
        // straight to the success window and never ask.
        Hull* enemy = Enemy();
        Begin({MakeTask(E, eqType::tank, 1)});
        // A marker text: in advanced mode the question must be left as it was, so "keep" has to
        // survive. Basic mode writes the gold offer, and community mode takes precedence over
        // basic.
        mission->questionText->SetText("keep");
        RunSeconds(8.1f);
        EXPECT_TRUE(mission->primaryCompleted);
        EXPECT_EQ(Clicks(mission->questionButton), 1);
        EXPECT_EQ(mission->questionText->text(), c.question);
        // The mission waits for an answer: 3 s would be more than the 2 s in which a success
        // window opens, yet it stays shut until ContinueMission is called.
        RunSeconds(3);
        EXPECT_EQ(Clicks(mission->completeButton), 0);
        mission->ContinueMission();
        RunSeconds(1);
        EXPECT_FALSE(mission->secondaryCompleted);
        enemy->HP = 0;
        // Checks come every 0.3 s, so 0.35 s is sure to contain one after the enemy's hull reaches
        // zero.
        RunSeconds(0.35f);
        EXPECT_TRUE(mission->secondaryCompleted);
        RunSeconds(2.1f);
        EXPECT_EQ(Clicks(mission->completeButton), 1);
    }
}

TEST_F(MissionRuntimeTest, SecondaryFightersByFinishedMissions) {
    struct Case {
        int finished;
        std::vector<std::pair<int, int>> squadrons;  // fighters per wave, waves
    };
    const Case cases[] = {
        {10, {{1, 1}}}, {11, {{2, 1}}}, {16, {{2, 2}}}, {21, {{2, 2}, {1, 2}}}, {26, {{2, 2}, {2, 2}}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        MakeMission();
        Player::finishedMissions = c.finished;
        // Starts the secondary phase without the question, as no frame has run. This call creates
        // the fighter squadrons, and their number and size depend on finishedMissions, so that
        // must be set before it.
        mission->ContinueMission();
        std::vector<std::pair<int, int>> got;
        // The `true` also finds squadrons on inactive objects. The pairs are compared in the order
        // they are found, so for 21 finished missions the squadron of two per wave must come
        // before the one of one.
        for (Squadron* s : GameObject::FindObjectsOfType<Squadron>(true))
            if (s->party == eParty::enemy && s->gameObject()->name().find("SecondaryObjective") != std::string::npos)
                got.emplace_back(s->numInWaveStart, s->wavesStart);
        EXPECT_EQ(got, c.squadrons) << c.finished;
    }
}

TEST_F(MissionRuntimeTest, EndReport) {
    struct Case {
        const char* what;
        bool basic, community, editorTest, secondary;
        std::vector<std::string> texts;  // report texts 0-6
        std::vector<int> reward;         // the reward list after the report
    };
    // The upkeep that advanced mode shows for the structures set below. Basic mode and editor
    // tests show 0 instead.
    const std::string base = "-75";
    const Case cases[] = {
        {"advanced", false, false, false, false, {"15", "200", "250", "10", "0", "0", base}, {15, 200, 250, 10}},
        {"advanced, secondary met", false, false, false, true, {"15", "200", "250", "10", "50", "5", base},
         {15, 250, 250, 15}},
        {"basic, secondary met", true, false, false, true, {"15", "200", "250", "10", "2", "0", "0"}, {17, 200, 250, 10}},
        {"editor test", false, false, true, true, {"0", "0", "0", "0", "0", "0", "0"}, {15, 200, 250, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Player::structures = {1, 1, 2, 1, 0, 0};
        Own("Test_Fighter");
        Player::basicMode = c.basic;
        Player::advancedMode = !c.basic;
        if (c.editorTest) {
            MissionGenerator::customMission = std::make_shared<CustomMissionData>();
            MissionGenerator::customMissionIsTest = true;
        }
        MakeMission();
        mission->haveSecondaryTasks = true;
        mission->secondaryCompleted = c.secondary;
        // Print both writes the texts and adds the secondary bonus to MissionGenerator::reward. In
        // advanced mode silver 200 gains 50 and experience 10 gains 5; in basic mode gold 15 gains
        // 2. An editor test prints zeros and leaves the list alone, even with the secondary
        // objective met.
        mission->Print();
        for (size_t i = 0; i < c.texts.size(); ++i) EXPECT_EQ(mission->reward[i]->text(), c.texts[i]) << i;
        EXPECT_EQ(MissionGenerator::reward, c.reward);
        EXPECT_TRUE(mission->successWndNormalMode->activeSelf());
        EXPECT_FALSE(mission->successWndCommunityMode->activeSelf());
    }
    // Community mode shows the kill score on its own window.
    MakeMission();
    // There is no new SetUp before this part, so it runs on the state of the last case and changes
    // only what it needs.
    Player::communityMode = true;
    mission->killsCount = 7;
    mission->killPointsCommunityMode =
        Handle<TextMesh>(GameObject::Create("kills")->AddComponent<TextMesh>());
    mission->Print();
    EXPECT_EQ(mission->killPointsCommunityMode->text(), "7");
    EXPECT_FALSE(mission->successWndNormalMode->activeSelf());
    EXPECT_TRUE(mission->successWndCommunityMode->activeSelf());
}

TEST_F(MissionRuntimeTest, BookingAClaimedReward) {
    struct Case {
        const char* what;
        bool skipped, debugWin;
        int gold, silver, fuel, exp;
        bool mechanic;
    };
    // One Test_Fighter (40 fuel, one pilot) and the base 1, 1, 2, 1, 0, 0: an upkeep of 75 silver; the
    // undamaged plane earns its 10 experience after the tutorial.
    const Case cases[] = {
        {"claimed", false, false, 25, 325, 710, 20, true},
        {"developer win", false, true, 25, 375, 710, 25, false},
        {"skipped tutorial", true, false, 10, 200, 500, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Player::nation = eNation::us;
        Player::structures = {1, 1, 2, 1, 0, 0};
        SetCash(10, 200, 500, 0);
        Player::finishedMissions = 2;
        // The campaign is set up from two finished missions; booking one more must move both the
        // mission counter and the campaign's current mission.
        Campaigns::Init();
        Own("Test_Fighter");
        MakeMission();
        mission->solo = true;
        // Claimed: gold 10 + 15 = 25, silver 200 + 200 - 75 = 325, fuel 500 + 250 - 40 = 710,
        // experience 10 + 10 = 20. The developer win adds the secondary bonus of 50 silver and 5
        // experience. A skipped tutorial pays no reward and charges nothing, but still counts as a
        // finished mission.
        Mission::ExecuteEndMission(c.skipped, c.debugWin);
        EXPECT_EQ(Player::finishedMissions, 3);
        EXPECT_EQ(Campaigns::GetCurrentMissionID(), 1);
        EXPECT_EQ(Player::GetGold(), c.gold);
        EXPECT_EQ(Player::GetSilver(), c.silver);
        EXPECT_EQ(Player::GetFuel(), c.fuel);
        EXPECT_EQ(Player::GetExp(), c.exp);
        EXPECT_EQ(Achievements::finishedMissionsSolo, 1);
        EXPECT_EQ(Mechanic::missionFinished, c.mechanic);
        // Reads the save slot back to show that the booking was also stored, not just applied in
        // memory.
        const std::string stored = SaveWrapper::GetString("Save_QL_0");
        int32_t missions = 0, planes = 0, pilots = 0, gold = 0;
        Player::GetSaveInfo(stored, missions, planes, pilots, gold);
        EXPECT_EQ(missions, 3);
        EXPECT_EQ(gold, c.gold);
        // The semicolons on both sides make sure the campaign string is a complete field of the
        // save and not part of another one.
        EXPECT_NE(stored.find(";" + Campaigns::GetSaveString() + ";"), std::string::npos) << stored;
    }
}

TEST_F(MissionRuntimeTest, ASecondClaimBooksNothing) {
    Player::finishedMissions = 2;
    Campaigns::Init();
    Own("Test_Fighter");
    MakeMission();
    mission->ClaimMissionReward();
    // The first claim raises the counter from 2 to 3; if the second one booked as well, it would
    // be 4.
    mission->ClaimMissionReward();
    EXPECT_EQ(Player::finishedMissions, 3);
    EXPECT_EQ(Campaigns::GetCurrentMissionID(), 1);
}

TEST_F(MissionRuntimeTest, AnEditorTestBooksNothing) {
    SetCash(10, 0, 0, 0);
    Player::finishedMissions = 2;
    Own("Test_Fighter");
    MissionGenerator::customMission = std::make_shared<CustomMissionData>();
    MissionGenerator::customMissionIsTest = true;
    // ExecuteEndMission is static and works here without a mission object. The reward list still
    // holds 15 gold, so a booking would show as 25 instead of 10.
    Mission::ExecuteEndMission(false, false);
    EXPECT_EQ(Player::finishedMissions, 2);
    EXPECT_EQ(Player::GetGold(), 10);
    EXPECT_EQ(Achievements::finishedMissionsSolo, 0);
}

TEST_F(MissionFlowTest, LossDuringTheSuccessWaitShowsOnlyTheFailure) {
    Begin({MakeTask(D, eqType::tank, 1)});
    SetCount(MissionGenerator::tasks[0], 0);
    RunSeconds(5.1f);  // completed: the success waits 3 s
    Mission::PrepareGameOver();
    // The failure window opens within this call, which is why its click can be checked without
    // running a frame. The 8 s that follow outlast the pending success wait, so a success that was
    // not cancelled would show up.
    Mission::GameOver(false);
    EXPECT_EQ(Clicks(mission->failButton), 1);
    EXPECT_EQ(mission->failText->text(), "Plane destroyed");
    RunSeconds(8);
    EXPECT_FALSE(mission->primaryCompleted);
    EXPECT_EQ(Clicks(mission->completeButton), 0);
    EXPECT_FALSE(Has(RadioQueue(), "Misc/missionCompleteAttack"));
}

// A plane that flies on behind the success window (the player reading the report) and crashes or
// leaves the area: the win stands, with no failure radio and no failure window over the report.
TEST_F(MissionFlowTest, APlaneLostAfterTheSuccessWindowOpensLeavesTheWin) {
    Begin({MakeTask(D, eqType::tank, 1)});
    SetCount(MissionGenerator::tasks[0], 0);
    // The success window opens at about 10 s (5 + 3 + 2), so 11 s is past it.
    RunSeconds(11);
    ASSERT_EQ(Clicks(mission->completeButton), 1);
    ASSERT_NE(PlaneSteering::GetPlane(), nullptr);
    eng::Object::Destroy(PlaneSteering::GetPlane()->gameObject());
    RunSeconds(8);
    EXPECT_EQ(Clicks(mission->failButton), 0);
    EXPECT_FALSE(Mission::gameOver);
    EXPECT_FALSE(Has(RadioQueue(), "Misc/missionFailedDestroyed"));
    // Even a direct GameOver call must do nothing once the win stands; the claim afterwards still
    // books, taking 5 to 6.
    Mission::GameOver(true);
    EXPECT_EQ(Clicks(mission->failButton), 0);
    mission->ClaimMissionReward();
    EXPECT_EQ(Player::finishedMissions, 6);
}

// How many of `n` crash failures show the steering tip; each opens the failure window.
int Tips(Mission* m, int n, bool crashed) {
    int tips = 0;
    for (int i = 0; i < n; ++i) {
        // Emptied before each round, so a tip left from the round before is not counted again.
        m->failHintText->SetText("");
        HintText* hint = m->failHintText->GetComponent<HintText>();
        if (!hint) hint = m->failHintText->gameObject()->AddComponent<HintText>();
        // GameOver must clear this flag when it sets the tip, otherwise the hint component would
        // replace the tip as the window appears. Without a tip the flag stays set and the usual
        // hint can change.
        hint->changeOnEnable = true;
        Mission::GameOver(crashed);
        const bool tip = m->failHintText->text() == "Tip";
        EXPECT_EQ(hint->changeOnEnable, !tip);
        tips += tip ? 1 : 0;
    }
    return tips;
}

TEST_F(MissionRuntimeTest, SteeringTipTwiceInThreeCrashesOnTouchDevices) {
    PlatformProfile phone;
    phone.mobile = true;
    phone.android = true;
    // The steering read the desktop's flags when the fixture made it.
    Platform::ResetForTests();
    ASSERT_TRUE(Platform::SelectProfile(phone));
    MakeMission();
    // A fixed seed makes the draws repeatable. Two in three of 60 crashes is about 40, and the
    // limits of 25 and 55 leave room on both sides.
    Random::InitState(7);
    const int tips = Tips(mission, 60, true);
    EXPECT_GT(tips, 25);
    EXPECT_LT(tips, 55);
    // A loss that is not a crash never shows the tip. These 10 calls still open the window, which
    // gives 60 + 10 = 70 clicks.
    EXPECT_EQ(Tips(mission, 10, false), 0);
    EXPECT_EQ(Clicks(mission->failButton), 70);
    EXPECT_EQ(mission->failText->text(), "Plane destroyed");
}

TEST_F(MissionRuntimeTest, NoSteeringTipOnTheDesktop) {
    MakeMission();
    EXPECT_EQ(Tips(mission, 20, true), 0);
}

TEST_F(MissionRuntimeTest, KillsAndTargets) {
    // Both getters are static and must answer 0 while no mission exists, so they are called before
    // MakeMission.
    EXPECT_EQ(Mission::GetKillsCount(), 0);
    EXPECT_EQ(Mission::GetTargetsCount(), 0);
    MakeMission();
    Mission::IncreaseKillCount();
    Mission::IncreaseKillCount();
    MissionGenerator::tasks = {MakeTask(D, eqType::tank, 3), MakeTask(P, eqType::truck, 2), MakeTask(D, eqType::boat, 1)};
    EXPECT_EQ(Mission::GetKillsCount(), 2);
    // Counts the targets of destroy tasks: 3 tanks + 1 boat. The 2 protected trucks are left out.
    EXPECT_EQ(Mission::GetTargetsCount(), 4);
}

}  // namespace
