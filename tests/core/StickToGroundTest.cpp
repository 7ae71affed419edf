// Placement aids: ground snap three frames after start, moving the parent to a handle, copying a pose.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PhysicsScenes.h"
#include "SceneTestSupport.h"
#include "core/casts/InitiateLayerMasks.h"
#include "core/motion/ChangeParentPosition.h"
#include "core/motion/CopyTransformOnEvent.h"
#include "core/motion/StickToGround.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

using namespace eng;
using namespace phystest;

namespace {

// Runs the placement components in small built scenes and checks where objects end up, frame by
// frame. The fixture creates the InitiateLayerMasks object before any test body, so it is there
// when the ground snap looks for terrain. Timing matters throughout: the snap comes on the fourth
// frame, a parent move may be delayed, and the copy happens on enabling or on a direct call.
class StickToGroundTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        GameObject::Create("masks")->AddComponent<InitiateLayerMasks>();
    }
};

TEST_F(StickToGroundTest, SnapsToTheGroundAfterThreeFramesOrABoatToZero) {
    MeshObject("terrain", FlatMesh(400, 25));
    Box("hull over it", {0, 60, 0}, {4, 4, 4}, Layers::Hull);  // not ground: passed through
    struct Case {
        const char* name;
        Vector3 at;
        bool boat;
        float y;
    };
    // The boat goes to 0 although terrain at 25 lies under the same spot. The last case stands
    // beyond the terrain mesh and gets the fallback height of -100.
    const Case cases[] = {
        {"on terrain", {3, 500, 4}, false, 25},
        {"boat", {3, 500, 4}, true, 0},
        {"no ground below", {1000, 500, 0}, false, -100},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameObject* go = GameObject::Create(k.name);
        go->transform()->SetPosition(k.at);
        go->AddComponent<StickToGround>()->boat = k.boat;
        RunFrames(3);
        EXPECT_EQ(go->transform()->position(), k.at) << "waits three frames for the terrain";
        RunFrames(1);
        EXPECT_NEAR(go->transform()->position().y, k.y, 1e-3);
        EXPECT_EQ(go->transform()->position().x, k.at.x);
        EXPECT_EQ(go->transform()->position().z, k.at.z);
    }
}

TEST_F(StickToGroundTest, ChangeParentPositionMovesTheParentThenGoes) {
    struct Case {
        int executeOn;
        float delay;
        bool stays;
    };
    // The modes 0 and 1 move the parent and then remove the handle object, while mode 2 leaves it
    // in place. The delayed case is checked after 1 frame, still unmoved, and after 32 frames, or
    // 0.53 s.
    const Case cases[] = {{0, 0, false}, {1, 0, false}, {0, 0.5f, false}, {2, 0, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.executeOn);
        GameObject* parent = TemplateLoader::Build(
            {{"name", "parent"},
             {"position", {10, 0, 0}},
             {"children",
              {{{"name", "handle"},
                {"position", {0, 5, 0}},
                {"components", {{{"type", "ChangeParentPosition"}, {"executeOn", k.executeOn}, {"delay", k.delay}}}}}}}},
            nullptr, "test");
        Handle<GameObject> handle(parent->transform()->GetChild(0)->gameObject());
        RunFrames(1);
        if (k.delay > 0) {
            EXPECT_EQ(parent->transform()->position(), Vector3(10, 0, 0));
            RunFrames(31);
        }
        // The parent takes the handle's world position: (10, 0, 0) plus the local (0, 5, 0).
        EXPECT_EQ(parent->transform()->position(), Vector3(10, 5, 0));
        RunFrames(1);
        EXPECT_EQ(static_cast<bool>(handle), k.stays);
    }
}

TEST_F(StickToGroundTest, CopyTransformOnEventCopiesWhatItIsToldWhenToldTo) {
    GameObject* src = GameObject::Create("src");
    src->transform()->SetPosition({1, 2, 3});
    src->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject* go = GameObject::Create("copy");
    // Kept inactive while the fields are set, so that enabling it runs the copy with the source
    // already in place and rotation switched off.
    go->SetActive(false);
    auto* c = go->AddComponent<CopyTransformOnEvent>();
    c->whenEnabled = true;
    c->rotation = false;
    c->source = Handle<Transform>(src->transform());
    go->SetActive(true);
    EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(go->transform()->rotation(), Quaternion::identity);
    c->rotation = true;
    c->Copy();
    EXPECT_LT(Quaternion::Angle(go->transform()->rotation(), src->transform()->rotation()), 1e-3f);
    c->source = {};
    // Moves the old source away so that a copy still using it would show up as a changed position.
    src->transform()->SetPosition({9, 9, 9});
    c->Copy();  // without a source nothing happens
    EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 3));
}

}  // namespace
