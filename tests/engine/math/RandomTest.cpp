/*
 * Pins the generator's exact output and checks the limits of the values drawn from it. The
 * generator is reached through static calls on shared state, so each test seeds it first and then
 * relies on the exact order of its draws. Captured states let a sequence be replayed and compared.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/math/Random.h"

using namespace eng;

namespace {
std::vector<uint32_t> Draw(int n) {
    std::vector<uint32_t> v;
    for (int i = 0; i < n; ++i) v.push_back(Random::Next());
    return v;
}
} // namespace

TEST(Random, SeedsAreFixedAndRepeatable) {
    // Saved seeds replay through these exact numbers; they must never change.
    Random::InitState(42);
    EXPECT_EQ(Draw(3), (std::vector<uint32_t>{4076870683u, 2922739962u, 1700172395u}));
    Random::InitState(42);
    const RandomState s = Random::state();
    EXPECT_EQ(s.s0, 42u);
    // Unsigned arithmetic wraps modulo 2^32, so the expected word is 3107752595 and not the full
    // product.
    EXPECT_EQ(s.s1, 42u * 1812433253u + 1u);

    Random::InitState(-7);
    auto a = Draw(100);
    Random::InitState(-7);
    EXPECT_EQ(Draw(100), a);
    Random::InitState(8);
    EXPECT_NE(Draw(100), a);
}

TEST(Random, StateSaveRestoreAndSeededScope) {
    Random::InitState(1234);
    Draw(5);
    const RandomState saved = Random::state();
    auto next = Draw(10);
    Random::SetState(saved);
    EXPECT_EQ(Draw(10), next);

    Random::SetState(saved);
    {
        Random::SeededScope scope(99);
        Draw(50);
    }
    // The 50 draws inside the scope must leave no trace: its destructor puts back the state it
    // found.
    EXPECT_EQ(Random::state(), saved);
    EXPECT_EQ(Draw(10), next);

    Random::SetState(RandomState{}); // all zero would stick at zero forever
    EXPECT_NE(Random::Next(), 0u);
}

TEST(Random, RangeBounds) {
    Random::InitState(7);
    std::set<int> seen;
    bool sawDown = false, sawUp = false;
    for (int i = 0; i < 20000; ++i) {
        int r = Random::Range(0, 3);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 3);
        seen.insert(r);
        // With the bounds reversed, the second argument is still the excluded one, so the results
        // are 5, 4 and 3.
        int rev = Random::Range(5, 2); // (2, 5]
        ASSERT_GT(rev, 2);
        ASSERT_LE(rev, 5);
        float f = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
        // Each end zone is 0.1 of a span of 4, about 2.5% of the draws, so some 500 of 20000
        // should land in each.
        sawDown |= f < -1.4f;
        sawUp |= f > 2.4f;
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_TRUE(sawDown && sawUp);
    // Equal bounds give back the bound, although a half-open range from 5 to 5 holds nothing.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
    // INT_MAX - INT_MIN does not fit in an int, so the span must be computed in a wider or
    // unsigned type.
    int wide = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
    EXPECT_GE(Random::Range(-10, -5), -10);
}

TEST(Random, ShapesAndColours) {
    Random::InitState(3);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-5f);
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-5f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        Color c = Random::ColorHSV(0, 1, 0.5f, 1, 0.5f, 1);
        // In HSV the largest colour component equals the value, so the value range 0.5 to 1 can be
        // checked directly on the result.
        ASSERT_GE(c.maxColorComponent(), 0.5f - 1e-5f);
        ASSERT_LE(c.maxColorComponent(), 1.0f + 1e-5f);
        ASSERT_EQ(c.a, 1.0f);
    }
}
