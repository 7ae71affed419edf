// 4x4 float matrix, column-major (m[col * 4 + row]) so it uploads to GL as is.
// Points are columns: M * v; TRS = T * R * S (scale first).
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace eng {

struct Matrix4x4 {
    float m[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

    constexpr Matrix4x4() = default;
    /// From four columns.
    Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3) {
        SetColumn(0, c0); SetColumn(1, c1); SetColumn(2, c2); SetColumn(3, c3);
    }

    static const Matrix4x4 identity, zero;

    float& operator()(int row, int col) { return m[col * 4 + row]; }
    float operator()(int row, int col) const { return m[col * 4 + row]; }
    /// Element i in column-major order.
    float& operator[](int i) { return m[i]; }
    float operator[](int i) const { return m[i]; }
    const float* data() const { return m; }

    Vector4 GetColumn(int c) const { return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]}; }
    Vector4 GetRow(int r) const { return {m[r], m[4 + r], m[8 + r], m[12 + r]}; }
    void SetColumn(int c, Vector4 v) { m[c * 4] = v.x; m[c * 4 + 1] = v.y; m[c * 4 + 2] = v.z; m[c * 4 + 3] = v.w; }
    void SetRow(int r, Vector4 v) { m[r] = v.x; m[4 + r] = v.y; m[8 + r] = v.z; m[12 + r] = v.w; }
    /// Sets this to TRS(pos, rot, scale).
    void SetTRS(Vector3 pos, Quaternion rot, Vector3 scale) { *this = TRS(pos, rot, scale); }

    Matrix4x4 operator*(const Matrix4x4& b) const;
    Vector4 operator*(Vector4 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
                m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w, m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
    }
    /// Exact element compare.
    bool operator==(const Matrix4x4& b) const {
        for (int i = 0; i < 16; ++i) if (m[i] != b.m[i]) return false;
        return true;
    }
    bool operator!=(const Matrix4x4& b) const { return !(*this == b); }

    /// Full transform with perspective divide (w == 0 leaves the undivided result).
    Vector3 MultiplyPoint(Vector3 p) const {
        Vector4 r = *this * Vector4(p, 1.0f);
        if (r.w != 0.0f && r.w != 1.0f) return Vector3(r.x / r.w, r.y / r.w, r.z / r.w);
        return Vector3(r.x, r.y, r.z);
    }
    /// Affine transform (ignores the bottom row).
    Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    /// Direction transform (no translation).
    Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    /// Zero matrix when singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const { return *this == identity; }
    /// Rotation of the upper 3x3 with scale removed (a mirrored matrix has its x axis flipped first).
    Quaternion rotation() const;
    /// Column lengths of the upper 3x3; x is negative for a mirrored matrix.
    Vector3 lossyScale() const;
    /// True when the matrix is translation * rotation * axis scale (orthogonal columns, bottom row 0 0 0 1).
    bool ValidTRS() const;

    static Matrix4x4 Translate(Vector3 v);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    static Matrix4x4 TRS(Vector3 pos, Quaternion rot, Vector3 scale);
    /// GL clip space (depth -1..1) for a view space looking down +z: z = near maps to -1, far to +1,
    /// clip w = view z.
    static Matrix4x4 Perspective(float fovYDeg, float aspect, float zNear, float zFar);
    /// Same depth convention as Perspective: z = zNear maps to -1, zFar to +1.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
};

inline constexpr Matrix4x4 MakeIdentity4x4() {
    Matrix4x4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}

inline const Matrix4x4 Matrix4x4::identity = MakeIdentity4x4();
inline const Matrix4x4 Matrix4x4::zero{};

} // namespace eng
