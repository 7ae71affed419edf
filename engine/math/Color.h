// RGBA colour with float channels (0..1 nominal, HDR values allowed).
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector4.h"

namespace eng {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    static const Color white, black, red, green, blue, yellow, cyan, magenta, gray, grey, clear;

    float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    /// Channel-wise.
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    Color& operator+=(Color c) { *this = *this + c; return *this; }
    Color& operator-=(Color c) { *this = *this - c; return *this; }
    Color& operator*=(Color c) { *this = *this * c; return *this; }
    Color& operator*=(float s) { *this = *this * s; return *this; }
    /// Approximate: squared distance of the four channels below 1e-10.
    bool operator==(Color c) const {
        float dr = r - c.r, dg = g - c.g, db = b - c.b, da = a - c.a;
        return dr * dr + dg * dg + db * db + da * da < 1e-10f;
    }
    bool operator!=(Color c) const { return !(*this == c); }

    /// Luma: 0.299 r + 0.587 g + 0.114 b.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const { return std::max(r, std::max(g, b)); }

    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }

    /// h, s, v in 0..1 (h wraps); with hdr false the result is clamped to 0..1. Alpha 1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
    /// h, s, v in 0..1; alpha ignored.
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);

    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (any case) or a colour name such as "red", "grey",
    /// "orange". Leaves out untouched and returns false on anything else.
    static bool TryParseHtmlString(std::string_view text, Color& out);
    /// "RRGGBB", upper-case hex, no '#'.
    static std::string ToHtmlStringRGB(Color c);
    /// "RRGGBBAA", upper-case hex, no '#'.
    static std::string ToHtmlStringRGBA(Color c);
};

constexpr Color operator*(float s, Color c) { return c * s; }

inline const Color Color::white{1, 1, 1, 1};
inline const Color Color::black{0, 0, 0, 1};
inline const Color Color::red{1, 0, 0, 1};
inline const Color Color::green{0, 1, 0, 1};
inline const Color Color::blue{0, 0, 1, 1};
inline const Color Color::yellow{1, 0.921568632f, 0.0156862754f, 1};
inline const Color Color::cyan{0, 1, 1, 1};
inline const Color Color::magenta{1, 0, 1, 1};
inline const Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline const Color Color::grey{0.5f, 0.5f, 0.5f, 1};
inline const Color Color::clear{0, 0, 0, 0};

} // namespace eng
