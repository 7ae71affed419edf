// CPU mesh, materials and renderers with the null backend (no GL).
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkyDome.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

using namespace eng;

// Starts and stops the engine around each test, so objects and materials made by one do not carry
// over to the next. The resource root is set before the test body runs, because the tests ask for
// shaders and include files by name.
class NullRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Init({});
        Resources::SetRoot(ZEL_RESOURCE_DIR);
    }
    void TearDown() override { Engine::Shutdown(); }
};

TEST_F(NullRenderTest, MeshVersionsNormalsAndBounds) {
    auto m = Object::New<Mesh>();
    uint64_t v0 = m->version();
    m->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
    EXPECT_GT(m->version(), v0);
    m->SetColors({Color(1.2f, 0, 0, 1), Color(1, 1, 1, 1), Color(1, 1, 1, 1), Color(1, 1, 1, 1)});
    EXPECT_FLOAT_EQ(m->colors()[0].r, 1.2f);  // float colours keep values above 1
    // Both counters are read after the last vertex change. Setting triangles must then move
    // version but not vertexVersion, which lets a reader of the mesh tell an index change from a
    // vertex change.
    uint64_t vv = m->vertexVersion(), v1 = m->version();
    m->SetTriangles({0, 1, 2}, 0);
    m->SetTriangles({1, 3, 2}, 1);
    EXPECT_EQ(m->subMeshCount(), 2);
    EXPECT_EQ(m->vertexVersion(), vv);  // only the indices changed
    EXPECT_GT(m->version(), v1);
    // The sub-meshes are joined in index order, and their indices stay relative to the one shared
    // vertex list, with no offset added for the second.
    EXPECT_EQ(m->triangles(), (std::vector<uint32_t>{0, 1, 2, 1, 3, 2}));
    m->RecalculateNormals();
    // For the first triangle the edges are (0, 1, 0) and (1, 0, 0), whose cross product is (0, 0,
    // -1). The second gives the same direction, so the two corners they share keep it as well.
    for (const auto& n : m->normals()) EXPECT_EQ(n, Vector3(0, 0, -1));  // clockwise from -z faces -z
    m->RecalculateBounds();
    EXPECT_EQ(m->bounds().center, Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(m->bounds().size(), Vector3(1, 1, 0));
    {
        LogCapture cap;
        uint64_t before = m->version();
        // With four vertices the highest valid index is 3. A refused call must leave the old
        // triangles and the version alone, which is checked after both bad calls.
        m->SetTriangles({0, 1, 9}, 0);
        EXPECT_TRUE(cap.ContainsError("out of range"));
        m->SetTriangles({0, 1}, 0);
        EXPECT_TRUE(cap.ContainsError("multiple of 3"));
        EXPECT_EQ(m->version(), before);
        EXPECT_EQ(m->GetTriangles(0), (std::vector<uint32_t>{0, 1, 2}));
        // The exchange refuses the same, and keeps both sides as they were.
        std::vector<uint32_t> bad{0, 1, 9};
        EXPECT_FALSE(m->SwapTriangles(bad));
        EXPECT_EQ(bad, (std::vector<uint32_t>{0, 1, 9}));
        EXPECT_EQ(m->subMeshCount(), 2);
    }
    {
        // A good exchange leaves one sub-mesh and hands the old first one back.
        std::vector<uint32_t> one{2, 1, 0};
        // The argument is both input and output: the new indices go in and the old ones of
        // sub-mesh 0 come out in the same vector. Sub-mesh 1 is dropped, not returned.
        EXPECT_TRUE(m->SwapTriangles(one));
        EXPECT_EQ(m->subMeshCount(), 1);
        EXPECT_EQ(m->GetTriangles(0), (std::vector<uint32_t>{2, 1, 0}));
        EXPECT_EQ(one, (std::vector<uint32_t>{0, 1, 2}));
        // Puts back the two sub-meshes that the exchange reduced to one; the clone at the end is
        // expected to have both.
        m->SetTriangles({0, 1, 2}, 0);
        m->SetTriangles({1, 3, 2}, 1);
    }
    m->SetUV({{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    m->RecalculateTangents();
    ASSERT_EQ(m->tangents().size(), 4u);
    // From vertex 0 to vertex 2 u goes from 0 to 1 along +x, so the tangent is +x.
    EXPECT_NEAR(m->tangents()[0].x, 1.0f, 1e-5);
    auto copy = m->Clone();
    // Cleared only after cloning: the copy must own its vertices and sub-meshes, not share them
    // with the source.
    m->Clear();
    EXPECT_EQ(m->vertexCount(), 0);
    EXPECT_EQ(copy->vertexCount(), 4);
    EXPECT_EQ(copy->subMeshCount(), 2);
}

TEST_F(NullRenderTest, PrimitivesFaceOutwards) {
    for (auto mesh : {Mesh::CreateCube(), Mesh::CreateSphere(8), Mesh::CreateQuad(), Mesh::CreatePlane(2)}) {
        auto tris = mesh->triangles();
        ASSERT_FALSE(tris.empty()) << mesh->name();
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        for (size_t t = 0; t < tris.size(); t += 3) {
            // The cross product follows the corner order, so a positive dot product means winding
            // and stored normal agree. A triangle with no area gives 0 and fails too.
            Vector3 face = Vector3::Cross(v[tris[t + 1]] - v[tris[t]], v[tris[t + 2]] - v[tris[t]]);
            EXPECT_GT(Vector3::Dot(face, n[tris[t]]), 0) << mesh->name() << " triangle " << t / 3;
        }
    }
}

// Shared lines come from included files, in place: their pragmas count, and the compiler's line
// numbers follow the shader's own file again after them.
TEST_F(NullRenderTest, ShaderIncludesSplicedInPlace) {
    Shader s;
    ASSERT_TRUE(s.Parse("Inc", "#include \"include/ColorTexture\"\n#vertex\n#include \"include/Clipping\"\n"
                               "void main(){}\n#fragment\nvoid main(){}\n"));
    ASSERT_TRUE(s.FindProperty("_Color"));
    EXPECT_FLOAT_EQ(s.FindProperty("_Color")->defaultValue.w, 1.0f);
    ASSERT_TRUE(s.FindProperty("_MainTex"));
    EXPECT_EQ(s.FindProperty("_MainTex")->defaultTexture, "white");
    EXPECT_FLOAT_EQ(s.FindProperty("_ClipMaxY")->defaultValue.x, 100000.0f);
    EXPECT_NE(s.vertex().find("bool zel_Clipped(vec3 world)"), std::string::npos);
    EXPECT_NE(s.vertex().find("#line 4\nvoid main(){}"), std::string::npos);
    LogCapture cap;
    Shader missing;
    EXPECT_FALSE(missing.Parse("Missing", "#include \"include/NoSuchPart\"\n#vertex\nvoid main(){}\n#fragment\n"));
    EXPECT_TRUE(cap.ContainsError("Shader Missing: no include \"include/NoSuchPart\""));
}

TEST_F(NullRenderTest, MaterialCopyOnAccess) {
    auto shared = Material::Create("Lit");
    ASSERT_TRUE(shared->shader());
    shared->SetColor("_Color", Color(1, 0, 0, 1));
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    EXPECT_EQ(a->sharedMaterial(), shared.get());
    // The first access copies the shared material and puts the copy in the renderer's slot, so
    // from here sharedMaterial() returns the copy too, while b still uses the original.
    Material* own = a->material();
    ASSERT_NE(own, shared.get());
    EXPECT_EQ(a->material(), own);  // made once
    EXPECT_EQ(a->sharedMaterial(), own);
    EXPECT_EQ(own->name(), "Lit (Instance)");
    EXPECT_EQ(own->color(), Color(1, 0, 0, 1));
    own->SetColor("_Color", Color(0, 1, 0, 1));
    own->SetRenderQueue(3001);
    own->EnableKeyword("CLIPPING");
    EXPECT_EQ(shared->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(shared->renderQueue(), 2000);
    EXPECT_FALSE(shared->IsKeywordEnabled("CLIPPING"));
    EXPECT_EQ(b->sharedMaterial(), shared.get());
    // Copied while own is still in use by the renderer. The next call replaces own, so from there
    // on the test reads this copy instead of that pointer.
    auto copy = Material::Copy(*own);
    // Setting a shared material again drops the copy; the next access copies the shared one afresh.
    a->SetSharedMaterial(shared);
    // Red again, not the green set on the dropped copy: the edits lived only there.
    EXPECT_EQ(a->material()->color(), Color(1, 0, 0, 1));
    EXPECT_NE(a->sharedMaterial(), shared.get());

    EXPECT_EQ(copy->renderQueue(), 3001);
    EXPECT_TRUE(copy->IsKeywordEnabled("CLIPPING"));
    EXPECT_TRUE(copy->HasProperty("_MainTex"));
    EXPECT_FALSE(copy->HasProperty("_NoSuchThing"));
    copy->SetColorArray("_Colors", {Color(1, 0, 0, 1), Color(0, 0, 1, 1)});
    EXPECT_EQ(copy->GetColorArray("_Colors").size(), 2u);
    copy->SetTextureOffset("_MainTex", {0.5f, 0.25f});
    EXPECT_EQ(copy->GetTextureOffset("_MainTex"), Vector2(0.5f, 0.25f));
    // Offset and scale are separate values: setting one leaves the other at its default of 1.
    EXPECT_EQ(copy->GetTextureScale("_MainTex"), Vector2(1, 1));
}

TEST_F(NullRenderTest, ShaderParsesStateAndDefaults) {
    auto t = Shader::Find("Transparent");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->renderQueue(), 3000);
    EXPECT_EQ(t->blend(), BlendMode::Alpha);
    EXPECT_FALSE(t->zWrite());
    ASSERT_TRUE(t->FindProperty("_ClipMinX"));
    EXPECT_FLOAT_EQ(t->FindProperty("_ClipMinX")->defaultValue.x, -100000.0f);
    EXPECT_FALSE(t->FindProperty("_MainTex_ST"));  // follows _MainTex
    LogCapture cap;
    EXPECT_FALSE(Shader::Find("NoSuchShader"));
    EXPECT_TRUE(cap.ContainsError("NoSuchShader"));
    Shader bad;
    // Source with no #vertex and #fragment parts is refused, even though it holds a main.
    EXPECT_FALSE(bad.Parse("Bad", "void main() {}"));
    Shader globals;
    ASSERT_TRUE(globals.Parse("G", "#pragma global _FogStart float\n#vertex\nvoid main(){}\n#fragment\nvoid main(){}\n"));
    // The value is set on the class, not on one shader or material, and is read back by name.
    Shader::SetGlobalFloat("_FogStart", 12.5f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FogStart"), 12.5f);
    EXPECT_NE(globals.common().find("zel_Globals["), std::string::npos);
}

// Needs no engine fixture: the dome is plain CPU geometry.
TEST(SkyDomeMesh, RowsFromTheSkirtToTheTopAndTriangles) {
    auto m = eng::SkyDome::Build(8, 4);
    ASSERT_TRUE(m);
    // Four bands above the horizon need five rows, and the skirt adds a sixth. Each row has 8 + 1
    // vertices, as the seam column is repeated: 6 * 9 = 54. Between six rows lie five bands of 8
    // quads, 6 indices each, 240 in all.
    EXPECT_EQ(m->vertexCount(), (4 + 2) * 9);
    EXPECT_EQ(m->triangles().size(), static_cast<size_t>((4 + 1) * 8 * 6));
    float lowest = 1, highest = -1;
    for (const eng::Vector3& v : m->vertices()) {
        EXPECT_NEAR(v.magnitude(), 1, 1e-4f);
        lowest = std::min(lowest, v.y);
        highest = std::max(highest, v.y);
    }
    // The skirt reaches 25 degrees below the horizon on the unit sphere, so its y is about -0.42.
    EXPECT_NEAR(lowest, -std::sin(25 * eng::Mathf::Deg2Rad), 1e-4f);
    EXPECT_NEAR(highest, 1, 1e-4f);
    // Silly sizes are held to what a dome needs.
    EXPECT_EQ(eng::SkyDome::Build(0, 0)->vertexCount(), (1 + 2) * 4);
}
