/*
 * Checks the geometry helpers against cases small enough to work out by hand, then the shuffle and
 * the random wrapper. Computed coordinates, rotations and colours are compared with a small
 * tolerance because they are rounded floats. The shuffle and random tests draw from one shared
 * generator, so each sets its seed first and gives the same run every time, whatever ran before.
 */
#include "core/math/MathHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "core/math/RND.h"
#include "core/math/Vector3Extensions.h"
#include "engine/math/Random.h"

namespace {

using eng::Vector2;
using eng::Vector3;

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(MathHelperTest, ShortestRotationOfItselfAndItsNegationIsIdentity) {
    const eng::Quaternion q = eng::Quaternion::Euler(10, 70, -30);
    // A quaternion and its negation describe the same rotation. Going from q to its negation
    // without choosing a sign would end at w = -1, the long way round; the shortest form has w =
    // 1.
    for (eng::Quaternion b : {q, MathHelper::Negate(q)}) {
        const eng::Quaternion r = MathHelper::ShortestRotation(q, b);
        EXPECT_NEAR(r.x, 0, 1e-5f);
        EXPECT_NEAR(r.y, 0, 1e-5f);
        EXPECT_NEAR(r.z, 0, 1e-5f);
        EXPECT_NEAR(r.w, 1, 1e-5f);
    }
}

TEST(MathHelperTest, PointsOnLines) {
    // With both ends equal the line has no direction, and the shared point is returned instead of
    // a division by zero length.
    ExpectNear(MathHelper::GetPointOnLine({5, 5, 5}, {1, 1, 1}, {1, 1, 1}), {1, 1, 1});
    ExpectNear(MathHelper::GetPointOnLine({4, 1, 0}, {0, 0, 0}, {2, 0, 0}), {4, 0, 0});  // beyond b
    // The arguments here are origin, direction and then the point, while GetPointOnLine takes the
    // point first.
    ExpectNear(MathHelper::FindNearestPointOnLine({0, 0, 0}, {0, 0, 1}, {3, 2, 7}), {0, 0, 7});

    struct Case {
        Vector3 c;
        bool between;
    };
    // What counts is where the point lands when projected onto the line, not how far off it lies:
    // (0.5, -2, 4) lands at 0.5 of 10 and is between. Landing exactly on an end is not.
    const Case cases[] = {{{0, 0, 0}, false}, {{10, 0, 0}, false}, {{-1, 1, 0}, false}, {{11, 0, 0}, false},
                          {{5, 3, 0}, true},  {{0.5f, -2, 4}, true}};
    for (const Case& c : cases)
        EXPECT_EQ(MathHelper::IsPointBetweenPoints(c.c, {0, 0, 0}, {10, 0, 0}), c.between) << c.c.x << "," << c.c.y;
    EXPECT_FALSE(MathHelper::IsPointBetweenPoints({1, 1, 1}, {2, 2, 2}, {2, 2, 2}));
}

TEST(MathHelperTest, PointInPolygon) {
    const std::vector<Vector2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_TRUE(MathHelper::IsPointInPolygon(square, {0.5f, 0.5f}));
    EXPECT_FALSE(MathHelper::IsPointInPolygon(square, {1.5f, 0.5f}));
    EXPECT_FALSE(MathHelper::IsPointInPolygon(square, {0.5f, 1.5f}));
    EXPECT_FALSE(MathHelper::IsPointInPolygon({}, {0, 0}));
}

TEST(MathHelperTest, RayTriangle) {
    const Vector3 v0{0, 0, 0}, v1{1, 0, 0}, v2{0, 1, 0};
    // The result is the distance along the ray, here from z = -1 to the triangle at z = 0.
    EXPECT_FLOAT_EQ(MathHelper::IntersectRayTriangle(eng::Ray({0.25f, 0.25f, -1}, {0, 0, 1}), v0, v1, v2), 1);
    EXPECT_FLOAT_EQ(MathHelper::IntersectRayTriangle(eng::Ray({0.25f, 0.25f, 1}, {0, 0, -1}), v0, v1, v2), 1);  // back face
    // A ray starting in the triangle's plane, at distance 0, counts as a miss. Misses are NaN,
    // which equals nothing, not even itself, so callers have to test with isnan.
    EXPECT_TRUE(std::isnan(MathHelper::IntersectRayTriangle(eng::Ray({0.25f, 0.25f, 0}, {0, 0, 1}), v0, v1, v2)));
    EXPECT_TRUE(std::isnan(MathHelper::IntersectRayTriangle(eng::Ray({2, 2, -1}, {0, 0, 1}), v0, v1, v2)));
    EXPECT_TRUE(std::isnan(MathHelper::IntersectRayTriangle(eng::Ray({0.25f, 0.25f, -1}, {1, 0, 0}), v0, v1, v2)));
    EXPECT_EQ(MathHelper::GetBoundingBox(nullptr), Vector3());
}

TEST(MathHelperTest, ShuffleMovesOnlyItsRange) {
    eng::Random::InitState(5);
    std::vector<int> a(10);
    std::iota(a.begin(), a.end(), 0);
    bool moved = false;
    for (int round = 0; round < 20; ++round) {
        std::vector<int> b = a;
        // The end is excluded: only indices 2, 3 and 4 may change. Each value equals its index in
        // a, so a moved element shows at once.
        MathHelper::Shuffle(b, 2, 5);
        for (int i : {0, 1, 5, 6, 7, 8, 9}) EXPECT_EQ(b[i], i);
        std::vector<int> mid(b.begin() + 2, b.begin() + 5);
        std::sort(mid.begin(), mid.end());
        EXPECT_EQ(mid, (std::vector<int>{2, 3, 4}));
        moved |= b != a;
    }
    // A single shuffle of three elements can leave them in order, one time in six if all orders
    // are equally likely, so one changed round out of twenty is enough.
    EXPECT_TRUE(moved);
    std::vector<int> whole = a;
    // An end of -1 stands for the end of the vector.
    MathHelper::Shuffle(whole, 0, -1);
    std::sort(whole.begin(), whole.end());
    EXPECT_EQ(whole, a);
    std::vector<int> one{7};
    MathHelper::Shuffle(one, 0, -1);
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST(MathHelperTest, InterpolateTriangleByAreaWeights) {
    using CI = MathHelper::ColorInterpolator;
    const std::vector<CI> data{CI(eng::Color(1, 0, 0, 1)), CI(eng::Color(0, 1, 0, 1)), CI(eng::Color(0, 0, 1, 1))};
    const std::vector<int> tris{0, 1, 2};
    const std::vector<Vector3> verts{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const CI corner = MathHelper::InterpolateTriangle(data, tris, verts, 0, 1, 2, {1, 0, 0});
    EXPECT_NEAR(corner.color.g, 1, 1e-5f);
    EXPECT_NEAR(corner.color.r, 0, 1e-5f);
    const CI mid = MathHelper::InterpolateTriangle(data, tris, verts, 0, 1, 2, {0.25f, 0.25f, 0});
    // Each corner weighs as much as the area opposite to it: the point (0.25, 0.25) gives the
    // second and third corners 0.25 each and leaves 0.5 for the first. The weights add up to 1,
    // which keeps alpha at 1.
    EXPECT_NEAR(mid.color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.color.g, 0.25f, 1e-5f);
    EXPECT_NEAR(mid.color.b, 0.25f, 1e-5f);
    EXPECT_NEAR(mid.color.a, 1, 1e-5f);
}

TEST(MathHelperTest, RandomWrapperRangesAndFlat) {
    RND::SetSeed(1);
    for (int i = 0; i < 1000; ++i) {
        const int n = RND::R(3, 5);
        // The upper bound of the int range is excluded, so 5 never comes.
        EXPECT_TRUE(n == 3 || n == 4);
        const float f = RND::R11();
        EXPECT_TRUE(f >= -1 && f <= 1);
    }
    RND::InitState("any", 9);
    // Seeded under one id and read under another, this is still the first value after seed 9.
    // Seeding again with 9 makes the engine's own generator repeat it.
    const float a = RND::value("x");
    RND::SetSeed(9);
    EXPECT_EQ(eng::Random::value(), a);  // one generator behind every id
    EXPECT_EQ(Vector3Extensions::Flat({1, 2, 3}), Vector3(1, 0, 3));
}

}  // namespace
