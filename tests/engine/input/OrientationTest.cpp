// Device and screen orientation: scripted devices report at the next poll; a desktop reports none.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"

using namespace eng;

// One pass covers two kinds of orientation: the device's is input that passes through the poll,
// while the screen's is a setting that reads back at once.
TEST(OrientationTest, DeviceOrientationArrivesAtThePollAndResetForgetsIt) {
    InputSystem::Init();
    InputSystem::Reset();
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::Unknown);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    ScriptedInput::SetDeviceOrientation(DeviceOrientation::Portrait);
    // The scripted value is only queued here, so reads keep the old one until Update() polls.
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::Unknown);
    InputSystem::Update();
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::Portrait);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    // Reset has to undo both kinds, since this state is static and shared between tests.
    InputSystem::Reset();
    EXPECT_EQ(Input::deviceOrientation(), DeviceOrientation::Unknown);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
}
