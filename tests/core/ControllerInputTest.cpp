// Controller input on the shipped action map, fed by scripted keyboard, mouse and gamepads.
#include <gtest/gtest.h>

#include "core/config/MUI_data.h"
#include "core/input/ControllerInput.h"
#include "core/input/DeadZone.h"
#include "core/localization/Trl.h"
#include "core/platform/Platform.h"
#include "core/startup/PauseManager.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/RemapScreen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Font.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "support/SceneTestSupport.h"
#include "support/InputTestSupport.h"
#include "support/TempDataFolder.h"
#include "ui/input/MUI_Input.h"

using eng::GamepadAxis;
using eng::GamepadButton;
using eng::GamepadKind;
using eng::ScriptedInput;
using A = ControllerInput::eAction;

// What the player's control loop does: pause when the controller goes away.
class DisconnectPause : public eng::Component {
    ZEL_COMPONENT(DisconnectPause, eng::Component)
public:
    // Keeps the previous frame's answer. It starts false, so a game that runs with no controller
    // at all is not paused.
    bool last = false;
    void LateUpdate() override {
        const bool now = ControllerInput::HaveAttachedJoystick();
        // Reacts only to the change from attached to not attached. Storing the new value comes
        // after this test; the other way round, the two values would be equal and no pause would
        // follow.
        if (last && !now) PauseManager::SetTimeScale(0);
        last = now;
    }
};
ZEL_REGISTER(DisconnectPause) {}

namespace {

class ControllerInputTest : public SceneTest {
protected:
    // The tests count on the 1920 by 1080 screen set here: the steering cases take (960, 540) as
    // its centre.
    void SetUp() override {
        SceneTest::SetUp();
        data_ = zeltest::StartInputServices(1920, 1080);
    }
    // The input system and the action map are reached through static calls and so outlive the
    // fixture. Resetting them here keeps a key or pad that one test leaves held from reaching the
    // next. The data folder goes last, after the scene that ran on it.
    void TearDown() override {
        eng::InputSystem::Reset();
        SceneTest::TearDown();
        eng::ActionMap::Clear();
        data_.reset();
    }
    /// Creates the component and runs past its two dead frames.
    ControllerInput* Started() {
        // Anything a test wants the component to find at its start, such as an option, a platform
        // profile or a pad, has to be set before this call.
        ControllerInput::ForceCreate();
        // Two dead frames, then the first one in which input is read.
        RunFrames(3);
        ControllerInput* c = ControllerInput::instance.get();
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and need a
        // void function. After a failure here the caller goes on, possibly with a null pointer.
        EXPECT_TRUE(c && c->startedDelayed);
        return c;
    }
    std::unique_ptr<zeltest::TempDataFolder> data_;
};

TEST_F(ControllerInputTest, DeadForTheFirstTwoFrames) {
    const int pad = ScriptedInput::AddGamepad(GamepadKind::Xbox);
    // All input is held down before the component exists, so the negative results in the loop come
    // from the dead frames and not from a lack of input.
    ScriptedInput::KeyDown(eng::KeyCode::Space);
    ScriptedInput::KeyDown(eng::KeyCode::Escape);  // the back key is not read before the start either
    ScriptedInput::GamepadButtonState(pad, GamepadButton::Y, true);
    ControllerInput::ForceCreate();
    for (int f = 0; f < 2; ++f) {
        RunFrames(1);
        SCOPED_TRACE(f);
        EXPECT_FALSE(ControllerInput::HaveAttachedJoystick());
        EXPECT_FALSE(ControllerInput::GetShootPrimary());
        EXPECT_FALSE(ControllerInput::GetMenu());
        EXPECT_EQ(ControllerInput::GetFlyVector(), eng::Vector2());
    }
    // Nothing is pressed anew: the third frame picks up the keys and buttons still held from
    // before the start.
    RunFrames(1);
    EXPECT_TRUE(ControllerInput::HaveAttachedJoystick());
    EXPECT_TRUE(ControllerInput::GetShootPrimary());
    EXPECT_TRUE(ControllerInput::GetActionHold(A::SwitchGunBomb));
}

// Two times decide the answer: the last joystick use and the last tap on the screen. The later one
// wins, and the steps below move one past the other in turn.
TEST_F(ControllerInputTest, JoystickUseAgainstTheLastTap) {
    ControllerInput* c = Started();
    EXPECT_FALSE(ControllerInput::HaveUIInputFromJoystick());
    MUI_Input::lastMUIClickTimeUnscaled = eng::Time::unscaledTime();  // the player tapped the screen
    RunFrames(1);
    const int pad = ScriptedInput::AddGamepad(GamepadKind::Xbox);
    RunFrames(1);
    EXPECT_TRUE(ControllerInput::HaveUIInputFromJoystick());  // attaching counts as use
    // Puts the tap 0.001 s after the current frame, just later than the use recorded for
    // attaching. The pad is still attached but idle in the next frame, so the tap wins.
    MUI_Input::lastMUIClickTimeUnscaled = eng::Time::unscaledTime() + 0.001f;
    RunFrames(1);
    EXPECT_FALSE(ControllerInput::HaveUIInputFromJoystick());
    ScriptedInput::GamepadButtonState(pad, GamepadButton::A, true);
    RunFrames(1);
    // The button is read before the time is compared: the use carries the time of this frame,
    // which is later than the tap set above.
    EXPECT_TRUE(ControllerInput::GetUIActionOK());
    EXPECT_FLOAT_EQ(c->lastJoyInputTime, eng::Time::unscaledTime());
    RunFrames(1);
    EXPECT_TRUE(ControllerInput::HaveUIInputFromJoystick());
}

TEST_F(ControllerInputTest, MouseSteersFromTheScreenCentre) {
    ControllerInput* c = Started();
    // The cases below mean nothing without mouse steering, so the test stops here if it is off.
    ASSERT_TRUE(c->useMouseInput);
    // Both axes are the offset from the centre divided by half the screen height, 540, and limited
    // to 1. For x = 1200 that is 240 / 540 = 0.444, written as 480 / 1080; for x = 1920 it is 960
    // / 540 = 1.78, cut to 1; for y = 270 it is -270 / 540 = -0.5.
    struct Case {
        float px, py, h, v;
    } cases[] = {{1920, 540, 1, 0}, {960, 540, 0, 0}, {1200, 540, 480.0f / 1080, 0}, {960, 1080, 0, 1}, {960, 270, 0, -0.5f}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.px) + "," + std::to_string(k.py));
        ScriptedInput::MouseMove(eng::Vector2(k.px, k.py));
        RunFrames(1);
        const eng::Vector2 v = ControllerInput::GetFlyVector();
        EXPECT_NEAR(v.x, k.h, 1e-4);
        EXPECT_NEAR(v.y, k.v, 1e-4);
    }
    ScriptedInput::KeyDown(eng::KeyCode::A);  // a steering key wins over the pointer on its axis
    RunFrames(1);
    // The pointer still rests at x = 960 from the last case, which alone would give 0, so the -1
    // can only come from the key.
    EXPECT_EQ(ControllerInput::GetFlyVector().x, -1);
}

TEST_F(ControllerInputTest, WeakStickSteeringTurnsMouseSteeringOffWithoutCountingAsUse) {
    const int pad = ScriptedInput::AddGamepad(GamepadKind::Xbox);
    ControllerInput* c = Started();
    RunFrames(1);  // the attached pad has counted as use
    // Taken one frame after the start, when attaching has already set the time, so that a later
    // change can only come from the stick.
    const float used = c->lastJoyInputTime;
    ScriptedInput::GamepadAxisValue(pad, GamepadAxis::LeftStickX, 0.2f);  // 0.06 past the dead zone
    RunFrames(1);
    // The zone ends at 0.14. The remaining 0.06 stretched over 0.86 is about 0.07, which lies
    // between the two bounds; the raw 0.2 would break the upper one.
    const eng::Vector2 v = ControllerInput::GetFlyVector();
    EXPECT_GT(v.x, 0.0f);
    EXPECT_LT(v.x, 0.1f);
    // The two effects have different thresholds: a slight push is enough to end mouse steering,
    // while the time of last use stays as it was.
    EXPECT_FALSE(c->useMouseInput);
    EXPECT_EQ(c->lastJoyInputTime, used);
    ScriptedInput::GamepadAxisValue(pad, GamepadAxis::LeftStickX, 0.9f);
    RunFrames(1);
    // The result is dropped on purpose: the vector is read so that the strong push is noticed and
    // the time of last use moves to this frame.
    ControllerInput::GetFlyVector();
    EXPECT_FLOAT_EQ(c->lastJoyInputTime, eng::Time::unscaledTime());
}

TEST_F(ControllerInputTest, VibrationGoesToAMotorThePadHas) {
    const int pad = ScriptedInput::AddGamepad(GamepadKind::Xbox, "One motor", 1);
    Started();
    // The pad has a single motor, index 0, and the call asks for motor 1. The level has to arrive
    // at motor 0 and not get lost.
    ControllerInput::StartVibration(1, 0.5f, 1);
    EXPECT_FLOAT_EQ(eng::Gamepads::ById(pad)->vibrationLevel(0), 0.5f);
    ControllerInput::StartVibration(0, 0, 1);  // no level: nothing
    // A request with level 0 is ignored and does not act as a stop: the 0.5 from before keeps
    // running. No frame passes in between, so the one-second duration cannot have ended it.
    EXPECT_FLOAT_EQ(eng::Gamepads::ById(pad)->vibrationLevel(0), 0.5f);
    // Brings the level to 0 first; otherwise the check after OnPlaneHit would see the old 0.5 and
    // say nothing about the option.
    eng::Gamepads::ById(pad)->StopVibration();
    MUI_data::Set(eCheck::useJoystickVibration, false);
    ControllerInput::OnPlaneHit();
    EXPECT_EQ(eng::Gamepads::ById(pad)->vibrationLevel(0), 0.0f);
}

TEST_F(ControllerInputTest, DetectionOffSilencesJoysticks) {
    // Switched off before the pad is added and the component created, so the pad is not noticed
    // even at the start.
    MUI_data::Set(eCheck::detectControllers, false);
    const int pad = ScriptedInput::AddGamepad(GamepadKind::Xbox);
    ControllerInput* c = Started();
    ScriptedInput::GamepadButtonState(pad, GamepadButton::A, true);
    RunFrames(1);
    EXPECT_FALSE(ControllerInput::HaveAttachedJoystick());
    EXPECT_FALSE(ControllerInput::GetUIActionOK());
    // The ignored button must leave no trace in the state that tells joystick input from taps
    // either.
    EXPECT_FALSE(c->uiInputFromJoystick);
    MUI_data::Set(eCheck::detectControllers, true);  // applied by the next frame
    // The button was held all the while detection was off. It is let go and given two frames, one
    // for the option to apply and one more, so that the press that follows is a new one.
    ScriptedInput::GamepadButtonState(pad, GamepadButton::A, false);
    RunFrames(2);
    ScriptedInput::GamepadButtonState(pad, GamepadButton::A, true);
    RunFrames(1);
    EXPECT_TRUE(ControllerInput::HaveAttachedJoystick());
    EXPECT_TRUE(ControllerInput::GetUIActionOK());
}

TEST_F(ControllerInputTest, MenuReadsAndTheRemappingScreenGuard) {
    Started();
    ScriptedInput::KeyDown(eng::KeyCode::Escape);
    RunFrames(1);
    EXPECT_TRUE(ControllerInput::GetMenu());
    // Escape is released before Return goes down, so each key is tested by itself.
    ScriptedInput::KeyUp(eng::KeyCode::Escape);
    ScriptedInput::KeyDown(eng::KeyCode::Return);
    RunFrames(1);
    EXPECT_TRUE(ControllerInput::GetUIActionOK());
    // Counts the calls of the close callback, which must run once for the one opening it was given
    // to.
    int closed = 0;
    ASSERT_TRUE(ControllerInput::OpenControlsSetup([&] { ++closed; }));
    // Return is still held and was accepted just above, so the refusal is due to the open screen.
    // The guard keeps a key pressed for remapping from also confirming something in the menu.
    EXPECT_FALSE(ControllerInput::GetUIActionOK());      // guarded while the screen is open
    EXPECT_TRUE(ControllerInput::GetUIActionOK(false));  // unless asked not to
    auto* screen = eng::GameObject::FindObjectOfType<eng::RemapScreen>(true);
    screen->Close();
    // Opened directly this time and not through OpenControlsSetup, so no new callback is given.
    // The second Close must not run the old one again, or the count would be 2.
    screen->Open();
    screen->Close();
    EXPECT_EQ(closed, 1);
}

TEST_F(ControllerInputTest, PhoneBuildReadsNoKeyboardAndNoBackKey) {
    // The profile is changed after the fixture's SetUp and before the component is created, so the
    // component starts as on a phone.
    Platform::ResetForTests(PlatformProfile::GooglePlayPhone());
    MUI_data::Set(eCheck::detectControllers, true);
    const int pad = ScriptedInput::AddGamepad(GamepadKind::Xbox);
    ControllerInput* c = Started();
    EXPECT_FALSE(c->useMouseInput);
    ScriptedInput::KeyDown(eng::KeyCode::Escape);
    RunFrames(1);
    EXPECT_FALSE(ControllerInput::GetMenu());
    // Escape stays held from the step before, so the change from false to true comes from the
    // Guide button alone.
    ScriptedInput::GamepadButtonState(pad, GamepadButton::Guide, true);
    RunFrames(1);
    EXPECT_TRUE(ControllerInput::GetMenu());
}

TEST_F(ControllerInputTest, ADisconnectPausesThroughPauseManager) {
    const int pad = ScriptedInput::AddGamepad(GamepadKind::PlayStation);
    // Added before the controller component exists. Its LateUpdate sees no joystick in the dead
    // frames, then stores true once the pad is detected, which arms it for the removal.
    eng::GameObject::Create("ControlLoop")->AddComponent<DisconnectPause>();
    Started();
    RunFrames(1);
    EXPECT_TRUE(ControllerInput::HaveAttachedJoystick());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    ScriptedInput::RemoveGamepad(pad);
    RunFrames(1);
    EXPECT_FALSE(ControllerInput::HaveAttachedJoystick());
    // The pause falls in the same frame as the removal, with no frame at normal speed in between.
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    // The time scale is static and would leave the tests that follow at a standstill.
    PauseManager::SetTimeScale(1);
}

TEST_F(ControllerInputTest, ControlTextPrefersTheDeviceInUse) {
    const int pad = ScriptedInput::AddGamepad(GamepadKind::Other);
    Started();
    std::shared_ptr<eng::Font> font;
    std::string text;
    // A tap one second ahead stays later than the attaching of the pad during the frames run here,
    // so the pad, though attached, is not the device in use.
    MUI_Input::lastMUIClickTimeUnscaled = eng::Time::unscaledTime() + 1;  // the player last tapped
    RunFrames(1);
    ASSERT_TRUE(ControllerInput::GetActionControlText(A::ShootPrimary, font, text));
    EXPECT_EQ(text, "Left Mouse Button");  // the mouse binding before keyboard and gamepad
    // A plain name such as this one needs no special font, so the font comes back null; a gamepad
    // control comes with a font whose glyph stands for the button.
    EXPECT_EQ(font, nullptr);
    ASSERT_TRUE(ControllerInput::GetActionControlText(A::Accelerate, font, text));
    EXPECT_EQ(text, "Left Shift");  // the keyboard binding is listed first
    // With the tap at time 0, the button press below is the later of the two and the gamepad
    // becomes the device in use.
    MUI_Input::lastMUIClickTimeUnscaled = 0;
    ScriptedInput::GamepadButtonState(pad, GamepadButton::A, true);
    RunFrames(1);
    ControllerInput::GetUIActionOK();
    RunFrames(1);
    ASSERT_TRUE(ControllerInput::HaveUIInputFromJoystick());
    ASSERT_TRUE(ControllerInput::GetActionControlText(A::ShootPrimary, font, text));
    EXPECT_EQ(text, "v");  // right trigger of the gamepad template
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->HasCharacter(U'v'));
}

TEST_F(ControllerInputTest, NoRemappingScreenNoControlText) {
    ScriptedInput::AddGamepad(GamepadKind::Xbox);
    Started();
    eng::Object::Destroy(eng::GameObject::Find("ControlMapper"));
    RunFrames(1);
    // Clears the component's own handle as well, so that no way to the destroyed screen remains.
    ControllerInput::instance->remapScreen = {};
    std::shared_ptr<eng::Font> font;
    // Starts with some text to show that a failed call empties it and does not leave the old value
    // for the caller to display.
    std::string text = "x";
    EXPECT_FALSE(ControllerInput::GetActionControlText(A::ShootPrimary, font, text));
    EXPECT_EQ(text, "");
}

TEST(DeadZone, StretchesBeyondTheZone) {
    // Beyond the zone the result is (|v| - dz) / (1 - dz) with the sign of v, so it starts at 0 on
    // the edge and still reaches 1. For 0.6 and 0.2 that is 0.4 / 0.8 = 0.5. A zone of 1 would
    // divide by 0, but the input lies inside it and gives 0.
    struct Case {
        float v, dz, out;
    } cases[] = {{0.6f, 0.2f, 0.5f}, {-0.1f, 0.2f, 0}, {-1, 0.2f, -1}, {0.2f, 0.2f, 0}, {-0.6f, 0.2f, -0.5f}, {0.5f, 1, 0}};
    for (const auto& c : cases) EXPECT_NEAR(DeadZone::Apply(c.v, c.dz), c.out, 1e-6) << c.v << " " << c.dz;
    // The zone applies to each component separately. The vector is about 1.17 long, so a zone on
    // its length would let y through; by itself -0.1 is inside the zone and becomes 0.
    const eng::Vector3 v = DeadZone::Apply(eng::Vector3(0.6f, -0.1f, -1), 0.2f);
    EXPECT_NEAR(v.x, 0.5f, 1e-6);
    EXPECT_EQ(v.y, 0);
    EXPECT_NEAR(v.z, -1, 1e-6);
}

}  // namespace
