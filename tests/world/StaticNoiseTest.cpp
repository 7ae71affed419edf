// The noise loops and the improved gradient noise.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "world/terrain/ImprovedPerlin.h"
#include "world/terrain/StaticNoise.h"

namespace {

using V = StaticNoise::Variant;

// Checks the two noise sources by value. StaticNoise reads a closed loop of samples, blending
// linearly between neighbours, and GetNorm maps the result from -1..1 to 0..1. ImprovedPerlin is
// already in 0..1, and OctavePerlin is compared with sums built from single perlin calls.
TEST(StaticNoiseTest, LoopsBlendBetweenSamples) {
    struct Case {
        V variant;
        float t, expected;
    };
    // t times the table length gives the place in the loop. In N10, 0.25 falls at 2.5, midway
    // between samples 2 and 3, and 0.95 at 9.5, midway between the last sample and the first,
    // which is 0. In N250, 0.999 falls at 249.75, leaving a quarter of the last sample.
    const Case cases[] = {
        {V::N10, 0, 0},
        {V::N10, 1, 0},  // the loop closes on its first sample
        {V::N10, 0.5f, 0},
        {V::N10, 0.25f, 0.2594609f},
        {V::N10, 0.95f, 0.5851567f * 0.5f},
        {V::N250, 147 / 250.0f, 1},
        {V::N250, 0.002f, -0.0815f},
        {V::N250, 0.999f, 0.1074f * 0.25f},
    };
    for (const Case& k : cases) EXPECT_NEAR(StaticNoise::Get(k.variant, k.t), k.expected, 1e-5f) << k.t;
    EXPECT_NEAR(StaticNoise::GetNorm(V::N10, 0.05f), -0.475707f * 0.5f * 0.5f + 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(StaticNoise::GetNorm(V::N10, 0.3f), 1.0f);
}

TEST(StaticNoiseTest, TableOf250KeepsItsRange) {
    const float* t = StaticNoise::noise250;
    EXPECT_FLOAT_EQ(*std::max_element(t, t + 250), 1.0f);
    EXPECT_EQ(std::max_element(t, t + 250) - t, 147);
    EXPECT_FLOAT_EQ(*std::min_element(t, t + 250), -0.6148008f);
    EXPECT_NEAR(std::accumulate(t, t + 250, 0.0f) / 250, 0, 0.05f);
    EXPECT_FLOAT_EQ(t[9], 0.2984f);
    EXPECT_FLOAT_EQ(t[246], 0.0923f);
    EXPECT_FLOAT_EQ(t[249], 0.1074f);
    EXPECT_EQ(StaticNoise::noisesLen[1], 250);
}

TEST(StaticNoiseTest, ImprovedPerlinLatticeRangeAndOctaves) {
    // Gradient noise vanishes at whole coordinates, which is 0.5 after the shift to 0..1. The
    // negative value and 255 and 256 also try the wrap of the lattice.
    for (float x : {0.0f, 1.0f, 7.0f, -3.0f, 255.0f, 256.0f})
        EXPECT_FLOAT_EQ(ImprovedPerlin::perlin(x, 2, -5), 0.5f) << x;
    float lo = 1, hi = 0;
    for (int i = 0; i < 2000; ++i) {
        const float v = ImprovedPerlin::perlin(i * 0.137f, i * 0.071f + 3, i * 0.0193f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, 0);
    EXPECT_LE(hi, 1);
    EXPECT_GT(hi - lo, 0.3f) << "it varies";
    const float p = ImprovedPerlin::perlin(0.3f, 0.6f, 0.9f);
    EXPECT_NE(p, 0.5f);
    // The divisor holds one amplitude more than the octaves summed: 1 + 0.5 for one octave, 1 +
    // 0.5 + 0.25 for two.
    EXPECT_FLOAT_EQ(ImprovedPerlin::OctavePerlin(0.3f, 0.6f, 0.9f, 1, 1, 0.5f), p / 1.5f);
    // The second octave doubles the coordinates and halves the amplitude.
    EXPECT_FLOAT_EQ(ImprovedPerlin::OctavePerlin(0.3f, 0.6f, 0.9f, 2, 1, 0.5f),
                    (p + 0.5f * ImprovedPerlin::perlin(0.6f, 1.2f, 1.8f)) / 1.75f);
    EXPECT_EQ(ImprovedPerlin::OctavePerlin(0.3f, 0.6f, 0.9f, 0, 1, 0.5f), 0);
    EXPECT_FLOAT_EQ(ImprovedPerlin::fade(0.5f), 0.5f);
    // p() holds the 256 entries twice, so entry 256 is the first again and 511 the last.
    EXPECT_EQ(ImprovedPerlin::p()[256], ImprovedPerlin::permutation[0]);
    EXPECT_EQ(ImprovedPerlin::p()[511], 180);
}

}  // namespace
