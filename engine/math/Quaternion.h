// Unit quaternion rotations in the left-handed world basis (x right, y up, z forward).
// Positive angles turn clockwise when looking along the axis from the origin:
// Euler(0,90,0) * forward = right, Euler(90,0,0) * forward = down, Euler(0,0,90) * right = up.
#pragma once

#include "engine/math/Vector3.h"

namespace eng {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    void Set(float nx, float ny, float nz, float nw) { x = nx; y = ny; z = nz; w = nw; }

    /// a * b rotates by b first, then by a.
    constexpr Quaternion operator*(Quaternion b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y - x * b.z + y * b.w + z * b.x,
                w * b.z + x * b.y - y * b.x + z * b.w, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    Quaternion& operator*=(Quaternion b) { *this = *this * b; return *this; }
    /// Rotates v.
    Vector3 operator*(Vector3 v) const {
        Vector3 q{x, y, z};
        Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }
    /// Same rotation: |dot| close to 1 (q and -q are equal).
    bool operator==(Quaternion b) const { return std::fabs(Dot(*this, b)) > 0.999999f; }
    bool operator!=(Quaternion b) const { return !(*this == b); }

    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }
    /// Degrees, each in 0..360: x pitch, y yaw, z roll, so that Euler(eulerAngles()) == *this.
    Vector3 eulerAngles() const;
    /// Angle in degrees (0..360) and unit axis; identity gives 0 and +x.
    void ToAngleAxis(float& angleDeg, Vector3& axis) const;

    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Angle in degrees between two rotations, 0..180.
    static float Angle(Quaternion a, Quaternion b);
    /// Rotation by angleDeg about axis (normalized here).
    static Quaternion AngleAxis(float angleDeg, Vector3 axis);
    /// Degrees; roll (z) applied first, then pitch (x), then yaw (y): Euler = Y * X * Z.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    /// Turns +z onto forward and +y as near up as possible. Zero forward gives identity; up parallel to
    /// forward falls back to the shortest turn from +z.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
    /// Shortest rotation turning from onto to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion q);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Normalized linear blend along the shorter arc; t clamped.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Turns from towards to by at most maxDegreesDelta.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    static Quaternion Normalize(Quaternion q) { return q.normalized(); }
};

inline const Quaternion Quaternion::identity{0, 0, 0, 1};

} // namespace eng
