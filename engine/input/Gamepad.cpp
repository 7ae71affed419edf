/*
 * Converts gamepad buttons, axes and families to and from the names used in text, with name tables
 * indexed by the enum values.
 */
#include "engine/input/Gamepad.h"

#include <cctype>

namespace eng {

namespace {
// The order must match GamepadButton, since the position is the enum value: "Back" at index 4 is
// GamepadButton::Back. A name added to one has to be added to the other at the same place.
constexpr std::string_view kButtons[] = {"A", "B", "X", "Y", "Back", "Guide", "Start", "LeftStick", "RightStick",
                                         "LeftShoulder", "RightShoulder", "DPadUp", "DPadDown", "DPadLeft",
                                         "DPadRight", "Misc1", "Paddle1", "Paddle2", "Paddle3", "Paddle4", "Touchpad"};
constexpr std::string_view kAxes[] = {"LeftStickX", "LeftStickY", "RightStickX", "RightStickY", "LeftTrigger", "RightTrigger"};
constexpr std::string_view kKinds[] = {"Xbox", "PlayStation", "Nintendo", "Other"};

// The cast to unsigned char is needed because tolower is undefined for negative char values.
bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}
}  // namespace

std::string_view GamepadButtonName(GamepadButton b) {
    auto i = static_cast<size_t>(b);
    // Count and anything above it give an empty name.
    return i < std::size(kButtons) ? kButtons[i] : "";
}
std::string_view GamepadAxisName(GamepadAxis a) {
    auto i = static_cast<size_t>(a);
    return i < std::size(kAxes) ? kAxes[i] : "";
}
std::string_view GamepadKindName(GamepadKind k) {
    auto i = static_cast<size_t>(k);
    // Unlike the two functions above, an out-of-range value still gets a usable name.
    return i < std::size(kKinds) ? kKinds[i] : "Other";
}
// Case is ignored, so "dpadup" finds DPadUp; an unknown name gives nullopt.
std::optional<GamepadButton> GamepadButtonFromName(std::string_view n) {
    for (size_t i = 0; i < std::size(kButtons); ++i)
        if (SameNoCase(kButtons[i], n)) return static_cast<GamepadButton>(i);
    return std::nullopt;
}
std::optional<GamepadAxis> GamepadAxisFromName(std::string_view n) {
    for (size_t i = 0; i < std::size(kAxes); ++i)
        if (SameNoCase(kAxes[i], n)) return static_cast<GamepadAxis>(i);
    return std::nullopt;
}
std::optional<GamepadKind> GamepadKindFromName(std::string_view n) {
    for (size_t i = 0; i < std::size(kKinds); ++i)
        if (SameNoCase(kKinds[i], n)) return static_cast<GamepadKind>(i);
    return std::nullopt;
}

}  // namespace eng
