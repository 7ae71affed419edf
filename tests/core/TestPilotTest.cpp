// The scripted test pilot's stick: where it turns, climbs, aims and fires for a plane and a target.
#include <gtest/gtest.h>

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

}  // namespace
