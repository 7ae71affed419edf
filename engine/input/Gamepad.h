// A game controller (SDL's game controller layer, or a scripted one): buttons, axes, motors.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// The family a controller belongs to, for glyphs and layouts.
enum class GamepadKind { Xbox, PlayStation, Nintendo, Other };
/// The model as far as it is known.
enum class GamepadModel { Unknown, Xbox360, XboxOne, PS3, PS4, PS5, SwitchPro, JoyConLeft, JoyConRight, JoyConPair, Virtual };

/// Buttons in the layout of an Xbox pad (A at the bottom, B right, X left, Y top); the numbers are
/// the element ids the action map uses.
enum class GamepadButton {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DPadUp, DPadDown, DPadLeft, DPadRight, Misc1, Paddle1, Paddle2, Paddle3, Paddle4, Touchpad, Count
};
/// Sticks -1..1 (x right, y up), triggers 0..1. Element ids of the action map: 100 + value.
enum class GamepadAxis { LeftStickX, LeftStickY, RightStickX, RightStickY, LeftTrigger, RightTrigger, Count };

std::string_view GamepadButtonName(GamepadButton b);
std::string_view GamepadAxisName(GamepadAxis a);
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);
std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name);
std::string_view GamepadKindName(GamepadKind k);
std::optional<GamepadKind> GamepadKindFromName(std::string_view name);

class Gamepad {
public:
    /// Stable for as long as the controller stays connected; never reused in a run.
    int id() const { return id_; }
    const std::string& name() const { return name_; }
    GamepadKind kind() const { return kind_; }
    GamepadModel model() const { return model_; }
    /// SDL's GUID text ("" for scripted pads).
    const std::string& guid() const { return guid_; }
    uint16_t vendorId() const { return vendor_; }
    uint16_t productId() const { return product_; }
    bool scripted() const { return scripted_; }

    bool GetButton(GamepadButton b) const { return buttons_[Index(b)]; }
    bool GetButtonDown(GamepadButton b) const { return buttons_[Index(b)] && !prevButtons_[Index(b)]; }
    bool GetButtonUp(GamepadButton b) const { return !buttons_[Index(b)] && prevButtons_[Index(b)]; }
    float GetAxis(GamepadAxis a) const { return axes_[static_cast<size_t>(a)]; }

    /// Vibration motors (0: low-frequency, left; 1: high-frequency, right).
    int motorCount() const { return motors_; }
    bool supportsVibration() const { return motors_ > 0; }
    /// Runs `motor` at `level` (0..1) for `seconds` of real time; other motors keep running.
    void SetVibration(int motor, float level, float seconds);
    void StopVibration();
    /// Current level of a motor (0 once its time ran out).
    float vibrationLevel(int motor) const;

private:
    friend class InputSystem;
    friend struct InputState;
    friend struct GamepadDriver;
    static size_t Index(GamepadButton b) {
        return static_cast<size_t>(b) < static_cast<size_t>(GamepadButton::Count) ? static_cast<size_t>(b) : 0;
    }
    void UpdateVibration(double now);
    void SendRumble(double now);

    int id_ = 0;
    int sdlInstance_ = -1;
    void* sdlController_ = nullptr;
    std::string name_;
    std::string guid_;
    GamepadKind kind_ = GamepadKind::Other;
    GamepadModel model_ = GamepadModel::Unknown;
    uint16_t vendor_ = 0, product_ = 0;
    bool scripted_ = false;
    int motors_ = 0;
    std::array<bool, static_cast<size_t>(GamepadButton::Count)> buttons_{};
    std::array<bool, static_cast<size_t>(GamepadButton::Count)> prevButtons_{};
    std::array<float, static_cast<size_t>(GamepadAxis::Count)> axes_{};
    std::array<float, 2> motorLevel_{};
    std::array<double, 2> motorUntil_{};
    std::array<float, 2> sentLevel_{};
};

/// The connected controllers, in connection order.
class Gamepads {
public:
    static int count();
    /// By position in the connection order (nullptr out of range). Valid until the next input poll.
    static Gamepad* Get(int index);
    static Gamepad* ById(int id);
    static std::vector<Gamepad*> All();
    /// Called on connection (true) and disconnection (false), during the input poll.
    static int AddConnectionListener(std::function<void(const Gamepad&, bool connected)> fn);
    static void RemoveConnectionListener(int id);
};

}  // namespace eng
