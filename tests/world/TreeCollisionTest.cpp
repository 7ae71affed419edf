// The tree collision grid: bounds, the 10 m sphere above the candidate, cell rules and the full cell.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "world/forest/TreeCollision.h"

using namespace eng;

namespace {

class TreeCollisionTest : public ::testing::Test {
protected:
    void SetUp() override { TreeCollision::Reset(); }
    void TearDown() override { TreeCollision::Reset(); }
};

TEST_F(TreeCollisionTest, EmptyGridMissesAndResetForgets) {
    EXPECT_FALSE(TreeCollision::Check({0, 10, 0}));
    TreeCollision::Add({0, 0, 0});
    EXPECT_TRUE(TreeCollision::Check({0, 10, 0}));
    TreeCollision::Reset();
    EXPECT_FALSE(TreeCollision::Check({0, 10, 0}));
    EXPECT_TRUE(TreeCollision::chunk.empty());
}

TEST_F(TreeCollisionTest, SphereOfTenMetresAboveTheCandidate) {
    TreeCollision::Add({100, 20, 100});  // centre at height 30
    struct Case {
        const char* name;
        Vector3 at;
        bool hit;
    };
    const Case cases[] = {
        {"centre", {100, 30, 100}, true},
        {"9.99 m below the centre", {100, 20.01f, 100}, true},
        {"10 m to the side", {110, 30, 100}, false},
        {"9.99 m to the side", {109.99f, 30, 100}, true},
        {"above the highest centre of the cell, though within 10 m", {100, 35, 100}, false},
        {"the candidate's own foot is 10 m away", {100, 20, 100}, false},
    };
    for (const Case& k : cases) EXPECT_EQ(TreeCollision::Check(k.at), k.hit) << k.name;
}

TEST_F(TreeCollisionTest, BoundsAndCells) {
    TreeCollision::Add({2999, 0, 0});
    TreeCollision::Add({3000, 0, 500});  // outside the square: ignored
    TreeCollision::Add({-3000, 0, 500});
    EXPECT_TRUE(TreeCollision::Check({2999, 10, 0}));
    EXPECT_FALSE(TreeCollision::Check({3000, 10, 500}));
    EXPECT_FALSE(TreeCollision::Check({-3000, 10, 500}));
    // A query at the far corner still asks a cell: the index is clamped to the last one.
    TreeCollision::Add({2995, 0, 2995});
    EXPECT_TRUE(TreeCollision::Check({3000, 10, 3000}));
    EXPECT_FALSE(TreeCollision::Check({3000.5f, 10, 3000}));

    // Only the query's own cell is searched: 2 m from a tree across a cell border is a miss.
    TreeCollision::Add({49, 0, 25});  // cell of x 3000..3050
    EXPECT_TRUE(TreeCollision::Check({49.5f, 10, 25}));
    EXPECT_FALSE(TreeCollision::Check({51, 10, 25}));
    EXPECT_EQ(TreeCollision::rowSize, 120);
    EXPECT_EQ(TreeCollision::chunk.size(), 14400u);
    EXPECT_EQ(TreeCollision::Index({3049, 0, 3025}), 60 + 120 * 60);
    EXPECT_EQ(TreeCollision::Index({1e7f, 0, 1e7f}), 14399);
}

TEST_F(TreeCollisionTest, FullCellLogsAndIgnoresFurtherTrees) {
    LogCapture log;
    for (int i = 0; i < 128; ++i) TreeCollision::Add({1000 + (i % 16) * 3.0f, 0, 1000 + (i / 16) * 3.0f});
    EXPECT_FALSE(log.Contains("tree in chunk>127"));
    TreeCollision::Add({1040, 0, 1040});
    EXPECT_TRUE(log.Contains("tree in chunk>127"));
    const auto& cell = TreeCollision::chunk[TreeCollision::Index({4040, 10, 4040})];
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->num, 128);
    EXPECT_TRUE(TreeCollision::Check({1000, 10, 1000}));
}

TEST_F(TreeCollisionTest, NotANumberIsAMiss) {
    TreeCollision::Add({0, 0, 0});
    TreeCollision::Add({std::nanf(""), 0, 0});
    EXPECT_FALSE(TreeCollision::Check({std::nanf(""), 10, 0}));
    EXPECT_TRUE(TreeCollision::Check({0, 10, 0}));
}

}  // namespace
