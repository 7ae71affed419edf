// Height scales per height type, and the seeded custom draws that leave the global sequence alone.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/math/Random.h"
#include "engine/base/Log.h"
#include "missions/MissionGenerator.h"
#include "world/terrain/TerrainHeight.h"

using namespace eng;

namespace {

// Runs TerrainHeight::InitHValues along its two routes. With no custom mission, the scales come
// from the running Random sequence according to MissionGenerator::hType; with one, they follow
// from the data in the mission and the sequence must stay where it was. These inputs are static
// members of MissionGenerator, so the tests set them before calling, and TearDown puts them back
// so that no mission leaks into the next test.
class TerrainHeightTest : public ::testing::Test {
protected:
    void TearDown() override {
        MissionGenerator::customMission.reset();
        MissionGenerator::hType = eTerrainH::mountains;
    }
    static std::shared_ptr<CustomMissionData> Custom(eTerrainH type, int seed, Vector3 scales = {}) {
        auto m = std::make_shared<CustomMissionData>();
        m->terrainHeightType = type;
        m->terrainHeightRSeed = seed;
        m->customTerrainHeight = scales;
        return m;
    }
};

TEST_F(TerrainHeightTest, CampaignDrawsEachScaleFromItsRange) {
    struct Case {
        eTerrainH type;
        float x0, x1, y0, y1, z0, z1;
    };
    const Case cases[] = {
        {eTerrainH::lakes, 50, 99, -200, -70, -200, -70},
        {eTerrainH::plain, 50, 200, 50, 200, 50, 200},
        {eTerrainH::plainLake2, 50, 200, 50, 100, -300, -100},
        {eTerrainH::hillsLakes, 200, 400, -200, -80, -200, -80},
        {eTerrainH::mountainsLake1, 400, 500, -500, -100, 300, 500},
    };
    Random::InitState(5);
    for (const Case& k : cases) {
        MissionGenerator::hType = k.type;
        for (int i = 0; i < 50; ++i) {
            // The state is captured anew on each pass, so every one of the 50 calls has to advance
            // the sequence, not just the first.
            const RandomState before = Random::state();
            const Vector3 v = TerrainHeight::InitHValues();
            EXPECT_NE(Random::state(), before) << "a campaign mission draws from the running sequence";
            EXPECT_GE(v.x, k.x0);
            EXPECT_LE(v.x, k.x1);
            EXPECT_GE(v.y, k.y0);
            EXPECT_LE(v.y, k.y1);
            EXPECT_GE(v.z, k.z0);
            EXPECT_LE(v.z, k.z1);
        }
    }
    // Draw order x, y, z: the same seed replays the same three values.
    MissionGenerator::hType = eTerrainH::hills;
    Random::InitState(9);
    // Declarators in one declaration are evaluated from left to right, which fixes the draw order.
    // Three Range calls written as constructor arguments would have no guaranteed order.
    const float x = Random::Range(200.0f, 400.0f), y = Random::Range(200.0f, 300.0f), z = Random::Range(200.0f, 300.0f);
    Random::InitState(9);
    EXPECT_EQ(TerrainHeight::InitHValues(), Vector3(x, y, z));
    // With no custom mission to supply scales, this type yields one fixed vector instead of a
    // draw.
    MissionGenerator::hType = eTerrainH::num;
    EXPECT_EQ(TerrainHeight::InitHValues(), Vector3(100, 1001, 100));
}

TEST_F(TerrainHeightTest, CustomMissionIsReproducibleAndLeavesTheSequenceAlone) {
    MissionGenerator::hType = eTerrainH::hillsLake1;
    MissionGenerator::customMission = Custom(eTerrainH::hillsLake1, 1234);
    Random::InitState(77);
    const uint32_t expectedNext = [] {
        Random::InitState(77);
        return Random::Next();
    }();
    // Reseeding undoes the draw made inside the lambda. Next below can equal expectedNext only if
    // both InitHValues calls leave the sequence at its start.
    Random::InitState(77);
    const Vector3 a = TerrainHeight::InitHValues();
    const Vector3 b = TerrainHeight::InitHValues();
    EXPECT_EQ(a, b);
    EXPECT_EQ(Random::Next(), expectedNext);
    EXPECT_GE(a.x, 200);
    EXPECT_LE(a.y, -80);

    MissionGenerator::customMission = Custom(eTerrainH::hillsLake1, 1235);
    EXPECT_NE(TerrainHeight::InitHValues(), a) << "another seed, other scales";
}

TEST_F(TerrainHeightTest, CustomScalesAreReturnedAsStoredWithoutDrawing) {
    MissionGenerator::hType = eTerrainH::num;
    MissionGenerator::customMission = Custom(eTerrainH::num, 1, {123, -45, 600});
    Random::InitState(3);
    const RandomState before = Random::state();
    EXPECT_EQ(TerrainHeight::InitHValues(), Vector3(123, -45, 600));
    EXPECT_EQ(Random::state(), before);

    // A shared mission whose scales are not numbers gets the editor's limits, with an error.
    LogCapture log;
    // Each component is replaced separately: NaN becomes 10, positive infinity 600 and negative
    // infinity -600.
    MissionGenerator::customMission = Custom(eTerrainH::num, 1, {std::nanf(""), INFINITY, -INFINITY});
    EXPECT_EQ(TerrainHeight::InitHValues(), Vector3(10, 600, -600));
    EXPECT_TRUE(log.Contains("not a number"));
}

}  // namespace
