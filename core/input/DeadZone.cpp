/*
 * Zeroes small axis values and rescales the rest, treating each vector component separately.
 */
#include "core/input/DeadZone.h"

float DeadZone::Apply(float v, float deadzone) {
    if (v >= -deadzone && v <= deadzone) return 0;
    // A dead zone of 1 or more leaves nothing outside it.
    if (deadzone >= 1) return 0;
    // With a dead zone of 0.2, 0.6 gives 0.4 / 0.8 = 0.5, and 1 stays 1.
    return v > 0 ? (v - deadzone) / (1 - deadzone) : (v + deadzone) / (1 - deadzone);
}

eng::Vector2 DeadZone::Apply(const eng::Vector2& v, float deadzone) {
    return eng::Vector2(Apply(v.x, deadzone), Apply(v.y, deadzone));
}

eng::Vector3 DeadZone::Apply(const eng::Vector3& v, float deadzone) {
    return eng::Vector3(Apply(v.x, deadzone), Apply(v.y, deadzone), Apply(v.z, deadzone));
}
