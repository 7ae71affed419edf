// 4D float vector: homogeneous points, shader parameters, matrix rows and columns.
#pragma once

#include "engine/math/Vector3.h"

namespace eng {

// Holds four floats by value. The operators work component by component, while magnitude,
// normalized, Distance, MoveTowards and == all rest on sqrMagnitude, which counts w as a fourth
// axis. Conversions from Vector3 and Vector2 are implicit and fill what is missing with 0.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0) {}
    /// w = 0.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0) {}
    // For a w other than 0, such as the 1 of a homogeneous point.
    constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0), w(0) {}
    /// Drops w.
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    static const Vector4 zero, one;

    // Every index other than 0, 1 and 2 selects w.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    void Set(float nx, float ny, float nz, float nw) { x = nx; y = ny; z = nz; w = nw; }

    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit vector; zero for a vector of magnitude <= 1e-5.
    Vector4 normalized() const {
        float m = magnitude();
        // The test is also false for a NaN magnitude, so that gives zero too.
        return m > 1e-5f ? Vector4(x / m, y / m, z / m, w / m) : Vector4();
    }
    void Normalize() { *this = normalized(); }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator+(Vector4 b) const { return {x + b.x, y + b.y, z + b.z, w + b.w}; }
    constexpr Vector4 operator-(Vector4 b) const { return {x - b.x, y - b.y, z - b.z, w - b.w}; }
    constexpr Vector4 operator*(Vector4 b) const { return {x * b.x, y * b.y, z * b.z, w * b.w}; }
    constexpr Vector4 operator/(Vector4 b) const { return {x / b.x, y / b.y, z / b.z, w / b.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    Vector4& operator+=(Vector4 b) { *this = *this + b; return *this; }
    Vector4& operator-=(Vector4 b) { *this = *this - b; return *this; }
    Vector4& operator*=(float s) { *this = *this * s; return *this; }
    Vector4& operator/=(float s) { *this = *this / s; return *this; }
    /// Approximate: squared distance below 1e-10.
    bool operator==(Vector4 b) const { return (*this - b).sqrMagnitude() < 1e-10f; }
    // A vector holding a NaN is unequal to everything, itself included.
    bool operator!=(Vector4 b) const { return !(*this == b); }

    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t is free to leave 0 to 1: from 0 to 10, t = 1.5 gives 15, where Lerp stops at 10.
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDelta) {
        Vector4 d = target - current;
        float sq = d.sqrMagnitude();
        // Equal points return here, before the division by the distance. The sign test is needed
        // because squaring loses it: with maxDelta -5 and distance 3, 9 <= 25 would jump to the
        // target, whereas a negative step moves away from it.
        if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta)) return target;
        return current + d / std::sqrt(sq) * maxDelta;
    }
    static Vector4 Scale(Vector4 a, Vector4 b) { return a * b; }
    static Vector4 Min(Vector4 a, Vector4 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
    }
    static Vector4 Max(Vector4 a, Vector4 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
    }
    static Vector4 Project(Vector4 a, Vector4 b) {
        float sq = Dot(b, b);
        // Dividing by the squared length lets b have any length: a = (2, 2, 0, 0) on b = (4, 0, 0,
        // 0) gives b * (8 / 16) = (2, 0, 0, 0).
        return sq < 1e-15f ? Vector4() : b * (Dot(a, b) / sq);
    }
};

constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }

// Defined out here because the type is incomplete inside its own body; inline lets many sources
// include the header.
inline const Vector4 Vector4::zero{0, 0, 0, 0};
inline const Vector4 Vector4::one{1, 1, 1, 1};

} // namespace eng
