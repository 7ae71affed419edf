// The world preview: a location's terrain and forest from a fixed camera, kept as a reference image,
// with the terrain and forest shaders' full and fallback variants.
#include <gtest/gtest.h>

#include "render/RenderFixture.h"
#include "engine/render/Shader.h"
#include "world/forest/ForestGenerator.h"
#include "world/preview/WorldPreview.h"

using namespace eng;

namespace {

class WorldPreviewTest : public RenderTest {
protected:
    void TearDown() override {
        Shader::globalMaximumLOD = 1000;
        RenderTest::TearDown();
    }
    static WorldPreviewOptions Hills() {
        WorldPreviewOptions o;
        o.heightmap = "MISSIONS/TERRAIN/hm_hills";
        o.width = 192;
        o.height = 108;
        return o;
    }
    static bool Greenish(Color c) { return c.g > c.r && c.g > c.b; }
};

TEST_F(WorldPreviewTest, HillsWithForestMatchReference) {
    auto shot = WorldPreview::Render(Hills());
    ASSERT_TRUE(shot);
    ASSERT_TRUE(ForestGenerator::instance);
    EXPECT_GT(ForestGenerator::instance->treesCount, 10000);
    // Sky above the horizon, grass in front.
    EXPECT_TRUE(Near(shot->GetPixel(96, 104), Color(0.62f, 0.74f, 0.9f, 1), 0.05f));
    EXPECT_TRUE(Greenish(shot->GetPixel(150, 10)));
    ExpectMatchesReference(*shot, "world_preview_hills");
}

TEST_F(WorldPreviewTest, FallbackVariantsStillDrawTheGroundAndTrees) {
    Shader::globalMaximumLOD = 200;
    auto shot = WorldPreview::Render(Hills());
    ASSERT_TRUE(shot);
    int green = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 192; ++x) green += Greenish(shot->GetPixel(x, y));
    EXPECT_GT(green, 192 * 50 * 9 / 10);
    ExpectMatchesReference(*shot, "world_preview_hills_fallback");
}

}  // namespace
