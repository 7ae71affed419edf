// The follower: the view axis table, pinch zoom and drag pitch limits, easing toward the target.
#include <gtest/gtest.h>

#include "core/motion/CameraFollow.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "support/SceneTestSupport.h"
#include "ui/input/MUI_Input.h"

using namespace eng;

namespace {

// Sits on the followed object and records the last axis it was told and how often, so the tests
// can see the message arrive and not just the rig's own field.
class DirReceiver : public Component {
    ZEL_COMPONENT(DirReceiver, Component)
public:
    Vector3 got;
    int count = 0;
    void UpdateDir(Vector3 d) {
        got = d;
        ++count;
    }
};

}  // namespace

// Ties the message name to the method, so that a message sent by name to the target can find it.
ZEL_REGISTER(DirReceiver) { r.Message("UpdateDir", &DirReceiver::UpdateDir); }

namespace {

class CameraFollowTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        target = GameObject::Create("target");
        receiver = target->AddComponent<DirReceiver>();
        rig = GameObject::Create("rig")->AddComponent<CameraFollow>();
        // The target is set before the first frame, so the rig already has it when it starts.
        rig->target = Handle<Transform>(target->transform());
        RunFrames(1);
    }
    void TearDown() override {
        // The input state is static; a zoom or drag left on would move the rig in the next test.
        MUI_Input::zoom = MUI_Input::drag = false;
        MUI_Input::zoomVal = 0;
        MUI_Input::vDrag = Vector2();
        SceneTest::TearDown();
    }
    // Euler angles come back as 0 to 360, so those above 180 are turned into negative ones: 350
    // becomes -10. The limits can then be compared as plain numbers.
    float Pitch() const {
        float x = rig->transform()->localEulerAngles().x;
        return x > 180 ? x - 360 : x;
    }
    GameObject* target = nullptr;
    DirReceiver* receiver = nullptr;
    CameraFollow* rig = nullptr;
};

TEST_F(CameraFollowTest, StartsAboveTheTargetLookingDownAndTellsTheAxis) {
    EXPECT_EQ(rig->transform()->position(), Vector3(0, 4, 0));
    EXPECT_NEAR(Pitch(), 40, 1e-3);
    EXPECT_GE(receiver->count, 1);
    EXPECT_EQ(receiver->got, rig->dir);
}

TEST_F(CameraFollowTest, TheAxisClosestToTheViewDirection) {
    struct Case {
        Vector3 look;
        Vector3 dir;
    };
    // The looks have length one or very nearly so (0.36 + 0.64 = 1), which makes each component
    // the cosine of the angle to its axis. In the last row x fails the threshold and z, at 0.714,
    // passes it.
    const Case cases[] = {
        {{0.6f, 0, 0.8f}, {0, 0, 1}}, {{0.8f, 0, -0.6f}, {1, 0, 0}}, {{-0.8f, 0, 0.6f}, {-1, 0, 0}},
        {{-0.6f, 0, -0.8f}, {0, 0, -1}}, {{0.7f, 0, 0.714f}, {0, 0, 1}},  // 0.7 is not past 0.71
    };
    for (const Case& k : cases) {
        rig->transform()->SetRotation(Quaternion::LookRotation(k.look, Vector3::up));
        // Called directly and not through a frame, so nothing else can turn the rig between
        // setting the view and reading the axis.
        rig->UpdateDir();
        EXPECT_EQ(rig->dir, k.dir) << k.look.x << "," << k.look.z;
        EXPECT_EQ(receiver->got, k.dir);
    }
}

TEST_F(CameraFollowTest, ZoomAndPitchStayInTheirLimits) {
    MUI_Input::zoom = true;
    // Positive values drive the zoom to its lower limit of 1, negative ones to its upper limit of
    // 3. Both inputs are large enough to overshoot if there were no limit.
    MUI_Input::zoomVal = 5;
    RunFrames(1);
    EXPECT_EQ(rig->zoom, 1);
    EXPECT_EQ(rig->transform()->localScale(), Vector3(1, 1, 1));
    MUI_Input::zoomVal = -1.5f;
    RunFrames(3);
    EXPECT_EQ(rig->zoom, 3);
    // Zoom is switched off before the drag so that the pitch limits are tested on their own.
    MUI_Input::zoom = false;
    MUI_Input::drag = true;
    MUI_Input::vDrag = Vector2(0, -30);  // pitches down past 60
    RunFrames(2);
    EXPECT_NEAR(Pitch(), 60, 1e-2);
    MUI_Input::vDrag = Vector2(0, 30);
    // Dragging the other way must stop at 10 degrees, so the view never becomes level.
    RunFrames(4);
    EXPECT_NEAR(Pitch(), 10, 1e-2);
}

TEST_F(CameraFollowTest, EasesTowardTheTarget) {
    target->transform()->SetPosition({100, 0, 0});
    RunFrames(1);
    // 1/60 s at 3 per second: a twentieth of the way.
    EXPECT_NEAR(rig->transform()->position().x, 5, 1e-3);
    // Each frame leaves 95% of the gap. After 301 frames 100 x 0.95^301 is about 0.00002, far
    // inside the tolerance.
    RunFrames(300);
    EXPECT_NEAR(rig->transform()->position().x, 100, 1e-2);
    EXPECT_NEAR(rig->transform()->position().y, 4, 1e-3);
}

}  // namespace
