// 2D float vector: screen positions, stick input, UV and plane-projected directions.
#pragma once

#include "engine/math/Mathf.h"

namespace eng {

// Small value type that defaults to zero. Set, Normalize and the compound operators change the
// vector in place; the other arithmetic returns a new one.
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static const Vector2 zero, one, up, down, left, right, positiveInfinity, negativeInfinity;

    // Index 0 is x; any other index gives y, with no range check.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }
    void Set(float nx, float ny) { x = nx; y = ny; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    /// Unit vector; zero for a vector of magnitude <= 1e-5.
    Vector2 normalized() const {
        float m = magnitude();
        // The threshold avoids dividing by a tiny length. (3, 4) has m = 5 and becomes (0.6, 0.8).
        return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
    }
    void Normalize() { *this = normalized(); }

    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator+(Vector2 b) const { return {x + b.x, y + b.y}; }
    Vector2 operator-(Vector2 b) const { return {x - b.x, y - b.y}; }
    Vector2 operator*(Vector2 b) const { return {x * b.x, y * b.y}; }
    // Divides component by component, so both parts of b should be non-zero for a finite result.
    Vector2 operator/(Vector2 b) const { return {x / b.x, y / b.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 b) { x += b.x; y += b.y; return *this; }
    Vector2& operator-=(Vector2 b) { x -= b.x; y -= b.y; return *this; }
    Vector2& operator*=(Vector2 b) { x *= b.x; y *= b.y; return *this; }
    Vector2& operator/=(Vector2 b) { x /= b.x; y /= b.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
    /// Approximate: squared distance below 1e-10.
    bool operator==(Vector2 b) const { return (*this - b).sqrMagnitude() < 1e-10f; }
    // Follows the tolerance of ==, so vectors less than about 1e-5 apart do not count as
    // different.
    bool operator!=(Vector2 b) const { return !(*this == b); }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t outside 0..1 extrapolates along the line: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d = target - current;
        float sq = d.sqrMagnitude();
        // The zero test prevents 0 / 0 below. The sign test matters because squaring would hide a
        // negative maxDelta, which moves away from target instead.
        if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta)) return target;
        // From (0, 0) to (3, 4) with maxDelta 2, the unit direction (0.6, 0.8) gives (1.2, 1.6).
        return current + d / std::sqrt(sq) * maxDelta;
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return a * b; }
    static Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
    /// Unsigned angle in degrees, 0..180.
    static float Angle(Vector2 from, Vector2 to) {
        float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (d < 1e-15f) return 0.0f;
        // Rounding can push the cosine slightly past 1, where acos returns NaN, hence the clamp.
        return std::acos(Mathf::Clamp(Dot(from, to) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    /// Signed angle in degrees; positive when to is counter-clockwise from from.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The z part of the 3D cross product: from (1, 0) to (0, 1) it is 1, giving +90. Zero
        // counts as positive, so opposite vectors give +180.
        float s = from.x * to.y - from.y * to.x;
        return Angle(from, to) * (s >= 0.0f ? 1.0f : -1.0f);
    }
    /// Rotated 90 degrees counter-clockwise.
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // normal must be unit length. dir (1, -1) on normal (0, 1) has dot -1 and becomes (1, 1).
    static Vector2 Reflect(Vector2 dir, Vector2 normal) { return dir - normal * (2.0f * Dot(normal, dir)); }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float sq = v.sqrMagnitude();
        // Comparing squares skips the root for short vectors. With maxLength 0 a zero vector fails
        // the strict test, so there is no division by zero. (3, 4) limited to 2.5 is scaled by 0.5
        // to (1.5, 2).
        if (sq > maxLength * maxLength) return v * (maxLength / std::sqrt(sq));
        return v;
    }
    // velocity is the caller's state: keep the same variable between calls. A negative deltaTime,
    // the default, means Mathf::frameDeltaTime; a zero step returns current and leaves velocity
    // alone.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity, float deltaTime = -1.0f);
};

inline Vector2 operator*(float s, Vector2 v) { return v * s; }

// These constants are defined after the struct because a member of the struct's own type can be
// initialised only once the type is complete.
inline const Vector2 Vector2::zero{0, 0};
inline const Vector2 Vector2::one{1, 1};
inline const Vector2 Vector2::up{0, 1};
inline const Vector2 Vector2::down{0, -1};
inline const Vector2 Vector2::left{-1, 0};
inline const Vector2 Vector2::right{1, 0};
inline const Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline const Vector2 Vector2::negativeInfinity{-Mathf::Infinity, -Mathf::Infinity};

} // namespace eng
