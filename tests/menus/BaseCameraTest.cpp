// The base's orbit camera: the limits of pinch and drag outside, inside and for screenshots, the
// times it takes no input, a long frame that must not throw the zoom past its target, the look-at
// turn, the gamepad's stick and held zoom button, and its lock counter.
#include <gtest/gtest.h>

#include <cmath>

#include "core/config/MUI_data.h"
#include "core/input/ControllerInput.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/ActionMap.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "menus/BaseCamera.h"
#include "SceneTestSupport.h"
#include "support/TempDataFolder.h"
#include "ui/input/MUI_Input.h"
#include "ui/scroll/MUI_ClippedScroll.h"
#include "ui/scroll/MUI_Scroll.h"

using eng::GameObject;
using eng::Vector3;

namespace {

// The pivot object carries BaseCamera and turns, while its child "Camera" only moves along its own
// z axis. Zoom, pitch, zoom target and the view countdown are statics of BaseCamera, so they
// outlive a test and each test sets the ones it depends on before it runs frames.
class BaseCameraTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The input flags are statics, so they are cleared both here and in TearDown; a drag or
        // pinch left on by another test would otherwise move this camera in its first frame.
        MUI_Input::ResetStatics();
        MUI_Scroll::scrollingInBoundary = false;
        MUI_ClippedScroll::scrollingInBoundary = false;
        GameObject* pivot = GameObject::Create("CameraPivot");
        pivot->transform()->SetLocalEulerAngles({12, 30, 0});
        GameObject* c = GameObject::Create("Camera", pivot->transform());
        inside = GameObject::Create("Inside");
        // With this object inactive the camera uses the outside limits; a test switches to the
        // interior limits by activating it.
        inside->SetActive(false);
        outside = GameObject::Create("Outside");
        cam = pivot->AddComponent<BaseCamera>();
        cam->cam = eng::Handle<eng::Transform>(c->transform());
        cam->inside = eng::Handle<GameObject>(inside);
        cam->outside = eng::Handle<GameObject>(outside);
        BaseCamera::newZoom = -1;  // no zoom transition: the input steps run
    }
    void TearDown() override {
        MUI_Input::ResetStatics();
        eng::Time::SetTimeScale(1);
        SceneTest::TearDown();
    }
    // Holds the drag for exactly one frame. The flag and the vector are cleared afterwards, so
    // frames that a test runs later see no input.
    static void Drag(float x, float y) {
        MUI_Input::drag = true;
        MUI_Input::vDrag = eng::Vector2(x, y);
        RunFrames(1);
        MUI_Input::drag = false;
        MUI_Input::vDrag = eng::Vector2(0, 0);
    }
    static void Pinch(float v) {
        MUI_Input::zoom = true;
        MUI_Input::zoomVal = v;
        RunFrames(1);
        MUI_Input::zoom = false;
        MUI_Input::zoomVal = 0;
    }
    // The zoom is applied as a negative local z of the camera object: a zoom of 70 puts it at z =
    // -70.
    float CameraZ() const { return cam->cam->localPosition().z; }

    BaseCamera* cam = nullptr;
    GameObject *inside = nullptr, *outside = nullptr;
};

// The expected values are the limits themselves: zoom 70 to 250 and pitch 0 to 25 outside, a fixed
// zoom of 14 and pitch 6 to 70 inside, zoom 1 to 50 for screenshots. The last row has the interior
// shown as well and still expects 50, so the screenshot limits win over the interior's.
TEST_F(BaseCameraTest, PinchAndDragStayWithinTheLimitsOfWhatIsShown) {
    struct Case {
        const char* what;
        bool screenshots, inside;
        float zoomVal, dragY;
        // Expected results after the input, not starting values; every case starts from zoom 100
        // and pitch 12.
        float zoom, pitch;
    };
    const Case cases[] = {
        {"outside, pinched in, tilted down", false, false, 10, -600, 70, 25},
        {"outside, pinched out, tilted up", false, false, -10, 600, 250, 0},
        {"inside, pinched in, tilted down", false, true, 10, -600, 14, 70},
        {"inside, pinched out, tilted up", false, true, -10, 600, 14, 6},
        {"screenshots, pinched in", true, false, 10, 0, 1, 12},
        {"screenshots, pinched out", true, true, -10, 0, 50, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseCamera::zoom = 100;
        BaseCamera::viewV = 12;
        // The flag and the active state of the interior carry over from the case before, so both
        // are set in every round, even when false.
        cam->screenshots = c.screenshots;
        inside->SetActive(c.inside);
        // Five pinches of this strength are enough to cross the whole range, for instance from 100
        // out to 250, so the check sees the limit and not the size of one step.
        for (int i = 0; i < 5; ++i) Pinch(c.zoomVal);
        EXPECT_FLOAT_EQ(BaseCamera::zoom, c.zoom);
        EXPECT_FLOAT_EQ(CameraZ(), -c.zoom);
        Drag(0, c.dragY);
        EXPECT_FLOAT_EQ(BaseCamera::viewV, c.pitch);
        // Adding 360 before the modulo keeps the expected angle in the 0 to 360 range that Euler
        // angles are read in: 25 becomes 385 and then 25 again, and 0 stays 0.
        EXPECT_NEAR(cam->transform()->localEulerAngles().x, std::fmod(c.pitch + 360, 360), 1e-3);
    }
}

// A horizontal drag of 30 adds 30 / 3 = 10 degrees of yaw, and the pitch must stay where it was.
TEST_F(BaseCameraTest, ADragTurnsThePivotAboutTheVerticalByAThirdOfItsLength) {
    const float yaw = cam->transform()->localEulerAngles().y;
    Drag(30, 0);
    EXPECT_NEAR(cam->transform()->localEulerAngles().y, yaw + 10, 1e-3);
    EXPECT_NEAR(cam->transform()->localEulerAngles().x, 12, 1e-3);
}

// Each case sets one blocking condition, checks that drag and pinch are held back as expected,
// then lifts the condition and checks that a drag works again.
TEST_F(BaseCameraTest, InputIsIgnoredWhileLockedScrollingTurningOrFarFromTheZoomTarget) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing: they reach the
        // camera through the parameter or through statics.
        void (*set)(BaseCamera*);
        bool pinchToo;  // a scrolling list stops the drag only
    };
    const Case cases[] = {
        {"a base window locks it", [](BaseCamera*) { BaseCamera::IncreaseCameraLock(); }, true},
        {"a scroll area scrolls within its bounds", [](BaseCamera*) { MUI_Scroll::scrollingInBoundary = true; }, false},
        {"a clipped scroll area scrolls within its bounds", [](BaseCamera*) { MUI_ClippedScroll::scrollingInBoundary = true; }, false},
        {"a look-at turn runs", [](BaseCamera* c) { c->LookDown(); }, true},
        {"the zoom is far from its target", [](BaseCamera*) { BaseCamera::newZoom = 200; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseCamera::viewV = 12;
        BaseCamera::zoom = 100;
        c.set(cam);
        // Downward drags raise the pitch, so if the drag were accepted the value would leave 12.
        Drag(0, -30);
        EXPECT_FLOAT_EQ(BaseCamera::viewV, 12);
        // Read after the drag's frame, since a running transition towards 200 has already moved
        // the zoom away from 100 by then.
        const float zoom = BaseCamera::zoom;
        Pinch(1);
        if (c.pinchToo) EXPECT_GE(BaseCamera::zoom, zoom);  // no pinch step (the transition may pull it out)
        else EXPECT_LT(BaseCamera::zoom, zoom);
        // Back to free input.
        while (cam->lockCameraCounter > 0) BaseCamera::DecreaseCameraLock();
        // Both flags are cleared whichever case ran, so that a scrolling list cannot block the
        // drag of the next case.
        MUI_Scroll::scrollingInBoundary = MUI_ClippedScroll::scrollingInBoundary = false;
        BaseCamera::newZoom = -1;
        RunFrames(100);  // the turn's 1.5 s
        Drag(0, -30);
        // Shows that the condition was what stopped the first drag, and not a drag that has no
        // effect in this set-up.
        EXPECT_NE(BaseCamera::viewV, 12) << "input again";
    }
}

// The frame of 0.3 s at time scale 3 is 0.9 s of game time. A step in proportion to that time
// could exceed the 150 units left between 100 and 250, so the zoom has to stop at the target and
// the transition has to end in the same frame.
TEST_F(BaseCameraTest, ALongFrameLandsTheZoomOnItsTargetInsteadOfPastIt) {
    // The developer tools' time scale stretches one frame to almost a second of game time.
    eng::Time::SetTimeScale(3);
    BaseCamera::zoom = 100;
    BaseCamera::newZoom = 250;
    eng::Engine::SetNextFrameLength(0.3f);
    RunFrames(1);
    EXPECT_NEAR(BaseCamera::zoom, 250, 0.01f);
    EXPECT_LT(BaseCamera::newZoom, 0) << "the transition is over";
    // 250 is beyond the switch distance of 17, so the open air is what is shown at the end.
    EXPECT_TRUE(outside->activeSelf());
}

TEST_F(BaseCameraTest, TheZoomTransitionSwitchesInteriorAndOpenAirAtTheSwitchDistance) {
    BaseCamera::zoom = 100;
    BaseCamera::newZoom = 14;
    float last = BaseCamera::zoom;
    // The bound of 600 frames, ten seconds, turns a transition that never ends into a failed check
    // below instead of an endless loop.
    for (int i = 0; i < 600 && BaseCamera::newZoom > 0; ++i) {
        RunFrames(1);
        EXPECT_LE(BaseCamera::zoom, last);
        // Checked in every frame: at 17 or less the interior is shown, above it the open air, so
        // there is no frame with both or neither.
        EXPECT_EQ(inside->activeSelf(), BaseCamera::zoom <= 17) << BaseCamera::zoom;
        EXPECT_EQ(outside->activeSelf(), BaseCamera::zoom > 17) << BaseCamera::zoom;
        last = BaseCamera::zoom;
    }
    EXPECT_LT(BaseCamera::newZoom, 0);
    EXPECT_NEAR(BaseCamera::zoom, 14, 0.05f);
}

// A look-at has a turn of fixed length, during which input is blocked, and a move and zoom that
// are given much longer to settle.
TEST_F(BaseCameraTest, ALookAtMovesThePivotAndTurnsItToTheTargetIgnoringInputMeanwhile) {
    GameObject* focus = GameObject::Create("Focus");
    focus->transform()->SetPosition({100, 20, -50});
    focus->transform()->SetRotation(eng::Quaternion::Euler(20, 90, 0));
    BaseCamera::LookAtPlane(focus->transform(), 250);
    // The block is set by the call itself, before any frame runs, so no input can slip in ahead of
    // the turn.
    EXPECT_TRUE(cam->blockView);
    RunFrames(30);
    Drag(60, 0);  // ignored: the turn runs
    // With the 30 frames before and the one of the drag this makes 101 frames, about 1.68 s, just
    // past the turn's 1.5 s.
    RunFrames(70);
    EXPECT_FALSE(cam->blockView);
    // At the end of the turn the stored pitch matches the pivot's real one, so the next drag
    // continues from there instead of jumping back to an old angle.
    EXPECT_NEAR(BaseCamera::viewV, cam->transform()->localEulerAngles().x, 1e-3);
    RunFrames(600);
    EXPECT_NEAR((cam->transform()->position() - Vector3(100, 20, -50)).magnitude(), 0, 0.1f);
    EXPECT_NEAR(BaseCamera::zoom, 250, 0.05f);
    // The turn eases for its 1.5 s only: it ends a few degrees short of the target's heading.
    EXPECT_NEAR(cam->transform()->localEulerAngles().y, 90, 5.0f);
}

// The static calls work on the current camera instance: with one, a decrease at zero logs an error
// and leaves the counter at zero; without one, they do nothing.
TEST_F(BaseCameraTest, StaticOperationsWithoutACameraAndTheLockBelowZero) {
    eng::LogCapture log;
    BaseCamera::DecreaseCameraLock();
    EXPECT_EQ(cam->lockCameraCounter, 0);
    EXPECT_TRUE(log.ContainsError("Invalid counter"));
    BaseCamera::IncreaseCameraLock();
    BaseCamera::IncreaseCameraLock();
    BaseCamera::DecreaseCameraLock();
    EXPECT_EQ(cam->lockCameraCounter, 1);
    // The destruction takes effect at once and empties the instance handle, so cam must not be
    // used below this line.
    eng::Object::DestroyImmediate(cam->gameObject());
    ASSERT_FALSE(BaseCamera::instance);
    BaseCamera::IncreaseCameraLock();  // nothing to lock, nothing happens
    BaseCamera::UpdateViewParams();
    EXPECT_EQ(BaseCamera::changeView, 0);
}

// UpdateViewParams starts a countdown of 30 frames in which the limits are applied although nobody
// touches the camera. Zoom 100 goes to the interior's 14 and pitch 80 to its upper limit of 70,
// and the countdown is back at 0 after 30 frames.
TEST_F(BaseCameraTest, UpdateViewParamsAppliesTheInteriorLimitsWithoutInput) {
    inside->SetActive(true);
    BaseCamera::zoom = 100;
    BaseCamera::viewV = 80;
    BaseCamera::UpdateViewParams();
    EXPECT_EQ(BaseCamera::changeView, 30);
    RunFrames(30);
    EXPECT_FLOAT_EQ(BaseCamera::zoom, 14);
    EXPECT_FLOAT_EQ(BaseCamera::viewV, 70);
    EXPECT_EQ(BaseCamera::changeView, 0);
}

// Adds a gamepad to the camera scene. Tests drive it by action name through the player object, so
// the values pass through the action map as a real stick's would.
class BaseCameraGamepadTest : public BaseCameraTest {
protected:
    void SetUp() override {
        BaseCameraTest::SetUp();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);  // the shipped action map
        // The temporary folder exists before the options and the controller code are started, and
        // it is released last, after the base fixture's own clean-up.
        data_ = std::make_unique<zeltest::TempDataFolder>();
        eng::InputSystem::Init();
        eng::InputSystem::Reset();
        eng::ActionMap::SetPersistBindings(false);
        MUI_data::Init();
        ControllerInput::ForceCreate();
        RunFrames(3);
        pad = eng::ScriptedInput::AddGamepad(eng::GamepadKind::Xbox);
        // One frame for the controller code to notice the new gamepad; the check that follows is
        // the precondition of every test here.
        RunFrames(1);
        ASSERT_TRUE(ControllerInput::HaveUIInputFromJoystick());
        player = eng::ActionMap::GetPlayer(ControllerInput::playerId);
        ASSERT_TRUE(player);
    }
    void TearDown() override {
        eng::ActionMap::Clear();
        BaseCameraTest::TearDown();
        data_.reset();
    }
    // The value stays set after the call returns. Two calls in a row without Release are therefore
    // one long press, which the zoom test relies on.
    void Hold(const char* action, float v, int frames) {
        player->SetScriptedValue(action, v, eng::ControllerType::Joystick);
        RunFrames(frames);
    }
    // The extra frame lets the camera see the button up; without it the next Hold would look like
    // the same press.
    void Release(const char* action) {
        player->ClearScriptedValue(action);
        RunFrames(1);
    }
    int pad = 0;
    eng::InputPlayer* player = nullptr;

private:
    std::unique_ptr<zeltest::TempDataFolder> data_;
};

// From 200 the limit 70 is 130 away and 250 only 50, so the press zooms in with direction 1. Once
// at 70 the farther limit would be 250, so the direction has to be kept for the whole press; only
// after a release is it chosen anew, and then the zoom goes out to 250.
TEST_F(BaseCameraGamepadTest, TheHeldZoomButtonHeadsForTheFartherLimitUntilReleased) {
    BaseCamera::zoom = 200;  // nearer the outer limit: it zooms in
    Hold("UI_BaseCamera_Zoom", 1, 1);
    EXPECT_EQ(cam->lastJoystickCameraZoomDir, 1);
    EXPECT_LT(BaseCamera::zoom, 200);
    Hold("UI_BaseCamera_Zoom", 1, 120);
    EXPECT_FLOAT_EQ(BaseCamera::zoom, 70);  // held at the limit, the direction does not flip
    EXPECT_EQ(cam->lastJoystickCameraZoomDir, 1);
    Release("UI_BaseCamera_Zoom");
    EXPECT_EQ(cam->lastJoystickCameraZoomDir, 0);
    Hold("UI_BaseCamera_Zoom", 1, 120);  // now nearer the inner limit: out again
    EXPECT_FLOAT_EQ(BaseCamera::zoom, 250);
    Release("UI_BaseCamera_Zoom");
}

// The same stick value must move the pitch in opposite directions for the two settings, and both
// results must stay within the outside limits of 0 to 25.
TEST_F(BaseCameraGamepadTest, TheStickPitchesDownUnlessTheInvertedAxisOptionIsOn) {
    for (bool invert : {false, true}) {
        SCOPED_TRACE(invert ? "inverted" : "normal");
        MUI_data::Set(eCheck::invertAxisY, invert);
        // Set again for each round, since the first round leaves the pitch below 12 and the second
        // one compares with 12 as well.
        BaseCamera::viewV = 12;
        Hold("UI_BaseCamera_AxisY", 1, 3);
        Release("UI_BaseCamera_AxisY");
        if (invert) EXPECT_GT(BaseCamera::viewV, 12);
        else EXPECT_LT(BaseCamera::viewV, 12);
        EXPECT_GE(BaseCamera::viewV, 0);
        EXPECT_LE(BaseCamera::viewV, 25);
    }
}

}  // namespace
