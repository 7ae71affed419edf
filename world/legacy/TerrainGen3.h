// An earlier adaptive terrain: from two triangles over the 16 km square, every pass cuts the longest
// edge of each triangle whose edge is longer than the distance limit allows for its height error.
#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

class TerrainGen3 : public eng::Component {
    ZEL_COMPONENT(TerrainGen3, eng::Component)
public:
    float scaleHM = 1;
    eng::Vector2 offsetHM;
    bool createTangent = false;
    float rockOnSlope = 0.82f;
    std::shared_ptr<eng::Texture2D> hmap;
    std::shared_ptr<eng::Texture2D> forestMap;
    eng::Vector3 forest{1, 0, -1};
    eng::Vector3 scale;
    float sizeMax = 500;
    float sizeMin = 100;
    float errorMul = 50;
    int trianglesCount = 0;

    std::vector<eng::Vector3> vertices;
    std::vector<eng::Vector2> uv;
    std::vector<eng::Color> colors;
    std::vector<uint32_t> triangles;
    std::shared_ptr<eng::Mesh> mesh;
    std::vector<eng::Vector3> vr;
    std::vector<int> tr;
    std::vector<bool> used;
    float offHM = 0;
    int vIndex = 0;
    int tIndex = 0;
    float error = 0;
    eng::Vector3 point;
    float length = 0;

    void Start() override { Init(); }
    void Init();
    void GenNewMesh();
    void SetupVertex(int i, bool full);
    /// Split length allowed at v: sizeMax at the centre, longer beyond 2200 m.
    float Distance(const eng::Vector3& v) const { return std::max(v.magnitude() - 2200, 0.0f) * 0.25f + sizeMax; }
    /// Cuts the first triangle with an edge whose midpoint is within 0.5 m of pos, and the next such one.
    bool CutTriangles(const eng::Vector3& pos, int n);
    void Cut(int t, int line, int n);
    void UpdateMesh();
    void UpdateMeshCollider();
    void GenerateRockOnSlopes();

private:
    float Height(float x, float z, float* forestDensity) const;
    /// The cut edge of triangle t: 0 A-C, 1 A-B, 2 B-C (ties in that order).
    int LongestEdge(int t, float& len) const;
};
