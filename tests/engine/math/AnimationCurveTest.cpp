#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

using namespace eng;

TEST(AnimationCurve, LinearClampedAndDegenerate) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
    struct Case { float t, v; };
    for (Case c : {Case{0, 0}, Case{0.5f, 2.5f}, Case{1, 5}, Case{1.9f, 9.5f}, Case{2, 10}, Case{-1, 0}, Case{3, 10}})
        EXPECT_NEAR(line.Evaluate(c.t), c.v, 1e-5f) << c.t;

    EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
    const AnimationCurve one{Keyframe(3, 7)};
    EXPECT_EQ(one.Evaluate(-10), 7.0f);
    EXPECT_EQ(one.Evaluate(3), 7.0f);
    EXPECT_EQ(one.Evaluate(10), 7.0f);
    EXPECT_EQ(AnimationCurve::Linear(1, 4, 1, 9).length(), 1);
    EXPECT_EQ(AnimationCurve::Constant(0, 5, 2.5f).Evaluate(3), 2.5f);
}

TEST(AnimationCurve, HermiteSegmentsAndSteps) {
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    for (float t : {0.1f, 0.25f, 0.5f, 0.8f}) EXPECT_NEAR(ease.Evaluate(t), Mathf::SmoothStep(0, 1, t), 1e-5f) << t;
    // Tangents scale with the segment length: slope 2 over a 3 s segment starts out at 2 per second.
    const AnimationCurve slope{Keyframe(0, 0, 0, 2), Keyframe(3, 0, 0, 0)};
    EXPECT_NEAR(slope.Evaluate(0.001f) / 0.001f, 2.0f, 0.02f);
    // An infinite tangent holds the left key's value until the next key.
    const AnimationCurve step{Keyframe(0, 1, 0, Mathf::Infinity), Keyframe(1, 5)};
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, KeyEditingKeepsOrder) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(Keyframe(2, 20)), 0);
    EXPECT_EQ(c.AddKey(Keyframe(0, 0)), 0);
    EXPECT_EQ(c.AddKey(1, 12), 1);
    EXPECT_EQ(c.AddKey(Keyframe(1, 99)), -1); // time taken
    ASSERT_EQ(c.length(), 3);
    EXPECT_FLOAT_EQ(c[1].inTangent, 10.0f);  // smooth: slope between neighbours
    EXPECT_EQ(c.keys()[2].time, 2.0f);

    EXPECT_EQ(c.MoveKey(0, Keyframe(5, 50)), 2); // moved to the end
    EXPECT_EQ(c.keys()[0].time, 1.0f);
    EXPECT_EQ(c.MoveKey(0, Keyframe(2, 0)), 0);  // clashes with the key at 2: keeps its old time
    EXPECT_EQ(c.keys()[0].time, 1.0f);
    EXPECT_EQ(c.keys()[0].value, 0.0f);
    EXPECT_EQ(c.MoveKey(7, Keyframe()), -1);
    c.RemoveKey(1);
    c.RemoveKey(9);
    ASSERT_EQ(c.length(), 2);
    EXPECT_EQ(c.keys()[1].time, 5.0f);
}
