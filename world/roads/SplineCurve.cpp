/*
 * Computes a smooth flat curve through control points. CalculateSpline fills positions, directions
 * and segment parameters, from which points and tangents are then evaluated on demand.
 * Neighbouring segments share the direction at their common point, so the road has no kink there,
 * even after MakeBridge turns it.
 */
#include "world/roads/SplineCurve.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

using namespace eng;

ZEL_REGISTER(SplineCurve) {}

void SplineCurve::CalculateSpline(const std::vector<Transform*>& points) {
    std::vector<Vector3> p;
    p.reserve(points.size());
    for (Transform* t : points)
        if (t) p.push_back(t->position());
    CalculateSpline(p);
}

void SplineCurve::CalculateSpline(const std::vector<Vector3>& points) {
    const int n = static_cast<int>(points.size());
    pos.assign(n, Vector3::zero);
    dir.assign(n, Vector3::zero);
    par.assign(n, Vector2::zero);
    for (int i = 0; i < n; ++i) pos[i] = Vector3(points[i].x, 0, points[i].z);
    // With fewer than two points there is no segment, and BuildRoadMesh refuses the curve.
    if (n < 2) return;
    for (int i = 0; i < n; ++i) dir[i] = GetForwardControlPointDir(i);
    for (int i = 0; i + 1 < n; ++i) {
        const float d = Vector3::Distance(pos[i], pos[i + 1]);
        // Rows grow more slowly than length and stay below 23: 230 m gives 230 / 67 = 3.4, so 3
        // rows, while 2300 m gives 14. Under about 60 m the whole part is 0, which the road
        // builder raises to 1.
        par[i] = Vector2(d / (d / 23 + 57), d / 3);
    }
    par[n - 1] = par[n - 2];
}

int SplineCurve::SectorsNum() const {
    int s = 0;
    for (int i = 0; i < SegmentsNum(); ++i) s += Sectors(i);
    return s;
}

void SplineCurve::MakeBridge(int i) {
    // With both directions along the chord and handles of a third of its length, the four control
    // points lie evenly on one line.
    const Vector3 c = (pos[i + 1] - pos[i]).normalized();
    dir[i] = c;
    dir[i + 1] = c;
}

Vector3 SplineCurve::GetPoint(int i, float t) const {
    const float l = par[i].y;
    return GetPoint(pos[i], pos[i] + dir[i] * l, pos[i + 1] - dir[i + 1] * l, pos[i + 1], t);
}

Vector3 SplineCurve::GetVelocity(int i, float t) const {
    const float l = par[i].y;
    return GetFirstDerivative(pos[i], pos[i] + dir[i] * l, pos[i + 1] - dir[i + 1] * l, pos[i + 1], t);
}

Vector3 SplineCurve::GetDirection(int i, float t) const { return (GetVelocity(i, t).normalized()); }

Vector3 SplineCurve::GetRight(int i, float t) const { return Rotate90R(GetDirection(i, t)); }

// Needs at least two points. An inner point gets the bisector of the ways in and out: arriving
// along +x and leaving along +z gives (0.71, 0, 0.71).
Vector3 SplineCurve::GetForwardControlPointDir(int i) const {
    const int n = static_cast<int>(pos.size());
    const int m = std::min(i, n - 1);
    if (i < 0 || m == 0) return (pos[1] - pos[0]).normalized();
    if (i >= n - 1) return (pos[n - 1] - pos[n - 2]).normalized();
    const Vector3 a = (pos[i + 1] - pos[i]).normalized();
    const Vector3 b = (pos[i - 1] - pos[i]).normalized();
    return (a - b).normalized();
}

Vector3 SplineCurve::GetPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The ends are returned exactly so neighbouring segments join without a seam.
    if (t == 0) return p0;
    if (t == 1) return p3;
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Vector3 SplineCurve::GetFirstDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                        float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
}
