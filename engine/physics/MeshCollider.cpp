/*
 * Turns the triangles of a mesh into a Bullet shape with a bounding volume tree. The shape points
 * into the collider's own arrays instead of copying them, so these must stay unchanged for as long
 * as the shape lives. A different mesh pointer or a new mesh version is what calls for another
 * build.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/scene/Reflect.h"

namespace eng {

ZEL_REGISTER(MeshCollider) { r.Field("sharedMesh", &MeshCollider::sharedMesh); }

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh = std::move(mesh);
    MarkChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) {
    // The old shape (which points into these arrays) is gone before this runs.
    array_.reset();
    vertices_.clear();
    indices_.clear();
    // The arrays are already empty here, so triangleCount() gives 0 without a mesh.
    if (!sharedMesh) return nullptr;
    const auto& v = sharedMesh->vertices();
    std::vector<uint32_t> tris = sharedMesh->triangles();
    vertices_.reserve(v.size() * 3);
    for (const Vector3& p : v) {
        // Scale baked in: the BVH then serves rays and sweeps at full speed.
        vertices_.push_back(p.x * scale.x);
        vertices_.push_back(p.y * scale.y);
        vertices_.push_back(p.z * scale.z);
    }
    indices_.reserve(tris.size());
    // Testing i + 2 drops an incomplete last triangle: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        // One index past the vertices drops the whole triangle, since Bullet would read outside
        // the array.
        if (tris[i] >= v.size() || tris[i + 1] >= v.size() || tris[i + 2] >= v.size()) continue;
        indices_.push_back(static_cast<int>(tris[i]));
        indices_.push_back(static_cast<int>(tris[i + 1]));
        indices_.push_back(static_cast<int>(tris[i + 2]));
    }
    if (indices_.empty()) return nullptr;
    // Counts are in triangles and vertices, strides in bytes.
    array_ = std::make_unique<btTriangleIndexVertexArray>(static_cast<int>(indices_.size() / 3), indices_.data(),
                                                          3 * static_cast<int>(sizeof(int)),
                                                          static_cast<int>(vertices_.size() / 3), vertices_.data(),
                                                          3 * static_cast<int>(sizeof(float)));
    // The flags ask for compressed tree bounds and for the tree to be built now.
    return std::make_unique<btBvhTriangleMeshShape>(array_.get(), true, true);
}

bool MeshCollider::TakeShapeChange() {
    const Mesh* m = sharedMesh.get();
    uint64_t ver = m ? m->version() : 0;
    if (m == builtMesh_ && ver == builtVersion_) return false;
    // Remembering the values here makes the next call return false until something changes again.
    builtMesh_ = m;
    builtVersion_ = ver;
    return true;
}

}  // namespace eng
