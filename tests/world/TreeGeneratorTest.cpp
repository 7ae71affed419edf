// The tree-mesh tool: leaves inside the crown, spaced, lit by depth, sorted far to near, four
// vertices each with mirrored texture coordinates.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "world/forest/TreeGenerator.h"

using namespace eng;

namespace {

// Gives a TreeGenerator constant curves, runs Init and checks the leaf list together with the mesh
// built from it. Make must fill in the curves before Init is called. One test uses a wide crown to
// check placement, light, order and vertex data, the other a thin crown where few leaves find
// room.
class TreeGeneratorTest : public SceneTest {
protected:
    TreeGenerator* Make(float crown) {
        GameObject* go = GameObject::Create("tree");
        go->AddComponent<MeshFilter>();
        auto* t = go->AddComponent<TreeGenerator>();
        t->shape = AnimationCurve::Constant(0, 1, crown);
        t->fullLight = AnimationCurve::Constant(0, 1, 0.8f);
        t->fullShadow = AnimationCurve::Constant(0, 1, 0.2f);
        return t;
    }
};

TEST_F(TreeGeneratorTest, BuildsSortedLitLeaves) {
    Random::InitState(3);
    TreeGenerator* t = Make(1);
    LogCapture log;
    t->Init();
    // This also protects the later reads of leaves[1] and uv()[4], which need at least two leaves.
    ASSERT_GT(t->leavesCount, 100);
    EXPECT_TRUE(log.Contains("Leaves generated: " + std::to_string(t->leavesCount)));
    for (int i = 0; i < t->leavesCount; ++i) {
        const TreeLeaf& l = t->leaves[i];
        EXPECT_LE(std::hypot(l.pos.x, l.pos.z), 6.0001f);
        EXPECT_GE(l.pos.y, 0);
        EXPECT_LE(l.pos.y, 15);
        EXPECT_GE(l.ISL.z, 0.5f);
        EXPECT_LE(l.ISL.z, 1);
        EXPECT_GE(l.ISL.y, 0.2f);
        EXPECT_LE(l.ISL.y, 0.3f);
        if (i > 0) {
            EXPECT_GE(t->leaves[i - 1].dist, l.dist) << "farthest first";
        }
        // Comparing each leaf with all earlier ones covers every pair once.
        for (int j = 0; j < i; ++j) ASSERT_GE((t->leaves[j].pos - l.pos).magnitude(), 1.0f);
    }
    const Mesh* m = t->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_TRUE(m);
    ASSERT_EQ(m->vertexCount(), 4 * t->leavesCount);
    const float u0 = t->leaves[0].ISL.x / 3, u1 = t->leaves[1].ISL.x / 3;
    // The texture is three tiles wide. With ISL.x = 1 the tile runs from 1/3 to 2/3, and a
    // mirrored leaf starts at 2/3.
    EXPECT_EQ(m->uv()[0], Vector2(u0 + 1 / 3.0f, 0)) << "even leaves are mirrored";
    // Index 4 is the first vertex of the second leaf, which starts at its tile's left edge.
    EXPECT_EQ(m->uv()[4], Vector2(u1, 0));
    EXPECT_EQ(m->colors()[2], Color(1, 0.5f, t->leaves[0].ISL.y, t->leaves[0].ISL.z));
}

TEST_F(TreeGeneratorTest, ThinCrownStopsAfterFiveTimesTheAttempts) {
    TreeGenerator* t = Make(0.05f);
    LogCapture log;
    t->Init();
    // No seed is set here, so only an upper bound is checked.
    EXPECT_LT(t->leavesCount, 300);
    EXPECT_TRUE(log.Contains("Leaves generated: " + std::to_string(t->leavesCount)));
}

}  // namespace
