// Merging a group into one mesh per material name: offsets, shared names, "x" and "-" markers,
// inactive subtrees, turned parts and the refusal of groups beyond the lists.
#include <gtest/gtest.h>

#include <cmath>

#include "SceneTestSupport.h"
#include "engine/base/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "world/merge/MergeMesh.h"

using namespace eng;

namespace {

// Builds small trees of one-triangle parts under a MergeMesh root, merges them with MergeMeshNow
// and reads the result from the MeshFilter and MeshRenderer on the root itself. Part makes the
// children and Root the object they hang from. A part that went into the merged mesh has its own
// renderer switched off, so the enabled flags tell merged parts from those left out or refused.
class MergeMeshTest : public SceneTest {
protected:
    static std::shared_ptr<Material> Mat(const std::string& name) {
        // Each call makes a new object, so two materials can share a name and still be different
        // pointers; grouping by name and grouping by pointer then give different results.
        auto m = std::make_shared<Material>();
        m->SetName(name);
        return m;
    }
    // One triangle with a normal and tangent along +z/+x, drawn with the given material.
    static GameObject* Part(Transform* parent, const std::string& name, const std::shared_ptr<Material>& mat,
                            Vector3 at = Vector3::zero) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(at);
        auto mesh = std::make_shared<Mesh>();
        // The triangle lies in the xz plane while its normals are set along +z. Normals recomputed
        // from the geometry would point along y, so the checks notice if the merge does not carry
        // over the ones set here.
        mesh->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
        mesh->SetNormals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
        mesh->SetTangents({{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}});
        mesh->SetTriangles({0, 1, 2});
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
        return go;
    }
    static MergeMesh* Root() { return GameObject::Create("town")->AddComponent<MergeMesh>(); }
};

TEST_F(MergeMeshTest, PartsSharingAMaterialNameBecomeOneSubMeshInChildOrder) {
    MergeMesh* root = Root();
    auto a = Mat("brick"), sameName = Mat("brick"), roof = Mat("roof");
    GameObject* p0 = Part(root->transform(), "p0", a, {10, 0, 0});
    Part(root->transform(), "p1", roof);
    // p2 keeps a local position of zero, so the (10, 0, 0) expected at vertex 3 can only come from
    // its parent p0.
    GameObject* p2 = Part(p0->transform(), "p2", sameName);
    root->MergeMeshNow();
    Mesh* m = root->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->subMeshCount(), 2);
    EXPECT_EQ(m->vertexCount(), 9);
    // Depth first: p0, then its child p2, then p1.
    EXPECT_EQ(m->GetTriangles(0), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
    // p1 was created second but is visited last, after the six vertices of p0 and p2, so its
    // indices start at 6.
    EXPECT_EQ(m->GetTriangles(1), (std::vector<uint32_t>{6, 7, 8}));
    const auto& mats = root->GetComponent<MeshRenderer>()->sharedMaterials();
    ASSERT_EQ(mats.size(), 2u);
    // The comparison is by pointer, so sameName would fail here although its name is equal.
    EXPECT_EQ(mats[0], a);  // the first of the same name is used
    EXPECT_EQ(m->vertices()[0], Vector3(10, 0, 0));
    EXPECT_EQ(m->vertices()[3], Vector3(10, 0, 0));
    EXPECT_FALSE(p0->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(p2->GetComponent<MeshRenderer>()->enabled());
}

TEST_F(MergeMeshTest, MarkedAndInactiveSubtreesAreLeftOutAndMirroredPartsReversed) {
    MergeMesh* root = Root();
    auto mat = Mat("m");
    GameObject* kept = Part(root->transform(), "kept", mat);
    kept->AddComponent<NoMergeMesh>();
    Part(kept->transform(), "below", mat);
    GameObject* off = Part(root->transform(), "off", mat);
    Part(off->transform(), "offChild", mat);
    off->SetActive(false);
    Part(root->transform(), "-", mat);
    // The marker component gives its object the name "x" during this frame, so the merge has to
    // come after it.
    RunFrames(1);
    EXPECT_EQ(kept->name(), "x");
    root->MergeMeshNow();
    Mesh* m = root->GetComponent<MeshFilter>()->sharedMesh();
    // Five parts were made, but "kept" takes "below" out with it and "off" takes "offChild", which
    // leaves the three vertices of "-".
    EXPECT_EQ(m->vertexCount(), 3);
    // The name alone reverses the winding from 0, 1, 2 to 0, 2, 1; the part has no negative scale.
    EXPECT_EQ(m->GetTriangles(0), (std::vector<uint32_t>{0, 2, 1}));
    EXPECT_TRUE(kept->GetComponent<MeshRenderer>()->enabled());
}

TEST_F(MergeMeshTest, TurnedPartsTurnNormalsAndTangents) {
    MergeMesh* root = Root();
    GameObject* p = Part(root->transform(), "p", Mat("m"));
    // A quarter turn about y takes +z to +x and +x to -z, which gives the normal and tangent
    // expected below.
    p->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    root->MergeMeshNow();
    Mesh* m = root->GetComponent<MeshFilter>()->sharedMesh();
    const Vector3 n = m->normals()[0];
    EXPECT_NEAR(n.x, 1, 1e-4f);
    EXPECT_NEAR(n.z, 0, 1e-4f);
    // The tangent turns with its part, so normal maps stay lit from the right side.
    const Vector4 t = m->tangents()[0];
    EXPECT_NEAR(t.x, 0, 1e-4f);
    EXPECT_NEAR(t.z, -1, 1e-4f);
    // w holds the handedness of the tangent frame, which a rotation leaves as it was.
    EXPECT_EQ(t.w, 1);
    // The part's mesh sets no colours, and the merged mesh has white for it.
    EXPECT_EQ(m->colors()[0], Color(1, 1, 1, 1));
}

TEST_F(MergeMeshTest, GroupsBeyondTheListsAreRefusedAndKeepDrawing) {
    MergeMesh* root = Root();
    auto mat = Mat("m");
    // The loop runs to kMaxObjects inclusive, one part too many. They all share one material, so
    // only the object count can cause the refusal.
    for (int i = 0; i <= MergeMesh::kMaxObjects; ++i) Part(root->transform(), "p", mat);
    root->MergeMeshNow();
    EXPECT_EQ(root->GetComponent<MeshFilter>(), nullptr);
    EXPECT_TRUE(root->transform()->GetChild(0)->gameObject()->GetComponent<MeshRenderer>()->enabled());

    MergeMesh* many = Root();
    // Here each part has a material name of its own, one name more than the list holds.
    for (int i = 0; i <= MergeMesh::kMaxMaterials; ++i) Part(many->transform(), "p", Mat("m" + std::to_string(i)));
    many->MergeMeshNow();
    EXPECT_EQ(many->GetComponent<MeshFilter>(), nullptr);

    // Exactly at the limits it merges.
    MergeMesh* full = Root();
    for (int i = 0; i < MergeMesh::kMaxMaterials; ++i) Part(full->transform(), "p", Mat("m" + std::to_string(i)));
    full->MergeMeshNow();
    ASSERT_NE(full->GetComponent<MeshFilter>(), nullptr);
    EXPECT_EQ(full->GetComponent<MeshFilter>()->sharedMesh()->subMeshCount(), MergeMesh::kMaxMaterials);
}

TEST_F(MergeMeshTest, AMaterialMissingFromTheListGoesToTheFirstSubMesh) {
    MergeMesh* root = Root();
    // Nothing has been merged yet and the material is null, and the answer is still 0 rather than
    // a negative index.
    EXPECT_EQ(root->GetMaterialIndex(nullptr), 0);
}

}  // namespace
