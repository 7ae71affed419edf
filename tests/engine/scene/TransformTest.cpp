// Transforms in a hierarchy: world and local poses, re-parenting, TransformPoint under a rotated, scaled parent.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

using namespace eng;

class TransformTest : public SceneTest {};

TEST_F(TransformTest, PointsUnderARotatedScaledParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition(Vector3(10, 0, 0));
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->SetLocalScale(Vector3(2, 2, 2));
    GameObject* child = GameObject::Create("child", parent->transform());
    child->transform()->SetLocalPosition(Vector3(0, 0, 1));

    struct Case {
        Vector3 local, world;
    };
    const Case cases[] = {
        {Vector3(0, 0, 1), Vector3(12, 0, 0)},   // forward of a yawed parent is +x, scaled by 2
        {Vector3(1, 0, 0), Vector3(10, 0, -2)},  // its right is -z
        {Vector3(0, 1, 0), Vector3(10, 2, 0)},
    };
    for (const Case& c : cases) {
        // Both directions are checked. In the third case (0, 1, 0) is scaled to (0, 2, 0), left as
        // it is by the yaw, then moved by 10 in x; the inverse has to undo these steps in the
        // opposite order.
        EXPECT_EQ(parent->transform()->TransformPoint(c.local), c.world);
        EXPECT_EQ(parent->transform()->InverseTransformPoint(c.world), c.local);
    }
    EXPECT_EQ(child->transform()->position(), Vector3(12, 0, 0));
    EXPECT_EQ(child->transform()->forward(), Vector3(1, 0, 0));
    // A direction takes the rotation alone and keeps length 1, while TransformVector scales as
    // well and gives length 2. Neither adds the parent's position of 10.
    EXPECT_EQ(parent->transform()->TransformDirection(Vector3(0, 0, 1)), Vector3(1, 0, 0));
    EXPECT_EQ(parent->transform()->TransformVector(Vector3(0, 0, 1)), Vector3(2, 0, 0));
    EXPECT_EQ(child->transform()->lossyScale(), Vector3(2, 2, 2));
}

TEST_F(TransformTest, ReparentKeepingOrNotKeepingTheWorldPose) {
    GameObject* a = GameObject::Create("a");
    a->transform()->SetPosition(Vector3(0, 5, 0));
    a->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition(Vector3(1, 0, 0));

    // Keeping the world pose means a new local one: (1, 0, 0) lies at (1, -5, 0) from a, which
    // turned back by 90° is local (-5, -1, 0).
    b->transform()->SetParent(a->transform(), true);
    EXPECT_EQ(b->transform()->position(), Vector3(1, 0, 0));
    EXPECT_EQ(b->transform()->parent(), a->transform());

    GameObject* c = GameObject::Create("c");
    c->transform()->SetLocalPosition(Vector3(1, 0, 0));
    c->transform()->SetParent(a->transform(), false);
    EXPECT_EQ(c->transform()->localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(c->transform()->position(), Vector3(0, 6, 0));  // roll 90: right turns to up

    LogCapture cap;
    // c is already a's child, so a must stay a root and an error must be logged.
    a->transform()->SetParent(c->transform());  // a cycle is refused
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_TRUE(cap.ContainsError("descendant"));
}

TEST_F(TransformTest, WorldVersionFollowsAncestorMoves) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    const uint64_t v = b->transform()->worldVersion();
    const uint64_t g = Transform::GlobalVersion();
    a->transform()->SetPosition(Vector3(0, 1, 0));
    // b itself is not touched, yet its version has to change because its world pose depends on a.
    // The values are compared for a difference, not for a step, so the size of the change is left
    // open.
    EXPECT_NE(b->transform()->worldVersion(), v);
    EXPECT_NE(Transform::GlobalVersion(), g);
    EXPECT_EQ(b->transform()->position(), Vector3(0, 1, 0));
}

TEST_F(TransformTest, FindByPathAndSiblingOrder) {
    GameObject* root = GameObject::Create("root");
    GameObject* m = GameObject::Create("Model", root->transform());
    GameObject* r1 = GameObject::Create("rotor_1", m->transform());
    GameObject* r2 = GameObject::Create("rotor_2", m->transform());
    EXPECT_EQ(root->transform()->Find("Model/rotor_2"), r2->transform());
    EXPECT_EQ(root->transform()->Find("Model/rotor_3"), nullptr);
    // Moving r2 to the front pushes r1 from index 0 to 1.
    r2->transform()->SetAsFirstSibling();
    EXPECT_EQ(m->transform()->GetChild(0), r2->transform());
    EXPECT_EQ(r1->transform()->GetSiblingIndex(), 1);
    // Transform::Find starts below the transform it is called on, whereas this path begins with
    // the root's own name.
    EXPECT_EQ(GameObject::Find("root/Model/rotor_1"), r1);
}
