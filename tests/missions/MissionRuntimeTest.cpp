// The mission's start: its frame schedule, the player's planes and their positions, task groups, the
// radio briefing, the bridge's side, and starts that cannot go on.
#include <gtest/gtest.h>

#include "MissionRuntimeSupport.h"
#include "engine/scene/Reflect.h"
#include "flight/aircraft/Airplane.h"
#include "missions/Location.h"

using namespace eng;

// This binds the message name "Click" to OnClick, so a handler looked up by that name reaches the
// counter.
ZEL_REGISTER(ClickCounter) { r.Message("Click", &ClickCounter::OnClick); }

namespace {

constexpr eTask D = eTask::destroyEnemy, P = eTask::protectFriend, E = eTask::ignoreEnemy;

// Handles that no longer point at a plane are skipped, so the result can be shorter than
// PlaneSteering::planes. The order of the planes is kept, and callers compare it slot by slot.
std::vector<Vector3> PlanePositions() {
    std::vector<Vector3> out;
    for (const auto& h : PlaneSteering::planes)
        if (PlaneBody* p = h.get()) out.push_back(p->transform()->position());
    return out;
}

// Spawn points, allowing for the few metres flown ahead since.
void ExpectSpawnedAt(const std::vector<Vector3>& want) {
    const auto got = PlanePositions();
    // A differing count would make the loop below index past the shorter list. ASSERT_EQ returns
    // from this helper only, so the calling test carries on after the failure is recorded.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        // Neighbouring slots lie about 102 m apart (100 across, 20 up), so 8 m absorbs the flight
        // since spawning without taking one slot for the next.
        EXPECT_LT(Vector3::Distance(got[i], want[i]), 8) << i;
    }
}

bool Has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

TEST_F(MissionRuntimeTest, StartScheduleByFrame) {
    Own("Test_Fighter");
    Generate({{D, eqType::tank, 2, 1}});
    Squadron* squadron = MissionGenerator::squadrons[0].get();
    ASSERT_NE(squadron, nullptr);
    // Five finished missions put the career past the tutorial. With none finished the radio would
    // play the tutorial clips, and the checks on the orders at the end would fail.
    Player::finishedMissions = 5;
    MakeMission();

    RunFrames(1);  // frame 0: location and planes
    EXPECT_TRUE(Mission::on);
    EXPECT_NE(GameObject::FindObjectOfType<Location>(), nullptr);
    EXPECT_EQ(mission->playerPlanesCount, 1);
    EXPECT_TRUE(mission->solo);
    // The plane has been spawned by now but not yet chosen as the current one. Code that needs
    // GetPlane() must wait for the next frame.
    EXPECT_EQ(PlaneSteering::GetPlane(), nullptr);
    RunFrames(1);  // frame 1: the current plane
    EXPECT_NE(PlaneSteering::GetPlane(), nullptr);
    EXPECT_FALSE(squadron->gameObject()->activeSelf());
    RunFrames(1);  // frame 2: the squadrons
    EXPECT_TRUE(squadron->gameObject()->activeSelf());
    RunFrames(1);  // frame 3: the evaluation starts, the display 2 s and the briefing 5.5 s later
    // The times add up from the fourth frame: the goal text is blank at 2.1 s and set by 2.3 s,
    // and the radio is silent at 5.3 s and queued by 5.6 s. Each pair of checks brackets one
    // delay, so a changed delay needs both of its steps moved.
    RunSeconds(2.1f);
    EXPECT_EQ(mission->goalText->text(), "");
    RunSeconds(0.2f);
    EXPECT_NE(mission->goalText->text(), "");
    RunSeconds(3.0f);
    EXPECT_TRUE(RadioQueue().empty());
    RunSeconds(0.3f);
    const auto q = RadioQueue();
    ASSERT_FALSE(q.empty());
    // One plane flies, so the "solo" clips are expected at both ends. The clips between them
    // depend on the tasks and are left to the task group test.
    EXPECT_EQ(q.front(), "OrdersIntro/orders_intro_solo");
    EXPECT_EQ(q.back(), "Misc/pilotCopySolo");
}

TEST_F(MissionRuntimeTest, PlanePositions) {
    struct Case {
        const char* what;
        int finished;
        int weather;
        // One entry stands for each owned plane, while `positions` has one for each plane that
        // should spawn, so the two lists can differ in length.
        std::vector<bool> crewed;
        std::vector<Vector3> positions;
        float heading = 0;
    };
    // Slot i stands at x + 100 * i and height 520 + 20 * i, as in 0, 100, 200 and 520, 540, 560.
    // Weather 2 leaves x at 0 with no mission finished but moves it to 1000 with five. The heading
    // has the opposite sign to the sideways shift: x 2500 goes with -50, x -2500 with 50.
    const Case cases[] = {
        {"three crews", 0, 2, {true, true, true}, {{0, 520, -3000}, {100, 540, -3000}, {200, 560, -3000}}},
        {"noon, 5th mission", 5, 2, {true, true, true}, {{1000, 520, -3000}, {1100, 540, -3000}, {1200, 560, -3000}}, -20},
        {"morning, 3rd mission", 3, 1, {true}, {{2500, 520, -3000}}, -50},
        {"sunset", 4, 5, {true}, {{-2500, 520, -3000}}, 50},
        {"an empty seat is left home", 0, 0, {true, false, true}, {{0, 520, -3000}, {100, 540, -3000}}},
        {"no crew anywhere: the first plane", 0, 0, {false, false}, {{0, 500, -3000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is rebuilt by hand for each row, so that planes owned or spawned by one row
        // do not count in the next.
        TearDown();
        SetUp();
        for (bool crewed : c.crewed) Own("Test_Bomber", crewed);
        Player::finishedMissions = c.finished;
        MissionGenerator::weather = c.weather;
        MakeMission();
        RunFrames(1);
        ExpectSpawnedAt(c.positions);
        // Solo follows the number of planes that spawned, not the number owned: the last row owns
        // two planes without crews, sends up one and still counts as solo.
        EXPECT_EQ(mission->solo, c.positions.size() == 1);
        // Every spawned plane is the player's, linked to its owned plane and on the friendly side.
        for (const auto& h : PlaneSteering::planes)
            if (PlaneBody* p = h.get()) {
                EXPECT_EQ(static_cast<Airplane*>(p)->heading, c.heading);
                EXPECT_NE(p->GetPlayerPlane(), nullptr);
                EXPECT_EQ(p->GetComponent<Hull>()->party, eParty::friend_);
                EXPECT_TRUE(p->GetComponent<Hull>()->isPlayerTeam);
            }
    }
}

// The third owned plane takes the second position, so a plane that cannot be spawned leaves no gap
// in the formation and is not counted in playerPlanesCount.
TEST_F(MissionRuntimeTest, APlaneWithoutItsTemplateStaysHome) {
    Own("Test_Fighter");
    Own("No_Such_Plane");
    Own("Test_Fighter");
    MakeMission();
    RunFrames(1);
    ExpectSpawnedAt({{0, 520, -3000}, {100, 540, -3000}});
    EXPECT_EQ(mission->playerPlanesCount, 2);
}

TEST_F(MissionRuntimeTest, TaskGroupsAndBriefingClips) {
    Player::finishedMissions = 5;
    Own("Test_Fighter");
    // The second plane is what makes the mission not solo, and so selects "orders_intro" and
    // "pilotCopy" instead of their solo forms.
    Own("Test_Fighter");
    auto& tasks = MissionGenerator::tasks;
    tasks = {MakeTask(D, eqType::tank, 2), MakeTask(D, eqType::tank, 1), MakeTask(D, eqType::truck, 3),
             MakeTask(E, eqType::tank, 1), MakeTask(P, eqType::artillery, 1)};
    MakeMission();
    RunFrames(4);
    // Each entry holds the index of the first earlier task with the same type and equipment, or
    // -1. Task 1 repeats "destroy tank" and points to 0. Task 3 also names tanks but has another
    // type, so it stays at -1.
    EXPECT_EQ(mission->duplicatedTasksFirstIndex, (std::vector<int32_t>{-1, 0, -1, -1, -1}));
    EXPECT_TRUE(mission->haveSecondaryTasks);
    EXPECT_FALSE(mission->solo);
    // The repeated tank task and the ignore task add no clip, so five tasks give three task clips
    // between the intro and the outro.
    RunSeconds(5.6f);
    // "t_destroy_trucks" exists, so that clip is the plural one.
    EXPECT_EQ(RadioQueue(), (std::vector<std::string>{"OrdersIntro/orders_intro", "OrdersIntro/destroy_tank",
                                                      "OrdersIntro/destroy_trucks", "OrdersIntro/protect_artillery",
                                                      "OrdersIntro/orders_outro", "Misc/pilotCopy"}));
}

TEST_F(MissionRuntimeTest, TutorialMissionsPlayTheTutorialRadioInstead) {
    Own("Test_Fighter");
    // No finished missions and step 0 together put the career at the start of the tutorial.
    Player::finishedMissions = 0;
    Tutorial::step = 0;
    MakeMission();
    RunFrames(4);
    RunSeconds(5.6f);
    const auto q = RadioQueue();
    ASSERT_EQ(q.size(), 5u);
    EXPECT_EQ(q.front(), "Tutorial/Tutorial_AA");
    EXPECT_FALSE(Has(q, "OrdersIntro/orders_intro_solo"));
}

TEST_F(MissionRuntimeTest, BridgeParty) {
    struct Case {
        std::vector<eTask> bridgeTasks;
        eParty party;
        bool objective;
    };
    const Case cases[] = {
        {{}, eParty::none, false},
        {{P}, eParty::friend_, true},
        {{D}, eParty::enemy, true},
        {{D, P}, eParty::friend_, true},
        {{E}, eParty::none, false},
    };
    // One mission serves all the rows, so each row has to clear the task list and set the bridge's
    // state again before it calls SetBridgeParty.
    MakeMission();
    for (const Case& c : cases) {
        MissionGenerator::tasks.clear();
        for (eTask k : c.bridgeTasks) {
            Task t;
            t.type = k;
            t.eType = eqType::bridge;
            t.bridge = true;
            MissionGenerator::tasks.push_back(t);
        }
        // No row expects `all`, so a call that left the party alone would fail in each of them.
        // The flag starts true for the same reason: the "ignore" row must see it turned to false.
        Bridge::party = eParty::all;
        Bridge::isObjective = true;
        mission->SetBridgeParty();
        // A protect task wins over a destroy task on the same bridge, even when it comes later in
        // the list, as in {D, P}. An ignore task leaves the bridge without a side.
        EXPECT_EQ(Bridge::party, c.party);
        // Without a bridge task only the party is compared; the flag's value in that row is not
        // tested.
        if (!c.bridgeTasks.empty()) { EXPECT_EQ(Bridge::isObjective, c.objective); }
    }
}

TEST_F(MissionRuntimeTest, CustomMissionPlanesComeFromItsSlots) {
    auto cm = std::make_shared<CustomMissionData>();
    // A slot gives the template id, the loadout and a level that the upgrades take:
    // {"Test_Bomber", 2, 3} becomes loadout 2 with GetUpgrade(3) equal to 3.
    cm->planes = {{"Test_Bomber", 2, 3}, {"../Test_Fighter", 0, 1}, {"Missing_Plane", 0, 1}, {"Test_Fighter", 1, 4}};
    MissionGenerator::customMission = cm;
    MakeMission();
    RunFrames(1);
    // The bad ids are skipped with an error; the good slots fly at the first two places.
    ExpectSpawnedAt({{0, 520, -3000}, {100, 540, -3000}});
    // Skipped slots leave no owned plane behind, so the second good slot, fourth in the list, ends
    // up at index 1.
    ASSERT_EQ(Player::planes.size(), 2u);
    const PlayerPlane& b = *Player::planes[0];
    EXPECT_EQ(b.templateID, "Test_Bomber");
    EXPECT_EQ(b.loadoutID, 2);
    EXPECT_EQ(b.GetUpgrade(3), 3);
    EXPECT_TRUE(b.HasPilots());
    ASSERT_EQ(b.pilotsI.size(), 2u);
    EXPECT_EQ(Player::GetPilot(b.pilotsI[1])->skills, (std::vector<int32_t>{3, 3, 3, 3}));
    // Level 3 armour adds 3 * 10 = 30, which leaves 300 for the plane without armour.
    EXPECT_EQ(b.HP, 330) << "full hit points include 10 per armour level";
    EXPECT_EQ(Player::planes[1]->GetUpgrade(0), 4);
}

TEST_F(MissionRuntimeTest, StartsThatCannotGoOnFailVisibly) {
    struct Case {
        const char* what;
        bool location;
        bool plane;
    };
    const Case cases[] = {{"no location and none coming", false, true}, {"no owned plane", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // The start fails here because the prefab is absent while nothing is preparing one. The
        // same absence with `preparing` set makes the mission wait, as the last test shows.
        if (!c.location) MissionGenerator::locationPrefab.reset();
        if (c.plane) Own("Test_Fighter");
        Generate({{D, eqType::tank, 2, 1}});
        MakeMission();
        RunFrames(1);
        EXPECT_TRUE(mission->startFailed);
        EXPECT_EQ(Clicks(mission->failButton), 1);
        EXPECT_EQ(mission->failText->text(), "Mission failed");
        // Eight seconds pass both the goal display at 2 s and the briefing at 5.5 s, so anything
        // still scheduled would have shown itself by the checks below.
        RunSeconds(8);
        // Nothing else started: no squadrons, no evaluation, no briefing, and the loss watch keeps
        // the start's own reason.
        EXPECT_FALSE(MissionGenerator::squadrons[0]->gameObject()->activeSelf());
        EXPECT_EQ(MissionGenerator::tasks[0].GetResult(), eTaskResult::none);
        EXPECT_FALSE(Has(RadioQueue(), "OrdersIntro/orders_intro_solo"));
        EXPECT_EQ(mission->failText->text(), "Mission failed");
    }
}

TEST_F(MissionRuntimeTest, WaitsForALocationStillBeingPrepared) {
    Own("Test_Fighter");
    MissionGenerator::locationPrefab.reset();
    MissionGenerator::preparing = true;
    MakeMission();
    // Ten frames are more than the four of the normal start, so the schedule must hold at its
    // first step and not fail while the preparation runs.
    RunFrames(10);
    EXPECT_FALSE(mission->startFailed);
    EXPECT_EQ(mission->playerPlanesCount, 0);
    // Both changes happen before the next frame. A frame that saw `preparing` false and still no
    // prefab would count as a failed start.
    MissionGenerator::locationPrefab = Template::Load("MISSIONS/LOCATION_1");
    MissionGenerator::preparing = false;
    RunFrames(1);
    EXPECT_EQ(mission->playerPlanesCount, 1);
    EXPECT_FALSE(mission->startFailed);
}

}  // namespace
