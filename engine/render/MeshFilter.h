// Holds the mesh a MeshRenderer on the same object draws.
#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace eng {

template <class T>
class TypeBuilder;

class MeshFilter : public Component {
    ZEL_COMPONENT(MeshFilter, Component)
public:
    Mesh* sharedMesh() const { return mesh_.get(); }
    const std::shared_ptr<Mesh>& sharedMeshPtr() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); own_ = false; }
    /// This filter's own mesh: a copy of a shared one made on first access, or a new empty mesh.
    Mesh* mesh();
    void SetMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); own_ = true; }
    static void Reflect(TypeBuilder<MeshFilter>& r);

private:
    std::shared_ptr<Mesh> mesh_;
    bool own_ = false;
};

}  // namespace eng
