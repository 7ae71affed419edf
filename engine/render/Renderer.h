// Base of everything drawn: materials (shared, or the renderer's own copies made on first access),
// a property block, world bounds. Switch drawing with SetEnabled.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace eng {

class Mesh;
template <class T>
class TypeBuilder;

class Renderer : public Component {
    ZEL_COMPONENT(Renderer, Component)
public:
    Renderer();
    ~Renderer() override;

    /// The first shared material (none when there is none).
    Material* sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m);
    /// The renderer's own copy of the first material, made on first access (later calls return it).
    Material* material();
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
    /// Own copies of every material, made on first access.
    std::vector<Material*> materials();

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    /// World-space box around what is drawn.
    virtual Bounds bounds() const;
    /// The mesh drawn (none: nothing drawn).
    virtual Mesh* drawMesh() const { return nullptr; }
    /// Object-to-world matrix used to draw (world-space particles and trails draw with identity).
    virtual Matrix4x4 drawMatrix() const;
    /// Called before drawing for each camera (meshes that follow the camera rebuild here).
    virtual void PrepareDraw() {}

    /// Shown when enabled and active in hierarchy.
    bool isVisibleToCameras() const;
    /// Sorting inside a render queue for transparent draws (higher draws later).
    int sortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// Every enabled renderer on an active object, in enabling order.
    static const std::vector<Renderer*>& All();
    uint64_t sequence() const { return sequence_; }
    static void Reflect(TypeBuilder<Renderer>& r);

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> ownCopy_;
    MaterialPropertyBlock block_;
    uint64_t sequence_ = 0;
    int listIndex_ = -1;
};

}  // namespace eng
