// Keys, text, mouse and touches through the scripted source, frame by frame.
//
// Manual check with a real keyboard and mouse (not run by CI): start the game in a window with the
// test scene, `zelvanith --scene e2e_input_test`. The ActionReadout object logs every action of
// INPUT/ControllerInput as it changes ("Action ShootPrimary pressed (Keyboard)"): press Space, W/S,
// A/D, click the left mouse button and move the mouse, and watch the log follow; Escape logs
// "Action Menu pressed". A connected gamepad logs its kind on connection and drives the same actions.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"

using namespace eng;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        InputSystem::Init();
        InputSystem::Reset();
        Screen::SetSize(800, 600);
    }
    void TearDown() override { InputSystem::Reset(); }
    static void Poll() { InputSystem::Update(); }
};

TEST_F(InputTest, KeysAreHeldPressedAndReleasedAcrossFrames) {
    const KeyCode keys[] = {KeyCode::Escape, KeyCode::UpArrow, KeyCode::Home, KeyCode::End, KeyCode::Delete,
                            KeyCode::Return, KeyCode::Tab, KeyCode::Insert, KeyCode::PageUp, KeyCode::PageDown,
                            KeyCode::LeftAlt, KeyCode::RightAlt, KeyCode::LeftControl, KeyCode::RightControl,
                            KeyCode::KeypadDivide, KeyCode::KeypadMultiply, KeyCode::KeypadPlus, KeyCode::KeypadMinus};
    for (KeyCode k : keys) {
        SCOPED_TRACE(std::string(KeyCodeName(k)));
        ScriptedInput::KeyDown(k);
        EXPECT_FALSE(Input::GetKey(k));  // nothing changes before the poll
        Poll();
        EXPECT_TRUE(Input::GetKey(k));
        EXPECT_TRUE(Input::GetKeyDown(k));
        Poll();
        EXPECT_TRUE(Input::GetKey(k));
        EXPECT_FALSE(Input::GetKeyDown(k));
        ScriptedInput::KeyUp(k);
        Poll();
        EXPECT_FALSE(Input::GetKey(k));
        EXPECT_TRUE(Input::GetKeyUp(k));
        Poll();
        EXPECT_FALSE(Input::GetKeyUp(k));
    }
}

TEST_F(InputTest, AKeyTappedWithinOneFrameIsHeldForThatFrameAndReleasedInTheNext) {
    // Readers that compare held states (the action map) would miss a tap seen down and up at once.
    ScriptedInput::KeyDown(KeyCode::Escape);
    ScriptedInput::KeyUp(KeyCode::Escape);
    ScriptedInput::KeyDown(KeyCode::Space);
    Poll();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Poll();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    // Two taps in one frame are two presses.
    ScriptedInput::KeyDown(KeyCode::P);
    ScriptedInput::KeyUp(KeyCode::P);
    ScriptedInput::KeyDown(KeyCode::P);
    ScriptedInput::KeyUp(KeyCode::P);
    int presses = 0;
    for (int f = 0; f < 5; ++f) {
        Poll();
        presses += Input::GetKeyDown(KeyCode::P);
    }
    EXPECT_EQ(presses, 2);
    EXPECT_FALSE(Input::GetKey(KeyCode::P));
}

TEST_F(InputTest, TypedTextAndWheelLastOneFrame) {
    ScriptedInput::Text("zé");
    ScriptedInput::Text("!");
    ScriptedInput::Scroll(Vector2(0, 2));
    Poll();
    EXPECT_EQ(Input::inputString(), "zé!");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
    Poll();
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
}

TEST_F(InputTest, MouseButtonsAndPositionDoNotFakeTouches) {
    ScriptedInput::MouseMove(Vector2(100, 50));
    ScriptedInput::MouseButton(1, true);
    Poll();
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 50, 0));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse1));
    EXPECT_EQ(Input::touchCount(), 0);
    ScriptedInput::MouseButton(1, false);
    Poll();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(InputTest, AMouseButtonChangesOncePerFrameSoNoShortClickIsLost) {
    // A press and release inside one frame (a scripted or very quick click) would otherwise show the
    // press and the release in the same frame, and a reader handling one of them per frame loses a click.
    struct Frame {
        std::vector<bool> queued;  // button changes that arrive before this poll
        bool pressed, released, held;
    };
    struct Case {
        const char* name;
        std::vector<Frame> frames;
    } cases[] = {
        {"click", {{{true, false}, true, false, true}, {{}, false, true, false}, {{}, false, false, false}}},
        {"double click",
         {{{true, false, true, false}, true, false, true},
          {{}, false, true, false},
          {{}, true, false, true},
          {{}, false, true, false}}},
        {"release and new press of a held button",
         {{{true}, true, false, true}, {{false, true}, false, true, false}, {{}, true, false, true}}},
        {"a click while an earlier one waits",
         {{{true, false}, true, false, true}, {{true, false}, false, true, false}, {{}, true, false, true},
          {{}, false, true, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputSystem::Reset();
        for (size_t f = 0; f < c.frames.size(); ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            for (bool d : c.frames[f].queued) ScriptedInput::MouseButton(0, d);
            Poll();
            EXPECT_EQ(Input::GetMouseButtonDown(0), c.frames[f].pressed);
            EXPECT_EQ(Input::GetMouseButtonUp(0), c.frames[f].released);
            EXPECT_EQ(Input::GetMouseButton(0), c.frames[f].held);
            EXPECT_EQ(Input::GetKey(KeyCode::Mouse0), c.frames[f].held);
            EXPECT_FALSE(Input::GetMouseButton(1));
        }
    }
}

TEST_F(InputTest, TouchPhasesAndDeltasForTwoFingers) {
    ScriptedInput::TouchBegin(0, Vector2(10, 10));
    ScriptedInput::TouchBegin(1, Vector2(100, 100));
    Poll();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    ScriptedInput::TouchMove(0, Vector2(15, 12));
    Poll();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 2));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(0, 0));
    ScriptedInput::TouchEnd(0);
    ScriptedInput::TouchCancel(1);
    Poll();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    Poll();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ATapWithinOneFrameIsSeenBeganThenEnded) {
    ScriptedInput::TouchBegin(3, Vector2(40, 40));
    ScriptedInput::TouchEnd(3);
    Poll();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Poll();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Poll();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FocusLossReleasesHeldKeys) {
    ScriptedInput::KeyDown(KeyCode::W);
    Poll();
    ScriptedInput::SetFocus(false);
    Poll();
    EXPECT_FALSE(Input::focused());
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    ScriptedInput::SetFocus(true);
    Poll();
    EXPECT_TRUE(Input::focused());
}

TEST_F(InputTest, AccelerationScreenAndCursorState) {
    EXPECT_EQ(Input::acceleration(), Vector3(0, 0, 0));  // no accelerometer here
    ScriptedInput::SetAcceleration(Vector3(0.1f, -0.9f, 0.2f));
    Poll();
    EXPECT_EQ(Input::acceleration(), Vector3(0.1f, -0.9f, 0.2f));
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::safeArea().width, 800);
    Screen::SetSafeArea(Rect(40, 0, 720, 600));
    EXPECT_EQ(Screen::safeArea().x, 40);
    Screen::ClearSafeArea();
    Screen::SetSize(0, -5);  // refused
    EXPECT_EQ(Screen::height(), 600);
    Cursor::SetLockState(CursorLockMode::Confined);
    Cursor::SetVisible(false);
    Poll();
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Confined);
    EXPECT_FALSE(Cursor::visible());
    Cursor::SetLockState(CursorLockMode::None);
    Cursor::SetVisible(true);
}

TEST_F(InputTest, KeyNamesReadBothWays) {
    EXPECT_EQ(KeyCodeFromName("leftshift"), KeyCode::LeftShift);
    EXPECT_EQ(KeyCodeFromName("Nope"), std::nullopt);
    EXPECT_EQ(KeyDisplayName(KeyCode::LeftShift), "Left Shift");
    EXPECT_EQ(KeyDisplayName(KeyCode::KeypadDivide), "Keypad /");
    EXPECT_EQ(KeyDisplayName(KeyCode::PageUp), "Page Up");
    EXPECT_EQ(KeyDisplayName(KeyCode::Alpha7), "7");
}

}  // namespace
