// The editor's free camera: the idle circling after a reset, its limits, keys and the wheel, and the
// two-finger gesture that decides once between zoom, turn and tilt.
#include "editor/EditorCamera.h"

#include <gtest/gtest.h>

#include <functional>

#include "SceneTestSupport.h"
#include "engine/base/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/input/MUI_Input.h"

using namespace eng;

namespace {

// Drives the free camera with scripted keys, wheel, drags and touches, frame by frame, and reads
// the outcome from its transform and log lines. The fixture sets the screen to 1280 × 720, because
// drags and finger movements are measured against its height, and runs one frame before a test
// begins, which the idle test counts in. Scripted input and drag state are static, so they are
// cleared around a test.
class EditorCameraTest : public SceneTest {
public:
    static constexpr int kW = 1280, kH = 720;
    void SetUp() override {
        SceneTest::SetUp();
        InputSystem::Init();
        InputSystem::Reset();
        RenderSystem::SetScreenSize(kW, kH);
        Screen::SetSize(kW, kH);
        MUI_Input::ResetStatics();
        cam = GameObject::Create("EditorCamera")->AddComponent<EditorCamera>();
        RunFrames(1);
    }
    void TearDown() override {
        ScriptedInput::Clear();
        SceneTest::TearDown();
    }
    Transform* t() { return cam->transform(); }
    float Heading() { return t()->eulerAngles().y; }
    float Pitch() {
        const float x = t()->localEulerAngles().x;
        return x > 180 ? x - 360 : x;
    }
    void Hold(KeyCode k, int frames) {
        ScriptedInput::KeyDown(k);
        RunFrames(frames);
        ScriptedInput::KeyUp(k);
        RunFrames(1);
    }
    EditorCamera* cam = nullptr;
};

TEST_F(EditorCameraTest, StaysStillForFourSecondsThenCirclesUntilMoved) {
    EXPECT_EQ(EditorCamera::instance.get(), cam);
    EXPECT_EQ(t()->position(), Vector3(0, 1000, 0));
    EXPECT_NEAR(Pitch(), 45, 1e-3f);
    RunFrames(230);
    EXPECT_EQ(t()->position(), Vector3(0, 1000, 0));
    EXPECT_NEAR(Heading(), 0, 1e-3f);
    // With the frame of SetUp this reaches 1 + 230 + 129 = 360 frames, 120 of them after frame
    // 240; 3 degrees and 30 units a second give the 6 and 60.
    RunFrames(129);  // two seconds of circling from frame 240: 6 degrees, 60 units forward
    EXPECT_NEAR(Heading(), 6.0f, 0.4f);
    EXPECT_NEAR(t()->position().magnitude(), Vector3(0, 1000, 60).magnitude(), 5);

    Hold(KeyCode::UpArrow, 2);
    const Vector3 p = t()->position();
    const float h = Heading();
    // Ten seconds, well beyond the four of the idle wait, so a wait that had merely restarted
    // would show.
    RunFrames(600);
    EXPECT_EQ(t()->position(), p) << "a movement stops the circling until the next reset";
    EXPECT_NEAR(Heading(), h, 1e-3f);

    cam->ResetCamera();
    RunFrames(300);
    EXPECT_GT(Heading(), 1);
}

TEST_F(EditorCameraTest, KeysMoveTurnAndTiltWithinTheLimits) {
    // The frame counts leave room to reach a limit: at the speed of the UpArrow row, 500 units in
    // 30 frames, x needs 480 frames to get to -8000 and has 600. Height and x are compared
    // exactly, because they must stop on the constant itself.
    struct Case {
        KeyCode key;
        int frames;
        std::function<bool(EditorCameraTest&)> holds;
        const char* what;
    } cases[] = {
        {KeyCode::KeypadPlus, 120, [](auto& f) { return f.t()->position().y == EditorCamera::maxHeight; }, "height stops at 2500"},
        {KeyCode::KeypadMinus, 120, [](auto& f) { return f.t()->position().y == EditorCamera::minHeight; }, "height stops at 500"},
        {KeyCode::PageDown, 120, [](auto& f) { return std::abs(f.Pitch() - 80) < 1e-3f; }, "pitch stops at 80"},
        {KeyCode::PageUp, 120, [](auto& f) { return std::abs(f.Pitch()) < 1e-3f; }, "pitch stops at 0"},
        {KeyCode::LeftArrow, 600, [](auto& f) { return f.t()->position().x == -EditorCamera::maxXZ; }, "x stops at -8000"},
        {KeyCode::UpArrow, 30, [](auto& f) { return std::abs(f.t()->position().z - 500) < 10; }, "half a second forward"},
        {KeyCode::KeypadMultiply, 60, [](auto& f) { return std::abs(f.Heading() - 35) < 1; }, "35 degrees a second"},
    };
    for (const Case& c : cases) {
        // The rows share one camera; without the reset a row would start from the limit the
        // previous one reached.
        cam->ResetCamera();
        Hold(c.key, c.frames);
        EXPECT_TRUE(c.holds(*this)) << c.what << ": at " << t()->position().x << " " << t()->position().y << " "
                                    << t()->position().z << " pitch " << Pitch() << " heading " << Heading();
    }
}

TEST_F(EditorCameraTest, RotateYTurnsScreenVectorsOntoTheGroundByTheHeading) {
    // The pitch of 45 must not shorten the result: only the heading counts. At heading 90, up on
    // the screen becomes +x and right becomes -z.
    t()->SetEulerAngles({45, 90, 0});
    const Vector3 forward = cam->RotateY({0, 1});
    EXPECT_NEAR(forward.x, 1, 1e-5f);
    EXPECT_NEAR(forward.z, 0, 1e-5f);
    const Vector3 right = cam->RotateY({1, 0});
    EXPECT_NEAR(right.x, 0, 1e-5f);
    EXPECT_NEAR(right.z, -1, 1e-5f);
}

TEST_F(EditorCameraTest, TheWheelZoomsAndADragPansWithTheFinger) {
    ScriptedInput::Scroll({0, 1});  // one notch: 0.1 × 2.5 × 50 × 1.5
    RunFrames(1);
    EXPECT_NEAR(t()->position().y, 1000 + 0.25f * 50 * 1.5f, 0.01f);
    cam->ResetCamera();
    // Set directly in the statics, without a touch, so it must be cleared by hand after the one
    // frame that pans.
    MUI_Input::drag = true;
    MUI_Input::vDrag = Vector2(0, kH / 7.0f);  // a seventh of the screen upwards
    RunFrames(1);
    MUI_Input::drag = false;
    // f = 500 / 700 + 1; the ground follows the finger, so the camera goes back by f × 100.
    EXPECT_NEAR(t()->position().z, -(500.0f / 700 + 1) * 100, 0.5f);
}

TEST_F(EditorCameraTest, TwoFingersDecideOnceBetweenZoomTurnAndTilt) {
    struct Step {
        Vector2 a, b;
    };
    // 5 % of the height is 36 pixels: the first row widens the gap from 100 to 120, which decides
    // nothing yet, then to 160. In the second the gap stays near 100 while the line turns by 10
    // degrees. In the third both fingers drop 36 pixels twice, 72 in all, after a turn too small
    // to decide.
    struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* decided;
    } cases[] = {
        {"spread apart by more than 5 % of the height", {{{600, 360}, {700, 360}}, {{590, 360}, {710, 360}}, {{570, 360}, {730, 360}}},
         "EDCAM: -> zooming"},
        {"a turn of 10 degrees", {{{600, 360}, {700, 360}}, {{600, 360}, {698.5f, 377.4f}}}, "EDCAM: -> rotating"},
        {"a 2 degree turn, then a slide down of 10 %",
         {{{600, 360}, {700, 360}}, {{600, 360}, {699.9f, 363.5f}}, {{600, 324}, {699.9f, 327.5f}}, {{600, 288}, {699.9f, 291.5f}}},
         "EDCAM: -> loweringAngle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        ScriptedInput::TouchBegin(0, c.steps[0].a);
        ScriptedInput::TouchBegin(1, c.steps[0].b);
        RunFrames(1);
        for (size_t i = 1; i < c.steps.size(); ++i) {
            ScriptedInput::TouchMove(0, c.steps[i].a);
            ScriptedInput::TouchMove(1, c.steps[i].b);
            RunFrames(1);
        }
        // Counts the modes that were logged, not the messages, so 1 together with the check above
        // means that no other mode was entered.
        int decisions = 0;
        for (const char* mode : {"EDCAM: -> zooming", "EDCAM: -> rotating", "EDCAM: -> loweringAngle"})
            decisions += log.Contains(mode) ? 1 : 0;
        EXPECT_TRUE(log.Contains(c.decided));
        EXPECT_EQ(decisions, 1);
        ScriptedInput::TouchEnd(0);
        ScriptedInput::TouchEnd(1);
        RunFrames(2);
        EXPECT_TRUE(log.Contains("EDCAM: -> reset"));
        EXPECT_FALSE(cam->rotating || cam->zooming || cam->loweringAngle);
    }
}

}  // namespace
