// Infinite plane: points p with Dot(normal, p) + distance == 0; normal is unit.
#pragma once

#include "engine/math/Ray.h"

namespace eng {

struct Plane {
    Vector3 normal = Vector3::up;
    float distance = 0;

    Plane() = default;
    Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    Plane(Vector3 inNormal, Vector3 inPoint) { SetNormalAndPosition(inNormal, inPoint); }
    /// Through a, b, c; the normal follows the left-hand rule: clockwise a, b, c seen from the front.
    Plane(Vector3 a, Vector3 b, Vector3 c) { Set3Points(a, b, c); }

    void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint) {
        normal = inNormal.normalized();
        distance = -Vector3::Dot(normal, inPoint);
    }
    void Set3Points(Vector3 a, Vector3 b, Vector3 c) {
        normal = Vector3::Cross(b - a, c - a).normalized();
        distance = -Vector3::Dot(normal, a);
    }
    Plane flipped() const { Plane p; p.normal = -normal; p.distance = -distance; return p; }
    void Flip() { *this = flipped(); }
    void Translate(Vector3 t) { distance += Vector3::Dot(normal, t); }

    /// Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0.0f; }
    bool SameSide(Vector3 a, Vector3 b) const {
        float da = GetDistanceToPoint(a), db = GetDistanceToPoint(b);
        return (da > 0 && db > 0) || (da <= 0 && db <= 0);
    }
    Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal * GetDistanceToPoint(p); }

    /// True when the ray hits the plane in front of its origin; enter is the distance along the ray
    /// (negative when the plane is behind, 0 when the ray runs parallel).
    bool Raycast(const Ray& ray, float& enter) const {
        float vd = Vector3::Dot(ray.direction, normal);
        float nd = -GetDistanceToPoint(ray.origin);
        if (Mathf::Approximately(vd, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = nd / vd;
        return enter > 0.0f;
    }
};

} // namespace eng
