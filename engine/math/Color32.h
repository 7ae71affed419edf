// RGBA colour with 8-bit channels: pixels, vertex colours, compact storage.
#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace eng {

// Stores a colour as four bytes and converts to and from the float Color in both directions
// without a cast. Lerp clamps t and hands over to LerpUnclamped, which blends the bytes directly.
// Indexing maps 0, 1, 2 to r, g, b and sends other values to a.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    /// Channels clamped to 0..1 and rounded to the nearest of 0..255.
    Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    /// Channels divided by 255.
    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    uint8_t& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    uint8_t operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    bool operator==(Color32 c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
    bool operator!=(Color32 c) const { return !(*this == c); }

    /// Channel-wise, rounded.
    static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
        // The subtraction is done in int, so a falling channel works: 200 to 100 at t 0.25 gives
        // 175. Clamping precedes the cast because t may lie outside 0..1.
        auto ch = [t](uint8_t p, uint8_t q) {
            return static_cast<uint8_t>(Mathf::Clamp(std::round(p + (q - p) * t), 0.0f, 255.0f));
        };
        return {ch(x.r, y.r), ch(x.g, y.g), ch(x.b, y.b), ch(x.a, y.a)};
    }

    // Halves round away from zero, unlike Mathf::Round: 0.5 becomes 127.5, then 128.
    static uint8_t ToByte(float v) { return static_cast<uint8_t>(std::round(Mathf::Clamp01(v) * 255.0f)); }
};

} // namespace eng
