// Draws a group of many small objects (a generated town, a scene group) as one mesh on the group's
// root, one sub-mesh per material name. The objects stay with their colliders and hulls; only their
// drawing moves to the root. An object named "x" is left out with everything below it; one named "-"
// is mirrored, so its winding is reversed.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class Renderer;
}

class MergeMesh : public eng::Component {
    ZEL_COMPONENT(MergeMesh, eng::Component)
public:
    static constexpr int kMaxObjects = 1024;
    static constexpr int kMaxMaterials = 256;

    bool mergeOnStart = false;
    bool createTangent = false;
    bool useUV2 = false;
    bool vertexColors = true;

    int indexV = 0;
    std::vector<int> indexT;
    int indexO = 0;
    int indexM = 0;
    std::vector<eng::GameObject*> tr;
    std::vector<eng::Mesh*> meshes;
    std::vector<std::shared_ptr<eng::Material>> materials;
    std::vector<eng::Vector3> vertices;
    std::vector<eng::Vector3> normals;
    std::vector<eng::Vector4> tangents;
    std::vector<eng::Vector2> uv;
    std::vector<eng::Vector2> uv2;
    std::vector<eng::Color> colors;
    std::vector<std::vector<uint32_t>> triangles;
    std::shared_ptr<eng::Mesh> mesh;

    void Start() override;
    /// Receiver of "MergeMeshNow". Refused with an error, the group drawn as before, when it holds more
    /// objects or material names than the lists take.
    void MergeMeshNow();
    void AddTR(eng::GameObject* t);
    void AddMaterial(const std::shared_ptr<eng::Material>& m);
    int GetMaterialIndex(const eng::Material* m) const;
    void CountData(eng::Mesh* m, eng::Renderer* r);
    void BuildMesh(eng::GameObject* t, eng::Mesh* m);
    void UpdateMesh();

private:
    bool overflow_ = false;
    std::vector<eng::Renderer*> switchedOff_;
};

/// Keeps its object and everything below it out of the merge.
class NoMergeMesh : public eng::Component {
    ZEL_COMPONENT(NoMergeMesh, eng::Component)
public:
    void Awake() override;
};
