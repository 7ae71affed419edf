// The world preview: a location's terrain and forest from a fixed camera, kept as a reference image,
// with the terrain and forest shaders' full and fallback variants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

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
    static bool Water(Color c) { return c.b > c.g + 0.05f && c.b > c.r + 0.1f; }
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

TEST_F(WorldPreviewTest, RiverBanksFollowTheGroundWithoutSteps) {
    // Straight down on the first location's river, about 6 m a pixel: its mesh is cut into triangles
    // of 100 m along the banks, its heightmap into pixels of 62.5 m.
    WorldPreviewOptions o;
    o.location = "MISSIONS/LOCATION_0";
    o.width = 384;
    o.height = 216;
    o.cameraPosition = {800, 1100, -1300};
    o.cameraAngles = {90, 0, 0};
    auto shot = WorldPreview::Render(o);
    ASSERT_TRUE(shot);
    // Each row's two banks: the first and the last water pixel. A bank drawn along triangle edges
    // jumps by a triangle's width from one row to the next; one that follows the ground moves on
    // smoothly.
    int rows = 0, maxStep = 0;
    int lastLeft = -1, lastRight = -1;
    for (int y = 0; y < o.height; ++y) {
        int left = -1, right = -1;
        for (int x = 0; x < o.width; ++x)
            if (Water(shot->GetPixel(x, y))) {
                if (left < 0) left = x;
                right = x;
            }
        if (left < 0) {
            lastLeft = lastRight = -1;
            continue;
        }
        ++rows;
        if (lastLeft >= 0) maxStep = std::max({maxStep, std::abs(left - lastLeft), std::abs(right - lastRight)});
        lastLeft = left;
        lastRight = right;
    }
    EXPECT_GT(rows, o.height * 3 / 4) << "the river runs through the picture";
    EXPECT_LE(maxStep, 3) << "pixels a bank moves from one row to the next";
    ExpectMatchesReference(*shot, "world_river_banks");
}

}  // namespace
