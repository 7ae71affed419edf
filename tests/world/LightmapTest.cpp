// The shadow map: trail pixels along the sun's step, overwriting, the 50 m margin, house pixels.
#include <gtest/gtest.h>

#include "engine/render/Shader.h"
#include "world/lighting/Lightmap.h"
#include "world/sky/Weather.h"

using namespace eng;

namespace {

// Checks which pixels trees and houses darken in the shadow map. The map is static, so SetUp
// clears it to 1, the unshaded value, and At reads back the red channel. World 0 lies on pixel
// 512, as positions are shifted by 3000 and scaled by mul. TearDown puts the sun's step back to
// (1, 0), which the overwriting test counts on.
class LightmapTest : public ::testing::Test {
protected:
    void SetUp() override { Lightmap::Clear(); }
    void TearDown() override { Weather::lightmapSunDir = Vector2(1, 0); }
    static float At(int x, int z) { return Lightmap::rt->GetPixel(x, z).r; }
};

TEST_F(LightmapTest, TreeTrailLeadsAwayFromTheSun) {
    ASSERT_TRUE(Lightmap::rt);
    EXPECT_EQ(Lightmap::rt->width(), 1024);
    EXPECT_EQ(Lightmap::rt->format(), TextureFormat::RGB24);
    EXPECT_FALSE(Lightmap::rt->mipmaps());
    EXPECT_EQ(Lightmap::rt->wrapMode(), TextureWrapMode::Clamp);
    EXPECT_EQ(Shader::GetGlobalTexture("_Shadows"), Lightmap::rt);

    struct Case {
        Vector2 step;
        int dx, dz;
    };
    const Case cases[] = {{{1, 0}, 1, 0}, {{0, -1}, 0, -1}, {{-1, 0}, -1, 0}};
    for (const Case& k : cases) {
        Lightmap::Clear();
        Weather::lightmapSunDir = k.step;
        // The height of 55 must not shift the trail, which starts on the tree's own pixel.
        Lightmap::AddShadow({0, 55, 0});
        const float shades[] = {0.4f, 0.3f, 0.5f, 0.7f};
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(At(512 + i * k.dx, 512 + i * k.dz), shades[i]) << i;
        EXPECT_EQ(At(512 + 4 * k.dx, 512 + 4 * k.dz), 1);
        EXPECT_EQ(At(512 - k.dx, 512 - k.dz), 1);
    }
}

TEST_F(LightmapTest, LaterTrailsOverwriteAndTheMarginKeepsTrailsInside) {
    Lightmap::AddShadow({0, 0, 0});
    // Pixel 513 goes from 0.3 to the lighter 0.5, so the later trail replaces shades and does not
    // keep the darker one.
    Lightmap::AddShadow({-5.8f, 0, 0});  // one pixel west: its 0.5 and 0.7 land on the first trail
    EXPECT_FLOAT_EQ(At(511, 512), 0.4f);
    EXPECT_FLOAT_EQ(At(512, 512), 0.3f);
    EXPECT_FLOAT_EQ(At(513, 512), 0.5f);
    EXPECT_FLOAT_EQ(At(514, 512), 0.7f);
    EXPECT_FLOAT_EQ(At(515, 512), 0.7f);

    Lightmap::Clear();
    Lightmap::AddShadow({2951, 0, 0});
    Lightmap::AddShadow({0, 0, -2951});
    Lightmap::AddShadowHouse({-2951, 0, 0});
    for (int x = 0; x < 1024; x += 1)
        for (int z : {0, 512, 1023}) ASSERT_EQ(At(x, z), 1) << x << "," << z;
    // Exactly 2950 still counts as inside: 5950 * 1024 / 6000 gives pixel 1015, and the four-pixel
    // trail ends at 1018, short of the edge at 1023.
    Lightmap::AddShadow({2950, 0, 2950});
    EXPECT_FLOAT_EQ(At(1015, 1015), 0.4f);
    EXPECT_FLOAT_EQ(At(1018, 1015), 0.7f);
}

TEST_F(LightmapTest, HousesPaintOnePixel) {
    Lightmap::AddShadowHouse({100, 0, -100});
    const int px = static_cast<int>(3100 * Lightmap::mul), pz = static_cast<int>(2900 * Lightmap::mul);
    EXPECT_EQ(Lightmap::rt->GetPixel(px, pz), Color(0.3f, 0.35f, 0.4f, 0.5f));
    EXPECT_EQ(At(px + 1, pz), 1);
    // Read after the house is painted, so the change of version below comes from Apply alone.
    const uint64_t v = Lightmap::rt->version();
    Lightmap::Apply();
    EXPECT_NE(Lightmap::rt->version(), v);
}

}  // namespace
