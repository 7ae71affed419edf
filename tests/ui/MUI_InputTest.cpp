// The tap dispatcher: the order of Down, Up and Click, drags and their threshold and cancel, zoom,
// presses that miss the UI, and the two firing button kinds.
#include "UiTestSupport.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "ui/controls/MUI_Button.h"
#include "ui/controls/MUI_Continous.h"
#include "ui/controls/MUI_Slider.h"

using namespace eng;
using Msgs = std::vector<std::string>;

namespace {

// Plays scripted mouse, touch and wheel input frame by frame and compares the messages that panels
// record with the dispatcher's static state. Input is queued first and takes effect when frames
// run, so the number of frames between two steps is part of each test. A press picks an object, a
// drag or second finger may take the press away, and the release decides between Up alone and Up
// with Click. Positions are given in world units and turned into pixels, 72 to the unit at a
// height of 720.
class MUI_InputTest : public UiTest {};

// The threshold is kept as a squared pixel distance and worked out at creation, so the screen size
// has to be set before each new component is added.
TEST_F(MUI_InputTest, CreationTakesTheCameraTheLayerAndAThresholdFromTheScreenHeight) {
    EXPECT_EQ(MUI_Input::GetCamera(), cam);
    EXPECT_EQ(MUI_Input::pCamera2.get(), cam);
    EXPECT_EQ(MUI_Input::GetMUIlayerMask(), 1 << Layers::MUI);
    EXPECT_EQ(input->dragTreshold, 36 * 36);  // (720 / 20)²
    RenderSystem::SetScreenSize(80, 60);
    auto* small = GameObject::Create("Small")->AddComponent<MUI_Input>();
    EXPECT_EQ(small->dragTreshold, 9);  // 3² is not below 5
    RenderSystem::SetScreenSize(60, 40);
    EXPECT_EQ(GameObject::Create("Tiny")->AddComponent<MUI_Input>()->dragTreshold, 4);
}

// The 0.2 unit move is about 14 pixels on each axis, already a drag, yet the click survives
// because no scroll area is active to cancel it.
TEST_F(MUI_InputTest, ReleaseSendsUpBeforeClickOnlyToThePressedObject) {
    Panel("A", {0, 0, 0});
    Panel("B", {3, 0, 0});
    struct Case {
        const char* name;
        Vector3 press, release;
        Msgs expected;
    } cases[] = {
        {"release over it", {0, 0, 0}, {0.2f, 0.2f, 0}, {"A:Down", "A:Up", "A:Click"}},
        {"release beside it", {0, 0, 0}, {1.5f, 0, 0}, {"A:Down", "A:Up"}},
        {"release over another", {0, 0, 0}, {3, 0, 0}, {"A:Down", "A:Up"}},
        {"press beside any", {-3, 0, 0}, {0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is shared by all panels and cases, so it is emptied before each one.
        UiRecorder::log.clear();
        MouseDown(ScreenOf(c.press));
        RunFrames(1);
        MouseAt(ScreenOf(c.release));
        RunFrames(1);
        MouseUp();
        RunFrames(2);
        EXPECT_EQ(Log(), c.expected);
        EXPECT_FALSE(MUI_Input::MUIObject);
    }
}

TEST_F(MUI_InputTest, AClickShorterThanAFrameStillClicks) {
    Panel("A", {0, 0, 0});
    // Press and release are both queued before any frame runs; neither may be lost, and the order
    // must hold.
    MouseDown(ScreenOf({0, 0, 0}));
    MouseUp();
    RunFrames(2);
    EXPECT_EQ(Log(), (Msgs{"A:Down", "A:Up", "A:Click"}));
    EXPECT_FALSE(MUI_Input::MUIObject);
}

TEST_F(MUI_InputTest, TouchPressesAndReleasesLikeTheMouseAndACancelledTouchIsNoRelease) {
    Panel("A", {0, 0, 0});
    const Vector2 p = ScreenOf({0, 0, 0});
    ScriptedInput::TouchBegin(1, p);
    RunFrames(1);
    EXPECT_TRUE(MUI_Input::WasNowClickDown());
    RunFrames(1);
    // True for the frame of the press alone; a finger that stays down does not count as a new one.
    EXPECT_FALSE(MUI_Input::WasNowClickDown());
    ScriptedInput::TouchEnd(1);
    RunFrames(2);
    EXPECT_EQ(Log(), (Msgs{"A:Down", "A:Up", "A:Click"}));
    EXPECT_GT(MUI_Input::lastMUIClickTimeUnscaled, 0);

    UiRecorder::log.clear();
    ScriptedInput::TouchBegin(2, p);
    RunFrames(1);
    // A cancelled touch sends neither Up nor Click, so the panel stays pressed until the next
    // touch sends the overdue Up.
    ScriptedInput::TouchCancel(2);
    RunFrames(2);
    EXPECT_EQ(Log(), (Msgs{"A:Down"}));
    EXPECT_TRUE(MUI_Input::MUIObject);  // still pressed: the next press releases it first
    ScriptedInput::TouchBegin(3, p);
    RunFrames(1);
    EXPECT_EQ(Log(), (Msgs{"A:Down", "A:Up", "A:Down"}));
}

TEST_F(MUI_InputTest, ASecondFingerCancelsThePressAndInvalidatesTheDragStart) {
    Panel("A", {0, 0, 0});
    ScriptedInput::TouchBegin(1, ScreenOf({0, 0, 0}));
    RunFrames(1);
    ScriptedInput::TouchBegin(2, ScreenOf({4, 2, 0}));
    RunFrames(1);
    EXPECT_EQ(Log(), (Msgs{"A:Down", "A:Up"}));
    // An x of -1 marks the drag start as invalid.
    EXPECT_EQ(MUI_Input::dragStart.x, -1);
    ScriptedInput::TouchEnd(2);
    RunFrames(2);
    // The remaining finger moves 72 pixels, far past the threshold, but without a valid start no
    // drag can begin.
    ScriptedInput::TouchMove(1, ScreenOf({0, 1, 0}));
    RunFrames(1);
    EXPECT_FALSE(MUI_Input::drag);  // no drag until the next single-finger press
    ScriptedInput::TouchEnd(1);
    RunFrames(2);
    // The second finger already brought the Up, so lifting the first one adds neither another Up
    // nor a Click.
    EXPECT_EQ(Log(), (Msgs{"A:Down", "A:Up"}));
}

// Reaching the threshold is enough: with a scroll area 35² = 1225 stays below 1296, while 36² =
// 1296 starts the drag.
TEST_F(MUI_InputTest, DragThresholdIsOnePixelWithoutAScrollAreaAndTheScreenShareWithOne) {
    struct Case {
        bool scrollArea;
        float move;
        bool drags;
    } cases[] = {{false, 1, true}, {false, 0.5f, false}, {true, 35, false}, {true, 36, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scrollArea << " " << c.move);
        GameObject* content = nullptr;
        if (c.scrollArea) content = GameObject::Create("Content");
        if (content) content->AddComponent<MUI_Scroll>();
        EXPECT_EQ(MUI_Scroll::IsAnyScrollActive(), c.scrollArea);
        const Vector2 start(600, 300);
        MouseDown(start);
        RunFrames(1);
        MouseAt(start + Vector2(c.move, 0));
        RunFrames(1);
        EXPECT_EQ(MUI_Input::drag, c.drags);
        // Below the threshold vDrag still holds the small movement, so a value other than zero
        // does not by itself mean that a drag is on.
        EXPECT_EQ(MUI_Input::vDrag, c.drags ? Vector2() : Vector2(c.move, 0));  // the first drag frame moves nothing
        if (c.drags) {
            MouseAt(start + Vector2(c.move + 7, -3));
            RunFrames(1);
            EXPECT_EQ(MUI_Input::vDrag, Vector2(7, -3));  // since the previous frame
            // The movement is counted per frame, so a frame in which the pointer rests brings it
            // back to zero.
            RunFrames(1);
            EXPECT_EQ(MUI_Input::vDrag, Vector2());
        }
        MouseUp();
        RunFrames(1);
        EXPECT_FALSE(MUI_Input::drag);
        // Removed at once, because an area that stayed active would raise the threshold for the
        // next case.
        if (content) Object::DestroyImmediate(content);
    }
}

TEST_F(MUI_InputTest, ADragInsideAnActiveScrollAreaCancelsThePressButNotInsideAClippedOne) {
    LogCapture log;
    // Unclipped: the button inside the content loses its press, and the release clicks nothing.
    auto* content = GameObject::Create("Content");
    content->AddComponent<MUI_Scroll>();
    Panel("Row", {0, 0, 0}, 2, 1, content->transform());
    MouseDown(ScreenOf({0, 0, 0}));
    RunFrames(1);
    // 40 pixels pass the 36 that apply while the scroll area is active.
    MouseAt(ScreenOf({0, 0, 0}) + Vector2(0, 40));
    RunFrames(1);
    EXPECT_TRUE(MUI_Input::drag);
    // Going back to the starting point does not bring the press back: it was cancelled when the
    // drag began, so there is no Click.
    MouseAt(ScreenOf({0, 0, 0}));
    MouseUp();
    RunFrames(2);
    EXPECT_EQ(Log(), (Msgs{"Row:Down", "Row:Up"}));
    EXPECT_FALSE(log.Contains("drag reset"));  // logged on the touch path only

    UiRecorder::log.clear();
    ScriptedInput::TouchBegin(1, ScreenOf({0, 0, 0}));
    RunFrames(1);
    ScriptedInput::TouchMove(1, ScreenOf({0, 0, 0}) + Vector2(0, 40));
    RunFrames(1);
    EXPECT_TRUE(log.Contains("#input - drag reset MUIObject=Row"));
    ScriptedInput::TouchEnd(1);
    RunFrames(2);
    EXPECT_EQ(Log(), (Msgs{"Row:Down", "Row:Up"}));
    // The third part needs a scene with no unclipped area active, so the content goes at once.
    Object::DestroyImmediate(content);

    // Clipped (no unclipped area active): the press survives the drag and the release clicks.
    UiRecorder::log.clear();
    Panel("Item", {5, 0, 0});
    MouseDown(ScreenOf({5, 0, 0}));
    RunFrames(1);
    // 0.2 units are about 14 pixels: enough for the one-pixel threshold that applies now, though
    // not for the 36 used above.
    MouseAt(ScreenOf({5, 0.2f, 0}));
    RunFrames(2);
    EXPECT_TRUE(MUI_Input::drag);
    MouseUp();
    RunFrames(2);
    EXPECT_EQ(Log(), (Msgs{"Item:Down", "Item:Up", "Item:Click"}));
}

// A wheel notch is worth a quarter: -2 notches give -0.5. A frame without wheel movement has to
// clear both the flag and the value.
TEST_F(MUI_InputTest, WheelAndPinchZoomAndAZoomingFrameHandlesNoPress) {
    Panel("A", {0, 0, 0});
    struct Case {
        float notches;
        bool zoom;
        float value;
    } wheel[] = {{1, true, 0.25f}, {-2, true, -0.5f}, {0, false, 0}};
    for (const Case& c : wheel) {
        ScriptedInput::Scroll({0, c.notches});
        RunFrames(1);
        EXPECT_EQ(MUI_Input::zoom, c.zoom);
        EXPECT_NEAR(MUI_Input::zoomVal, c.value, 1e-6f);
    }
    // A press in a zooming frame is not handled.
    ScriptedInput::Scroll({0, 1});
    MouseDown(ScreenOf({0, 0, 0}));
    RunFrames(1);
    EXPECT_TRUE(MUI_Input::zoom);
    EXPECT_TRUE(Log().empty());
    MouseUp();
    RunFrames(1);

    // Pinch: fingers 100 px apart move to 160 px; (160 - 100) × 50 / 720.
    ScriptedInput::TouchBegin(1, {500, 300});
    ScriptedInput::TouchBegin(2, {600, 300});
    // A frame with both fingers resting gives the pinch its first distance; the change is measured
    // against it in the next frame, (160 - 100) × 50 / 720 or about 4.17.
    RunFrames(1);
    ScriptedInput::TouchMove(1, {470, 300});
    ScriptedInput::TouchMove(2, {630, 300});
    RunFrames(1);
    EXPECT_TRUE(MUI_Input::zoom);
    EXPECT_NEAR(MUI_Input::zoomVal, 60 * 50.0f / 720, 1e-4f);
    ScriptedInput::TouchMove(2, {700, 300});  // one finger rests: no pinch
    RunFrames(1);
    EXPECT_FALSE(MUI_Input::zoom);
}

TEST_F(MUI_InputTest, TheWheelOverAnActiveClippedListScrollsItInsteadOfZooming) {
    auto* area = GameObject::Create("Area");
    auto* s = area->AddComponent<MUI_ClippedScroll>();
    // A range of 3 units makes the area count as scrollable; one with nothing to scroll would not
    // be active and the wheel would zoom.
    s->scrollMargin.SetMinMax({0, 0, 0}, {0, 3, 0});  // something to scroll
    s->useBoundary = true;
    s->clipArea = Bounds({0, 0, 0}, {4, 4, 0});
    s->changedContents = false;  // keep this hand-made geometry: no re-measure
    // Set to the present screen size, so that the area sees no size change and leaves the geometry
    // alone.
    s->lastScreenSizeChecksum = kW + kH * 65536;
    MouseAt(ScreenOf({0, 0, 0}));
    ScriptedInput::Scroll({0, 1});
    RunFrames(1);
    EXPECT_FALSE(MUI_Input::zoom);
    EXPECT_EQ(MUI_Input::zoomVal, 0);
    // With useBoundary set the pointer's place decides, so the same notch now zooms.
    MouseAt(ScreenOf({6, 0, 0}));  // beside the list
    ScriptedInput::Scroll({0, 1});
    RunFrames(1);
    EXPECT_TRUE(MUI_Input::zoom);
}

TEST_F(MUI_InputTest, ImmediateButtonsClickAtThePressAndBlockZoomForTwoFrames) {
    auto* b = Panel("Imm", {0, 0, 0});
    b->AddComponent<MUI_Button>();
    MouseDown(ScreenOf({0, 0, 0}));
    RunFrames(1);
    EXPECT_EQ(Log(), (Msgs{"Imm:Click"}));  // neither Down nor a second Click from the dispatcher
    // The press is finished at once and no object is held, so the later release has nothing to
    // send Up or Click to.
    EXPECT_FALSE(MUI_Input::MUIObject);
    EXPECT_EQ(MUI_Input::blockZoom, 2);
    EXPECT_GT(MUI_Input::lastMUIClickTimeUnscaled, 0);
    MouseUp();
    // The block of two is used up by this frame and the idle one after it; the wheel works again
    // in the third.
    ScriptedInput::Scroll({0, 3});
    RunFrames(1);
    EXPECT_FALSE(MUI_Input::zoom);  // blocked
    RunFrames(1);
    ScriptedInput::Scroll({0, 3});
    RunFrames(1);
    EXPECT_TRUE(MUI_Input::zoom);
    EXPECT_EQ(Log(), (Msgs{"Imm:Click"}));
}

// One click per held frame: four frames give exactly four, and the release adds none. For touch
// the test asks for at least three clicks in three frames.
TEST_F(MUI_InputTest, ContinuousButtonsClickEveryFrameWhileHeld) {
    auto* b = Panel("Cont", {0, 0, 0});
    b->AddComponent<MUI_Continous>();
    MouseDown(ScreenOf({0, 0, 0}));
    RunFrames(4);
    MouseUp();
    RunFrames(2);
    EXPECT_EQ(Log(), (Msgs(4, "Cont:Click")));
    UiRecorder::log.clear();
    ScriptedInput::TouchBegin(1, ScreenOf({0, 0, 0}));
    RunFrames(3);  // began, then resting
    ScriptedInput::TouchEnd(1);
    RunFrames(2);
    EXPECT_GE(Log().size(), 3u);
    EXPECT_EQ(Log().front(), "Cont:Click");
}

// The press frame sends Down alone. Both frames after the move send MoveSlider, even the second,
// in which the pointer rests.
TEST_F(MUI_InputTest, AHorizontalSliderGetsMoveSliderWhileDraggedAndTheVerticalOneDoesNot) {
    auto* h = Panel("H", {0, 0, 0}, 4, 1);
    h->AddComponent<MUI_Slider>();
    MouseDown(ScreenOf({0, 0, 0}));
    RunFrames(1);
    EXPECT_TRUE(MUI_Input::moveSlider);
    EXPECT_TRUE(MUI_Input::IsDraggingItem());
    MouseAt(ScreenOf({1, 0, 0}));
    RunFrames(2);
    // The hit point follows the pointer while the slider is held, which is where a slider can read
    // its new value.
    EXPECT_NEAR(MUI_Input::hitPointMUI.x, 1, 1e-3f);
    MouseUp();
    RunFrames(1);
    EXPECT_FALSE(MUI_Input::moveSlider);
    // The slider is 4 wide, so the release at x 1 is still over it and brings a Click after the
    // Up.
    EXPECT_EQ(Log(), (Msgs{"H:Down", "H:MoveSlider", "H:MoveSlider", "H:Up", "H:Click"}));
}

TEST_F(MUI_InputTest, APressBesideTheUiIsCastIntoTheWorldLayersOnly) {
    auto* ground = GameObject::Create("Ground");
    ground->SetLayer(Layers::Ground);
    ground->transform()->SetPosition({-4, 0, 5});
    ground->AddComponent<BoxCollider>()->SetSize({2, 2, 1});
    Panel("A", {4, 0, 0});
    ClickAt(ScreenOf({-4, 0, 0}));
    EXPECT_FALSE(MUI_Input::hitObject);  // the mask is empty
    // Presses that miss the UI find world objects only on layers added to the mask by name.
    MUI_Input::AddLayer("Ground");
    MouseDown(ScreenOf({-4, 0, 0}));
    RunFrames(1);
    EXPECT_EQ(MUI_Input::hitObject.get(), ground);
    // The box is 1 deep around z 5, so the ray meets its front face at 4.5.
    EXPECT_NEAR(MUI_Input::hitPoint.z, 4.5f, 1e-3f);
    MouseUp();
    RunFrames(1);
    EXPECT_FALSE(MUI_Input::hitObject);  // cleared every frame
    MouseDown(ScreenOf({4, 0, 0}));
    RunFrames(1);
    EXPECT_FALSE(MUI_Input::hitObject);  // a UI hit never reaches the world
    MouseUp();
    RunFrames(1);
    MUI_Input::RemoveLayer("Ground");
    // Removing a layer twice must leave the mask at 0, so the bit has to be cleared, not flipped
    // or subtracted. The mask is static, and this also leaves it empty for later tests.
    MUI_Input::RemoveLayer("Ground");
    EXPECT_EQ(MUI_Input::layerMask, 0);
}

TEST_F(MUI_InputTest, HitTestsUseTheTransformsOfThisFrame) {
    auto* a = Panel("A", {0, 0, 0});
    RunFrames(1);
    // Moved after the frame and clicked straight away. If the colliders were not brought up to
    // date before the hit test, the panel would still be found at x 0 and the click would miss.
    a->transform()->SetPosition({3, 0, 0});
    ClickAt(ScreenOf({3, 0, 0}));
    EXPECT_EQ(Log(), (Msgs{"A:Down", "A:Up", "A:Click"}));
}

}  // namespace
