// The pilot base: the friendly damage ramp, one line-of-sight cast per weapon, the blocked rocket and
// its retry, target bookkeeping, rocket choice, skills and the hangar switch.
#include <vector>

#include "ForcesTestSupport.h"
#include "career/PlayerPlane.h"
#include "combat/guns/Cannon.h"
#include "combat/guns/RocketBay.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/BaseMenu.h"

using namespace eng;

namespace {
// Checks the pilot base on an aircraft that does not move, so aim lines and distances stay as they
// were placed. Most tests write the clock, ammunition or hit points straight into the objects and
// read the answer at once. Shots and rockets need frames in between: a request queues a ray, an
// await flag stays set until the ray is answered, and only then does the weapon fire or hold back.
// The ray tests therefore wait for that flag to clear before they count shots or rockets.
class AIPilotTest : public ForcesTest {
protected:
    // A base pilot (it flies nothing by itself) on an aircraft body that stays where it is, with a gun.
    AIPilot* Pilot(eParty party, Vector3 pos = {0, 500, 0}, eHull kind = eHull::plane) {
        GameObject* go = Aircraft("pilot", pos, party, {{"type", "PlaneBody"}}, {{"type", "AIPilot"}}, true, kind);
        return go->GetComponent<AIPilot>();
    }
    // A rocket bay with unguided rockets on the pilot's aircraft.
    RocketBay* Rockets(AIPilot* p, int n = 8) {
        RocketBay* bay = p->gameObject()->AddComponent<RocketBay>();
        bay->rocketModel = eMissileModel::rocket_unguided_generic_container;
        // The bay starts full; maxRockets is also what the wingman's reserve of a third is
        // measured against.
        bay->rockets = bay->maxRockets = n;
        // The bay is added after the aircraft was built, so the pilot is pointed at it by hand.
        p->rocketBay = Handle<RocketBay>(bay);
        return bay;
    }
    // Gives 0 when the ray service does not exist. Tests compare two readings, so rays that were
    // already waiting do not matter.
    static int QueuedRays() { return PhysicsAsync::raycast ? PhysicsAsync::raycast->WaitingCount() : 0; }
};
}  // namespace

TEST_F(AIPilotTest, FriendlyDamageRampFollowsTheMissionClock) {
    struct Case {
        eParty party;
        bool withMission;
        float t;
        int planes;
        bool objective;
        int mainKills, secondaryKills;
        float want;
    };
    const std::vector<Case> cases = {
        {eParty::enemy, true, 5, 0, false, 0, 0, 1},    // enemies always hit fully
        {eParty::friend_, false, 5, 0, false, 0, 0, 1}, // no mission
        {eParty::friend_, true, 29, 0, false, 0, 0, 0}, // the first 30 s
        {eParty::friend_, true, 71, 6, true, 4, 0, 1},  // 71 / 17.5 = 4.06 > 4
        {eParty::friend_, true, 71, 6, true, 5, 0, 0},
        {eParty::friend_, true, 71, 6, false, 0, 7, 1}, // 71 / 10 = 7.1 > 7
        {eParty::friend_, true, 71, 6, false, 0, 8, 0},
        {eParty::friend_, true, 40, 0, true, 1, 0, 1},  // 40 / 35 > 1 (b = 1)
        {eParty::friend_, true, 40, 0, true, 2, 0, 0},
    };
    AIPilot* p = Pilot(eParty::friend_);
    Hull* target = Target("target", {0, 0, 800}, eParty::enemy, eHull::vehicle);
    // Needed for the ramp to apply at all: without a target the multiplier is 1, as the last check
    // shows.
    p->SetTarget(target);
    for (const Case& c : cases) {
        // One pilot serves all cases; its party is overwritten along with the mission's figures.
        p->hull->party = c.party;
        target->isObjective = c.objective;
        Mission::instance = Handle<Mission>(c.withMission ? mission : nullptr);
        // The start is moved back instead of letting time run, so the mission is exactly c.t
        // seconds old.
        mission->startTime = Time::time() - c.t;
        mission->playerPlanesCount = c.planes;
        mission->destroyedEnemyMainTargetsCount = c.mainKills;
        mission->destroyedEnemySecondaryTargetsCount = c.secondaryKills;
        // The result is either 0 or 1, so it is compared exactly. In the last two cases 40 / 35 is
        // about 1.14, which is above one kill but not above two.
        EXPECT_EQ(p->GetCurrentShootDamageMul(), c.want)
            << "t " << c.t << " planes " << c.planes << " objective " << c.objective << " kills " << c.mainKills
            << "/" << c.secondaryKills;
    }
    // The cases without a mission clear this handle, so it is put back before the final check.
    Mission::instance = Handle<Mission>(mission);
    p->SetTarget(nullptr);
    EXPECT_EQ(p->GetCurrentShootDamageMul(), 1) << "without a target";
}

TEST_F(AIPilotTest, OneGunCastAtATimeAndABlockedShotWaitsOneDelay) {
    AIPilot* p = Pilot(eParty::enemy);
    Cannon* gun = p->GetActiveCannon();
    ASSERT_NE(gun, nullptr);
    // The gun has to be ready first, so that the request below leads to a cast.
    ASSERT_TRUE(RunUntil(3, [&] { return gun->CanShoot(); }));
    const int before = QueuedRays();
    const int shots = gun->shots;
    // No frame runs between the two requests, so the first cast is still waiting when the second
    // arrives.
    p->Shoot({0, 500, 300});
    p->Shoot({0, 500, 310});
    EXPECT_EQ(QueuedRays() - before, 1) << "a second request while one is in flight is dropped";
    EXPECT_TRUE(p->awaitRaycastCannon);
    EXPECT_EQ(p->lastAimPos, Vector3(0, 500, 310)) << "the shot goes at the latest aim point";
    ASSERT_TRUE(RunUntil(1, [&] { return !p->awaitRaycastCannon; }));
    // Two requests led to one cast and therefore to a single shot.
    EXPECT_EQ(gun->shots, shots + 1) << "a clear line fired the gun";

    // A wall between gun and aim point: the gun skips one shot spacing instead of firing.
    Box({0, 500, 150}, {50, 50, 2});
    ASSERT_TRUE(RunUntil(3, [&] { return gun->CanShoot(); }));
    const int beforeWall = gun->shots;
    p->Shoot({0, 500, 300});
    ASSERT_TRUE(RunUntil(1, [&] { return !p->awaitRaycastCannon; }));
    EXPECT_EQ(gun->shots, beforeWall) << "no shot through the wall";
    // gun->time is when the gun may fire next. Half a delay is asked for, because some of it may
    // have passed since the cast was answered.
    EXPECT_GE(gun->time, Time::time() + gun->shootDelay * 0.5f) << "the blocked shot was delayed";

    // Aim heights of 0 and below fire at once, without a cast.
    ASSERT_TRUE(RunUntil(3, [&] { return gun->CanShoot(); }));
    const int q = QueuedRays();
    p->Shoot({0, -100, 0});
    EXPECT_EQ(QueuedRays(), q);
    EXPECT_FALSE(p->awaitRaycastCannon);
    // Being unready right after the call shows that the gun fired within it.
    EXPECT_FALSE(gun->CanShoot());

    // A cast the stopped service refuses leaves nothing pending.
    ASSERT_TRUE(RunUntil(3, [&] { return gun->CanShoot(); }));
    // Comes last, because the checks above need their casts answered.
    PhysicsAsync::Dispose();
    p->Shoot({0, 500, 300});
    EXPECT_FALSE(p->awaitRaycastCannon);
}

TEST_F(AIPilotTest, BlockedRocketIsRetriedAndLaunchesOnceTheLineIsClear) {
    AIPilot* p = Pilot(eParty::enemy, {0, 100, 0});
    RocketBay* bay = Rockets(p);
    Hull* target = Target("bunker", {0, 100, 600}, eParty::friend_, eHull::building);
    p->SetTarget(target);
    // Halfway to the bunker and wide enough to cover the line of sight to it.
    GameObject* wall = Box({0, 100, 300}, {60, 60, 4}, Layers::Building);

    // Without a retry threshold a blocked rocket is simply not fired, and nothing stays pending.
    p->LaunchRocket();
    EXPECT_TRUE(p->awaitRaycastRocket);
    ASSERT_TRUE(RunUntil(1, [&] { return !p->awaitRaycastRocket; }));
    EXPECT_EQ(bay->rockets, 8);

    // With a threshold the launch is asked again after that time; once the wall is gone it fires.
    p->AutoRetryLaunchRocket(0.5f);
    // This attempt is blocked as well, so the bay must still be full before the wall is taken
    // away.
    ASSERT_TRUE(RunUntil(1, [&] { return !p->awaitRaycastRocket; }));
    EXPECT_EQ(bay->rockets, 8);
    Object::Destroy(wall);
    // The test asks for no further launch here; the pilot has to repeat it by itself as the frames
    // run.
    ASSERT_TRUE(RunUntil(2, [&] { return bay->rockets < 8; })) << "the retry launched";
    EXPECT_EQ(p->autoLockRocketRetryThreshold, 0) << "a launch ends the retries";
    // A launch sets this time ahead of the clock, which is what makes the next launch wait.
    EXPECT_GT(p->lastRocketLaunch, Time::time() + 1.5f);
    EXPECT_FALSE(p->CanLaunchRocket()) << "the next launch waits";
}

TEST_F(AIPilotTest, RocketChoiceByTargetKindAndWingmanReserve) {
    AIPilot* p = Pilot(eParty::friend_);
    // With 18 rockets a third is exactly 6, the edge tested at the end.
    RocketBay* bay = Rockets(p, 18);
    EXPECT_EQ(p->SelectBestRocket(eHull::building), bay);
    EXPECT_EQ(p->SelectBestRocket(eHull::drone), bay);
    EXPECT_EQ(p->SelectBestRocket(eHull::helicopter), nullptr) << "needs an air-guided rocket";
    EXPECT_EQ(p->SelectBestRocket(eHull::vehicle), nullptr);
    // The bay holds only unguided rockets, so the guided kinds are checked through the rule
    // itself.
    EXPECT_TRUE(AIPilot::IsGoodMissileForTarget(eHull::helicopter, eMissileType::rocket_guided_air));
    EXPECT_TRUE(AIPilot::IsGoodMissileForTarget(eHull::groundedPlane, eMissileType::rocket_guided_vehicle));
    EXPECT_TRUE(AIPilot::IsGoodMissileForTarget(eHull::ship, eMissileType::rocket_guided_ship));

    // A wingman keeps a third of its rockets and needs a minute between launches, and its switch.
    auto pp = std::make_shared<PlayerPlane>();
    // From here on the pilot counts as a wingman, and the reserve and the one-minute wait apply.
    p->plane->SetPlayerPlane(pp);
    p->lastRocketLaunch = Time::time() - 61;
    EXPECT_EQ(p->SelectBestRocket(eHull::building), bay);
    p->lastRocketLaunch = Time::time() - 30;
    EXPECT_EQ(p->SelectBestRocket(eHull::building), nullptr) << "a minute between a wingman's launches";
    // Back past the minute, so that only the number of rockets decides the next two answers.
    p->lastRocketLaunch = Time::time() - 61;
    bay->rockets = 6;
    EXPECT_EQ(p->SelectBestRocket(eHull::building), nullptr) << "6 of 18 is not more than a third";
    bay->rockets = 7;
    EXPECT_EQ(p->SelectBestRocket(eHull::building), bay);
}

TEST_F(AIPilotTest, TargetsCountTheirAttackersAndStayForTenSeconds) {
    AIPilot* p = Pilot(eParty::enemy, {0, 500, 0});
    // Placed far off, so that the truck added later at 100 m is clearly the better choice.
    Hull* far = Target("far", {0, 0, 2000}, eParty::friend_, eHull::vehicle);
    p->FindTarget(false, false, false, true, false, false);
    ASSERT_EQ(p->target.get(), far);
    EXPECT_EQ(far->GetAttackersCnt(), 1);

    Hull* near = Target("near", {0, 0, 100}, eParty::friend_, eHull::vehicle);
    Frame(9 * 60);
    p->FindTarget(false, false, false, true, false, false);
    EXPECT_EQ(p->target.get(), far) << "a target set 9 s ago stays";
    // Another 1.5 s make 10.5 s since the target was set, just past the ten seconds it is kept.
    Frame(90);
    p->FindTarget(false, false, false, true, false, false);
    EXPECT_EQ(p->target.get(), near);
    EXPECT_EQ(far->GetAttackersCnt(), 0);
    EXPECT_EQ(near->GetAttackersCnt(), 1);

    // Holding an aircraft to evade it does not count, and letting it go does not uncount.
    p->HoldTarget(far);
    // Holding far lets go of near, which loses its attacker, while far gains none.
    EXPECT_EQ(near->GetAttackersCnt(), 0);
    EXPECT_EQ(far->GetAttackersCnt(), 0);
    // If letting a held aircraft go were counted, far would drop to -1 here.
    p->SetTarget(nullptr);
    EXPECT_EQ(far->GetAttackersCnt(), 0);

    p->SetTarget(near);
    // The truck still has its hit points; being immune is enough to make it no longer a valid
    // target.
    near->immune = true;
    EXPECT_FALSE(p->CheckTargetAlive());
    EXPECT_EQ(near->GetAttackersCnt(), 0) << "a dropped target loses its attacker";
    // Taken as a real target first, so that there is an attacker to remove when the pilot is
    // disabled.
    p->SetTarget(far);
    p->SetEnabled(false);
    EXPECT_EQ(far->GetAttackersCnt(), 0) << "a disabled pilot lets its target go";
}

TEST_F(AIPilotTest, SkillsComeFromTheSeatedPilots) {
    AIPilot* p = Pilot(eParty::friend_);
    auto pp = std::make_shared<PlayerPlane>();
    p->ApplyPilots(pp.get());
    EXPECT_EQ(p->level_pilot, 6) << "no seated pilots";
    EXPECT_EQ(p->level_bombardier, 6);

    // Builds a seated pilot from its list of skills. The global type needs the leading colons,
    // since the fixture's own Pilot method hides its name.
    auto pilot = [](std::vector<int32_t> s) {
        auto x = std::make_shared<::Pilot>();
        x->skills = std::move(s);
        return x;
    };
    Player::pilots = {pilot({0, 2, 1, 0}), pilot({4, 0, 0, 5})};
    // These are indices into Player::pilots, in the order in which the seats are asked.
    pp->pilotsI = {0, 1};
    p->ApplyPilots(pp.get());
    // The first seated pilot has 0 in this skill and is passed over, so the 4 of the second one
    // counts.
    EXPECT_EQ(p->GetPilotSkill(ePilotSkill::fighterPilot), 4) << "the first pilot with the skill above 0";
    EXPECT_EQ(p->level_pilot, 4);
    EXPECT_EQ(p->level_bombardier, 5);
    // There are only two pilots, so index 7 points at nobody and the seat is skipped.
    pp->pilotsI = {0, 7};
    p->ApplyPilots(pp.get());
    EXPECT_EQ(p->GetPilotSkill(ePilotSkill::bombardier), 0) << "a missing pilot gives nothing";
    EXPECT_EQ(p->level_pilot, 2);
    // The skill found is 0, yet the level comes out as 2; with nobody seated at all it was 6.
    EXPECT_EQ(p->level_bombardier, 2);
}

TEST_F(AIPilotTest, HangarPilotsAreSwitchedOffAndTheFlownPlaneIsNotStepped) {
    AIPilot* p = Pilot(eParty::friend_);
    EXPECT_TRUE(p->CanStep());
    steering->plane = Handle<PlaneBody>(p->plane.get());
    EXPECT_FALSE(p->CanStep()) << "the player flies it";
    steering->plane = {};
    // The player's hold was released just before, so only the lack of hit points can stop the
    // pilot now.
    p->hull->HP = 0;
    EXPECT_FALSE(p->CanStep());

    // The menu has to exist before the next pilot is built, as that pilot is expected to be off
    // from the start.
    GameObject::Create("base")->AddComponent<BaseMenu>();
    AIPilot* shown = Pilot(eParty::friend_, {0, 0, 0});
    EXPECT_FALSE(shown->enabled());
}

TEST_F(AIPilotTest, DebugStringAndStateLog) {
    AIPilot* p = Pilot(eParty::enemy);
    // Ninety seconds back gives mt=90.0; no frame runs before the string is built, so the figure
    // is exact. dmul is 1 because the pilot is an enemy.
    mission->startTime = Time::time() - 90;
    mission->playerPlanesCount = 7;
    EXPECT_EQ(p->DebugString(), "state=null dmul=1 mt=90.0 de=0 nt=4.0");

    LogCapture log;
    // Only the name matters here: no frame runs afterwards, so the null step is not reached.
    const AIPilot::State s{nullptr, "State_Test"};
    p->SetState(s);
    EXPECT_FALSE(log.Contains("set state")) << "only the player's aircraft logs its states";
}
