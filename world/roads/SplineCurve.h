// The centre line of a road or railway: cubic Bezier segments through the designer's control points,
// flat (height 0); the ground gives the heights later.
#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {
class Transform;
}

class SplineCurve : public eng::Component {
    ZEL_COMPONENT(SplineCurve, eng::Component)
public:
    std::vector<eng::Vector3> pos;
    std::vector<eng::Vector3> dir;
    /// Per segment: x sector density (its whole part is the number of rows), y handle length.
    std::vector<eng::Vector2> par;

    void CalculateSpline(const std::vector<eng::Vector3>& points);
    void CalculateSpline(const std::vector<eng::Transform*>& points);

    int SegmentsNum() const { return static_cast<int>(pos.size()) - 1; }
    int Sectors(int i) const { return static_cast<int>(par[i].x); }
    int SectorsNum() const;
    /// Straightens segment i; its neighbours bend to meet it along its own direction.
    void MakeBridge(int i);

    eng::Vector3 GetPoint(int i, float t) const;
    eng::Vector3 GetVelocity(int i, float t) const;
    eng::Vector3 GetDirection(int i, float t) const;
    eng::Vector3 GetRight(int i, float t) const;
    eng::Vector3 GetForwardControlPointDir(int i) const;

    static eng::Vector3 Rotate90L(const eng::Vector3& v) { return {-v.z, v.y, v.x}; }
    static eng::Vector3 Rotate90R(const eng::Vector3& v) { return {v.z, v.y, -v.x}; }
    static eng::Vector3 GetPoint(const eng::Vector3& p0, const eng::Vector3& p1, const eng::Vector3& p2,
                                 const eng::Vector3& p3, float t);
    static eng::Vector3 GetFirstDerivative(const eng::Vector3& p0, const eng::Vector3& p1, const eng::Vector3& p2,
                                           const eng::Vector3& p3, float t);
};
