/*
 * Builds, combines, inverts and takes apart column-major transforms. TRS writes rotation, scale
 * and translation into one matrix; lossyScale and rotation recover the parts from the column
 * lengths and directions. Inverse and determinant go through glm in double precision, while the
 * other work stays in float. The projection builders assume that opposite planes differ, since
 * they divide by the difference.
 */
#include "engine/math/Matrix4x4.h"

#include <cstring>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace eng {

// The product applies b first and this matrix second. The sum goes into a separate r, so a matrix
// may be multiplied by itself.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& b) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += m[k * 4 + row] * b.m[c * 4 + k];
            r.m[c * 4 + row] = s;
        }
    return r;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Double precision keeps far-away world matrices usable.
    glm::dmat4 g;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) g[c][r] = m[c * 4 + r];
    double det = glm::determinant(g);
    // Only an exactly zero or non-finite determinant counts as singular; a tiny one is still
    // inverted.
    if (det == 0.0 || !std::isfinite(det)) return zero;
    glm::dmat4 inv = glm::inverse(g);
    Matrix4x4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) out.m[c * 4 + r] = static_cast<float>(inv[c][r]);
    return out;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) r.m[row * 4 + c] = m[c * 4 + row];
    return r;
}

float Matrix4x4::determinant() const {
    glm::dmat4 g;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) g[c][r] = m[c * 4 + r];
    return static_cast<float>(glm::determinant(g));
}

Vector3 Matrix4x4::lossyScale() const {
    Vector3 s{Vector3(GetColumn(0)).magnitude(), Vector3(GetColumn(1)).magnitude(), Vector3(GetColumn(2)).magnitude()};
    Vector3 c0 = GetColumn(0), c1 = GetColumn(1), c2 = GetColumn(2);
    // A negative triple product means the axes are mirrored. Lengths cannot tell which axis was
    // flipped, so x takes the sign: Scale(2, -3, 4) reads back as (-2, 3, 4), and rotation() then
    // gives a half turn about z.
    if (Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0) s.x = -s.x;
    return s;
}

Quaternion Matrix4x4::rotation() const {
    Vector3 s = lossyScale();
    Vector3 c0 = GetColumn(0), c1 = GetColumn(1), c2 = GetColumn(2);
    // Must come before the divisions; a collapsed axis leaves no direction to recover.
    if (s.x == 0 || s.y == 0 || s.z == 0) return Quaternion::identity;
    c0 /= s.x;
    c1 /= s.y;
    c2 /= s.z;
    // Orthonormalize: forward and up decide, as for LookRotation.
    return Quaternion::LookRotation(c2, c1);
}

bool Matrix4x4::ValidTRS() const {
    if (m[3] != 0 || m[7] != 0 || m[11] != 0 || m[15] != 1) return false;
    for (float v : m)
        if (!std::isfinite(v)) return false;
    Vector3 c0 = GetColumn(0), c1 = GetColumn(1), c2 = GetColumn(2);
    float l0 = c0.magnitude(), l1 = c1.magnitude(), l2 = c2.magnitude();
    if (l0 == 0 || l1 == 0 || l2 == 0) return false;
    const float tol = 1e-4f;
    // Scaling the tolerance by both lengths makes this a limit on the cosine between the axes, so
    // very small or large scales are judged alike. Mirrored matrices pass.
    return std::fabs(Vector3::Dot(c0, c1)) <= tol * l0 * l1 && std::fabs(Vector3::Dot(c0, c2)) <= tol * l0 * l2 &&
           std::fabs(Vector3::Dot(c1, c2)) <= tol * l1 * l2;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
    Matrix4x4 r = identity;
    r.m[12] = v.x;
    r.m[13] = v.y;
    r.m[14] = v.z;
    return r;
}

// Expects a unit quaternion and does not normalize. A 90 degree turn about z has zz = 1 and wz =
// 1, so the first column becomes (0, 1, 0).
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float x2 = q.x * 2, y2 = q.y * 2, z2 = q.z * 2;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 r;
    r.m[0] = 1 - (yy + zz); r.m[1] = xy + wz;       r.m[2] = xz - wy;        r.m[3] = 0;
    r.m[4] = xy - wz;       r.m[5] = 1 - (xx + zz); r.m[6] = yz + wx;        r.m[7] = 0;
    r.m[8] = xz + wy;       r.m[9] = yz - wx;       r.m[10] = 1 - (xx + yy); r.m[11] = 0;
    r.m[12] = 0;            r.m[13] = 0;            r.m[14] = 0;             r.m[15] = 1;
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r;
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    r.m[15] = 1;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion rot, Vector3 scale) {
    Matrix4x4 r = Rotate(rot);
    // Scaling the rotation's columns equals Rotate(rot) * Scale(scale) without a full matrix
    // product.
    for (int i = 0; i < 3; ++i) {
        r.m[i] *= scale.x;
        r.m[4 + i] *= scale.y;
        r.m[8 + i] *= scale.z;
    }
    r.m[12] = pos.x;
    r.m[13] = pos.y;
    r.m[14] = pos.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDeg, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovYDeg * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // With near 1 and far 3 these two terms are 2 and -3: z = 1 gives -1 with w 1, and z = 3 gives
    // 3 with w 3, so 1 after the divide.
    r(2, 2) = (zFar + zNear) / (zFar - zNear);
    r(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = identity;
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (zFar - zNear);
    // Moves the centre of the range to 0: for left 0 and right 10, x = 0 maps to -1 and x = 10 to
    // 1. The bottom row stays that of identity, so w remains 1.
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

} // namespace eng
