// Decals and water patches: copies of dry, unforested source triangles with atlas pieces, the grid
// draws of the patches and the "Mesh Size" refusal of small grids.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "world/decals/DecalsGenerator.h"
#include "world/water/WaterPatchGenerator.h"

using namespace eng;

namespace {

// A grid of n x n squares of 10 m at height h with one colour; 6n^2 indices.
std::shared_ptr<Mesh> Grid(int n, float h, Color c = Color(0, 1, 0.2f, 1)) {
    auto m = std::make_shared<Mesh>();
    std::vector<Vector3> v;
    std::vector<uint32_t> t;
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x) v.emplace_back(x * 10.0f, h, z * 10.0f);
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            const uint32_t a = z * (n + 1) + x, b = a + 1, cc = a + n + 1, d = cc + 1;
            t.insert(t.end(), {a, cc, b, b, cc, d});
        }
    m->SetColors(std::vector<Color>(v.size(), c));
    m->SetVertices(std::move(v));
    m->SetTriangles(std::move(t));
    return m;
}

class DecalsGeneratorTest : public SceneTest {
protected:
    template <class T>
    static T* Make() {
        GameObject* go = GameObject::Create("decals");
        go->AddComponent<MeshFilter>();
        return go->AddComponent<T>();
    }
};

TEST_F(DecalsGeneratorTest, EveryTryOnAcceptableGroundMakesACopiedTriangle) {
    auto src = Grid(20, 5);
    auto* d = Make<DecalsGenerator>();
    d->GenerateOnMesh(*src);
    ASSERT_NE(d->mesh, nullptr);
    EXPECT_EQ(d->mesh->vertexCount(), 2400);
    EXPECT_EQ(d->mesh->triangles().size(), 2400u);
    EXPECT_EQ(d->mesh->tangents().size(), 2400u);
    EXPECT_EQ(d->GetComponent<MeshFilter>()->sharedMesh(), d->mesh.get());
    for (const Vector3& p : d->mesh->vertices()) ASSERT_EQ(p.y, 5);
    // Every decal shows one atlas triangle; the second has its first two corners swapped.
    const auto& uv = d->mesh->uv();
    bool found = false;
    for (int s = 0; s < 8; ++s)
        if (uv[3] == TriangleScatter::kUV[3 * s + 1] && uv[4] == TriangleScatter::kUV[3 * s] &&
            uv[5] == TriangleScatter::kUV[3 * s + 2])
            found = true;
    EXPECT_TRUE(found);
}

TEST_F(DecalsGeneratorTest, LowOrForestGroundGivesNothingAndKeepsTheMesh) {
    auto* d = Make<DecalsGenerator>();
    auto before = Mesh::CreateCube();
    d->GetComponent<MeshFilter>()->SetSharedMesh(before);
    d->GenerateOnMesh(*Grid(20, 1));
    d->GenerateOnMesh(*Grid(20, 5, Color(0, 1, 0.6f, 1)));
    d->num = 0;
    d->GenerateOnMesh(*Grid(20, 5));
    EXPECT_EQ(d->mesh, nullptr);
    EXPECT_EQ(d->GetComponent<MeshFilter>()->sharedMeshPtr(), before);
}

TEST_F(DecalsGeneratorTest, WaterPatchesNeedAGridOfFifteenSquares) {
    auto* w = Make<WaterPatchGenerator>();
    EXPECT_EQ(WaterPatchGenerator::GridSize(*Grid(14, 5)), 14);
    w->GenerateOnMesh(*Grid(14, 5));
    EXPECT_EQ(w->mesh, nullptr);
    w->GenerateOnMesh(*Grid(15, 0.5f));
    EXPECT_EQ(w->mesh, nullptr);
    w->GenerateOnMesh(*Grid(15, 5));
    ASSERT_NE(w->mesh, nullptr);
    EXPECT_EQ(w->mesh->vertexCount(), 3 * 800);
    // Both draws lie in [4, n - 8]: every patch is a copy of a source triangle 3 (15 r2 + r1), r in 4..7.
    auto src = Grid(15, 5);
    const auto idx = src->triangles();
    const auto& out = w->mesh->vertices();
    for (size_t k = 0; k < out.size(); k += 3) {
        bool allowed = false;
        for (int r2 = 4; r2 <= 7 && !allowed; ++r2)
            for (int r1 = 4; r1 <= 7 && !allowed; ++r1) {
                const int f = 3 * (15 * r2 + r1);
                allowed = out[k] == src->vertices()[idx[f]] && out[k + 1] == src->vertices()[idx[f + 1]] &&
                          out[k + 2] == src->vertices()[idx[f + 2]];
            }
        ASSERT_TRUE(allowed) << k;
    }
}

}  // namespace
