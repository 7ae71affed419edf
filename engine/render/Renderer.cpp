/*
 * Keeps the list of enabled renderers and the materials, bounds and meshes they draw with. A
 * renderer enters the list in OnEnable and leaves it in OnDisable, remembering its own slot in
 * listIndex_. Materials and meshes are shared until code asks for a private one through
 * material(), materials() or MeshFilter::mesh(), which copy on first access. MeshRenderer finds
 * its mesh on sibling components, and bounds() builds the world box from it.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {
std::vector<Renderer*>& List() {
    static std::vector<Renderer*> list;
    return list;
}
uint64_t gSequence = 0;
}  // namespace

ZEL_REGISTER(Renderer) { Renderer::Reflect(r); }
void Renderer::Reflect(TypeBuilder<Renderer>& r) {
    r.Field("materials", &Renderer::materials_);
    r.Field("sortingOrder", &Renderer::sortingOrder);
}

// Numbers renderers from 1 in order of construction, unaffected by later enabling or disabling.
Renderer::Renderer() : sequence_(++gSequence) {}

Renderer::~Renderer() {
    // Guards against a dangling pointer in the list when a renderer is destroyed while still
    // enabled.
    if (listIndex_ >= 0) OnDisable();
}

Material* Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0].get(); }

// Clearing the flag marks the new material as shared, so the next material() call copies it
// instead of handing out the shared object for editing.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        ownCopy_.assign(1, false);
    } else {
        materials_[0] = std::move(m);
        ownCopy_.resize(materials_.size(), false);
        ownCopy_[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
    materials_ = std::move(m);
    ownCopy_.assign(materials_.size(), false);
}

Material* Renderer::material() {
    if (materials_.empty()) return nullptr;
    // materials_ is also exposed through Reflect, which knows nothing of ownCopy_, so the lengths
    // are matched before indexing.
    ownCopy_.resize(materials_.size(), false);
    if (!ownCopy_[0] && materials_[0]) {
        auto copy = Material::Copy(*materials_[0]);
        copy->SetName(materials_[0]->name() + " (Instance)");
        materials_[0] = std::move(copy);
        ownCopy_[0] = true;
    }
    return materials_[0].get();
}

std::vector<Material*> Renderer::materials() {
    ownCopy_.resize(materials_.size(), false);
    std::vector<Material*> out;
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (!ownCopy_[i] && materials_[i]) {
            auto copy = Material::Copy(*materials_[i]);
            copy->SetName(materials_[i]->name() + " (Instance)");
            materials_[i] = std::move(copy);
            ownCopy_[i] = true;
        }
        // Null materials stay in the result as null, so its indexes match the material slots.
        out.push_back(materials_[i].get());
    }
    return out;
}

Bounds Renderer::bounds() const {
    Mesh* m = drawMesh();
    // Without a mesh the result is a box of zero size at the object's position, or at a default
    // Vector3 if there is no transform.
    if (!m || !gameObject()) return Bounds(transform() ? transform()->position() : Vector3(), Vector3());
    const Bounds& lb = m->bounds();
    const Matrix4x4& w = transform()->localToWorldMatrix();
    Vector3 c = w.MultiplyPoint3x4(lb.center);
    Vector3 e;
    // Extents of a transformed box: sum of the absolute axis contributions.
    for (int row = 0; row < 3; ++row) {
        // Absolute values keep a rotation's negative entries from shrinking the box. For extents
        // (1, 2, 3) turned 90 degrees about Y, the x row gives 0*1 + 0*2 + 1*3 = 3, and the whole
        // result is (3, 2, 1).
        e[row] = std::fabs(w(row, 0)) * lb.extents.x + std::fabs(w(row, 1)) * lb.extents.y +
                 std::fabs(w(row, 2)) * lb.extents.z;
    }
    Bounds b;
    b.center = c;
    b.extents = e;
    return b;
}

Matrix4x4 Renderer::drawMatrix() const { return transform()->localToWorldMatrix(); }

bool Renderer::isVisibleToCameras() const { return enabled() && gameObject() && gameObject()->activeInHierarchy(); }

void Renderer::OnEnable() {
    if (listIndex_ >= 0) return;
    listIndex_ = static_cast<int>(List().size());
    List().push_back(this);
}

// Removes in constant time by moving the last entry into the freed slot: taking A from [A, B, C]
// leaves [C, B], with C's index now 0.
void Renderer::OnDisable() {
    auto& l = List();
    if (listIndex_ < 0 || listIndex_ >= static_cast<int>(l.size()) || l[static_cast<size_t>(listIndex_)] != this) {
        listIndex_ = -1;
        return;
    }
    l[static_cast<size_t>(listIndex_)] = l.back();
    l[static_cast<size_t>(listIndex_)]->listIndex_ = listIndex_;
    l.pop_back();
    // Must come last: when this renderer is itself the last entry, the swap above writes its old
    // index back.
    listIndex_ = -1;
}

const std::vector<Renderer*>& Renderer::All() { return List(); }

ZEL_REGISTER(MeshFilter) { MeshFilter::Reflect(r); }
void MeshFilter::Reflect(TypeBuilder<MeshFilter>& r) { r.Field("mesh", &MeshFilter::mesh_); }

// Makes an empty mesh if there is none, or clones a shared one, so edits through the result do not
// reach other users of it.
Mesh* MeshFilter::mesh() {
    if (!mesh_) {
        mesh_ = Object::New<Mesh>();
        own_ = true;
    } else if (!own_) {
        mesh_ = mesh_->Clone();
        own_ = true;
    }
    return mesh_.get();
}

ZEL_REGISTER(MeshRenderer) {}

Mesh* MeshRenderer::drawMesh() const {
    if (!gameObject()) return nullptr;
    // A MeshFilter takes precedence: if one is present, TextMesh is not consulted, even if the
    // filter has no mesh.
    if (auto* f = gameObject()->GetComponent<MeshFilter>()) return f->sharedMesh();
    if (auto* t = gameObject()->GetComponent<TextMesh>()) return t->textMesh();
    return nullptr;
}

void MeshRenderer::PrepareDraw() {}

}  // namespace eng
