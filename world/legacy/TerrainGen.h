// The oldest terrain component: a regular grid of squares over a heightmap, with a forest density
// picture, slope colouring and planting. It builds itself at start.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
}

class TerrainGen : public eng::Component {
    ZEL_COMPONENT(TerrainGen, eng::Component)
public:
    int squares = 10;
    float size = 10;
    float realSize = 10;
    bool isWater = false;
    float scaleHM = 1;
    eng::Vector2 offsetHM;
    bool createTangent = false;
    float rockOnSlope = 0.82f;
    std::shared_ptr<eng::Texture2D> hmap;
    std::shared_ptr<eng::Texture2D> forestMap;
    float forestR = 1, forestG = 0, forestB = -1;
    /// A grid line's fraction (0-1) to its place in the square (0-1); straight when the scene gives none.
    eng::AnimationCurve spread;
    eng::Vector3 scale;
    int trianglesCount = 0;
    int vert = 0;
    std::vector<eng::Vector3> vertices;
    std::vector<float> verticesY;
    std::vector<eng::Vector2> uv;
    std::vector<eng::Color> colors;
    std::vector<uint32_t> triangles;
    std::shared_ptr<eng::Mesh> mesh;
    /// The layout tools' template object and the parent of their copies, and the ring radius curve.
    eng::Handle<eng::GameObject> templateObject;
    eng::Handle<eng::GameObject> anchor;
    eng::AnimationCurve spreadCircle;

    void Start() override { Init(); }
    void Init();
    void UpdateMesh();
    void UpdateMeshCollider();
    void GenerateRockOnSlopes();
    /// Layout tools: copies of the template on a spiral (2000) or on 30 rings.
    void GenCircle();
    void GenCircleOld();

private:
    float Spread(float f) const;
    eng::GameObject* NewAnchor();
};
