// A road or railway strip laid on the terrain along a SplineCurve: a carriageway with a sloping verge
// on each side, straight bridge spans where the ground is water, and trees along the outer edges.
// Road vehicles, trains and convoys drive along its vertices.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace eng {
class GameObject;
class Renderer;
}
class SplineCurve;

/// The strip builder shared by the mission's roads and the stand-alone House.
class RoadStrip : public eng::Component {
    ZEL_COMPONENT(RoadStrip, eng::Component)
public:
    float width = 10;
    float sideWidth = 5;
    bool createTangent = false;
    bool createPhysics = false;
    int trianglesCount = 0;
    std::shared_ptr<eng::Material> mapMaterial;
    std::shared_ptr<eng::Material> myMaterial;

    std::vector<eng::Vector3> vertices;
    std::vector<eng::Vector2> uv;
    std::vector<eng::Vector3> norm;
    std::vector<eng::Color> colors;
    std::vector<uint32_t> triangles;
    std::vector<bool> bridge;
    std::vector<bool> bridgeSegment;
    SplineCurve* spline = nullptr;
    int vert = 0;
    eng::Renderer* r = nullptr;
    std::shared_ptr<eng::Mesh> mesh;

    /// Receiver of "BuildRoadMesh": bridges, the strip, its collider and the roadside trees.
    void BuildRoadMesh();
    bool IsBridge(int i);
    void PlantTrees();
    void UpdateMesh();
    void UpdateMeshCollider();
    const std::vector<eng::Vector3>& GetVertices() const { return vertices; }
    const std::vector<bool>& GetBridges() const { return bridge; }
    /// Horizontal distance to the centre line, sampled at quarter segments; 9000 at most.
    float DistanceToRoad(const eng::Vector3& p) const;
    void SwitchMaterial();

protected:
    /// Ground height under p (0 when nothing is hit); a hit's normal goes to the probe's last normal.
    virtual float Probe(const eng::Vector3& p) = 0;
    virtual eng::Vector3 ProbeNormal() const = 0;
    virtual void BuildBridge(int i) = 0;
    /// The ground probe of both builders.
    static float GroundHeight(const eng::Vector3& p, eng::Vector3& lastNormal);
};

class Road : public RoadStrip {
    ZEL_COMPONENT(Road, RoadStrip)
public:
    std::shared_ptr<eng::Template> bridgePrefab;
    static inline eng::Vector3 lastNormal = eng::Vector3::up;

    static float GetH(const eng::Vector3& p) { return GroundHeight(p, lastNormal); }
    void BuildBridge(int i) override;

    void Awake() override;
    void Start() override;

protected:
    float Probe(const eng::Vector3& p) override { return GetH(p); }
    eng::Vector3 ProbeNormal() const override { return lastNormal; }
};

/// A stand-alone copy of the road builder: nothing from the mission, not registered.
class House : public RoadStrip {
    ZEL_COMPONENT(House, RoadStrip)
public:
    enum class eBridgeType { steelRoad = 0, steelTrain = 1 };
    float uMul = 1;
    std::vector<eng::Handle<eng::GameObject>> wall;
    eBridgeType bridgeType = eBridgeType::steelRoad;
    static inline eng::Vector3 lastNormal = eng::Vector3::up;

    static float GetH(const eng::Vector3& p) { return GroundHeight(p, lastNormal); }
    void BuildBridge(int i) override;

    void Start() override;

protected:
    float Probe(const eng::Vector3& p) override { return GetH(p); }
    eng::Vector3 ProbeNormal() const override { return lastNormal; }
};
