// The ground of every mission and of the airbase: an adaptive mesh of bisected right triangles over a
// 16 km square, built at run time from an RGBA heightmap (red height, green and blue hills or lakes,
// alpha forest), with ground, shore and water sub-meshes, vertex colours for the terrain shader, tree
// candidates for the forest and the mesh collider that every ground cast of the game hits.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace eng {
class Material;
}

class TerrainGen4 : public eng::Component {
    ZEL_COMPONENT(TerrainGen4, eng::Component)
public:
    /// Terrain of the airbase: keeps the scene's height scales and takes the base forest.
    bool isBase = false;
    int trianglesCount = 0;
    /// Slope limit of rock; the colouring sets it to 0.82 before use.
    float rockOnSlope = 0.96f;
    /// Fraction of the heightmap spread over the square (1 = whole picture), and an offset into it.
    float scaleHM = 1;
    eng::Vector2 offsetHM;
    /// After the build, send "CreateTangent" with the mesh to the own object.
    bool createTangent = false;
    std::shared_ptr<eng::Texture2D> hmap;
    /// Height scales for the red excess, green and blue channels.
    eng::Vector3 scale;

    std::vector<eng::Vector3> vertices;
    std::vector<eng::Vector2> uv;
    std::vector<eng::Color> colors;
    std::vector<uint32_t> triangles;
    std::shared_ptr<eng::Mesh> mesh;
    std::vector<uint32_t> trianglesS;
    std::vector<uint32_t> trianglesG;
    std::vector<uint32_t> trianglesW;
    /// Sea triangles with no land in the heightmap under or near them (sub-mesh 3, drawn by the sea's
    /// variant that reads no heightmap); the rest of the sea stays in trianglesW.
    std::vector<uint32_t> trianglesO;

    /// Work vertices and indices; a triangle is named by the position of its first index.
    /// The heightmap's lowest and highest sea height (land: 1e9) in blocks of 8 by 8 texels, for OpenSea.
    std::vector<eng::Vector2> seaBlocks;
    int seaBlocksW = 0, seaBlocksH = 0;
    std::vector<eng::Vector3> vr;
    std::vector<int> tr;
    float offHM = 0;
    int vIndex = 0;
    int tIndex = 0;
    int initialGrid = 5;
    /// The largest grid whose first triangles stay below the mesh's stop of 60,000 indices:
    /// 6·(G−1)² ≤ 60,000. Larger values are clamped, logged.
    static constexpr int kMaxInitialGrid = 101;
    bool flip = false;
    float error = 0;
    float minDistance = 100;
    float errorPercent = 3;
    int iterations = 0;

    /// The editor builds without waiting a frame; the start-up routine clears it.
    static inline bool dontDelayInit = false;

    /// Depth of a forced split chain past which "Iterations>20 at " is logged.
    int iterationLimit = 20;
    /// Searches partners and neighbours by scanning every triangle, as the mesh was first designed
    /// (quadratic in the triangle count). The edge map gives the same mesh in linear time; the scan
    /// is kept as the reference that tests and the benchmark compare it with.
    bool scanSearch = false;

    void Start() override;

    void Init();
    void GenNewMesh();
    /// Whether the heightmap holds only sea under the triangle and round it, as far as the terrain
    /// shader's taps and a pixel's neighbours read, so deep and so even that no sand can show in it.
    /// False without a heightmap.
    bool OpenSea(const uint32_t* tri) const;
    void SumSeaBlocks();
    void SetOpenSeaMaterial(bool used);
    /// The sea material the open sea's variant was copied from.
    std::shared_ptr<eng::Material> openSeaOf;
    void SetupVertex(int i, bool full);
    eng::Vector3 FindNewVertex(int t) const;
    void CalculateData(const eng::Vector3& v);
    bool CanBreakEdge(int t);
    void BreakTriangles(int t);
    void BreakTriangle(int t, int vi);
    /// The triangle whose split edge is t's split edge the other way round, or -1.
    int FindConnectedTriangle(int t) const;
    /// The triangle with a non-split edge on t's split edge (its midpoint), or -1.
    int FindAnyConnectedTriangle(int t) const;
    void FlipIfNeeded(int t, int t2);
    void UpdateMesh();
    void GenerateRockOnSlopes();
    void UpdateMeshCollider();
    void PlantTrees() {}

    /// The height of a point (metres, whole), and the heightmap's forest density there.
    float Height(float x, float z, float* forest = nullptr) const;
    /// Hands the heightmap and its mapping to the terrain's shader (through the renderer's property
    /// block), which draws the water line from it rather than from the triangles' corners.
    void PublishHeightmap();

private:
    eng::Routine StartUp();
    void EnsureRoom();
    void Rewrite(int t, int a, int b, int c);
    void MapAdd(int t);
    void MapRemove(int t);

    static constexpr int kWorkSlots = 64000;
    static constexpr int kIndexStop = 60000;
    // Every edge of the work mesh (unordered vertex pair) to the triangles that have it, at most two.
    struct EdgeUse {
        int t[2] = {-1, -1};
    };
    std::unordered_map<uint64_t, EdgeUse> edges_;
};
