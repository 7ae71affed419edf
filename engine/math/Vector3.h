// 3D float vector in the world basis: left-handed, x right, y up, z forward, metres.
#pragma once

#include "engine/math/Vector2.h"

namespace eng {

// Value type that converts implicitly to and from Vector2. A trip through Vector2 loses z: (1, 2,
// 3) comes back as (1, 2, 0), so watch for calls that take a Vector2.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0) {}
    /// z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    /// Drops z.
    constexpr operator Vector2() const { return {x, y}; }

    static const Vector3 zero, one, up, down, left, right, forward, back, positiveInfinity, negativeInfinity;

    // Index 0 is x and 1 is y; any other index gives z, with no range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    void Set(float nx, float ny, float nz) { x = nx; y = ny; z = nz; }

    // Cheaper than magnitude() because it needs no root; use it to compare lengths or to test for
    // zero.
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    /// Unit vector; zero for a vector of magnitude <= 1e-5.
    Vector3 normalized() const {
        float m = magnitude();
        // (0, 3, 4) has m = 5 and becomes (0, 0.6, 0.8). A too-short vector yields exact zero,
        // which OrthoNormalize detects by testing sqrMagnitude() == 0.
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3();
    }
    void Normalize() { *this = normalized(); }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 b) const { return {x + b.x, y + b.y, z + b.z}; }
    constexpr Vector3 operator-(Vector3 b) const { return {x - b.x, y - b.y, z - b.z}; }
    /// Component-wise.
    constexpr Vector3 operator*(Vector3 b) const { return {x * b.x, y * b.y, z * b.z}; }
    // Component-wise like the product, so each part of b should be non-zero for a finite result.
    constexpr Vector3 operator/(Vector3 b) const { return {x / b.x, y / b.y, z / b.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 b) { x += b.x; y += b.y; z += b.z; return *this; }
    Vector3& operator-=(Vector3 b) { x -= b.x; y -= b.y; z -= b.z; return *this; }
    Vector3& operator*=(Vector3 b) { x *= b.x; y *= b.y; z *= b.z; return *this; }
    Vector3& operator/=(Vector3 b) { x /= b.x; y /= b.y; z /= b.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    /// Approximate: squared distance below 1e-10.
    bool operator==(Vector3 b) const { return (*this - b).sqrMagnitude() < 1e-10f; }
    // Negates the approximate ==, so small differences are ignored; compare components directly
    // where exact equality matters.
    bool operator!=(Vector3 b) const { return !(*this == b); }

    // For unit vectors this is the cosine of the angle between them: 1 when aligned, 0 when
    // perpendicular, -1 when opposite.
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// Cross(up, forward) = right, Cross(forward, right) = up, Cross(right, up) = forward.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        // Swapping a and b flips the sign. Parallel inputs give zero, so callers that need an axis
        // must handle that case.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    static float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }
    // Clamping t keeps the result between a and b.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        // t = 0 gives a for finite inputs, but at t = 1 rounding may leave a tiny difference from
        // b.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float sq = d.sqrMagnitude();
        // Returning target itself makes arrival exact and avoids dividing by a zero distance. A
        // negative maxDelta skips the arrival test and moves away from target.
        if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta)) return target;
        // From (0, 0, 0) to (0, 0, 10) with maxDelta 4 this gives (0, 0, 4).
        return current + d / std::sqrt(sq) * maxDelta;
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return a * b; }
    static Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
    static Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
    /// Unsigned angle in degrees, 0..180; 0 if either is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to) {
        // One root of the product gives both lengths multiplied together, so the inputs need not
        // be normalized.
        float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (d < 1e-15f) return 0.0f;
        // The clamp keeps rounding from handing acos a value outside -1..1, which would give NaN.
        return std::acos(Mathf::Clamp(Dot(from, to) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    /// Angle in degrees, signed by the rotation sense about axis (positive = Quaternion::AngleAxis sense).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        // Only the sign of s is used, so axis need not be unit. From forward to right about up,
        // the cross product is up and s = 1, giving +90. s = 0 counts as positive.
        float s = Dot(axis, Cross(from, to));
        return Angle(from, to) * (s >= 0.0f ? 1.0f : -1.0f);
    }
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = onNormal.sqrMagnitude();
        if (sq < 1e-15f) return zero;
        // Dividing by the squared length lets onNormal have any usable length: v (2, 3, 0) on (0,
        // 2, 0) gives 6 / 4 = 1.5, so the result is (0, 3, 0).
        return onNormal * (Dot(v, onNormal) / sq);
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        float sq = planeNormal.sqrMagnitude();
        // With no usable normal there is nothing to remove, so v is returned whole; Project
        // returns zero in the same case.
        if (sq < 1e-15f) return v;
        return v - planeNormal * (Dot(v, planeNormal) / sq);
    }
    // Assumes a unit normal; it is not normalized here, and another length would scale the
    // correction wrongly. dir (1, -1, 0) on up becomes (1, 1, 0).
    static Vector3 Reflect(Vector3 dir, Vector3 normal) { return dir - normal * (2.0f * Dot(normal, dir)); }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float sq = v.sqrMagnitude();
        // Scaling all components by one factor keeps the direction. (0, 6, 8) limited to 5 is
        // multiplied by 0.5 to (0, 3, 4).
        if (sq > maxLength * maxLength) return v * (maxLength / std::sqrt(sq));
        return v;
    }
    /// Makes normal unit, tangent unit and orthogonal to it.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);
    // Pass the same velocity variable on successive calls, since the spring reads and updates it.
    // The default deltaTime of -1 selects Mathf::frameDeltaTime.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity, float deltaTime = -1.0f);
    /// Spherical interpolation: direction by angle, length linearly. t clamped to 0..1.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t beyond 0..1 keeps turning and keeps changing the length. From (0, 0, 1) to (3, 0, 0), t =
    // 0.5 turns 45 degrees with length 2, about (1.41, 0, 1.41). If either input is almost zero it
    // has no usable direction, and the blend is linear.
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
    /// Turns current towards target by at most maxRadiansDelta, and its length by at most maxMagnitudeDelta.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta);
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Built from literals by a constexpr constructor, so this value is set before dynamic
// initialisation and other static initialisers can read it.
inline const Vector3 Vector3::zero{0, 0, 0};
inline const Vector3 Vector3::one{1, 1, 1};
inline const Vector3 Vector3::up{0, 1, 0};
inline const Vector3 Vector3::down{0, -1, 0};
inline const Vector3 Vector3::left{-1, 0, 0};
inline const Vector3 Vector3::right{1, 0, 0};
inline const Vector3 Vector3::forward{0, 0, 1};
inline const Vector3 Vector3::back{0, 0, -1};
// A useful start for a running Min, because the first finite point replaces every component;
// negativeInfinity does the same for Max.
inline const Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline const Vector3 Vector3::negativeInfinity{-Mathf::Infinity, -Mathf::Infinity, -Mathf::Infinity};

} // namespace eng
