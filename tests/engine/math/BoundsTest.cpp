/*
 * Checks boxes, planes and rectangles against results worked out by hand. A box is built from a
 * centre and a full size, a rectangle from its minimum corner plus width and height. The tests
 * share no state, but within the growth test each step works on the box left by the one before.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Rect.h"

using namespace eng;

TEST(Bounds, IntersectRay) {
    const Bounds box({0, 0, 10}, {2, 2, 2}); // z from 9 to 11
    struct Case { Vector3 origin, dir; bool hit; float dist; };
    // Distances are measured along the unit direction. From (-5, 0, 5) along (1, 0, 1), x reaches
    // -1 and z reaches 9 after 4 steps of length sqrt(2), the same as 5 * sqrt(2) * 0.8. The last
    // row misses: x is inside for steps 4 to 6, z for steps 9 to 11.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, true, 9},
        {{0, 0, 20}, {0, 0, -1}, true, 9},
        {{0, 0, 0}, {0, 0, -1}, false, 0},    // pointing away
        {{0, 2, 0}, {0, 0, 1}, false, 0},     // parallel, outside the slab
        {{0, 1, 0}, {0, 0, 1}, true, 9},      // grazing a face
        {{0, 0, 10}, {1, 0, 0}, true, 0},     // starts inside
        {{-5, 0, 5}, {1, 0, 1}, true, 5 * std::sqrt(2.0f) * 0.8f},
        {{-5, 0, 0}, {1, 0, 1}, false, 0},
    };
    for (const Case& c : cases) {
        float d = -1;
        EXPECT_EQ(box.IntersectRay(Ray(c.origin, c.dir), &d), c.hit) << c.origin.x << "," << c.origin.y << "," << c.origin.z;
        if (c.hit) {
            EXPECT_NEAR(d, c.dist, 1e-4f);
        }
    }
}

TEST(Bounds, GrowAndMeasure) {
    Bounds b({0, 0, 0}, Vector3::zero);
    b.Encapsulate(Vector3(2, -1, 4));
    b.Encapsulate(Bounds({-3, 0, 0}, {2, 2, 2}));
    EXPECT_EQ(b.min(), Vector3(-4, -1, -1));
    EXPECT_EQ(b.max(), Vector3(2, 1, 4));
    // Expand adds to the full size, so each face moves out by 1 and the box spans (-5, -2, -2) to
    // (3, 2, 5) for the checks below.
    b.Expand(2);
    EXPECT_EQ(b.size(), Vector3(8, 4, 7));
    EXPECT_TRUE(b.Contains({2.9f, 0, 0}));
    EXPECT_FALSE(b.Contains({3.1f, 0, 0}));
    EXPECT_EQ(b.ClosestPoint({10, 0, 0}), Vector3(3, 0, 0));
    EXPECT_FLOAT_EQ(b.SqrDistance({6, 4, 0}), 9 + 4);
    EXPECT_FLOAT_EQ(b.SqrDistance({0, 0, 0}), 0);
    EXPECT_TRUE(b.Intersects(Bounds({4, 0, 0}, {2, 2, 2})));  // touching
    EXPECT_FALSE(b.Intersects(Bounds({5, 0, 0}, {2, 2, 2})));
}

TEST(Plane, RaycastSideAndDistance) {
    const Plane ground(Vector3::up, Vector3(0, 2, 0));
    float enter = 0;
    EXPECT_TRUE(ground.Raycast(Ray({0, 10, 0}, {0, -1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 8);
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {0, 1, 0}), enter));
    // A plane behind the ray returns false but still writes the signed distance.
    EXPECT_FLOAT_EQ(enter, -8);
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {1, 0, 0}), enter));
    EXPECT_TRUE(ground.GetSide({0, 3, 0}));
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, -1, 5}), -3);
    EXPECT_EQ(ground.ClosestPointOnPlane({5, -1, 5}), Vector3(5, 2, 5));
    // Clockwise seen from above (left-handed) gives an upward normal.
    EXPECT_EQ(Plane(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0)).normal, Vector3::up);
}

TEST(Rect, EdgesContainsOverlaps) {
    const Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.xMax(), 40.0f);
    EXPECT_EQ(r.center(), Vector2(25, 40));
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_FALSE(r.Contains({40, 30})); // max edge is outside
    EXPECT_TRUE(r.Overlaps(Rect(39, 59, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(40, 20, 5, 5))); // only touching
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
    Rect m = r;
    // The right edge stays at 40, so the width grows from 30 to 40.
    m.SetXMin(0);
    EXPECT_EQ(m, Rect(0, 20, 40, 40));
}
