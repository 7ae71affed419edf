// Immediate casts: the hit table, moved transforms, layers, mesh rebuilds and removed colliders.
#include <gtest/gtest.h>

#include "PhysicsScenes.h"
#include "SceneTestSupport.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

using namespace eng;
using namespace phystest;

TEST(LayersTest, NamesIndicesAndMasks) {
    struct Case { const char* name; int index; };
    for (Case c : std::vector<Case>{{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},
                                     {"UI", 5}, {"Hull", 8}, {"HullIgnore", 9}, {"Ground", 10},
                                     {"Building", 11}, {"MUI", 12}, {"Sky", 13}, {"Hangar", 14}}) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.index) << c.name;
        EXPECT_EQ(LayerMask::LayerToName(c.index), c.name);
    }
    // Unknown names give -1, which callers must check before shifting by it.
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // An index without a name, like one outside 0 to 31, gives an empty string and no error.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    // The order of names does not matter, as each one sets its own bit: 256 + 1024 + 2048 = 3328.
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Hull", "Building"}), (1 << 8) | (1 << 10) | (1 << 11));
    // A name that is not found adds no bit, and the others still count.
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Nope"}), 1 << 10);
}

class PhysicsQueryTest : public SceneTest {};

TEST_F(PhysicsQueryTest, HitTable) {
    // The trigger stands in front of the hull on the same line, so a cast along z tells whether
    // triggers are counted. The ball lies off to the side and the ground 5 m below.
    Box("hull", {0, 0, 10}, {2, 2, 2}, Layers::Hull);
    Box("trigger", {0, 0, 5}, {1, 1, 1}, Layers::Default, true);
    Ball("ball", {10, 0, 0}, 1, Layers::Building);
    MeshObject("ground", FlatMesh(100, -5));
    const int all = LayerMask::Everything;
    const int ground = LayerMask::GetMask({"Ground"});
    using Q = QueryTriggerInteraction;
    // One cast and its expected outcome. The radius is used only when sphere is set, and distance
    // and normal are checked only when a hit is expected.
    struct Case {
        const char* what;
        bool sphere;
        float radius;
        Vector3 origin, dir;
        float maxDistance;
        int mask;
        Q q;
        const char* hitName;  // nullptr: no hit
        float distance;
        Vector3 normal;
    };
    // Distances follow from the scene: the hull front is at 10 - 1 = 9 and the trigger front at 5
    // - 0.5 = 4.5. Looking back from z = 10, the trigger's far side at 5.5 is again 4.5 away. For
    // sweeps the radius comes off: 9 - 0.5 = 8.5 for the hull and 5 - 2 = 3 for the ground. The
    // length of 8.9 stops just short of the hull.
    std::vector<Case> cases = {
        {"trigger ignored by default", false, 0, {0, 0, 0}, {0, 0, 1}, 100, all, Q::UseGlobal, "hull", 9, {0, 0, -1}},
        {"trigger when asked", false, 0, {0, 0, 0}, {0, 0, 1}, 100, all, Q::Collide, "trigger", 4.5f, {0, 0, -1}},
        {"direction not unit", false, 0, {0, 0, 0}, {0, 0, 7}, 100, all, Q::Ignore, "hull", 9, {0, 0, -1}},
        {"masked out", false, 0, {0, 0, 0}, {0, 0, 1}, 100, ground, Q::UseGlobal, nullptr, 0, {}},
        {"too short", false, 0, {0, 0, 0}, {0, 0, 1}, 8.9f, all, Q::UseGlobal, nullptr, 0, {}},
        {"zero length", false, 0, {0, 0, 0}, {0, 0, 1}, 0, all, Q::UseGlobal, nullptr, 0, {}},
        {"negative length", false, 0, {0, 0, 0}, {0, 0, 1}, -5, all, Q::UseGlobal, nullptr, 0, {}},
        {"zero direction", false, 0, {0, 0, 0}, {0, 0, 0}, 100, all, Q::UseGlobal, nullptr, 0, {}},
        {"starts inside a box", false, 0, {0, 0, 10}, {0, 0, 1}, 100, all, Q::UseGlobal, nullptr, 0, {}},
        {"starts inside a sphere", false, 0, {10, 0, 0}, {1, 0, 0}, 100, all, Q::UseGlobal, nullptr, 0, {}},
        {"inside a box, looking back", false, 0, {0, 0, 10}, {0, 0, -1}, 100, all, Q::Collide, "trigger", 4.5f, {0, 0, 1}},
        {"sphere from the side", false, 0, {0, 0, 0}, {1, 0, 0}, 100, all, Q::UseGlobal, "ball", 9, {-1, 0, 0}},
        {"mesh from above", false, 0, {3, 0, 3}, {0, -1, 0}, 100, all, Q::UseGlobal, "ground", 5, {0, 1, 0}},
        {"mesh from below", false, 0, {3, -10, 3}, {0, 1, 0}, 100, ground, Q::UseGlobal, nullptr, 0, {}},
        {"infinite length", false, 0, {3, 0, 3}, {0, -1, 0}, Mathf::Infinity, ground, Q::UseGlobal, "ground", 5, {0, 1, 0}},
        {"sweep", true, 0.5f, {0, 0, 0}, {0, 0, 1}, 100, all, Q::UseGlobal, "hull", 8.5f, {0, 0, -1}},
        {"sweep onto mesh", true, 2, {3, 0, 3}, {0, -1, 0}, 100, ground, Q::UseGlobal, "ground", 3, {0, 1, 0}},
        {"sweep starting in overlap", true, 0.5f, {0, 0, 8.8f}, {0, 0, 1}, 100, 1 << 8, Q::UseGlobal, nullptr, 0, {}},
        {"sweep of zero length", true, 0.5f, {0, 0, 0}, {0, 0, 1}, 0, all, Q::UseGlobal, nullptr, 0, {}},
        {"sweep, negative radius", true, -1, {0, 0, 0}, {0, 0, 1}, 100, all, Q::UseGlobal, nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool got = c.sphere ? Physics::SphereCast(c.origin, c.radius, c.dir, hit, c.maxDistance, c.mask, c.q)
                            : Physics::Raycast(c.origin, c.dir, hit, c.maxDistance, c.mask, c.q);
        if (!c.hitName) {
            EXPECT_FALSE(got) << c.what;
            // A miss must leave the result empty too, so callers may test either the return value
            // or the hit.
            EXPECT_FALSE(hit.hit()) << c.what;
            continue;
        }
        ASSERT_TRUE(got) << c.what;
        ASSERT_TRUE(hit.gameObject()) << c.what;
        EXPECT_EQ(hit.gameObject()->name(), c.hitName) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 0.02f) << c.what;
        // A dot product near 1 checks direction and length together, as the expected normal has
        // unit length.
        EXPECT_NEAR(Vector3::Dot(hit.normal, c.normal), 1.0f, 0.01f) << c.what;
        if (!c.sphere) {
            // The direction is normalised because distances are in metres: {0, 0, 7} with distance
            // 9 ends at z = 9, not at 63. Sweeps are left out, as their contact point lies a
            // radius away from the centre's path.
            Vector3 expected = c.origin + c.dir.normalized() * c.distance;
            EXPECT_NEAR((hit.point - expected).magnitude(), 0, 0.02f) << c.what;
        }
        EXPECT_EQ(hit.transform(), hit.gameObject()->transform()) << c.what;
    }
}

TEST_F(PhysicsQueryTest, MovedTransformsLayersAndActiveStateReachQueries) {
    GameObject* box = Box("box", {0, 0, 10}, {2, 2, 2});
    Time::SetTimeScale(0);  // no physics step runs: queries must still see every change
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    box->transform()->SetPosition({0, 0, 20});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 19, 1e-3);
    // Moving a parent moves the collider too.
    GameObject* parent = GameObject::Create("parent");
    box->transform()->SetParent(parent->transform());
    parent->transform()->SetPosition({0, 0, 5});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    // The parent sat at the origin when the box was attached, so moving it by 5 puts the box at 25
    // and its front at 24.
    EXPECT_NEAR(hit.distance, 24, 1e-3);
    // Scale reaches the shape.
    parent->transform()->SetLocalScale({1, 1, 4});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 200));
    EXPECT_NEAR(hit.distance, 5 + 4 * 20 - 4, 1e-2);  // centre 85, half depth 4
    // Back to scale 1, so the box is at z = 25 again for the checks that follow.
    parent->transform()->SetLocalScale({1, 1, 1});
    // A layer change counts at once.
    box->SetLayer(Layers::Hull);
    // The box is still 24 m ahead, so only the mask can cause this miss.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerMask::GetMask({"Ground"})));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerMask::GetMask({"Hull"})));
    // Size changes, inactive objects and disabled colliders.
    box->GetComponent<BoxCollider>()->SetSize({2, 2, 10});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    // The new depth of 10 reaches 5 towards the origin from the centre at 25.
    EXPECT_NEAR(hit.distance, 20, 1e-3);
    box->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100));
    box->SetActive(true);
    // Switching the object back on must return its collider to the world without any further call.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100));
    box->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100));
    // Enabled again before the box is destroyed, so that the miss below is due to the destruction
    // and not to the disabled collider.
    box->GetComponent<BoxCollider>()->SetEnabled(true);
    Object::DestroyImmediate(box);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100));
    // The time scale is static, so later tests would otherwise run with time stopped.
    Time::SetTimeScale(1);
}

TEST_F(PhysicsQueryTest, MeshColliderRebuildsWhenTheMeshChanges) {
    auto mesh = FlatMesh(20, 0);
    GameObject* go = MeshObject("ground", mesh);
    auto* mc = go->GetComponent<MeshCollider>();
    // The flat mesh is a single quad, split into two triangles.
    EXPECT_EQ(mc->triangleCount(), 2);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 10, 1}, {0, -1, 0}, hit, 100));
    EXPECT_NEAR(hit.distance, 10, 1e-3);
    EXPECT_EQ(hit.collider.get(), mc);
    // The same mesh edited: vertices raised by 4.
    std::vector<Vector3> v = mesh->vertices();
    for (auto& p : v) p.y += 4;
    // Only the mesh is told about the edit. The collider has to notice by itself, or the next cast
    // would still report 10 instead of 10 - 4 = 6.
    mesh->SetVertices(v);
    ASSERT_TRUE(Physics::Raycast({1, 10, 1}, {0, -1, 0}, hit, 100));
    EXPECT_NEAR(hit.distance, 6, 1e-3);
    // Replaced by a bigger terrain.
    mc->SetSharedMesh(TerrainMesh(20, 5));
    // 20 x 20 quads with two triangles each make 800.
    EXPECT_EQ(mc->triangleCount(), 800);
    // The old mesh ended 10 m from the centre, so a hit at x = 40 can come only from the new one.
    EXPECT_TRUE(Physics::Raycast({40, 50, 40}, {0, -1, 0}, hit, 100));
    // An emptied mesh leaves nothing to hit; scale on the object stretches the mesh.
    mc->SetSharedMesh(nullptr);
    EXPECT_FALSE(Physics::Raycast({1, 10, 1}, {0, -1, 0}, hit, 100));
    mc->SetSharedMesh(FlatMesh(20, 1));
    go->transform()->SetLocalScale({1, 3, 1});
    ASSERT_TRUE(Physics::Raycast({1, 10, 1}, {0, -1, 0}, hit, 100));
    // The mesh lies at height 1 and the scale of 3 lifts it to 3, leaving 10 - 3 = 7.
    EXPECT_NEAR(hit.distance, 7, 1e-3);
    Bounds b = mc->bounds();
    // Only y was scaled, so the 20 m square still reaches from -10 to 10 along x and z.
    EXPECT_NEAR(b.min().x, -10, 0.1f);
    EXPECT_NEAR(b.max().z, 10, 0.1f);
}

TEST_F(PhysicsQueryTest, ColliderSizesAndOverlap) {
    GameObject* box = Box("box", {5, 0, 0}, {2, 4, 6});
    Bounds b = box->GetComponent<BoxCollider>()->bounds();
    // Box takes full edge lengths, so the bounds give back 2, 4 and 6 and not twice that.
    EXPECT_NEAR(b.size().x, 2, 1e-3);
    EXPECT_NEAR(b.size().y, 4, 1e-3);
    EXPECT_NEAR(b.size().z, 6, 1e-3);
    EXPECT_NEAR(b.center.x, 5, 1e-3);
    Ball("ball", {-5, 0, 0}, 1);
    auto near = Physics::OverlapSphere({3, 0, 0}, 2.5f);
    // The box spans x from 4 to 6 and the query reaches 3 + 2.5 = 5.5, so touching part of a
    // collider is enough. The ball ends at -4, well beyond the query's other side at 0.5.
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0]->gameObject()->name(), "box");
    // From the origin a radius of 7 reaches the box face at 4 and the near side of the ball at -4.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 7).size(), 2u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 50, 0}, 2).empty());
}
