/*
 * Converts rotations between quaternions, Euler angles, angle and axis, and direction vectors, and
 * interpolates between them. LookRotation builds an orthonormal basis and passes it to FromBasis,
 * or falls back to FromToRotation when up gives no usable side axis. RotateTowards measures with
 * Angle and moves with SlerpUnclamped. Because q and -q are the same rotation, the comparing and
 * blending functions correct for the sign of the dot product. Degenerate input such as a zero
 * vector mostly yields identity.
 */
#include "engine/math/Quaternion.h"

namespace eng {

namespace {
// Quaternion from an orthonormal basis (columns right, up, forward).
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // Names are row then column, so each basis vector fills one column.
    const double m00 = r.x, m10 = r.y, m20 = r.z;
    const double m01 = u.x, m11 = u.y, m21 = u.z;
    const double m02 = f.x, m12 = f.y, m22 = f.z;
    const double tr = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // Each branch takes its root from a component that is not close to zero, since s is four times
    // that component and divides the others. Identity has trace 3, so s = 4 and qw = 1; a half
    // turn about z has trace -1 and ends in the last branch with qz = 1.
    if (tr > 0) {
        double s = std::sqrt(tr + 1.0) * 2;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion(float(qx), float(qy), float(qz), float(qw)).normalized();
}

float Wrap360(double deg) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below.
    double r = std::fmod(deg, 360.0);
    if (r < 0) r += 360.0;
    float f = static_cast<float>(r);
    // A tiny negative angle plus 360 can round up to 360 as a float; returning 0 keeps the result
    // below 360.
    return f >= 360.0f ? 0.0f : f;
}
} // namespace

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(Dot(*this, *this));
    if (m < 1e-12f) return identity;
    return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::eulerAngles() const {
    // Rows of the rotation matrix R = Ry * Rx * Rz that the angles come from.
    const double qx = x, qy = y, qz = z, qw = w;
    const double n = qx * qx + qy * qy + qz * qz + qw * qw;
    // Dividing by the squared length lets a non-unit quaternion give correct angles; an all-zero
    // one gives zero angles.
    const double s = n > 0 ? 2.0 / n : 0.0;
    const double r02 = s * (qx * qz + qw * qy), r22 = 1 - s * (qx * qx + qy * qy);
    const double r10 = s * (qx * qy + qw * qz), r11 = 1 - s * (qx * qx + qz * qz);
    const double r12 = s * (qy * qz - qw * qx);
    const double r00 = 1 - s * (qy * qy + qz * qz), r20 = s * (qx * qz - qw * qy);
    // Cosine of the pitch, never negative, so pitch falls within -90..90 before wrapping: -30 is
    // returned as 330.
    const double cx = std::sqrt(r10 * r10 + r11 * r11);
    double ex = std::atan2(-r12, cx), ey, ez;
    if (cx > 1e-6) {
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        // Looking straight up or down: yaw and roll share an axis; put it all in yaw.
        ey = std::atan2(-r20, r00);
        ez = 0;
    }
    const double k = 180.0 / 3.14159265358979323846;
    return {Wrap360(ex * k), Wrap360(ey * k), Wrap360(ez * k)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    Quaternion q = normalized();
    // Rounding can push w slightly past 1, where acos would return NaN.
    double wc = std::clamp(static_cast<double>(q.w), -1.0, 1.0);
    angleDeg = static_cast<float>(2.0 * std::acos(wc) * 180.0 / 3.14159265358979323846);
    double s = std::sqrt(std::max(0.0, 1.0 - wc * wc));
    // The sine of the half angle is near zero, so the axis is undefined and dividing by s would
    // magnify noise. This occurs close to both 0 and 360 degrees.
    if (s < 1e-6) {
        axis = Vector3::right;
        if (angleDeg < 1e-3f || angleDeg > 359.999f) angleDeg = 0;
        return;
    }
    axis = Vector3(float(q.x / s), float(q.y / s), float(q.z / s));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value picks the shorter way round, so the result is 0..180.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Angles under roughly 0.16 degrees report as 0, which makes RotateTowards finish on its
    // target.
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity;
    float h = angleDeg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const double k = 3.14159265358979323846 / 360.0; // half angle in radians
    const double sx = std::sin(xDeg * k), cx = std::cos(xDeg * k);
    const double sy = std::sin(yDeg * k), cy = std::cos(yDeg * k);
    const double sz = std::sin(zDeg * k), cz = std::cos(zDeg * k);
    // Y * X * Z written out.
    return {float(cy * sx * cz + sy * cx * sz), float(sy * cx * cz - cy * sx * sz),
            float(cy * cx * sz - sy * sx * cz), float(cy * cx * cz + sy * sx * sz)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity;
    Vector3 r = Vector3::Cross(up, f);
    // Up is zero or parallel to forward, so it cannot fix the roll; use the shortest turn instead.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
    r.Normalize();
    // Both inputs are unit and perpendicular, so u needs no normalizing.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
    float d = Vector3::Dot(a, b);
    if (d < -1.0f + 1e-6f) {
        // Opposite: half turn about any axis perpendicular to a.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        // Right is parallel to a here, so up serves instead.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and w is 1 + cos, which is the half-angle quaternion before
    // normalizing. At 90 degrees both are 1, giving 0.707 each. For opposite vectors both vanish,
    // hence the branch above.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float n = Dot(q, q);
    if (n < 1e-12f) return identity;
    // Dividing by the squared length also inverts non-unit quaternions correctly.
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    double d = Dot(a, b);
    double sign = 1;
    // Negating b's weight keeps the rotation but takes the shorter arc.
    if (d < 0) { d = -d; sign = -1; }
    double wa, wb;
    // Nearly equal inputs would divide by a sine close to zero; linear weights are practically the
    // same here.
    if (d > 0.9995) {
        wa = 1 - t;
        wb = t * sign;
    } else {
        double th = std::acos(std::min(d, 1.0));
        double s = std::sin(th);
        wa = std::sin((1 - t) * th) / s;
        wb = std::sin(t * th) / s * sign;
    }
    return Quaternion(float(wa * a.x + wb * b.x), float(wa * a.y + wb * b.y), float(wa * a.z + wb * b.z),
                      float(wa * a.w + wb * b.w)).normalized();
}

// Blends in a straight line and renormalizes, so the turning speed varies slightly with t, unlike
// the slerp.
Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    float u = 1 - t, v = t * sign;
    return Quaternion(u * a.x + v * b.x, u * a.y + v * b.y, u * a.z + v * b.z, u * a.w + v * b.w).normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3; the cap stops at to. A negative limit
    // turns away from it.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

} // namespace eng
