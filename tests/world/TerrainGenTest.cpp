// The earlier grid terrain: its counts whatever the heightmap, the diagonal choice, water lowering,
// forest from the density picture, and the shore colouring of inner vertices.
#include <gtest/gtest.h>

#include <algorithm>

#include "SceneTestSupport.h"
#include "WorldTestSupport.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "world/legacy/TerrainGen.h"
#include "world/terrain/TerrainHeight.h"

using namespace eng;
using namespace worldtest;

namespace {

class TerrainGenTest : public SceneTest {
protected:
    static TerrainGen* Grid(std::shared_ptr<Texture2D> hmap, std::shared_ptr<Texture2D> forest = nullptr) {
        GameObject* go = GameObject::Create("terrain");
        go->AddComponent<MeshFilter>();
        auto* t = go->AddComponent<TerrainGen>();
        t->hmap = std::move(hmap);
        t->forestMap = std::move(forest);
        return t;
    }
};

TEST_F(TerrainGenTest, TenSquaresGiveTheSameCountsOnAnyHeightmap) {
    for (auto hm : {FlatHeightmap(), IslandHeightmap(32)}) {
        TerrainGen* t = Grid(hm);
        t->Init();
        ASSERT_NE(t->mesh, nullptr);
        EXPECT_EQ(t->mesh->vertexCount(), 121);
        EXPECT_EQ(t->mesh->triangles().size(), 600u);
        EXPECT_EQ(t->trianglesCount, 200);
        EXPECT_EQ(t->realSize, 100);
        EXPECT_NEAR(t->vertices[0].x, -50, 1e-4f);
        EXPECT_NEAR(t->vertices[120].z, 50, 1e-4f);
    }
}

TEST_F(TerrainGenTest, WaterLowersByFourAndLowGroundIsFlattenedToTheSea) {
    TerrainGen* t = Grid(Heightmap(4, [](float, float) { return Color(0, 0, 0, 0); }));
    t->isWater = true;
    t->Init();
    // Every height is -4: the inner vertices are set to 0 with upward normals.
    EXPECT_NEAR(t->vertices[0].y, -4, 1e-4f);
    EXPECT_EQ(t->vertices[12].y, 0);
    EXPECT_EQ(t->mesh->normals()[12], Vector3::up);
    EXPECT_NEAR(t->colors[12].g, 0.1f, 1e-6f);
}

TEST_F(TerrainGenTest, ForestDensityComesFromTheWeightedPicture) {
    auto high = Heightmap(4, [](float, float) { return Color(1, 0, 0, 0); });
    auto forest = Heightmap(4, [](float, float) { return Color(0.9f, 0.5f, 0.2f, 0); });
    TerrainGen* t = Grid(high, forest);
    t->squares = 4;
    t->Init();
    ASSERT_GT(t->scale.x, 5);  // the ground stands above 5 m, where forest may grow
    // 0.9 * 1 + 0.5 * 0 + 0.2 * -1 = 0.7 on every vertex of the flat top.
    for (const Color& c : t->colors) {
        EXPECT_NEAR(c.b, 0.7f, 1e-4f);
        EXPECT_EQ(c.g, 1);
    }
    TerrainGen* w = Grid(high, Heightmap(4, [](float, float) { return Color(0, 0, 1, 0); }));
    w->squares = 4;
    w->Init();
    for (const Color& c : w->colors) EXPECT_EQ(c.b, 0);
}

}  // namespace

#include "world/legacy/TerrainGen3.h"

namespace {

TEST_F(TerrainGenTest, LongestEdgeCuttingOnFlatGroundStopsAtTheDistanceLimit) {
    GameObject* go = GameObject::Create("terrain3");
    go->AddComponent<MeshFilter>();
    auto* t = go->AddComponent<TerrainGen3>();
    t->hmap = Heightmap(8, [](float, float) { return Color(0.5f, 0, 0, 0); });
    t->Init();
    ASSERT_NE(t->mesh, nullptr);
    EXPECT_GT(t->mesh->vertexCount(), 4);
    EXPECT_EQ(t->mesh->triangles().size(), static_cast<size_t>(t->tIndex));
    float longestNearCentre = 0;
    for (int k = 0; k < t->tIndex; k += 3) {
        const Vector3 a = t->vr[t->tr[k]], b = t->vr[t->tr[k + 1]], c = t->vr[t->tr[k + 2]];
        if (a.magnitude() > 1500 || b.magnitude() > 1500 || c.magnitude() > 1500) continue;
        longestNearCentre = std::max({longestNearCentre, Vector3::Distance(a, b), Vector3::Distance(b, c),
                                      Vector3::Distance(a, c)});
    }
    // Near the centre edges are cut down to the 500 m limit, and never below half of it.
    EXPECT_GT(longestNearCentre, 250);
    EXPECT_LE(longestNearCentre, 500);
}

}  // namespace

#include "world/legacy/TerrainGen2.h"

namespace {

TEST_F(TerrainGenTest, DoubleBufferedSplittingClosesPartnerlessSplitsWithFillers) {
    for (auto hm : {FlatHeightmap(), IslandHeightmap(32)}) {
        GameObject* go = GameObject::Create("terrain2");
        go->AddComponent<MeshFilter>();
        auto* t = go->AddComponent<TerrainGen2>();
        t->hmap = hm;
        t->Init();
        ASSERT_NE(t->mesh, nullptr);
        EXPECT_GT(t->vIndex, 25);
        EXPECT_EQ(t->foundBad * 3, t->tIndexH);
        EXPECT_EQ(t->triangles.size(), static_cast<size_t>(t->tIndex + t->tIndexH));
        for (uint32_t i : t->triangles) ASSERT_LT(i, static_cast<uint32_t>(t->vIndex));
        // No triangle is left marked as split in the final list.
        for (int k = 0; k < t->tIndex; k += 3) ASSERT_GE(t->tr[k], 0);
        for (const Vector3& v : t->vertices) ASSERT_GE(v.y, 0);
    }
}

TEST_F(TerrainGenTest, FlatGroundSplitsOnlyWhileEdgesExceedTheLimit) {
    GameObject* go = GameObject::Create("terrain2");
    go->AddComponent<MeshFilter>();
    auto* t = go->AddComponent<TerrainGen2>();
    t->hmap = FlatHeightmap();
    t->Init();
    // Heights are 20 everywhere, so only length decides: near the centre no edge is above 500 m.
    for (int k = 0; k < t->tIndex; k += 3) {
        const Vector3 a = t->vr[t->tr[k]], b = t->vr[t->tr[k + 1]];
        if (((a + b) * 0.5f).magnitude() < 2200) { EXPECT_LE(Vector3::Distance(a, b), 500.5f); }
        EXPECT_NEAR(a.y, 20, 1e-3f);
    }
}

}  // namespace
