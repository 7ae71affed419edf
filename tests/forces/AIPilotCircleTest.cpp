// The circle flyer's radius spread and start pose, and the attack drone's turn count, dive and blast.
#include <cmath>
#include <vector>

#include "ForcesTestSupport.h"
#include "engine/base/Time.h"
#include "forces/pilots/AIPilotAirplaneAttackDrone.h"
#include "forces/pilots/AIPilotAirplaneCircle.h"

using namespace eng;

namespace {
class AIPilotCircleTest : public ForcesTest {};
}  // namespace

TEST_F(AIPilotCircleTest, RadiiSpreadInStepsAndStartAgainWithEachMission) {
    std::vector<int> ranges;
    for (int i = 0; i < 11; ++i)
        ranges.push_back(Fighter<AIPilotAirplaneCircle>("c", {1000, 500, 0}, eParty::enemy, 0,
                                                        {{"type", "AIPilotAirplaneCircle"}})
                             ->range);
    const std::vector<int> want = {2880, 2910, 2940, 2970, 3000, 3030, 3060, 3090, 3120, 2850, 2880};
    EXPECT_EQ(ranges, want);

    // A new mission: the spread starts from the first step again.
    Object::DestroyImmediate(mission->gameObject());
    mission = GameObject::Create("Mission 2")->AddComponent<Mission>();
    auto* next = Fighter<AIPilotAirplaneCircle>("c", {1000, 500, 0}, eParty::enemy, 0, {{"type", "AIPilotAirplaneCircle"}});
    EXPECT_EQ(next->range, 2880);
    EXPECT_TRUE(next->transportPlane);
    EXPECT_FALSE(next->additionalStep) << "no turn-back check and no search";
}

TEST_F(AIPilotCircleTest, StartsOnItsCircleAboveTheGroundFacingAlongIt) {
    Ground(50);
    auto* c = Fighter<AIPilotAirplaneCircle>("c", {10, 800, 0.001f}, eParty::enemy, 0, {{"type", "AIPilotAirplaneCircle"}, {"height", 300}});
    Frame();
    const Vector3 pos = c->transform()->position();
    EXPECT_NEAR(pos.x, c->range, 5);
    EXPECT_NEAR(pos.z, 0, 5);
    EXPECT_NEAR(pos.y, 350, 2);
    EXPECT_GT(c->transform()->forward().z, 0.99f) << "from +x toward +z";

    auto* centre = Fighter<AIPilotAirplaneCircle>("o", {0, 800, 0}, eParty::enemy, 0, {{"type", "AIPilotAirplaneCircle"}, {"height", 300}});
    Frame();
    EXPECT_NEAR(centre->transform()->position().x, 0, 2) << "no direction from the origin";

    // Flying around: it keeps turning about the origin, from +x toward +z, at its height. The point it
    // chases lies 15 degrees ahead, so at its turn rate it settles on a somewhat wider circle.
    float angle = 0, lastA = 0, widest = 0;
    for (int i = 0; i < 240 * 60; ++i) {
        Frame();
        const Vector3 p = c->transform()->position();
        const float a = std::atan2(p.z, p.x);
        float da = a - lastA;
        if (da > 3.14159f) da -= 6.28318f;
        if (da < -3.14159f) da += 6.28318f;
        angle += da;
        lastA = a;
        widest = std::max(widest, std::sqrt(p.x * p.x + p.z * p.z));
        EXPECT_NEAR(p.y, 350, 60);
        if (std::fabs(p.y - 350) > 60) break;
    }
    EXPECT_GT(angle, 6.28318f) << "a full circle counter-clockwise in x and z";
    EXPECT_LT(widest, c->range * 1.4f);
}

TEST_F(AIPilotCircleTest, ADroneCirclesPastItsTurnThenDivesAndExplodesAtItsTarget) {
    Ground(0);
    auto* d = Fighter<AIPilotAirplaneAttackDrone>("drone", {1000, 300, 0}, eParty::enemy, 0,
                                                  {{"type", "AIPilotAirplaneAttackDrone"}, {"height", 300}});
    // Without a ground target it keeps circling and searching, also past its 160 degrees.
    ASSERT_TRUE(RunUntil(150, [&] { return std::fabs(d->changedAngleSum) > d->initialFlyAroundAngle - 20; }));
    Frame(20 * 60);
    EXPECT_FALSE(d->flyingToTarget);
    EXPECT_STREQ(d->additionalStep.name, "State_CheckDoneFirstPath");
    EXPECT_STREQ(d->state.name, "State_FlyAround");

    // A depot straight ahead: found at once, flown into, and the drone goes up in its own blast.
    Transform* t = d->transform();
    Vector3 ahead = t->position() + Vector3(t->forward().x, 0, t->forward().z).normalized() * 4000;
    Hull* depot = Target("depot", {ahead.x, 5, ahead.z}, eParty::friend_, eHull::building, 500);
    // The search runs whenever the turn since the last look passes the set angle again.
    ASSERT_TRUE(RunUntil(4, [&] { return d->flyingToTarget; }));
    EXPECT_EQ(d->target.get(), depot);
    EXPECT_STREQ(d->state.name, "State_FlyIntoTarget");
    EXPECT_FALSE(d->additionalStep);

    Handle<GameObject> drone(d->gameObject());
    Vector3 last = t->position();
    ASSERT_TRUE(RunUntil(60, [&] {
        if (GameObject* go = drone.get()) last = go->transform()->position();
        return !drone;
    }));
    // It blows up on contact (10 m) or, within 500 m, once it sinks below the ground beside the target.
    EXPECT_LT(Vector3::Distance(last, depot->GetTargetPosition() + Vector3(0, 2, 0)), 25) << "blew up at its target";
}
