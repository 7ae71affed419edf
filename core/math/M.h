// Small clamps used by steering code.
#pragma once

class M {
public:
    /// v clamped to [-1, 1].
    static float Saturate(float v) { return Clamp(v, -1, 1); }
    /// v clamped to [min, max]; min is tested first.
    static float Clamp(float v, float min, float max) {
        if (v < min) return min;
        if (v > max) return max;
        return v;
    }
};
