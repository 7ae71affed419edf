// The game's one global random generator: xorshift128 on four 32-bit words. Main thread only.
//
// The draw formulas below are fixed: saved seeds (pilots, custom terrain) replay through them, so
// changing any of them changes saved content.
//   Next():             t = s0 ^ (s0 << 11); s0 = s1; s1 = s2; s2 = s3;
//                       s3 = s3 ^ (s3 >> 19) ^ t ^ (t >> 8); returns s3.
//   InitState(seed):    s0 = uint32(seed); s1 = s0 * 1812433253 + 1; s2 = s1 * 1812433253 + 1;
//                       s3 = s2 * 1812433253 + 1 (all uint32 arithmetic).
//   value():            (Next() & 0x7FFFFF) / 8388607.0f, in [0, 1] both ends included. One draw.
//   Range(float a, b):  a + (b - a) * value(), clamped into [min(a,b), max(a,b)]. One draw.
//   Range(int a, b):    a == b: a, no draw. a < b: a + Next() % uint32(b - a), in [a, b).
//                       a > b: a - Next() % uint32(a - b), in (b, a]. One draw.
//   insideUnitCircle(): angle = 2pi * value(), r = sqrt(value()); (r cos, r sin). Two draws.
//   onUnitSphere():     z = 2 * value() - 1, angle = 2pi * value(), r = sqrt(1 - z^2);
//                       (r cos, r sin, z). Two draws.
//   insideUnitSphere(): onUnitSphere() * cbrt(value()). Three draws.
//   rotation():         u1, u2, u3 = value() x3; (sqrt(1-u1) sin(2pi u2), sqrt(1-u1) cos(2pi u2),
//                       sqrt(u1) sin(2pi u3), sqrt(u1) cos(2pi u3)) as (x, y, z, w). Three draws.
//   ColorHSV(...):      h, s, v, a each LerpUnclamped(min, max, value()) in that order, then
//                       Color::HSVToRGB(h, s, v, true) with alpha a. Four draws.
#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace eng {

struct RandomState {
    uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    bool operator==(const RandomState& o) const { return s0 == o.s0 && s1 == o.s1 && s2 == o.s2 && s3 == o.s3; }
    bool operator!=(const RandomState& o) const { return !(*this == o); }
};

class Random {
public:
    static void InitState(int seed);
    /// Seeds from the clock; the engine does this once at start-up.
    static void SeedFromClock();
    static RandomState state() { return state_; }
    /// An all-zero state (which would stick at zero) is replaced by InitState(0).
    static void SetState(const RandomState& s);

    /// Raw 32-bit draw.
    static uint32_t Next();
    static float value();
    static float Range(float a, float b);
    static int Range(int a, int b);
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Quaternion rotation();
    static Color ColorHSV() { return ColorHSV(0, 1, 0, 1, 0, 1, 1, 1); }
    static Color ColorHSV(float hueMin, float hueMax) { return ColorHSV(hueMin, hueMax, 0, 1, 0, 1, 1, 1); }
    static Color ColorHSV(float hueMin, float hueMax, float satMin, float satMax) {
        return ColorHSV(hueMin, hueMax, satMin, satMax, 0, 1, 1, 1);
    }
    static Color ColorHSV(float hueMin, float hueMax, float satMin, float satMax, float valMin, float valMax) {
        return ColorHSV(hueMin, hueMax, satMin, satMax, valMin, valMax, 1, 1);
    }
    static Color ColorHSV(float hueMin, float hueMax, float satMin, float satMax, float valMin, float valMax,
                          float alphaMin, float alphaMax);

    /// Seeded draws that leave the global sequence as it was: saves the state, seeds, and restores
    /// the saved state when it goes out of scope.
    class SeededScope {
    public:
        explicit SeededScope(int seed) : saved_(Random::state()) { Random::InitState(seed); }
        ~SeededScope() { Random::SetState(saved_); }
        SeededScope(const SeededScope&) = delete;
        SeededScope& operator=(const SeededScope&) = delete;

    private:
        RandomState saved_;
    };

private:
    static RandomState state_;
};

} // namespace eng
