// Small geometry helpers: quaternions, nearest points on lines, polygons, collider sizes,
// ray-triangle hits, shuffles and interpolation across a triangle.
#pragma once
#include <cmath>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {
class Collider;
}

class MathHelper {
public:
    /// A value that can be interpolated: scaled by a float and added to another.
    template <class T>
    class InterpolationGenericMath {
    public:
        virtual ~InterpolationGenericMath() = default;
        virtual T Add(const T& y) const = 0;
        virtual T Multiply(float y) const = 0;
    };

    struct ColorInterpolator : InterpolationGenericMath<ColorInterpolator> {
        eng::Color color;
        ColorInterpolator() = default;
        explicit ColorInterpolator(eng::Color c) : color(c) {}
        ColorInterpolator Add(const ColorInterpolator& y) const override;
        ColorInterpolator Multiply(float y) const override;
    };

    /// Turns b into a along the shorter way: a × b⁻¹, with b negated first when a·b < 0.
    static eng::Quaternion ShortestRotation(eng::Quaternion a, eng::Quaternion b);
    static eng::Quaternion Negate(eng::Quaternion input);
    static eng::Quaternion Multiply(eng::Quaternion input, float scalar);
    /// The foot of p on the line through a and b (not clamped to the segment); a when a = b.
    static eng::Vector3 GetPointOnLine(eng::Vector3 p, eng::Vector3 a, eng::Vector3 b);
    /// The foot of point on the line from origin along the unit `direction`.
    static eng::Vector3 FindNearestPointOnLine(eng::Vector3 origin, eng::Vector3 direction, eng::Vector3 point);
    /// Whether C's foot on the line AB lies strictly between A and B.
    static bool IsPointBetweenPoints(eng::Vector3 C, eng::Vector3 A, eng::Vector3 B);
    /// Even-odd rule; an empty polygon contains nothing.
    static bool IsPointInPolygon(const std::vector<eng::Vector2>& polygon, eng::Vector2 point);
    /// The collider's size in its own units (box, sphere, capsule, mesh); zero for none or others.
    static eng::Vector3 GetBoundingBox(const eng::Collider* collider);
    /// Distance along the ray to the triangle (both faces), NaN for no hit.
    static float IntersectRayTriangle(const eng::Ray& ray, eng::Vector3 v0, eng::Vector3 v1, eng::Vector3 v2);

    /// Fisher-Yates over [startIndex, endIndex) from the global generator; endIndex -1: the end.
    template <class T>
    static void Shuffle(std::vector<T>& array, int startIndex, int endIndex) {
        int n = endIndex == -1 ? static_cast<int>(array.size()) : endIndex;
        if (startIndex < 0) startIndex = 0;
        if (n > static_cast<int>(array.size())) n = static_cast<int>(array.size());
        while (startIndex + 1 < n) {
            const int k = eng::Random::Range(startIndex, n);
            std::swap(array[n - 1], array[k]);
            --n;
        }
    }

    /// The value at point f by the triangle's area weights of the three vertices' values.
    template <class T>
    static T InterpolateTriangle(const std::vector<T>& data, const std::vector<int>& ptrTr,
                                 const std::vector<eng::Vector3>& ptrVr, int t0, int t1, int t2, eng::Vector3 f) {
        const int i0 = ptrTr[t0], i1 = ptrTr[t1], i2 = ptrTr[t2];
        const eng::Vector3 p0 = ptrVr[i0], p1 = ptrVr[i1], p2 = ptrVr[i2];
        const float a = eng::Vector3::Cross(p0 - p1, p0 - p2).magnitude();
        const float w0 = eng::Vector3::Cross(p1 - f, p2 - f).magnitude() / a;
        const float w1 = eng::Vector3::Cross(p2 - f, p0 - f).magnitude() / a;
        const float w2 = eng::Vector3::Cross(p0 - f, p1 - f).magnitude() / a;
        return data[i0].Multiply(w0).Add(data[i1].Multiply(w1)).Add(data[i2].Multiply(w2));
    }
};
