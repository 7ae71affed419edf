// The helicopter pilot: the safe height over a ridge, the climb throttle, the attack inside 550 m and
// the break-off inside 50 m.
#include <cmath>

#include "ForcesTestSupport.h"
#include "career/PlayerPlane.h"
#include "combat/guns/Cannon.h"
#include "engine/base/Time.h"
#include "flight/aircraft/Helicopter.h"
#include "forces/pilots/AIPilotHelicopter.h"

using namespace eng;

namespace {
// Drives helicopter pilots over flat ground in two ways. The ridge and attack tests let whole
// frames run and sample height, distance and shots on the way, while the throttle and timer tests
// set the pilot's fields and call FlyToTargetPos, TryFindTarget or AttackTarget directly. In the
// direct tests no frame runs between set-up and check, so the helicopter does not move and the
// clock stands still.
class AIPilotHelicopterTest : public ForcesTest {
protected:
    void SetUp() override {
        ForcesTest::SetUp();
        Ground(0);
    }
    AIPilotHelicopter* Heli(const std::string& name, Vector3 pos, eParty party, float yaw = 0) {
        GameObject* go = Aircraft(name, pos, party,
                                  {{"type", "Helicopter"}, {"forwardSpeed", 60}, {"sideSpeed", 30}, {"yawSpeed", 45}},
                                  {{"type", "AIPilotHelicopter"}}, true, eHull::helicopter);
        // The body is placed again with its heading, because Aircraft is given only a position.
        go->GetComponent<PlaneBody>()->Teleport(pos, Quaternion::Euler(0, yaw, 0));
        return go->GetComponent<AIPilotHelicopter>();
    }
    // The horizontal distance between two points; the attack and break-off ranges are checked with
    // it, whatever the height.
    static float Flat(Vector3 a, Vector3 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z)); }
};
}  // namespace

TEST_F(AIPilotHelicopterTest, HoldsItsSafeHeightOverARidge) {
    // A ridge 220 m high across the way from the start to the first goal.
    Box({0, 110, 0}, {3000, 220, 200});
    AIPilotHelicopter* h = Heli("heli", {0, 120, -900}, eParty::enemy);
    h->flyTargetPos = {0, 100, 900};
    // Puts the next search far beyond the end of the test, so the goal written above is not
    // replaced by a target.
    h->findTargetTime = 1e9f;
    float lowestOver = 1e9f, highestSafe = 0;
    ASSERT_TRUE(RunUntil(150, [&] {
        const Vector3 p = h->transform()->position();
        highestSafe = std::max(highestSafe, h->safeH);
        // The ridge is 200 m deep and centred on z 0, so these are the heights flown directly
        // above it.
        if (std::fabs(p.z) < 100) lowestOver = std::min(lowestOver, p.y);
        return p.z > 300;
    })) << "it crossed";
    EXPECT_GT(lowestOver, 220) << "never below the ridge top";
    // The top at 220 m plus 20 m is 240; one metre is left as tolerance.
    EXPECT_GE(highestSafe, 239) << "the ridge top + 20 from the probes";
    EXPECT_LT(h->safeH, 100) << "and down again past it";
    EXPECT_TRUE(h->plane->GetHull()->IsAlive());
}

TEST_F(AIPilotHelicopterTest, ClimbThrottleByDistanceToTheGoal) {
    AIPilotHelicopter* h = Heli("heli", {0, 100, 0}, eParty::enemy);
    // A safe height of 0 keeps the ground out of the throttle, so only the goal decides it.
    h->safeH = 0;
    h->SetState({});
    struct Case {
        float flat, climb, want;
    };
    // The same 40 m climb takes full throttle at 100 m, 0.4 at 300 m and 0.6 at 800 m. A climb of
    // 120 m, or a goal only 30 m away, takes full throttle too.
    for (const Case& c : {Case{300, 40, 0.4f}, Case{100, 40, 1}, Case{800, 40, 0.6f}, Case{500, 120, 1}, Case{30, 10, 1}}) {
        h->flyTargetPos = h->transform()->position() + Vector3(0, c.climb, c.flat);
        // Reset for each case, so that nothing the previous call left behind affects the next
        // throttle.
        h->helicopter->velocityVector = Vector3::zero;
        h->isGroundAhead = false;
        h->FlyToTargetPos(1.0f / 60);
        EXPECT_FLOAT_EQ(h->plane->trottle, c.want) << "flat " << c.flat << " climb " << c.climb;
    }
}

TEST_F(AIPilotHelicopterTest, AttacksWithinRangeAndBreaksOffClose) {
    // At 900 m the truck starts well outside firing range, so the approach without fire is seen as
    // well. Its many hit points keep it alive until the break-off.
    Hull* truck = Target("truck", {0, 2, 900}, eParty::friend_, eHull::vehicle, 100000);
    AIPilotHelicopter* h = Heli("heli", {0, 120, 0}, eParty::enemy);
    Cannon* gun = h->GetActiveCannon();
    ASSERT_NE(gun, nullptr);
    ASSERT_TRUE(RunUntil(3, [&] { return h->target.get() == truck; }));
    EXPECT_FALSE(h->isGroundAhead) << "over open ground its own hull does not block the probe";
    EXPECT_STREQ(h->state.name, "State_AttackTarget");
    int shotsFar = 0, shotsNear = 0, last = gun->shots;
    bool broke = false;
    ASSERT_TRUE(RunUntil(90, [&] {
        const float flat = Flat(h->transform()->position(), truck->transform()->position());
        if (gun->shots != last) {
            (flat > 560 ? shotsFar : shotsNear) += 1;
            last = gun->shots;
        }
        broke = std::string(h->state.name) == "FlyAround";
        return broke;
    }));
    EXPECT_EQ(shotsFar, 0) << "no fire beyond 550 m";
    EXPECT_GT(shotsNear, 0);
    EXPECT_LT(Flat(h->transform()->position(), truck->transform()->position()), 60);
    // Without this pause the pilot could take the same truck again at once and never get clear of
    // it.
    EXPECT_NEAR(h->findTargetTime, Time::time() + 15, 0.1f) << "no search for 15 s";
    EXPECT_GT(Flat(h->flyTargetPos, h->transform()->position()), 500) << "it breaks away";
    EXPECT_LE(truck->GetHP(), 100000 - 1) << "the guns hit";
}

TEST_F(AIPilotHelicopterTest, OnlyThePlayersHelicoptersLookForAnotherTargetOnTheTimer) {
    Target("truck A", {0, 2, 300}, eParty::friend_, eHull::vehicle, 100000);
    Target("truck B", {200, 2, 300}, eParty::friend_, eHull::vehicle, 100000);
    for (bool players : {false, true}) {
        AIPilotHelicopter* h = Heli("heli", {0, 120, 0}, players ? eParty::friend_ : eParty::enemy);
        if (players) {
            // The first pass attacks the friendly trucks; a friendly helicopter needs an enemy
            // target of its own.
            Target("enemy A", {0, 2, 300}, eParty::enemy, eHull::vehicle, 100000);
            // Having a PlayerPlane is what makes this helicopter one of the player's.
            h->plane->SetPlayerPlane(std::make_shared<PlayerPlane>());
        }
        h->findTargetTime = 0;
        h->TryFindTarget(false, false);
        ASSERT_TRUE(h->target);
        EXPECT_STREQ(h->state.name, "State_AttackTarget");
        h->flyTargetPos = h->target->GetTargetPosition();
        // Facing the target inside 550 m: the first shot arms the timer 15 to 30 s ahead.
        h->AttackTarget(1.0f / 60);
        const float armed = h->searchNextTargetTime - Time::time();
        EXPECT_GE(armed, 15 - 0.01f);
        EXPECT_LE(armed, 30 + 0.01f);
        // Once it has passed, only a player's helicopter searches again, with the next search variant.
        h->searchNextTargetTime = Time::time() - 0.1f;
        h->findTargetTime = 0;
        h->AttackTarget(1.0f / 60);
        EXPECT_EQ(h->searchNextTargetMode, players ? 1 : 0) << "players " << players;
        // The enemy helicopter ignores the expired timer and leaves its value standing, so it is
        // not 0 there.
        EXPECT_EQ(h->searchNextTargetTime == 0, players) << "a found target disarms the timer";
        Object::DestroyImmediate(h->gameObject());
    }
}
