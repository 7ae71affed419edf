// Stick dead zones: values inside the zone read 0, the rest is stretched back to the full range.
#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class DeadZone {
public:
    static float Apply(float v, float deadzone);
    /// Each component on its own.
    static eng::Vector2 Apply(const eng::Vector2& v, float deadzone);
    static eng::Vector3 Apply(const eng::Vector3& v, float deadzone);
};
