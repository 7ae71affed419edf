/*
 * Stateless helpers for colours, rotations, points on lines, polygons, collider sizes and ray
 * hits. Degenerate input is mostly answered with a fixed result, such as a zero vector, false or
 * NaN, so callers need to know which one applies.
 */
#include "core/math/MathHelper.h"

#include <limits>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace {
eng::Vector3 Unit(eng::Vector3 v) {
    const float m = v.magnitude();
    // Very short vectors become zero instead of being divided by almost nothing.
    return m < 1e-5f ? eng::Vector3() : v * (1.0f / m);
}
}  // namespace

MathHelper::ColorInterpolator MathHelper::ColorInterpolator::Add(const ColorInterpolator& y) const {
    return ColorInterpolator(eng::Color(color.r + y.color.r, color.g + y.color.g, color.b + y.color.b, color.a + y.color.a));
}

MathHelper::ColorInterpolator MathHelper::ColorInterpolator::Multiply(float y) const {
    return ColorInterpolator(eng::Color(color.r * y, color.g * y, color.b * y, color.a * y));
}

eng::Quaternion MathHelper::ShortestRotation(eng::Quaternion a, eng::Quaternion b) {
    // q and -q are the same rotation; flipping one when the dot product is negative makes the
    // result turn the short way, by at most 180 degrees. The result turns b into a.
    if (eng::Quaternion::Dot(a, b) < 0) b = Negate(b);
    return a * eng::Quaternion::Inverse(b);
}

eng::Quaternion MathHelper::Negate(eng::Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

// Scales the components, so the result is no longer a unit rotation unless s is 1 or -1.
eng::Quaternion MathHelper::Multiply(eng::Quaternion q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }

eng::Vector3 MathHelper::GetPointOnLine(eng::Vector3 p, eng::Vector3 a, eng::Vector3 b) {
    const eng::Vector3 d = b - a;
    const float len2 = eng::Vector3::Dot(d, d);
    if (len2 < std::numeric_limits<float>::denorm_min()) return a;
    // The line isn't cut off at a or b: with a at 0, b at 2 on x and p at (3, 1, 0), the factor is
    // 6 / 4 = 1.5 and the point is (3, 0, 0).
    return a + d * (eng::Vector3::Dot(p - a, d) / len2);
}

// direction must have length 1, as it isn't normalised here.
eng::Vector3 MathHelper::FindNearestPointOnLine(eng::Vector3 origin, eng::Vector3 direction, eng::Vector3 point) {
    return origin + direction * eng::Vector3::Dot(point - origin, direction);
}

// C needn't lie on the line: both angles at A and B must be acute, so its projection falls
// strictly between them. The end points themselves give false.
bool MathHelper::IsPointBetweenPoints(eng::Vector3 C, eng::Vector3 A, eng::Vector3 B) {
    if ((A - B).sqrMagnitude() < 1e-10f) return false;
    return eng::Vector3::Dot(Unit(B - A), Unit(C - B)) < 0 && eng::Vector3::Dot(Unit(A - B), Unit(C - A)) < 0;
}

bool MathHelper::IsPointInPolygon(const std::vector<eng::Vector2>& polygon, eng::Vector2 point) {
    bool inside = false;
    const size_t n = polygon.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const eng::Vector2 pi = polygon[i], pj = polygon[j];
        // One end of the y range is open, so a corner shared by two edges counts once, and a
        // horizontal edge never gets to the division.
        if ((point.y > pi.y && point.y <= pj.y) || (point.y > pj.y && point.y <= pi.y)) {
            const float x = pi.x + (point.y - pi.y) / (pj.y - pi.y) * (pj.x - pi.x);
            // Counts edges at smaller x; an odd number means inside. For a square from 0 to 2, the
            // point (1, 1) passes only the left edge.
            if (point.x > x) inside = !inside;
        }
    }
    return inside;
}

// Sizes come straight from the collider's own fields, with no transform scale applied here; null
// or an unknown type gives zero.
eng::Vector3 MathHelper::GetBoundingBox(const eng::Collider* collider) {
    if (!collider) return {};
    if (auto* box = dynamic_cast<const eng::BoxCollider*>(collider)) return box->size;
    if (auto* s = dynamic_cast<const eng::SphereCollider*>(collider)) {
        const float d = s->radius * 2;
        return {d, d, d};
    }
    if (auto* c = dynamic_cast<const eng::CapsuleCollider*>(collider)) {
        const float d = c->radius * 2;
        eng::Vector3 v(d, d, d);
        // The height replaces the diameter along the capsule's axis: radius 0.5, height 2 and
        // direction 1 give (1, 2, 1).
        if (c->direction == 0) v.x = c->height;
        else if (c->direction == 1) v.y = c->height;
        else if (c->direction == 2) v.z = c->height;
        return v;
    }
    if (auto* m = dynamic_cast<const eng::MeshCollider*>(collider)) return m->meshBounds().extents * 2.0f;
    return {};
}

// Returns the distance along the ray in units of its direction's length, or NaN for a miss, which
// must be tested with isnan because NaN equals nothing. Both faces of the triangle can be hit.
float MathHelper::IntersectRayTriangle(const eng::Ray& ray, eng::Vector3 v0, eng::Vector3 v1, eng::Vector3 v2) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const eng::Vector3 e1 = v1 - v0, e2 = v2 - v0;
    const eng::Vector3 p = eng::Vector3::Cross(ray.direction, e2);
    const float det = eng::Vector3::Dot(e1, p);
    // Near zero the ray runs parallel to the triangle, or the triangle has no area.
    if (det > -1e-6f && det < 1e-6f) return nan;
    const float inv = 1.0f / det;
    const eng::Vector3 s = ray.origin - v0;
    const float u = inv * eng::Vector3::Dot(s, p);
    if (u < 0 || u > 1) return nan;
    const eng::Vector3 q = eng::Vector3::Cross(s, e1);
    const float v = inv * eng::Vector3::Dot(ray.direction, q);
    if (v < 0 || u + v > 1) return nan;
    const float t = inv * eng::Vector3::Dot(e2, q);
    // Hits behind the origin or practically at it are dropped.
    return t > 1e-6f ? t : nan;
}
