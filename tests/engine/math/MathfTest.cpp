/*
 * Pins down the scalar helpers: angle wrapping, rounding, interpolation, damping, noise and powers
 * of two. Most checks are tables of edge cases with results worked out by hand, while damping and
 * noise are checked by properties over many samples. The damping calls carry their velocity from
 * step to step through a reference argument, and one test also changes the shared frame delta
 * time.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

using namespace eng;

TEST(Mathf, AngleAndWrapTable) {
    struct Case { float a, b, delta; };
    // The result lies above -180 and up to 180, so a half turn comes out as +180 from either side:
    // 0 to -180 gives 180, and 0 to 181 gives -179.
    const Case deltas[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, -180, 180},
                           {0, 540, 180}, {720, 30, 30}, {-45, 45, 90}, {0, 181, -179}};
    for (const Case& c : deltas) EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.delta, 1e-4f) << c.a << " -> " << c.b;

    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 2.5f), 0);
    EXPECT_FLOAT_EQ(Mathf::Repeat(370, 360), 10);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
    // The blend runs along the short way and is not wrapped: 350 + 20 * 0.5 = 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    // The step of 30 exceeds the 20 degrees left, so the target itself comes back as 10, not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
}

TEST(Mathf, RoundingHalfToEven) {
    struct Case { float in; int out; };
    // Ties go to the even neighbour, so 0.5 and 2.5 round down but 1.5 and 3.5 round up. A float
    // can hold 1000000.5 exactly, so that row is a true tie as well.
    const Case cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2},
                          {-2.5f, -2}, {2.4999f, 2}, {-2.6f, -3}, {1e6f + 0.5f, 1000000}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -3.5f}), Vector2Int(2, -4));
}

TEST(Mathf, MoveLerpClampAndApproximately) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 1, 3), 1);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(5, 0, 2), 3);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // An empty range returns 0 instead of dividing by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 3), 0);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 9, 2}), 9);

    struct Case { float a, b; bool same; };
    // The tolerance grows with the size of the inputs: a gap of 0.5 passes at 1e6 but 0.00001
    // fails at 1. Next to zero only a tiny floor remains, which 1e-45 passes and 1e-30 does not.
    const Case cases[] = {{1, 1 + 1e-7f, true}, {1, 1.00001f, false}, {0, 1e-45f, true},
                          {0, 1e-30f, false}, {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2, false}};
    for (const Case& c : cases) EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.same) << c.a << " ~ " << c.b;
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    for (float target : {10.0f, -3.0f}) {
        // v must outlive the inner loop's steps, since each call reads and updates it. Starting at
        // 0 lets the fabs checks serve both the positive and the negative target.
        float x = 0, v = 0, last = 0;
        for (int i = 0; i < 300; ++i) {
            x = Mathf::SmoothDamp(x, target, v, 0.3f, Mathf::Infinity, 1.0f / 60);
            EXPECT_LE(std::fabs(x), std::fabs(target) + 1e-6f);
            EXPECT_GE(std::fabs(x), std::fabs(last) - 1e-6f); // monotone approach
            last = x;
        }
        EXPECT_NEAR(x, target, 1e-3f);
    }
    // Speed cap holds.
    float x = 0, v = 0;
    x = Mathf::SmoothDamp(x, 100, v, 0.1f, 5, 0.1f);
    EXPECT_LE(x, 5 * 0.1f + 1e-4f);
    // A negative step uses the frame's delta time; a zero step changes nothing.
    float v1 = 0, v2 = 0;
    Mathf::frameDeltaTime = 0.05f;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(0, 1, v1, 0.2f), Mathf::SmoothDamp(0, 1, v2, 0.2f, Mathf::Infinity, 0.05f));
    float v3 = 2;
    EXPECT_EQ(Mathf::SmoothDamp(0.5f, 0.5f, v3, 0.2f, Mathf::Infinity, 0), 0.5f);
    EXPECT_EQ(v3, 2.0f);
    // The frame delta time is shared static state, so it must not stay at 0.05 for code that runs
    // later. The checks above do not return early on failure, so this line is still reached.
    Mathf::frameDeltaTime = 0.02f;

    Vector3 p, vel;
    const Vector3 goal{5, -2, 8};
    float prevDist = Vector3::Distance(p, goal);
    for (int i = 0; i < 300; ++i) {
        p = Vector3::SmoothDamp(p, goal, vel, 0.25f, Mathf::Infinity, 1.0f / 60);
        float d = Vector3::Distance(p, goal);
        EXPECT_LE(d, prevDist + 1e-5f);
        prevDist = d;
    }
    EXPECT_LT(prevDist, 1e-3f);
}

TEST(Mathf, PerlinNoiseAndPowersOfTwo) {
    // The bounds start at the opposite ends of the range so that real samples replace them. The
    // spread checks after the loop then rule out noise that is nearly constant.
    float lo = 1, hi = 0;
    for (int i = 0; i < 400; ++i) {
        float x = i * 0.173f - 20, y = i * 0.311f + 3;
        float n = Mathf::PerlinNoise(x, y);
        EXPECT_EQ(n, Mathf::PerlinNoise(x, y));
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        lo = std::min(lo, n);
        hi = std::max(hi, n);
    }
    EXPECT_LT(lo, 0.3f);
    EXPECT_GT(hi, 0.7f);
    // Smooth: nearby samples are close.
    EXPECT_NEAR(Mathf::PerlinNoise(1.3f, 2.7f), Mathf::PerlinNoise(1.301f, 2.7f), 0.01f);

    struct Case { int v, next, closest; bool pow2; };
    // Zero and negative inputs give 0 and do not count as powers of two. The value 3 is equally
    // far from 2 and 4 and goes up, while 5 is nearer to 4 and 100 is nearer to 128.
    const Case cases[] = {{0, 0, 0, false}, {1, 1, 1, true}, {3, 4, 4, false}, {5, 8, 4, false},
                          {64, 64, 64, true}, {100, 128, 128, false}, {-4, 0, 0, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.v), c.next) << c.v;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.v), c.closest) << c.v;
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.v), c.pow2) << c.v;
    }
}
