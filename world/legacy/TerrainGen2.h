// An earlier adaptive terrain: the 5 x 5 grid of the mission terrain refined by edge splitting in
// double-buffered passes; a split edge without a partner is closed by a filler triangle.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

class TerrainGen2 : public eng::Component {
    ZEL_COMPONENT(TerrainGen2, eng::Component)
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
    std::vector<uint32_t> trianglesS;
    std::vector<uint32_t> trianglesG;
    std::shared_ptr<eng::Mesh> mesh;
    std::vector<eng::Vector3> vr;
    std::vector<int> tr;
    std::vector<int> tr2;
    std::vector<int> trh;
    float offHM = 0;
    int vIndex = 0;
    int tIndex = 0;
    int tIndex2 = 0;
    int tIndexH = 0;
    int foundBad = 0;
    bool flip = false;
    float error = 0;

    void Start() override { Init(); }
    void Init();
    void GenNewMesh();
    void SetupVertex(int i, bool full);
    eng::Vector3 FindNewVertex(int t) const { return (vr[tr[t]] + vr[tr[t + 1]]) * 0.5f; }
    float Distance(const eng::Vector3& v) const;
    bool CanBreakEdge(int t, float limit) const;
    int FindConnectedTriangle(int t) const;
    /// Splits t in the next pass's list and marks it done in this one.
    void BreakTriangle(int t, int n);
    /// Closes the side of a split without partner; false when no neighbour has that edge.
    bool FillTheHole(int t1, int n);
    void FlipIfNeeded(int t, int t2);
    void UpdateMesh();
    void UpdateMeshCollider();
    void GenerateRockOnSlopes();
    void PlantTrees() {}

    static constexpr int kSlots = 64000;
    static constexpr int kIndexStop = 20000;

private:
    float Height(float x, float z, float* forestDensity) const;
};
