// The terrain mesh: heights and clamps, refinement by length and error, no cracks, the index stop,
// sub-mesh classes and shore lowering, the same mesh as the scanning algorithm, and its start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "SceneTestSupport.h"
#include "WorldTestSupport.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "world/town/TownGenerator.h"

using namespace eng;
using namespace worldtest;

namespace {

class TerrainGen4Test : public SceneTest {
protected:
    void TearDown() override {
        TownGenerator::area = Vector4(20000, 20000, 20000, 20000);
        TerrainGen4::dontDelayInit = false;
        SceneTest::TearDown();
    }

    // Edges of the finished mesh (unordered vertex pairs) with the number of triangles using each.
    static std::map<std::pair<int, int>, int> EdgeUses(const std::vector<uint32_t>& tris) {
        std::map<std::pair<int, int>, int> uses;
        for (size_t i = 0; i < tris.size(); i += 3)
            for (int e = 0; e < 3; ++e) {
                int a = tris[i + e], b = tris[i + (e + 1) % 3];
                ++uses[{std::min(a, b), std::max(a, b)}];
            }
        return uses;
    }

    // Every interior edge is shared by two triangles, every edge of the square's border by one.
    static int Cracks(const TerrainGen4& t) {
        int cracks = 0;
        for (const auto& [e, n] : EdgeUses(t.triangles)) {
            const Vector3 a = t.vr[e.first], b = t.vr[e.second];
            const bool border = (std::fabs(a.x) == 8000 && a.x == b.x) || (std::fabs(a.z) == 8000 && a.z == b.z);
            if (n != (border ? 1 : 2)) ++cracks;
        }
        return cracks;
    }
};

TEST_F(TerrainGen4Test, FlatGroundIsRefinedByLengthAloneToTheLargestEdges) {
    TerrainGen4* t = TerrainObject(FlatHeightmap());
    t->GenNewMesh();
    ASSERT_GT(t->vIndex, 25);
    for (int i = 0; i < t->vIndex; ++i) ASSERT_EQ(t->vr[i].y, 20) << i;
    float longestNear = 0, longestFar = 0;
    for (int k = 0; k < t->tIndex; k += 3) {
        const Vector3 a = t->vr[t->tr[k]], b = t->vr[t->tr[k + 1]];
        const float L = (a - b).magnitude();
        const float m = ((a + b) * 0.5f).magnitude();
        // Inland the bounds are 800 m near the centre and 3200 m far out (1600 m between).
        const float bound = m < 3000 ? 800 : m < 3500 ? 1600 : 3200;
        EXPECT_LE(L, bound + 0.01f) << "triangle " << k;
        if (m < 2500) longestNear = std::max(longestNear, L);
        if (m > 6000) longestFar = std::max(longestFar, L);
    }
    EXPECT_GT(longestNear, 400) << "no edge is split below what length asks";
    EXPECT_GT(longestFar, 1600);
    EXPECT_EQ(Cracks(*t), 0);
    EXPECT_EQ(t->trianglesCount, t->tIndex / 3);
    EXPECT_EQ(t->mesh->GetTriangles(0).size(), static_cast<size_t>(t->tIndex)) << "all ground";
}

TEST_F(TerrainGen4Test, HeightsClampAndFormula) {
    struct Case {
        const char* name;
        Color texel;
        Vector3 scale;
        float h;
    };
    const Case cases[] = {
        {"flat base ground", {51 / 255.0f, 0, 0, 0}, {500, 500, 500}, 20},
        {"flat needs green and blue near zero", {51 / 255.0f, 0.02f, 0, 0}, {500, 500, 500}, 30},
        {"red 0 is -10 m", {0, 0, 0, 0}, {300, 0, 0}, -4},
        {"red below 0.2 slopes down at 150 per unit", {0.1f, 0, 0, 0}, {300, 0, 0}, 5},
        {"red excess times x", {0.6f, 0, 0, 0}, {300, 0, 0}, 140},
        {"green digs a lake", {0.6f, 0.5f, 0, 0}, {300, -200, 0}, 40},
        {"blue raises", {0.3f, 0, 0.5f, 0}, {100, 0, 101}, 80},
        {"clamped to 700", {1, 1, 1, 0}, {600, 600, 600}, 700},
        {"clamped to -4", {0.2f, 1, 1, 0}, {100, -600, -600}, -4},
    };
    for (const Case& k : cases) {
        TerrainGen4* t = TerrainObject(Heightmap(4, [&](float, float) { return k.texel; }), k.scale);
        EXPECT_EQ(t->Height(123, -456), k.h) << k.name;
    }
    // Vertices inside the town area get the town's ground, 19.
    TerrainGen4* t = TerrainObject(FlatHeightmap(), {});
    TownGenerator::area = Vector4(-500, -300, 500, 300);
    EXPECT_EQ(t->Height(500, 300), 19);
    EXPECT_EQ(t->Height(501, 0), 20);
}

TEST_F(TerrainGen4Test, SeaIsWaterAtZeroWithoutColourAlpha) {
    TerrainGen4* t = TerrainObject(Heightmap(4, [](float, float) { return Color(0, 0, 0, 1); }));
    t->GenNewMesh();
    for (int i = 0; i < t->vIndex; ++i) {
        EXPECT_EQ(t->vr[i].y, -4);
        EXPECT_EQ(t->vertices[i].y, 0);
        EXPECT_EQ(t->colors[i].a, 0);
        EXPECT_EQ(t->colors[i].b, 0) << "no forest below 5 m";
    }
    EXPECT_TRUE(t->trianglesG.empty());
    EXPECT_TRUE(t->trianglesS.empty());
    // Deep everywhere: all of it is open sea, the sea's last sub-mesh.
    ASSERT_EQ(t->mesh->subMeshCount(), 4);
    EXPECT_TRUE(t->mesh->GetTriangles(2).empty());
    EXPECT_EQ(t->mesh->GetTriangles(3).size(), static_cast<size_t>(t->tIndex));
}

// Open sea is the sea with only water under it and 100 m round it in the heightmap, read as the
// terrain shader reads it, so deep and even that the shader's water line (a height blend of 0.21
// less the blend's change over a pixel) is never reached; it gets the sea material's variant that
// reads no heightmap, and a ground without it keeps its three sub-meshes and materials.
TEST_F(TerrainGen4Test, OpenSeaHasOnlyDeepWaterUnderAndRoundIt) {
    TerrainGen4* t = TerrainObject(IslandHeightmap());
    auto water = Material::Create("Terrain");
    water->EnableKeyword("WATER");
    t->GetComponent<Renderer>()->SetSharedMaterials(
        {Material::Create("Terrain"), Material::Create("Terrain"), water});
    t->GenNewMesh();
    ASSERT_FALSE(t->trianglesO.empty());
    ASSERT_FALSE(t->trianglesW.empty());  // the coast's sea stays with the heightmap's water line
    ASSERT_EQ(t->mesh->subMeshCount(), 4);
    EXPECT_EQ(t->mesh->GetTriangles(3), t->trianglesO);
    const float k = t->scaleHM / 16000, o = t->offHM + t->scaleHM * 0.5f;
    auto depth = [&](float x, float z) {
        const Color c = t->hmap->GetPixelBilinear(x * k + o + t->offsetHM.x, z * k + o + t->offsetHM.y);
        return std::min(c.r - 0.2f, 0.0f) * 150 + 20 + std::max(c.r - 0.2f, 0.0f) * t->scale.x + c.g * t->scale.y +
               c.b * t->scale.z;
    };
    float deepestCoast = 100;
    for (size_t i = 0; i < t->trianglesO.size(); i += 3) {
        float x0 = 1e9f, x1 = -1e9f, z0 = 1e9f, z1 = -1e9f;
        for (int e = 0; e < 3; ++e) {
            const Vector3 v = t->vr[t->trianglesO[i + e]];
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), z0 = std::min(z0, v.z), z1 = std::max(z1, v.z);
        }
        float lo = 1e9f, hi = -1e9f;
        for (float x = x0 - 100; x <= x1 + 100; x += 25)
            for (float z = z0 - 100; z <= z1 + 100; z += 25) {
                const float blend = std::clamp((depth(x, z) + 4) / 20, 0.0f, 1.0f);
                lo = std::min(lo, blend), hi = std::max(hi, blend);
            }
        ASSERT_LT(hi + 2 * (hi - lo), 0.21f) << "open sea triangle " << i;
    }
    for (size_t i = 0; i < t->trianglesW.size(); i += 3) {
        const Vector3 v = t->vr[t->trianglesW[i]];
        deepestCoast = std::min(deepestCoast, depth(v.x, v.z));
    }
    EXPECT_LT(deepestCoast, 0.0f);  // the coast's sea is sea
    const auto& mats = t->GetComponent<Renderer>()->sharedMaterials();
    ASSERT_EQ(mats.size(), 4u);
    EXPECT_TRUE(mats[3]->IsKeywordEnabled("WATER"));
    EXPECT_TRUE(mats[3]->IsKeywordEnabled("OPEN_SEA"));
    EXPECT_FALSE(mats[2]->IsKeywordEnabled("OPEN_SEA"));
    // Built again over land alone: no open sea, and its material goes.
    t->hmap = FlatHeightmap();
    t->GenNewMesh();
    EXPECT_TRUE(t->trianglesO.empty());
    EXPECT_EQ(t->mesh->subMeshCount(), 3);
    EXPECT_EQ(t->GetComponent<Renderer>()->sharedMaterials().size(), 3u);
}

TEST_F(TerrainGen4Test, IslandHasNoCracksAndItsSubMeshesKeepTheirClasses) {
    TerrainGen4* t = TerrainObject(IslandHeightmap());
    t->GenNewMesh();
    EXPECT_EQ(Cracks(*t), 0);
    ASSERT_FALSE(t->trianglesG.empty());
    ASSERT_FALSE(t->trianglesS.empty());
    ASSERT_FALSE(t->trianglesW.empty());
    auto heights = [&](const std::vector<uint32_t>& list, auto pred) {
        for (size_t i = 0; i < list.size(); i += 3)
            for (int e = 0; e < 3; ++e)
                if (!pred(t->vr[list[i + e]].y)) return false;
        return true;
    };
    EXPECT_TRUE(heights(t->trianglesG, [](float h) { return h > 10; }));
    EXPECT_TRUE(heights(t->trianglesW, [](float h) { return h < 0.1f; }));
    EXPECT_TRUE(heights(t->trianglesO, [](float h) { return h < 0.1f; }));
    for (size_t i = 0; i < t->trianglesS.size(); i += 3) {
        const float a = t->vr[t->trianglesS[i]].y, b = t->vr[t->trianglesS[i + 1]].y, c = t->vr[t->trianglesS[i + 2]].y;
        EXPECT_FALSE(a < 0.1f && b < 0.1f && c < 0.1f);
        EXPECT_FALSE(a > 10 && b > 10 && c > 10);
        for (uint32_t v : {t->trianglesS[i], t->trianglesS[i + 1], t->trianglesS[i + 2]}) {
            EXPECT_EQ(t->colors[v].r, 0);
            EXPECT_EQ(t->colors[v].g, 0.3f);
            EXPECT_EQ(t->colors[v].b, 0);
        }
    }
    EXPECT_EQ(t->mesh->subMeshCount(), 4);  // the sea away from the island is open sea
    EXPECT_EQ(t->mesh->GetTriangles(1), t->trianglesS);

    // Shore lowering halves a vertex once for each triangle with a vertex below 0.1 that it lies in.
    std::vector<int> low(t->vIndex, 0);
    for (size_t i = 0; i < t->triangles.size(); i += 3) {
        const uint32_t v[3] = {t->triangles[i], t->triangles[i + 1], t->triangles[i + 2]};
        if (t->vr[v[0]].y < 0.1f || t->vr[v[1]].y < 0.1f || t->vr[v[2]].y < 0.1f)
            for (uint32_t x : v) ++low[x];
    }
    int lowered = 0;
    for (int i = 0; i < t->vIndex; ++i) {
        const float expected = std::max(t->vr[i].y, 0.0f) * std::pow(0.5f, static_cast<float>(low[i]));
        ASSERT_FLOAT_EQ(t->mesh->vertices()[i].y, expected) << i;
        lowered += low[i] > 1 && t->vr[i].y > 0;
    }
    EXPECT_GT(lowered, 0) << "the island has shore vertices in several low triangles";

    // Colours on land: rock on steep ground, forest where blue was set, else grass in 0.4..1.
    const auto& n = t->mesh->normals();
    for (int i = 0; i < t->vIndex; ++i) {
        const Color c = t->colors[i];
        if (t->mesh->vertices()[i].y <= 10 || c.g == 0.3f) continue;
        if (n[i].y < 0.82f) {
            EXPECT_EQ(c.r, 1);
        } else if (c.b == 1) {
            EXPECT_EQ(c.g, 1);
        } else {
            EXPECT_EQ(c.b, 0);
            EXPECT_GE(c.g, 0.4f);
            EXPECT_LE(c.g, 1);
        }
    }
}

TEST_F(TerrainGen4Test, EdgeMapBuildsTheSameMeshAsTheScan) {
    struct Case {
        const char* name;
        std::shared_ptr<Texture2D> hmap;
        Vector3 scale;
        bool flip;
    };
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> u(0, 1);
    const Case cases[] = {
        {"flat", FlatHeightmap(), {}, false},
        {"island", IslandHeightmap(), {300, 100, -150}, false},
        {"island, flipped", IslandHeightmap(32), {200, 300, -100}, true},
        {"rough", Heightmap(16, [&](float, float) { return Color(u(rng), u(rng) * 0.3f, 0, 0); }), {250, 80, 0}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TerrainGen4* fast = TerrainObject(k.hmap, k.scale);
        TerrainGen4* scan = TerrainObject(k.hmap, k.scale);
        fast->flip = scan->flip = k.flip;
        scan->scanSearch = true;
        Random::InitState(4);
        fast->GenNewMesh();
        Random::InitState(4);
        scan->GenNewMesh();
        ASSERT_EQ(fast->vIndex, scan->vIndex);
        ASSERT_EQ(fast->tIndex, scan->tIndex);
        EXPECT_GT(fast->tIndex, 96);
        EXPECT_TRUE(std::equal(fast->vr.begin(), fast->vr.begin() + fast->vIndex, scan->vr.begin()));
        EXPECT_EQ(fast->triangles, scan->triangles);
        EXPECT_EQ(fast->colors, scan->colors);
    }
}

TEST_F(TerrainGen4Test, RefinementStopsJustPastTheIndexLimit) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> u(0, 1);
    TerrainGen4* t = TerrainObject(Heightmap(256, [&](float, float) { return Color(u(rng), 0, 0, 0); }), {600, 0, 0});
    t->GenNewMesh();
    EXPECT_GT(t->tIndex, 60000);
    EXPECT_LT(t->tIndex, 60000 + 300);
    EXPECT_LE(t->trianglesCount, 20100);
    EXPECT_EQ(t->mesh->vertexCount(), t->vIndex);
    EXPECT_EQ(Cracks(*t), 0);
}

TEST_F(TerrainGen4Test, ChainsPastTheLimitAreLoggedAndStillConform) {
    // With a limit of 2 every deep chain passes it: the scan's original rule splits the last
    // triangle alone and leaves cracks; the terrain goes on with the chain and leaves none.
    TerrainGen4* fast = TerrainObject(IslandHeightmap());
    TerrainGen4* scan = TerrainObject(IslandHeightmap());
    scan->scanSearch = true;
    fast->iterationLimit = scan->iterationLimit = 2;
    LogCapture log;
    fast->GenNewMesh();
    EXPECT_TRUE(log.Contains("Iterations>20 at "));
    EXPECT_EQ(Cracks(*fast), 0);
    scan->GenNewMesh();
    EXPECT_GT(Cracks(*scan), 0);
    // At the real limit no chain on these maps comes near it.
    LogCapture quiet;
    TerrainObject(IslandHeightmap())->GenNewMesh();
    EXPECT_FALSE(quiet.Contains("Iterations>20"));
}

TEST_F(TerrainGen4Test, StartUpBuildsAfterAFrameAndGivesTheMeshToTheCollider) {
    TerrainGen4* t = TerrainObject(FlatHeightmap());
    RunFrames(1);  // start: the forest would be placed here
    EXPECT_FALSE(t->mesh);
    RunFrames(1);
    ASSERT_TRUE(t->mesh);
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({100, 500, -200}, Vector3::down, hit, 1000));
    EXPECT_NEAR(hit.point.y, 20, 1e-3f);

    TerrainGen4::dontDelayInit = true;
    TerrainGen4* now = TerrainObject(FlatHeightmap());
    RunFrames(1);
    EXPECT_TRUE(now->mesh) << "the editor's build needs no extra frame";
    RunFrames(1);
    EXPECT_FALSE(TerrainGen4::dontDelayInit);
}

// A template's grid from outside: beyond what the work lists and the index stop hold (the regression
// input asks for 300) or below one cell, the grid is clamped and the clamp logged; the mesh stays sound.
TEST_F(TerrainGen4Test, AnInitialGridOutsideItsRangeIsClampedAndLogged) {
    const struct {
        int asked, used;
    } cases[] = {{300, TerrainGen4::kMaxInitialGrid}, {253, TerrainGen4::kMaxInitialGrid}, {-4, 2}, {51, 51}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        LogCapture log;
        TerrainGen4* t = TerrainObject(FlatHeightmap());
        t->initialGrid = c.asked;
        t->GenNewMesh();
        EXPECT_EQ(t->initialGrid, c.used);
        EXPECT_EQ(log.ContainsError("initialGrid " + std::to_string(c.asked)), c.asked != c.used);
        EXPECT_GE(t->vIndex, c.used * c.used);
        EXPECT_EQ(Cracks(*t), 0);
    }
}

TEST_F(TerrainGen4Test, MissingFilterOrColliderIsLogged) {
    LogCapture log;
    TerrainGen4* noFilter = TerrainObject(FlatHeightmap(), {}, false, true);
    noFilter->Init();
    EXPECT_TRUE(log.Contains("MeshFilter not found!"));
    EXPECT_FALSE(noFilter->mesh);
    TerrainGen4* noCollider = TerrainObject(FlatHeightmap(), {}, true, false);
    noCollider->Init();
    EXPECT_TRUE(log.Contains("MeshCollider not found!"));
    EXPECT_TRUE(noCollider->mesh);
}

TEST_F(TerrainGen4Test, ShoreCountsBelowFifteenMetresForTheSplitDecision) {
    // One triangle with a split edge of 300 m near the centre, between the length bounds either way,
    // so the error decides: 2 m is 0.67 % of the edge inland, five times that (3.3 % > 3) on the shore.
    for (float h : {15.0f, 14.0f}) {
        TerrainGen4* t = TerrainObject(FlatHeightmap());
        t->vr.assign(8, Vector3());
        t->tr = {0, 1, 2};
        t->tIndex = 3;
        t->vr[0] = {0, 20, 0};
        t->vr[1] = {300, 20, 0};
        t->vr[2] = {0, h, 300};
        t->vIndex = 3;
        t->vr[3] = t->FindNewVertex(0);
        t->error = 2;
        EXPECT_EQ(t->CanBreakEdge(0), h < 15) << h;
    }
}

}  // namespace
