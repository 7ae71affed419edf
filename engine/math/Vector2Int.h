// 2D integer vector: grid cells, pixel sizes.
#pragma once

#include "engine/math/Vector2.h"

namespace eng {

// Integer pair with exact comparison, so unlike Vector2 there is no tolerance in ==. It converts
// to Vector2 implicitly, while the way back goes through a named rounding function.
struct Vector2Int {
    int x = 0, y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    static const Vector2Int zero, one, up, down, left, right;

    int& operator[](int i) { return i == 0 ? x : y; }
    int operator[](int i) const { return i == 0 ? x : y; }
    void Set(int nx, int ny) { x = nx; y = ny; }
    // Floats represent whole numbers exactly up to 16777216 in size; larger components may be
    // rounded.
    operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    // The sum is computed in int and must stay within its range: a single component of 46340 still
    // fits, 46341 does not.
    int sqrMagnitude() const { return x * x + y * y; }
    // The cast comes after the integer sum, so the range limit of sqrMagnitude() applies here and
    // in Distance too.
    float magnitude() const { return std::sqrt(static_cast<float>(x * x + y * y)); }

    Vector2Int operator-() const { return {-x, -y}; }
    Vector2Int operator+(Vector2Int b) const { return {x + b.x, y + b.y}; }
    Vector2Int operator-(Vector2Int b) const { return {x - b.x, y - b.y}; }
    Vector2Int operator*(Vector2Int b) const { return {x * b.x, y * b.y}; }
    Vector2Int operator*(int s) const { return {x * s, y * s}; }
    /// Truncates toward zero.
    Vector2Int operator/(int s) const { return {x / s, y / s}; }
    Vector2Int& operator+=(Vector2Int b) { x += b.x; y += b.y; return *this; }
    Vector2Int& operator-=(Vector2Int b) { x -= b.x; y -= b.y; return *this; }
    // Scales in place by an integer; a fractional scale has to go through Vector2 and be rounded
    // back.
    Vector2Int& operator*=(int s) { x *= s; y *= s; return *this; }
    bool operator==(Vector2Int b) const { return x == b.x && y == b.y; }
    bool operator!=(Vector2Int b) const { return !(*this == b); }

    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).magnitude(); }
    static Vector2Int Min(Vector2Int a, Vector2Int b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static Vector2Int Max(Vector2Int a, Vector2Int b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
    static Vector2Int Scale(Vector2Int a, Vector2Int b) { return a * b; }
    // Changes this vector in place. hi is applied first and lo last, so lo wins if the bounds
    // cross. With bounds 0 and 9, a component of 12 becomes 9 and -3 becomes 0.
    void Clamp(Vector2Int lo, Vector2Int hi) { *this = Max(lo, Min(hi, *this)); }
    // Each component is rounded on its own, so the result may lie in a different direction from v.
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
};

inline Vector2Int operator*(int s, Vector2Int v) { return v * s; }

inline const Vector2Int Vector2Int::zero{0, 0};
inline const Vector2Int Vector2Int::one{1, 1};
// up adds 1 to y, so grids using these constants count rows upwards.
inline const Vector2Int Vector2Int::up{0, 1};
inline const Vector2Int Vector2Int::down{0, -1};
inline const Vector2Int Vector2Int::left{-1, 0};
inline const Vector2Int Vector2Int::right{1, 0};

} // namespace eng
