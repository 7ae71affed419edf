// A triangle-mesh collider built from a mesh's triangles (every sub-mesh), rebuilt when the mesh
// changes. Hit from the front side of its triangles only. Static or on kinematic bodies only.
#pragma once
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

class btTriangleIndexVertexArray;

namespace eng {

class MeshCollider : public Collider {
    ZEL_COMPONENT(MeshCollider, Collider)
public:
    MeshCollider();
    ~MeshCollider() override;

    std::shared_ptr<Mesh> sharedMesh;
    /// Assigns (or replaces) the mesh and rebuilds at once.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    /// The mesh's bounds (object space).
    Bounds meshBounds() const { return sharedMesh ? sharedMesh->bounds() : Bounds(); }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
    bool TakeShapeChange() override;

private:
    friend class PhysicsWorld;
    const Mesh* builtMesh_ = nullptr;
    uint64_t builtVersion_ = 0;
    std::vector<float> vertices_;
    std::vector<int> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> array_;
};

}  // namespace eng
