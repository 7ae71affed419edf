// One key of an AnimationCurve: value at time with incoming and outgoing slopes (value per second).
#pragma once

namespace eng {

struct Keyframe {
    float time = 0;
    float value = 0;
    /// Slope arriving at this key; infinite makes the segment before it a step.
    float inTangent = 0;
    /// Slope leaving this key; infinite makes the segment after it a step.
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float inT, float outT) : time(t), value(v), inTangent(inT), outTangent(outT) {}
};

} // namespace eng
