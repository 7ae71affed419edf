// The player's control loop: where the stick comes from, how steering starts, the flight assists and
// the controller-disconnect pause.
#include <string>

#include "SteeringTestSupport.h"
#include "core/startup/PauseManager.h"
#include "engine/base/Time.h"
#include "engine/input/Gamepad.h"
#include "flight/hud/VirtualJoystick.h"

namespace {

using eng::ScriptedInput;
using eng::Vector2;
using eng::Vector3;

// Feeds scripted keys, pointer, tilt and gamepad into the steering and reads the stick values that
// reach a recording plane through last(). Input is set first, frames run next, and the plane, the
// static steering state or the time scale is checked last. The sign convention holds for the whole
// file: negative y pulls the nose up and negative x rolls right. Steering state, platform profile
// and time scale are shared, so tests set what they depend on and put back the time scale they
// change.
class ControlTest : public SteeringTest {
protected:
    void SetUp() override {
        SteeringTest::SetUp();
        RunFrames(60);  // past the start routine's choice of steering source
    }
    // Returns the stick sources to rest between cases. The accelerometer sensitivity is not among
    // them, so a value set by one case also holds for the next.
    void Reset() {
        ScriptedInput::Clear();
        ScriptedInput::KeyUp(eng::KeyCode::W);
        ScriptedInput::KeyUp(eng::KeyCode::D);
        ScriptedInput::MouseMove({640, 360});  // mouse steering at rest
        MUI_data::Set(eCheck::invertAxisY, false);
        MUI_data::Set(eCheck::useVirtualJoystick, false);
        VirtualJoystick::axis = Vector3::zero;
        steering->inputFromController = false;
    }
};

TEST_F(ControlTest, EverySourceDrivesTheStickWithItsOwnSigns) {
    // Each feed puts one source into a known position, and want is the stick the plane must then
    // receive. Feeds are plain function pointers, so their lambdas can't capture and act only on
    // static state.
    struct Case {
        const char* name;
        bool phone, invert;
        void (*feed)();
        Vector2 want;
    } cases[] = {
        {"keyboard W pulls the nose up", false, false, [] { ScriptedInput::KeyDown(eng::KeyCode::W); }, {0, -1}},
        {"inverted, W pushes it down", false, true, [] { ScriptedInput::KeyDown(eng::KeyCode::W); }, {0, 1}},
        {"keyboard D rolls right", false, false, [] { ScriptedInput::KeyDown(eng::KeyCode::D); }, {-1, 0}},
        {"mouse at the right edge", false, false, [] { ScriptedInput::MouseMove({1280, 360}); }, {-1, 0}},
        {"mouse at the centre", false, false, [] { ScriptedInput::MouseMove({640, 360}); }, {0, 0}},
        {"virtual stick", true, false,
         [] {
             MUI_data::Set(eCheck::useVirtualJoystick, true);
             // Both axes change sign on the way to the plane, 0.5 to -0.5 and -0.25 to 0.25, and
             // the third component has no effect on the result.
             VirtualJoystick::axis = Vector3(0.5f, -0.25f, 0.1f);
         },
         {-0.5f, 0.25f}},
        {"tilt before calibration", true, false,
         [] {
             MUI_data::SetFloat(eSlider::accelerometerSensitivity, 0.5f);
             ScriptedInput::SetAcceleration({0.2f, -0.5f, -0.7f});
         },
         {-0.6f, 0.6f}},
        {"tilt clamps", true, true, [] { ScriptedInput::SetAcceleration({-1, 1, 0}); }, {1, -1}},
    };
    StickPlane* p = Flown();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Reset();
        // The order matters: Reset clears the inversion and the virtual stick, so the case's own
        // settings and its feed have to come after it.
        Platform::ResetForTests(k.phone ? PlatformProfile::GooglePlayPhone() : PlatformProfile::LinuxDesktop());
        MUI_data::Set(eCheck::invertAxisY, k.invert);
        k.feed();
        RunFrames(2);
        EXPECT_NEAR(p->last().x, k.want.x, 1e-3f);
        EXPECT_NEAR(p->last().y, k.want.y, 1e-3f);
    }
}

TEST_F(ControlTest, OnlyGamepadSteeringPastATenthCountsAsControllerInput) {
    StickPlane* p = Flown();
    const int pad = ScriptedInput::AddGamepad(eng::GamepadKind::Xbox);
    RunFrames(2);
    // Cleared after the new pad has had its frames, so that only the axis values below can set it.
    steering->inputFromController = false;
    // The raw 0.2 is already above a tenth and still must not count, so the tenth is not measured
    // on the raw axis.
    ScriptedInput::GamepadAxisValue(pad, eng::GamepadAxis::LeftStickX, 0.2f);  // just past the dead zone
    RunFrames(2);
    EXPECT_FALSE(steering->inputFromController);
    ScriptedInput::GamepadAxisValue(pad, eng::GamepadAxis::LeftStickX, 0.9f);
    RunFrames(2);
    EXPECT_TRUE(steering->inputFromController);
    EXPECT_LT(p->last().x, -0.1f) << "stick right rolls right";
}

TEST_F(ControlTest, ActivationPicksTheSteeringSourceAndTheBanner) {
    struct Case {
        const char* name;
        PlatformProfile profile;
        bool pad, virtualStick;
        bool on, waitMouse, waitAccelerate;
    } cases[] = {
        {"phone with the virtual stick", PlatformProfile::GooglePlayPhone(), false, true, true, false, false},
        {"phone with tilt", PlatformProfile::GooglePlayPhone(), false, false, false, false, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Platform::ResetForTests(k.profile);
        ScriptedInput::Clear();
        ScriptedInput::MouseMove({10, 10});
        // The menus' last input: a tap, or the gamepad attached after it.
        MUI_Input::lastMUIClickTimeUnscaled = eng::Time::unscaledTime();
        RunFrames(1);
        if (k.pad) ScriptedInput::AddGamepad(eng::GamepadKind::Xbox);
        MUI_data::Set(eCheck::useVirtualJoystick, k.virtualStick);
        RunFrames(2);
        // All three results are cleared by hand, so whatever is set afterwards comes from
        // ActivateSteering alone.
        PlaneSteering::steeringEnabled = false;
        steering->waitForMouseInScreenCenterToActivateSteering = false;
        steering->waitForAccelerateToActivateSteering = false;
        steering->ActivateSteering();
        EXPECT_EQ(PlaneSteering::steeringEnabled, k.on);
        EXPECT_EQ(steering->waitForMouseInScreenCenterToActivateSteering, k.waitMouse);
        EXPECT_EQ(steering->waitForAccelerateToActivateSteering, k.waitAccelerate);
    }
    // Waiting for the pointer: the stick levels off until it reaches the centre.
    Platform::ResetForTests();
    ScriptedInput::Clear();
    RunFrames(2);
    PauseManager::SetTimeScale(1);  // the gamepad's going paused the game
    StickPlane* p = Flown();
    PlaneSteering::steeringEnabled = false;
    steering->waitForMouseInScreenCenterToActivateSteering = true;
    p->pitch = 10;
    // Far from the centre at (640, 360), so the wait can't end during these frames.
    ScriptedInput::MouseMove({100, 100});
    RunFrames(2);
    EXPECT_FALSE(PlaneSteering::steeringEnabled);
    // A positive pitch is a dive, so the levelling input is negative, a pull-up, though the player
    // has given no stick.
    EXPECT_NEAR(p->last().y, -0.4f, 1e-4f) << "the level-off input";
    // Waiting for accelerate: the action switches steering on.
    PlaneSteering::steeringEnabled = false;
    steering->waitForAccelerateToActivateSteering = true;
    steering->Accelerate();
    EXPECT_TRUE(PlaneSteering::steeringEnabled);
    EXPECT_FALSE(steering->waitForAccelerateToActivateSteering);
}

TEST_F(ControlTest, GroundSafetyLiftsAndPullsUpButNotAKamikaze) {
    Ground(0);
    ScriptedInput::MouseMove({640, 360});
    StickPlane* p = Flown({0, 8, 0});
    p->pitch = 20;  // diving
    RunFrames(1);
    EXPECT_NEAR(p->transform()->position().y, 10, 1e-3f) << "raised by exactly 2";
    EXPECT_NEAR(p->last().y, -0.2f, 1e-4f) << "at least a small pull-up below 45";
    // A ground aim point disarms the pull-up, not the lift.
    p->transform()->SetPosition({0, 30, 0});
    p->ResetGetH();
    // The pitch is still 20 and the height is below 45, so the pull-up would act here. The aim
    // point at height 0 is what holds it back, and at 30 no lift is due either.
    PlaneSteering::aimPos = Vector3(0, 0, 100);
    RunFrames(1);
    EXPECT_NEAR(p->transform()->position().y, 30, 1e-3f);
    EXPECT_NEAR(p->last().y, 0, 1e-4f);
    p->kamikaze = true;
    // Lower than the 8 that was lifted above, yet a kamikaze must stay at 5 so that it can hit the
    // ground.
    p->transform()->SetPosition({0, 5, 0});
    p->ResetGetH();
    RunFrames(1);
    EXPECT_NEAR(p->transform()->position().y, 5, 1e-3f);
    EXPECT_NEAR(p->last().y, 0, 1e-4f);
}

TEST_F(ControlTest, ABombRunFliesLevelAndClimbsBelow150) {
    Ground(0);
    ScriptedInput::MouseMove({640, 360});
    StickPlane* p = Flown({0, 100, 0});
    steering->SetBombMode(true);
    // Held for the whole run. In bomb mode the same key that would pull the nose up must move only
    // the bomb view.
    ScriptedInput::KeyDown(eng::KeyCode::W);
    const float y0 = p->transform()->position().y;
    RunFrames(60);
    // Sixty frames are one second, so the run climbs at about 25 m a second while the stick reads
    // level.
    EXPECT_NEAR(p->transform()->position().y - y0, 25, 0.5f);
    EXPECT_NEAR(p->last().y, 0, 1e-4f) << "level, whatever the stick";
    EXPECT_LT(PlaneSteering::bombViewY, -0.9f) << "the stick tilts the bomb view";
    EXPECT_LT(p->GetTrottle(), 1) << "braked for the run";
}

TEST_F(ControlTest, BackCannonsTurnBackFromTheMapEdge) {
    ScriptedInput::MouseMove({640, 360});
    // About 2369 from the origin on the ground plane, with the nose along positive z, so every
    // frame would take it further out.
    StickPlane* p = Flown({300, 500, 2350});  // flying straight outward
    steering->SetBackCannonsMode(true);
    RunFrames(1);
    EXPECT_TRUE(steering->backCannonsTurningBack);
    EXPECT_FLOAT_EQ(p->last().x, 0.75f);
    // Still outside 2000 and not yet turned round: the turn goes on.
    p->transform()->SetPosition({300, 500, 2100});
    RunFrames(1);
    EXPECT_FLOAT_EQ(p->last().x, 0.75f);
    // Nose towards the origin: the turn ends.
    p->transform()->SetRotation(eng::Quaternion::LookRotation(-p->transform()->position(), Vector3::up));
    RunFrames(1);
    EXPECT_FALSE(steering->backCannonsTurningBack);
    EXPECT_NEAR(p->last().x, 0, 1e-3f);
    // Inside the radius nothing turns.
    p->transform()->SetPosition({0, 500, 1000});
    // The nose points outward again, so only the distance of 1000 keeps the turn from starting.
    p->transform()->SetRotation(eng::Quaternion::identity);
    RunFrames(1);
    EXPECT_FALSE(steering->backCannonsTurningBack);
}

TEST_F(ControlTest, AControllerDisconnectPausesEvenWithoutAPlane) {
    eng::GameObject* hud = eng::GameObject::Create("hud");
    eng::GameObject* msg = eng::GameObject::Create("paused");
    msg->SetActive(false);
    steering->ingameUI = eng::Handle<eng::GameObject>(hud);
    steering->pausedMessage = eng::Handle<eng::GameObject>(msg);
    const int pad = ScriptedInput::AddGamepad(eng::GamepadKind::Xbox);
    // The pad has to be noticed before its removal can count as a disconnect. The check that
    // follows shows that attaching it does not pause.
    RunFrames(3);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    ScriptedInput::RemoveGamepad(pad);
    RunFrames(2);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_TRUE(msg->activeSelf());
    PauseManager::SetTimeScale(1);
}

TEST_F(ControlTest, TheStoreOverlayAndFocusLossPauseAndRestoreOnce) {
    // Half speed rather than 1, so that restoring the earlier scale can be told apart from simply
    // setting normal speed.
    PauseManager::SetTimeScale(0.5f);
    steering->OnSteamOverlayActivated(true);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    steering->OnSteamOverlayActivated(false);
    EXPECT_EQ(eng::Time::timeScale(), 0.5f);
    PauseManager::SetTimeScale(1);
    // A second closing without an opening must not bring the stored 0.5 back over the 1 set in
    // between.
    steering->OnSteamOverlayActivated(false);
    EXPECT_EQ(eng::Time::timeScale(), 1) << "restored only once";
    eng::Engine::SendApplicationFocus(false);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    eng::Engine::SendApplicationFocus(true);
    EXPECT_EQ(eng::Time::timeScale(), 1);
}

}  // namespace
