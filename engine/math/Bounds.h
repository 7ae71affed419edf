// Axis-aligned box by center and extents (half size).
#pragma once

#include "engine/math/Ray.h"

namespace eng {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    /// From center and full size.
    Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetSize(Vector3 s) { extents = s * 0.5f; }
    void SetMinMax(Vector3 lo, Vector3 hi) {
        extents = (hi - lo) * 0.5f;
        center = lo + extents;
    }
    void SetMin(Vector3 lo) { SetMinMax(lo, max()); }
    void SetMax(Vector3 hi) { SetMinMax(min(), hi); }

    /// Grows to hold point.
    void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.center - b.extents);
        Encapsulate(b.center + b.extents);
    }
    /// Grows the size by amount on every axis (extents by half of it).
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    void Expand(Vector3 amount) { extents += amount * 0.5f; }

    /// Inclusive of the faces.
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    /// Touching faces count.
    bool Intersects(const Bounds& b) const {
        Vector3 lo = min(), hi = max(), blo = b.min(), bhi = b.max();
        return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z && hi.z >= blo.z;
    }
    /// True when the ray meets the box at or after its origin; distance (optional) gets the entry
    /// distance along the ray, 0 when the origin is inside.
    bool IntersectRay(const Ray& ray, float* distance = nullptr) const;
    /// The point of the box nearest to p (p itself when inside).
    Vector3 ClosestPoint(Vector3 p) const { return Vector3::Max(min(), Vector3::Min(max(), p)); }
    /// Squared distance from p to the box; 0 inside.
    float SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

    bool operator==(const Bounds& b) const { return center == b.center && extents == b.extents; }
    bool operator!=(const Bounds& b) const { return !(*this == b); }
};

inline bool Bounds::IntersectRay(const Ray& ray, float* distance) const {
    float tmin = 0.0f, tmax = Mathf::Infinity;
    const Vector3 lo = min(), hi = max();
    for (int i = 0; i < 3; ++i) {
        const float o = ray.origin[i], d = ray.direction[i];
        if (d == 0.0f) {
            if (o < lo[i] || o > hi[i]) return false;
            continue;
        }
        float t0 = (lo[i] - o) / d, t1 = (hi[i] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        tmin = std::max(tmin, t0);
        tmax = std::min(tmax, t1);
        if (tmin > tmax) return false;
    }
    if (distance) *distance = tmin;
    return true;
}

} // namespace eng
