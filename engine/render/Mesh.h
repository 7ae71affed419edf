// A triangle mesh on the CPU: positions, normals, tangents, two UV sets, float colours, sub-meshes.
// The GL backend uploads it lazily on first draw; the null backend never does.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace eng {

struct GpuMesh;

class Mesh : public Object {
public:
    Mesh();
    ~Mesh() override;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector4>& tangents() const { return tangents_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Vector2>& uv2() const { return uv2_; }
    /// Float RGBA, so values above 1 survive (shaders read them as data).
    const std::vector<Color>& colors() const { return colors_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    void SetVertices(std::vector<Vector3> v);
    void SetNormals(std::vector<Vector3> v);
    void SetTangents(std::vector<Vector4> v);
    void SetUV(std::vector<Vector2> v);
    void SetUV2(std::vector<Vector2> v);
    void SetColors(std::vector<Color> v);
    /// Exchange one stream with `v`, which gets the old contents: a mesh rebuilt every frame then
    /// goes on reusing the same two buffers instead of allocating.
    void SwapVertices(std::vector<Vector3>& v);
    void SwapNormals(std::vector<Vector3>& v);
    void SwapUV(std::vector<Vector2>& v);
    void SwapUV2(std::vector<Vector2>& v);
    void SwapColors(std::vector<Color>& v);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    /// Grows with empty sub-meshes or drops the last ones.
    void SetSubMeshCount(int count);
    /// Triangles (three indices each, clockwise seen from the front) of one sub-mesh; grows the
    /// sub-mesh count when needed. Indices past the vertex count are refused with an error.
    /// Only the index buffer is re-uploaded when the vertices stay the same.
    void SetTriangles(std::vector<uint32_t> indices, int submesh);
    /// Every sub-mesh's triangles, one after another.
    std::vector<uint32_t> triangles() const;
    const std::vector<uint32_t>& GetTriangles(int submesh) const;
    /// Replaces all sub-meshes with one.
    void SetTriangles(std::vector<uint32_t> indices);
    /// The same by exchange with `indices`, which gets the old first sub-mesh; refused (logged,
    /// nothing exchanged) as SetTriangles refuses.
    bool SwapTriangles(std::vector<uint32_t>& indices);

    /// Smooth normals: each vertex gets the area-weighted sum of the faces that use it.
    void RecalculateNormals();
    /// Tangents from positions, normals and uv (w = handedness); needs all three.
    void RecalculateTangents();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& b);
    /// A copy of every attribute, sub-mesh and the bounds (a new GPU copy on first draw).
    std::shared_ptr<Mesh> Clone() const;
    /// Drops every vertex attribute and sub-mesh.
    void Clear();

    /// Changes on every change of vertices or indices (colliders rebuild on it).
    uint64_t version() const { return version_; }
    /// Changes when a vertex attribute changes (the GPU copy re-uploads vertices).
    uint64_t vertexVersion() const { return vertexVersion_; }
    /// Changes when any sub-mesh's indices change.
    uint64_t indexVersion() const { return indexVersion_; }

    /// The GPU copy, owned here; created and refreshed by the GL backend.
    std::unique_ptr<GpuMesh>& gpu() const { return gpu_; }

    /// A quad of side 1 in the xy plane facing -z (uv 0..1), a cube of side 1, a flat plane 10x10 (xz).
    static std::shared_ptr<Mesh> CreateQuad();
    static std::shared_ptr<Mesh> CreateCube();
    static std::shared_ptr<Mesh> CreatePlane(int segments = 10);
    static std::shared_ptr<Mesh> CreateSphere(int segments = 16);

private:
    void TouchVertices();
    void TouchIndices();
    /// Whole triangles within the vertex count; logs why not.
    bool ValidTriangles(const std::vector<uint32_t>& indices) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Vector2> uv_;
    std::vector<Vector2> uv2_;
    std::vector<Color> colors_;
    std::vector<std::vector<uint32_t>> subMeshes_;
    Bounds bounds_;
    uint64_t version_ = 1;
    uint64_t vertexVersion_ = 1;
    uint64_t indexVersion_ = 1;
    mutable std::unique_ptr<GpuMesh> gpu_;
};

}  // namespace eng
