// The airplane pilot over flat ground, as in the sandbox: turning back into the battle area, staying
// under enemy radar, the reload and home flights, a ground attack, the bomb release window and the
// enemy overshoot.
#include <cmath>
#include <vector>

#include "ForcesTestSupport.h"
#include "combat/guns/AmmoLoadout.h"
#include "combat/guns/BombBay.h"
#include "combat/guns/Cannon.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "flight/aircraft/Airplane.h"
#include "forces/radar/RadarReceiver.h"
#include "forces/radar/RadarSystem.h"

using namespace eng;

namespace {
// Spawns pilots with the ForcesTest builders over ground at height 0, steps the simulation with
// Frame or RunUntil, and reads the pilot's state name, target, timers and position directly.
// RunUntil stops as soon as its condition holds and gives false once its seconds run out, so a
// test can demand that something happens in time or that it does not happen at all. Frame counts
// are written as seconds times 60. Orders such as FlyReload, FlyHome, CannonTargetLock and WasHit
// take effect inside the call, so their results are checked before the next frame. Tests with
// several cases build a new aircraft for each one and destroy it afterwards.
class AIPilotAirplaneTest : public ForcesTest {
protected:
    void SetUp() override {
        ForcesTest::SetUp();
        Ground(0);
    }
    // A pilot may have no state, and then the name is null; the name is compared by its text, not
    // by its pointer.
    bool In(AIPilotAirplane* p, const char* name) const { return p->state.name && std::string(p->state.name) == name; }
    // Given a position, this is the distance from the origin, the centre of the battle area, with
    // height left out.
    static float FlatDist(Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }
};
}  // namespace

TEST_F(AIPilotAirplaneTest, BeyondTheAreaItTurnsBackAndFliesAheadInside) {
    AIPilotAirplane* p = Fighter("scout", {0, 600, 4600}, eParty::enemy, 0);
    ASSERT_TRUE(RunUntil(1, [&] { return In(p, "State_TurnBack"); }));
    // The condition describes the failure, so it has to stay false for the whole 20 s: flying
    // ahead while still more than 3200 m out would mean the turn ended too early.
    EXPECT_FALSE(RunUntil(20, [&] { return In(p, "State_FlyAhead") && FlatDist(p->transform()->position()) > 3200; }))
        << "it keeps turning until it heads back well inside";
    ASSERT_TRUE(RunUntil(120, [&] { return In(p, "State_FlyAhead"); }));
    const Vector3 pos = p->transform()->position();
    // Half of the squared limit is about 0.71 of the limit as a distance. Height counts here,
    // unlike in FlatDist.
    EXPECT_LT(pos.sqrMagnitude(), AIPilotAirplane::maxDistSqr / 2);
    // The dot product of the outward direction and the nose is -1 when the aircraft points
    // straight at the origin; 0.8 allows about 37 degrees off that line.
    EXPECT_GT(-Vector3::Dot(pos.normalized(), p->transform()->forward()), 0.8f) << "heading for the origin";
    EXPECT_GT(pos.y, 60) << "the ground guard kept it up";
}

TEST_F(AIPilotAirplaneTest, NoSearchInTheFirstFiveSeconds) {
    AIPilotAirplane* p = Fighter("hunter", {0, 600, -1000}, eParty::enemy, 0);
    // The truck exists from the first frame, so an empty target during the next 4.8 s comes from
    // the waiting time and not from a lack of targets.
    Target("truck", {0, 0, 0}, eParty::friend_, eHull::vehicle);
    EXPECT_FALSE(RunUntil(4.8f, [&] { return p->target; }));
    ASSERT_TRUE(RunUntil(1.5f, [&] { return p->target; }));
    EXPECT_TRUE(In(p, "State_AttackGroundTarget_Start") || In(p, "State_AttackGroundTarget_FlyAttack") ||
                In(p, "State_AttackGroundTarget_FlyAwayFromTarget"));
}

TEST_F(AIPilotAirplaneTest, UnderEnemyRadarAWingmanDivesAndWaits) {
    // The enemy's network with one tied gun: a receiver that answers nothing else here.
    GameObject* net = Build({{"name", "enemy radar"}, {"components", {{{"type", "RadarSystem"}, {"party", 2}}}}});
    RadarSystem* radar = net->GetComponent<RadarSystem>();
    // Also proves that party 2 in the component data is eParty::enemy.
    ASSERT_EQ(RadarSystem::Get(eParty::enemy), radar);
    GameObject* gun = GameObject::Create("tied gun");
    radar->Add(gun->AddComponent<RadarReceiver>());
    ASSERT_TRUE(RadarSystem::HasEnemyReceivers());
    AIPilotAirplane* p = Fighter("wingman", {0, 700, -2000}, eParty::friend_, 0);
    // Set before any frame runs, so the pilot already counts as a wingman when it first chooses a
    // state.
    p->SetPlayerTeam();
    Target("truck", {0, 0, 0}, eParty::enemy, eHull::vehicle);
    // Opened before the run so that it catches the Set line, and kept open for the Clear line
    // checked at the end.
    LogCapture log;
    ASSERT_TRUE(RunUntil(6, [&] { return In(p, "State_FlyBelowRadar"); }));
    EXPECT_TRUE(log.Contains("wingman Set  State_FlyBelowRadar"));
    EXPECT_TRUE(RunUntil(20, [&] { return p->transform()->position().y < 150; })) << "it dives under 150 m";
    // Six seconds span more than one of the 3 s re-checks, so the state has to survive a re-check
    // while the receiver is still there.
    Frame(6 * 60);
    EXPECT_TRUE(In(p, "State_FlyBelowRadar"));
    EXPECT_FALSE(p->target) << "no attack while the guns watch";
    EXPECT_GT(p->transform()->position().y, 40);

    // Removed at once and not at a later frame, because the next line already expects the receiver
    // to be gone.
    Object::DestroyImmediate(gun);
    ASSERT_FALSE(RadarSystem::HasEnemyReceivers());
    ASSERT_TRUE(RunUntil(3.2f, [&] { return !In(p, "State_FlyBelowRadar"); })) << "re-checked within 3 s";
    EXPECT_TRUE(log.Contains("wingman Clear  State_FlyBelowRadar"));
    EXPECT_TRUE(RunUntil(2, [&] { return p->target; })) << "the search resumes";
}

TEST_F(AIPilotAirplaneTest, FlyReloadLeavesAndComesBackAfterAMinute) {
    AIPilotAirplane* p = Fighter("wingman", {500, 600, 0}, eParty::friend_, 0);
    BombBay* bay = Bombs(p, 2);
    // Emptied so that the 2 bombs found after the return can only come from the reload.
    bay->bombs = 0;
    p->FlyReload();
    EXPECT_TRUE(p->IsFlyReload());
    // The argument false leaves out the distance condition, so it is the reload flight itself that
    // bars the player here.
    EXPECT_FALSE(p->CanBePlayedByPlayer(false));
    EXPECT_FALSE(p->additionalStep);
    LogCapture log;
    // These 40 s and the 25 s allowed below make 65 s, just enough to see the return after a
    // minute away.
    Frame(40 * 60);
    EXPECT_GT(FlatDist(p->transform()->position()), 2500) << "it flies away from the battle";
    ASSERT_TRUE(RunUntil(25, [&] { return !p->IsFlyReload(); }));
    EXPECT_GE(Time::time() - p->GetStartFlyReloadTime(), AIPilot::maxFlyReloadTime);
    EXPECT_TRUE(In(p, "State_FlyAhead") || In(p, "State_TurnBack"));
    // This step was empty during the reload flight; the check that turns the aircraft back must be
    // in place again, or it would keep flying away.
    EXPECT_STREQ(p->additionalStep.name, "State_CheckBack");
    EXPECT_EQ(bay->bombs, 2) << "reloaded";
    EXPECT_TRUE(log.Contains("AIPilotAirplane State_FlyReload returns back wingman"));
    EXPECT_TRUE(p->CanBePlayedByPlayer(false));
    EXPECT_TRUE(RunUntil(150, [&] { return p->transform()->position().sqrMagnitude() < AIPilotAirplane::maxDistSqr / 2; }))
        << "back to the fight";
}

TEST_F(AIPilotAirplaneTest, FlyHomeLeavesTheMissionBeyondTwelveKilometres) {
    // From 9500 m there are 2500 m left to the 12000 m limit, which in the 60 s allowed needs an
    // average of about 42 m/s straight outward.
    AIPilotAirplane* p = Fighter("homebound", {0, 600, 9500}, eParty::friend_, 0);
    Hull* h = p->hull.get();
    p->FlyHome();
    EXPECT_TRUE(h->immune);
    p->SetAttackVehicles(true);
    EXPECT_FALSE(p->GetAttackVehicles()) << "orders are ignored on the way home";
    LogCapture log;
    // The aircraft is switched off, not destroyed, so its transform and hull can still be read
    // afterwards.
    ASSERT_TRUE(RunUntil(60, [&] { return !p->gameObject()->activeSelf(); })) << p->transform()->position().z << " " << p->state.name;
    EXPECT_GE(FlatDist(p->transform()->position()), 12000);
    EXPECT_TRUE(log.Contains("AIPilotAirplane State_FlyHome hide homebound"));
    // A hidden aircraft must also leave the list of present hulls, where it could otherwise still
    // be found.
    for (int i = 0; i < HullManager::Count(); ++i) EXPECT_NE(HullManager::Present(i), h);
}

TEST_F(AIPilotAirplaneTest, AGroundAttackDestroysAStaticTarget) {
    AIPilotAirplane* p = Fighter("attacker", {200, 400, -2500}, eParty::enemy, 0);
    // One pass lands about three hits.
    // A destroyed target may be removed with its object: hold it by handle.
    eng::Handle<Hull> truck(Target("truck", {0, 2, 0}, eParty::friend_, eHull::vehicle, 6));
    std::vector<std::string> states;
    ASSERT_TRUE(RunUntil(300, [&] {
        // Only changes of state are recorded. The attack phase may be over by the time the truck
        // dies, so the history is searched instead of the last state.
        if (p->state.name && (states.empty() || states.back() != p->state.name)) states.push_back(p->state.name);
        return !truck || !truck->IsAlive();
    })) << "the target still has " << (truck ? truck->GetHP() : 0) << " hit points";
    EXPECT_NE(std::find(states.begin(), states.end(), "State_AttackGroundTarget_FlyAttack"), states.end());
    EXPECT_GT(p->transform()->position().y, 10) << "it pulled out";
}

TEST_F(AIPilotAirplaneTest, ABomberReleasesInsideItsWindow) {
    // At bombardier level 6 the aiming error is zero, as the skill test below checks, so the
    // distance to the depot is also the distance to the aim point.
    AIPilotAirplane* p = Fighter("bomber", {0, 400, -2500}, eParty::enemy, 0, {{"type", "AIPilotAirplane"}, {"level_bombardier", 6}});
    BombBay* bay = Bombs(p, 4);
    Hull* depot = Target("depot", {0, 5, 0}, eParty::friend_, eHull::building, 5000);
    int drops = 0;
    // Stepped by hand instead of with RunUntil, since the distances must be taken before each
    // frame. It ends with an empty bay or after 120 s.
    for (int frame = 0; frame < 120 * 60 && bay->bombs > 0; ++frame) {
        const int before = bay->bombs;
        // The figures the pilot sees when it decides, in the frame in which the bay reports the drop.
        const Vector3 d = depot->transform()->position() - p->transform()->position();
        // The distance covered at the present speed while a bomb falls. From 395 m above the depot
        // the root is sqrt(790 / 98), about 2.84, so a speed of 100 gives v = 284. The max keeps
        // the root valid if the aircraft is below the depot.
        const float v = p->plane->GetSpeed() * std::sqrt(std::max(0.0f, -2 * d.y / 98));
        const float a = FlatDist(d);
        Frame();
        if (bay->bombs < before) {
            ++drops;
            EXPECT_TRUE(p->groundGravityBombAttack);
            // The window runs from v - 120 to v - 20, with 5 m of tolerance at each end: for v =
            // 284 a drop passes between 159 and 269 m.
            EXPECT_GT(a, v - 120 - 5) << "too early, v " << v;
            EXPECT_LT(a, v - 20 + 5) << "too late, v " << v;
        }
    }
    // Without a drop none of the checks in the loop would have run, and the test would pass empty.
    EXPECT_GE(drops, 1);
}

TEST_F(AIPilotAirplaneTest, AnEnemyOvershootFliesAheadFastAndSearchesAgain) {
    AIPilotAirplane* p = Fighter("chaser", {0, 600, -700}, eParty::enemy, 0);
    // A slow friendly aircraft ahead on the same course: the chaser runs past it.
    GameObject* slow = Aircraft("slow", {0, 600, 0}, eParty::friend_, {{"type", "PlaneBody"}}, {{"type", "AIPilot"}}, false);
    ASSERT_TRUE(RunUntil(8, [&] { return In(p, "State_AttackAirTarget"); }));
    EXPECT_EQ(p->targetPlane.get(), slow->GetComponent<PlaneBody>());
    ASSERT_TRUE(RunUntil(15, [&] { return In(p, "State_FlyAheadFast"); }));
    EXPECT_FALSE(p->target);
    // findTargetTime is a point in time, so the wait is what remains of it in the frame in which
    // the new state was seen.
    const float wait = p->findTargetTime - Time::time();
    EXPECT_GE(wait, 2.9f);
    EXPECT_LE(wait, 5.0f);
    ASSERT_TRUE(RunUntil(30, [&] { return p->target; })) << "a new search";
}

TEST_F(AIPilotAirplaneTest, EscapeJinksEndInFlyAheadAndDronesAreNotPursued) {
    AIPilotAirplane* p = Fighter("evader", {0, 600, 0}, eParty::enemy, 0);
    Frame();
    // No cannon is named, and the escape still has to start within the call.
    p->CannonTargetLock(nullptr);
    EXPECT_TRUE(In(p, "State_EscapeLocked"));
    // Either count may come up, so the test reads it and measures the jinks against it.
    const int count = p->evasiveCnt;
    EXPECT_TRUE(count == 4 || count == 5);
    int jinks = 0;
    float lastDir = p->evasiveDir;
    ASSERT_TRUE(RunUntil(40, [&] {
        // lastDir already holds the first direction, so only changes are counted: 4 evasive legs
        // give 3 changes.
        if (p->evasiveDir != lastDir) ++jinks, lastDir = p->evasiveDir;
        return In(p, "State_FlyAhead");
    }));
    EXPECT_EQ(jinks, count - 1);

    Hull* drone = Target("drone", {0, 600, 500}, eParty::friend_, eHull::drone);
    // Set directly, past the search, to test what the pilot does with a drone it already holds.
    p->SetTarget(drone);
    EXPECT_FALSE(p->CheckContinueAttackTarget());
    // The refusal also puts off the next search by 3 s. No frame has passed, so the times can be
    // compared directly.
    EXPECT_FLOAT_EQ(p->findTargetTime, Time::time() + 3);
}

TEST_F(AIPilotAirplaneTest, ADamagedWingmanIsSentHomeUnlessFlownOrAKamikaze) {
    struct Case {
        bool playerTeam, flown, kamikaze;
        int hp;
        bool home;
    };
    const std::vector<Case> cases = {
        {true, false, false, 20, true},   // damage 0.8
        {true, false, false, 25, false},  // exactly 0.75 is not above it
        {false, false, false, 10, false}, // an enemy never goes home
        {true, true, false, 10, false},   // the player flies it
        {true, false, true, 10, false},   // a kamikaze goes on
    };
    for (const Case& c : cases) {
        AIPilotAirplane* p = Fighter("wingman", {0, 600, 0}, eParty::friend_, 0);
        if (c.playerTeam) p->SetPlayerTeam();
        p->plane->kamikaze = c.kamikaze;
        // The aircraft held by steering is the one the player flies. It is cleared again before
        // the aircraft is destroyed, so the next case starts with none.
        steering->plane = Handle<PlaneBody>(c.flown ? p->plane.get() : nullptr);
        // Written before WasHit, which decides from the current value. With a full 100 hit points,
        // 20 left is a damage of 1 - 20 / 100 = 0.8.
        p->hull->HP = c.hp;
        p->WasHit();
        EXPECT_EQ(p->IsFlyHome(), c.home) << "hp " << c.hp << " team " << c.playerTeam << " flown " << c.flown;
        EXPECT_EQ(p->hull->immune, c.home);
        steering->plane = {};
        Object::DestroyImmediate(p->gameObject());
    }
}

TEST_F(AIPilotAirplaneTest, BombingErrorShrinksWithTheBombardiersSkill) {
    Target("depot", {0, 5, 0}, eParty::friend_, eHull::building, 5000);
    for (int level : {6, 3}) {
        // Below level 6 only a bound on the error can be checked, so twenty bombers are tried at
        // each level.
        for (int i = 0; i < 20; ++i) {
            AIPilotAirplane* p = Fighter("bomber", {0, 500, -1500}, eParty::enemy, 0);
            p->level_bombardier = level;
            Bombs(p, 2);
            // Lifts the wait before the first search, so CheckFindTarget can pick the depot
            // without a frame being run.
            p->findTargetTime = 0;
            ASSERT_TRUE(p->CheckFindTarget());
            EXPECT_TRUE(p->groundGravityBombAttack);
            // Level 6 gives 120 - 120 = 0 m and level 3 gives 120 - 60 = 60 m on each axis.
            const float r = 120.0f - 20.0f * static_cast<float>(level);
            EXPECT_LE(std::fabs(p->targetPosError.x), r);
            EXPECT_LE(std::fabs(p->targetPosError.z), r);
            EXPECT_EQ(p->targetPosError.y, 0);
            if (level == 6) {
                EXPECT_EQ(p->targetPosError, Vector3::zero);
            }
            Object::DestroyImmediate(p->gameObject());
        }
    }
}

TEST_F(AIPilotAirplaneTest, ThePlayerMayTakeOverOnlyNearTheBattle) {
    AIPilotAirplane* p = Fighter("wingman", {0, 600, 5200}, eParty::friend_, 0);
    EXPECT_TRUE(p->CanBePlayedByPlayer(true));
    // Moved by hand with no frame in between, so only the distance differs: the limit lies between
    // z 5200 and z 5300 at this height.
    p->transform()->SetPosition({0, 600, 5300});
    EXPECT_FALSE(p->CanBePlayedByPlayer(true));
    EXPECT_TRUE(p->CanBePlayedByPlayer(false));
}
