// A row of houses along a polyline of marker points placed as the building's children: front wall on
// the line, back wall a depth behind it, a flat two-part roof and gable ends, with its size and wall
// textures drawn at start. Its footprint is stamped into the terrain's shadow map.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
}

class HouseGen : public eng::Component {
    ZEL_COMPONENT(HouseGen, eng::Component)
public:
    bool randomizeOnStart = true;
    int W = 10;
    int H = 10;
    int roofH = 3;
    float roofOffsetZ = 0;
    int sideTex = 0;
    std::vector<int> wallTex;
    std::vector<int> roofTex;
    std::vector<eng::Color> roofColor;
    bool createTangent = false;
    std::vector<eng::Handle<eng::GameObject>> points;
    std::vector<eng::Vector3> vertices;
    std::vector<eng::Vector2> uv;
    std::vector<eng::Color> colors;
    std::vector<uint32_t> triangles;
    int vert = 0;
    std::shared_ptr<eng::Mesh> mesh;

    static constexpr uint32_t sideTrianglesR[9] = {0, 1, 2, 1, 3, 2, 5, 6, 4};
    static constexpr uint32_t sideTrianglesL[9] = {0, 2, 1, 1, 2, 3, 5, 4, 6};
    static constexpr uint32_t sideTriangles[6] = {0, 2, 1, 1, 2, 3};

    void Start() override;
    void Randomize();
    void RandomizeLow();
    void Init();
    void UpdateMesh();
    /// Stamps the footprint into the shadow map and sends the map again, so a house painted after the
    /// terrain's upload still shows.
    void GenerateShadows();
    static eng::Vector3 RotateL(const eng::Vector3& v);

private:
    eng::Routine StartUp();
};
