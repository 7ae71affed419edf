// The scripted test pilot's stick: where it turns, climbs, aims and fires for a plane and a target in
// the air, and the passes it flies at a target on the ground: approach, dive, bomb run, climb out.
#include <gtest/gtest.h>

#include <cmath>

#include "core/devtools/TestPilot.h"

using eng::Vector3;

namespace {

TestPilot::Own Plane(Vector3 at, float heading = 0, float height = 1000) {
    TestPilot::Own o;
    o.position = at;
    o.heading = heading;
    o.height = height;
    return o;
}

TestPilot::Target Still(Vector3 at) { return {at, Vector3::zero}; }

TEST(TestPilot, TurnsClimbsAndFiresTowardTheTarget) {
    const Vector3 o(0, 500, 0);
    struct Case {
        const char* what;
        TestPilot::Own own;
        TestPilot::Target target;
        int turn;   // sign of FlyHorizontal: + right
        int climb;  // sign of FlyVertical: + up
        bool aim, fire;
    };
    const Case cases[] = {
        {"dead ahead, in range", Plane(o), Still(o + Vector3(0, 0, 500)), 0, 0, true, true},
        {"ahead, out of gun range", Plane(o), Still(o + Vector3(0, 0, 3000)), 0, 0, false, false},
        {"to the right", Plane(o), Still(o + Vector3(800, 0, 800)), 1, 0, false, false},
        {"to the left", Plane(o), Still(o + Vector3(-800, 0, 800)), -1, 0, false, false},
        {"heading east, target north: left", Plane(o, 90), Still(o + Vector3(0, 0, 2000)), -1, 0, false, false},
        {"above", Plane(o), Still(o + Vector3(0, 400, 1000)), 0, 1, false, false},
        {"below", Plane(o), Still(o + Vector3(0, -400, 1000)), 0, -1, false, false},
        {"below, but the ground is near", Plane(o, 0, 60), Still(o + Vector3(0, -400, 1000)), 0, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TestPilot::Controls s = TestPilot::Steer(c.own, c.target);
        auto sign = [](float v) { return v > 0.05f ? 1 : v < -0.05f ? -1 : 0; };
        EXPECT_EQ(sign(s.horizontal), c.turn) << s.horizontal;
        EXPECT_EQ(sign(s.vertical), c.climb) << s.vertical;
        EXPECT_EQ(s.aim, c.aim);
        EXPECT_EQ(s.fire, c.fire);
        EXPECT_LE(std::abs(s.horizontal), 1.0f);
        EXPECT_LE(std::abs(s.vertical), 1.0f);
    }
}

TEST(TestPilot, LeadsAMovingTargetAndStaysInTheMissionArea) {
    // A target crossing from left to right ahead is led: the nose goes right of where it is now.
    const TestPilot::Own own = Plane(Vector3(0, 500, 0));
    const TestPilot::Controls crossing = TestPilot::Steer(own, {Vector3(0, 500, 600), Vector3(300, 0, 0)});
    EXPECT_GT(crossing.horizontal, 0.05f);
    EXPECT_FALSE(crossing.fire);

    // Head-on and near: over it, not into it.
    const TestPilot::Controls headOn = TestPilot::Steer(own, {Vector3(0, 500, 90), Vector3(0, 0, -150)});
    EXPECT_GT(headOn.vertical, 0.9f);

    // Near the edge of the area, flying out, with the target further out: it turns back in first.
    TestPilot::Own edge = Plane(Vector3(4000, 500, 0), 90);
    const TestPilot::Controls out = TestPilot::Steer(edge, Still(Vector3(5000, 500, 0)));
    EXPECT_GT(std::abs(out.horizontal), 0.9f);
    EXPECT_FALSE(out.fire);

    // A target straight behind: the turn bends toward the middle of the area (here, on the left).
    TestPilot::Own north = Plane(Vector3(2000, 500, 0), 0);
    EXPECT_LT(TestPilot::Steer(north, Still(Vector3(2000, 500, -1500))).horizontal, -0.9f);
    TestPilot::Own south = Plane(Vector3(-2000, 500, 0), 180);
    EXPECT_LT(TestPilot::Steer(south, Still(Vector3(-2000, 500, 1500))).horizontal, -0.9f);
}

TEST(TestPilot, BombsFallWhereTheReleaseCarriesThem) {
    // Level at 300 m and 150 m/s: 1.73 s of fall at 200 m/s² carry the bomb about 260 m on.
    const Vector3 level = TestPilot::BombImpact(Vector3(10, 320, 0), Vector3(0, 0, 150), 20);
    EXPECT_NEAR(level.z, 150 * std::sqrt(3.0f), 0.5f);
    EXPECT_NEAR(level.x, 10, 1e-3f);
    EXPECT_FLOAT_EQ(level.y, 20);
    // Diving shortens the throw, climbing lengthens it; at the ground it lands where the plane is.
    EXPECT_LT(TestPilot::BombImpact(Vector3(0, 300, 0), Vector3(0, -50, 150), 0).z, 150 * std::sqrt(3.0f));
    EXPECT_GT(TestPilot::BombImpact(Vector3(0, 300, 0), Vector3(0, 30, 150), 0).z, 150 * std::sqrt(3.0f));
    EXPECT_NEAR(TestPilot::BombImpact(Vector3(0, 0, 0), Vector3(0, 0, 150), 0).z, 0, 1e-3f);
}

TEST(TestPilot, PassesAtAGroundTarget) {
    using P = TestPilot::Pass;
    const Vector3 tank(0, 20, 0);
    // Heading north (+z) toward the tank from the south, at 300 m above it unless said otherwise.
    auto south = [](float z, float y = 320, float heading = 0, float height = 300) {
        TestPilot::Own o = Plane(Vector3(0, y, z), heading, height);
        o.velocity = Vector3(0, 0, 150);
        return o;
    };
    // Diving with the nose on the tank, 450 m short of it.
    TestPilot::Own diving = south(-450, 270, 0, 250);
    diving.pitch = std::atan2(250.0f, 450.0f) * 57.29578f;
    diving.velocity = Vector3(0, -250, 450).normalized() * 150;
    struct Case {
        const char* what;
        P pass;
        TestPilot::Own own;
        bool bombs, rockets;
        P next;
        int climb;  // sign of FlyVertical, 2 for any
        bool fire, rocket, bomb;
    };
    const Case cases[] = {
        {"far out, low: comes in at the run height", P::approach, south(-5000), false, false, P::approach, 1, false, false, false},
        {"in reach, lined up: dives", P::approach, south(-1100, 520, 0, 500), false, false, P::dive, -1, false, false, false},
        {"in reach, not lined up: keeps turning in", P::approach, south(-1100, 520, 90, 500), false, false, P::approach, 2, false, false, false},
        {"diving in range: guns", P::dive, diving, false, false, P::dive, 2, true, false, false},
        {"diving in range with rockets: guns and a rocket", P::dive, diving, false, true, P::dive, 2, true, true, false},
        {"diving, nose off the tank: holds fire", P::dive, south(-450, 270, 0, 250), false, true, P::dive, 2, false, false, false},
        {"diving too low: climbs out", P::dive, south(-300, 220, 0, 200), false, false, P::climbOut, 1, false, false, false},
        {"with bombs in reach: a bomb run", P::approach, south(-2500), true, false, P::bombRun, 2, false, false, true},
        {"bomb run, short of the release point", P::bombRun, south(-800), true, false, P::bombRun, 2, false, false, true},
        {"bomb run, at the release point: drops", P::bombRun, south(-260), true, false, P::bombRun, 2, true, false, true},
        // Released now it would land 25 m short, at the edge of the bomb's blast: it waits.
        {"bomb run, 25 m short of the release point", P::bombRun, south(-285), true, false, P::bombRun, 2, false, false, true},
        {"bomb run, bombs gone: climbs out", P::bombRun, south(-260), false, false, P::climbOut, 2, false, false, false},
        {"climbing out, not far enough yet", P::climbOut, south(900), false, false, P::climbOut, 2, false, false, false},
        {"climbed out far enough: turns in again", P::climbOut, south(2600, 520, 0, 500), false, false, P::approach, 2, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TestPilot::GroundPlan g = TestPilot::SteerGround(c.pass, c.own, {tank, Vector3::zero}, c.bombs, c.rockets);
        EXPECT_EQ(g.pass, c.next);
        if (c.climb != 2) { EXPECT_EQ(g.controls.vertical > 0.05f ? 1 : g.controls.vertical < -0.05f ? -1 : 0, c.climb) << g.controls.vertical; }
        EXPECT_EQ(g.controls.fire, c.fire);
        EXPECT_EQ(g.rocket, c.rocket);
        EXPECT_EQ(g.bomb, c.bomb);
    }
}

// A ship sailing east at 15 m/s goes 26 m on while a bomb falls 300 m (1.73 s), past the bomb's
// blast: the release waits until the bomb lands where the ship will be, not where it is.
TEST(TestPilot, BombsAMovingTargetWhereItWillBe) {
    const Vector3 ship(0, 0, 0), east(15, 0, 0);
    struct Case {
        const char* what;
        float x;  // the plane's offset east, flying north 260 m short of the ship at 300 m
        bool drop;
    };
    const Case cases[] = {
        {"lined up on where the ship is: it would fall behind the stern", 0, false},
        {"lined up on where the ship will be: drops", 26, true},
        {"15 m beside where the ship will be, inside the blast: drops", 11, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestPilot::Own o = Plane(Vector3(c.x, 300, -260), 0, 300);
        o.velocity = Vector3(0, 0, 150);
        const TestPilot::GroundPlan g = TestPilot::SteerGround(TestPilot::Pass::bombRun, o, {ship, east}, true, false);
        EXPECT_TRUE(g.bomb);
        EXPECT_EQ(g.controls.fire, c.drop);
    }
}

}  // namespace
