// SDL's virtual joystick stands in for a real gamepad: hot-plug, kind, buttons, axes and rumble.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"

using namespace eng;

namespace {

// Global because the rumble callback is a plain function. Each entry holds the low and high motor
// strengths of one call.
std::vector<std::pair<Uint16, Uint16>> gRumbles;
int Rumble(void*, Uint16 lo, Uint16 hi) {
    gRumbles.emplace_back(lo, hi);
    // Zero tells SDL that the rumble succeeded.
    return 0;
}

// Each test attaches its own virtual pad. The fixture takes it away again and polls once more, so
// that the removal is noticed before the state is reset.
class GamepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        InputSystem::Init();
        InputSystem::Reset();
        gRumbles.clear();
        if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) GTEST_SKIP() << "no SDL game controller layer";
    }
    void TearDown() override {
        // TearDown also runs after a skip or a failed attach, hence the checks for an index and a
        // handle that were never set.
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
        if (js_) SDL_JoystickClose(js_);
        InputSystem::Update();
        InputSystem::Reset();
    }
    void Attach(uint16_t vendor, uint16_t product) {
        SDL_VirtualJoystickDesc d;
        SDL_zero(d);
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // One axis and one button for each SDL controller constant, so the tests can use those
        // constants directly as indexes.
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.vendor_id = vendor;
        d.product_id = product;
        d.name = "Virtual Pad";
        d.Rumble = Rumble;
        index_ = SDL_JoystickAttachVirtualEx(&d);
        ASSERT_GE(index_, 0) << SDL_GetError();
        // The handle is what the tests use to move virtual buttons and axes. A failed assertion
        // here ends just this helper, so the tests check for the pad themselves.
        js_ = SDL_JoystickOpen(index_);
        ASSERT_NE(js_, nullptr);
    }
    int index_ = -1;
    SDL_Joystick* js_ = nullptr;
};

TEST_F(GamepadTest, HotPlugKindsAndListeners) {
    std::vector<std::pair<std::string, bool>> seen;
    int id = Gamepads::AddConnectionListener([&](const Gamepad& p, bool on) { seen.emplace_back(p.name(), on); });
    EXPECT_EQ(Gamepads::count(), 0);
    Attach(0x054c, 0x09cc);  // a PlayStation 4 pad
    InputSystem::Update();
    ASSERT_EQ(Gamepads::count(), 1);
    Gamepad* pad = Gamepads::Get(0);
    EXPECT_EQ(pad->kind(), GamepadKind::PlayStation);
    EXPECT_EQ(pad->model(), GamepadModel::PS4);
    EXPECT_EQ(pad->vendorId(), 0x054c);
    EXPECT_FALSE(pad->guid().empty());
    EXPECT_EQ(pad->motorCount(), 2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].second);
    SDL_JoystickDetachVirtual(index_);
    // The pad is already detached, and clearing the index keeps TearDown from detaching it a
    // second time.
    index_ = -1;
    InputSystem::Update();
    EXPECT_EQ(Gamepads::count(), 0);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[1].second);
    // The listener refers to a local vector, so it must be gone before TearDown polls again.
    Gamepads::RemoveConnectionListener(id);
}

TEST_F(GamepadTest, UnknownModelsTakeTheirMakersFamily) {
    Attach(0x045e, 0x0001);
    InputSystem::Update();
    ASSERT_EQ(Gamepads::count(), 1);
    EXPECT_EQ(Gamepads::Get(0)->kind(), GamepadKind::Xbox);
}

TEST_F(GamepadTest, ButtonsAndAxesWithStickYUp) {
    Attach(0x045e, 0x02ea);
    InputSystem::Update();
    ASSERT_EQ(Gamepads::count(), 1);
    SDL_JoystickSetVirtualButton(js_, SDL_CONTROLLER_BUTTON_A, 1);
    // SDL counts stick Y downwards, so a full push up is negative there and has to read as +1
    // here.
    SDL_JoystickSetVirtualAxis(js_, SDL_CONTROLLER_AXIS_LEFTY, -32767);  // pushed up
    SDL_JoystickSetVirtualAxis(js_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    InputSystem::Update();
    Gamepad* pad = Gamepads::Get(0);
    EXPECT_TRUE(pad->GetButton(GamepadButton::A));
    EXPECT_TRUE(pad->GetButtonDown(GamepadButton::A));
    EXPECT_NEAR(pad->GetAxis(GamepadAxis::LeftStickY), 1.0f, 1e-4f);
    EXPECT_NEAR(pad->GetAxis(GamepadAxis::RightTrigger), 1.0f, 1e-4f);
    InputSystem::Update();
    // A poll without changes ends the press: the button is still held but no longer newly down.
    EXPECT_FALSE(pad->GetButtonDown(GamepadButton::A));
    SDL_JoystickSetVirtualButton(js_, SDL_CONTROLLER_BUTTON_A, 0);
    InputSystem::Update();
    EXPECT_TRUE(pad->GetButtonUp(GamepadButton::A));
}

TEST_F(GamepadTest, RumblePerMotorKeepsTheOtherMotorRunning) {
    Attach(0x045e, 0x02ea);
    InputSystem::Update();
    Gamepad* pad = Gamepads::Get(0);
    ASSERT_NE(pad, nullptr);
    pad->SetVibration(0, 0.8f, 10);
    ASSERT_FALSE(gRumbles.empty());
    // The level is scaled to 16 bits and truncated: 0.8 gives 52428, and 0.5 further down gives
    // 32767.
    EXPECT_EQ(gRumbles.back().first, static_cast<Uint16>(0.8f * 65535.0f));
    EXPECT_EQ(gRumbles.back().second, 0);
    // SDL sets both motors in one call, so changing motor 1 must send motor 0's level again or
    // that motor would stop.
    pad->SetVibration(1, 0.5f, 0.01f);
    EXPECT_EQ(gRumbles.back().first, static_cast<Uint16>(0.8f * 65535.0f));
    EXPECT_EQ(gRumbles.back().second, static_cast<Uint16>(0.5f * 65535.0f));
    // 30 ms outlasts motor 1's 0.01 seconds but not motor 0's 10 seconds. The expiry is noticed at
    // the next poll.
    SDL_Delay(30);
    InputSystem::Update();  // motor 1 ran out: motor 0 is sent alone again
    EXPECT_EQ(gRumbles.back().second, 0);
    EXPECT_EQ(gRumbles.back().first, static_cast<Uint16>(0.8f * 65535.0f));
    pad->SetVibration(5, 1, 1);  // no such motor: ignored
    pad->StopVibration();
    EXPECT_EQ(gRumbles.back(), std::make_pair(Uint16(0), Uint16(0)));
    EXPECT_FLOAT_EQ(pad->vibrationLevel(0), 0.0f);
}

}  // namespace
