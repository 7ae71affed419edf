/*
 * Implements the longer 3D operations: damping, building a perpendicular pair, and turning one
 * direction towards another. SlerpUnclamped and RotateTowards split vectors into length and unit
 * direction, take the turning axis from a cross product, rotate, then scale back to the blended
 * length. Opposite directions have no unique axis, so a perpendicular one is picked.
 */
#include "engine/math/Vector3.h"

#include "engine/math/SmoothDampVector.h"

namespace eng {

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    return detail::SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal.Normalize();
    if (normal.sqrMagnitude() == 0.0f) normal = forward;
    tangent = ProjectOnPlane(tangent, normal).normalized();
    // A zero tangent here means it was zero or parallel to normal, so a perpendicular is built
    // instead.
    if (tangent.sqrMagnitude() == 0.0f) {
        tangent = Cross(normal, std::fabs(normal.y) < 0.9f ? up : right).normalized();
    }
}

namespace {
// Rotates v about unit axis by angle radians (the Quaternion::AngleAxis sense).
Vector3 RotateAbout(Vector3 v, Vector3 axis, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    // Rodrigues' rotation formula; it holds only for a unit axis.
    return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1.0f - c));
}

Vector3 AnyPerpendicular(Vector3 v) {
    // Switching to right when v is near vertical keeps the cross product away from zero.
    Vector3 p = Vector3::Cross(v, std::fabs(v.y) < 0.9f ? Vector3::up : Vector3::right);
    return p.normalized();
}
} // namespace

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float la = a.magnitude(), lb = b.magnitude();
    if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 na = a / la, nb = b / lb;
    float d = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
    float angle = std::acos(d);
    Vector3 axis = Cross(na, nb);
    if (axis.sqrMagnitude() < 1e-12f) {
        // Same direction: there is nothing to turn, so only the length blends.
        if (d > 0) return LerpUnclamped(a, b, t);
        axis = AnyPerpendicular(na);
    } else {
        axis.Normalize();
    }
    return RotateAbout(na, axis, angle * t) * (la + (lb - la) * t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    float lc = current.magnitude(), lt = target.magnitude();
    float len = Mathf::MoveTowards(lc, lt, maxMagnitudeDelta);
    if (lc < 1e-6f || lt < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 nc = current / lc, nt = target / lt;
    float d = Mathf::Clamp(Dot(nc, nt), -1.0f, 1.0f);
    float angle = std::acos(d);
    // The step covers the remaining angle, so the direction lands exactly on target instead of
    // passing it, while len may still lag.
    if (angle <= maxRadiansDelta) return nt * len;
    Vector3 axis = Cross(nc, nt);
    axis = axis.sqrMagnitude() < 1e-12f ? AnyPerpendicular(nc) : axis.normalized();
    return RotateAbout(nc, axis, maxRadiansDelta) * len;
}

} // namespace eng
