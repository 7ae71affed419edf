/*
 * Holds a triangle mesh's vertex streams and per-sub-mesh index lists, and counts their changes so
 * that data built from them can be told to be stale. Index lists must pass ValidTriangles, which
 * compares them with the vertices present at that moment, so vertices go in before triangles. The
 * Recalculate methods derive their results from what is stored: normals need triangles, and
 * tangents need normals and uv too. Setting a stream does not refresh the bounds, and changing the
 * bounds bumps no counter.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/GpuTypes.h"

namespace eng {

Mesh::Mesh() = default;
// Defined here because gpu_ is a unique_ptr to GpuMesh, which the header only declares; deleting
// it needs the full type.
Mesh::~Mesh() = default;

void Mesh::TouchVertices() {
    ++version_;
    ++vertexVersion_;
}

void Mesh::TouchIndices() {
    ++version_;
    ++indexVersion_;
}

void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    TouchVertices();
}
void Mesh::SetNormals(std::vector<Vector3> v) {
    normals_ = std::move(v);
    TouchVertices();
}
void Mesh::SetTangents(std::vector<Vector4> v) {
    tangents_ = std::move(v);
    TouchVertices();
}
void Mesh::SetUV(std::vector<Vector2> v) {
    uv_ = std::move(v);
    TouchVertices();
}
void Mesh::SetUV2(std::vector<Vector2> v) {
    uv2_ = std::move(v);
    TouchVertices();
}
void Mesh::SetColors(std::vector<Color> v) {
    colors_ = std::move(v);
    TouchVertices();
}

void Mesh::SwapVertices(std::vector<Vector3>& v) {
    vertices_.swap(v);
    TouchVertices();
}
void Mesh::SwapNormals(std::vector<Vector3>& v) {
    normals_.swap(v);
    TouchVertices();
}
void Mesh::SwapUV(std::vector<Vector2>& v) {
    uv_.swap(v);
    TouchVertices();
}
void Mesh::SwapUV2(std::vector<Vector2>& v) {
    uv2_.swap(v);
    TouchVertices();
}
void Mesh::SwapColors(std::vector<Color>& v) {
    colors_.swap(v);
    TouchVertices();
}

bool Mesh::ValidTriangles(const std::vector<uint32_t>& indices) const {
    if (indices.size() % 3 != 0) {
        Log::Error("Mesh.SetTriangles: index count " + std::to_string(indices.size()) +
                   " is not a multiple of 3 (mesh '" + name() + "')");
        return false;
    }
    // Valid indices run from 0 to n - 1: with 4 vertices, 3 passes and 4 is refused. An empty list
    // passes, so a sub-mesh can be emptied.
    const uint32_t n = static_cast<uint32_t>(vertices_.size());
    for (uint32_t i : indices) {
        if (i >= n) {
            Log::Error("Mesh.SetTriangles: index " + std::to_string(i) + " out of range (" + std::to_string(n) +
                       " vertices, mesh '" + name() + "')");
            return false;
        }
    }
    return true;
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 0) count = 0;
    // An unchanged count leaves the version counters alone.
    if (count == subMeshCount()) return;
    subMeshes_.resize(static_cast<size_t>(count));
    TouchIndices();
}

void Mesh::SetTriangles(std::vector<uint32_t> indices, int submesh) {
    if (submesh < 0) {
        Log::Error("Mesh.SetTriangles: negative sub-mesh " + std::to_string(submesh));
        return;
    }
    if (!ValidTriangles(indices)) return;
    // Growing waits until the list has passed, so a refusal changes nothing. Sub-mesh 3 on a mesh
    // with one makes the count 4, with 1 and 2 empty.
    if (submesh >= subMeshCount()) subMeshes_.resize(static_cast<size_t>(submesh) + 1);
    subMeshes_[static_cast<size_t>(submesh)] = std::move(indices);
    TouchIndices();
}

void Mesh::SetTriangles(std::vector<uint32_t> indices) {
    std::vector<std::vector<uint32_t>> keep;
    // Set aside so that the call below starts from zero sub-meshes. It creates sub-mesh 0 on
    // success, so a list still empty afterwards means a refusal.
    keep.swap(subMeshes_);
    SetTriangles(std::move(indices), 0);
    if (subMeshes_.empty()) {
        keep.swap(subMeshes_);  // refused: leave the mesh as it was
        return;
    }
    subMeshes_.resize(1);
}

bool Mesh::SwapTriangles(std::vector<uint32_t>& indices) {
    if (!ValidTriangles(indices)) return false;
    subMeshes_.resize(1);
    subMeshes_[0].swap(indices);
    TouchIndices();
    return true;
}

std::vector<uint32_t> Mesh::triangles() const {
    std::vector<uint32_t> all;
    size_t total = 0;
    for (const auto& s : subMeshes_) total += s.size();
    all.reserve(total);
    for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

const std::vector<uint32_t>& Mesh::GetTriangles(int submesh) const {
    static const std::vector<uint32_t> kEmpty;
    if (submesh < 0 || submesh >= subMeshCount()) return kEmpty;
    return subMeshes_[static_cast<size_t>(submesh)];
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size());
    for (const auto& sub : subMeshes_) {
        for (size_t t = 0; t + 2 < sub.size(); t += 3) {
            const Vector3& a = vertices_[sub[t]];
            const Vector3& b = vertices_[sub[t + 1]];
            const Vector3& c = vertices_[sub[t + 2]];
            // Clockwise from the front in a left-handed basis: (b-a)x(c-a) points out of the front.
            Vector3 face = Vector3::Cross(b - a, c - a);
            // Left unnormalised, since its length is twice the triangle's area: a right angle with
            // legs of 2 weighs four times one with legs of 1.
            n[sub[t]] += face;
            n[sub[t + 1]] += face;
            n[sub[t + 2]] += face;
        }
    }
    for (auto& v : n) v = v.normalized();
    SetNormals(std::move(n));
}

void Mesh::RecalculateTangents() {
    const size_t count = vertices_.size();
    if (normals_.size() != count || uv_.size() != count) {
        Log::Error("Mesh.RecalculateTangents: needs normals and uv for every vertex (mesh '" + name() + "')");
        return;
    }
    std::vector<Vector3> tan1(count), tan2(count);
    for (const auto& sub : subMeshes_) {
        for (size_t t = 0; t + 2 < sub.size(); t += 3) {
            uint32_t i1 = sub[t], i2 = sub[t + 1], i3 = sub[t + 2];
            Vector3 e1 = vertices_[i2] - vertices_[i1], e2 = vertices_[i3] - vertices_[i1];
            Vector2 d1 = uv_[i2] - uv_[i1], d2 = uv_[i3] - uv_[i1];
            // Solves e1 = d1.x * T + d1.y * B, and the same for e2. With edges along x and y and
            // uv steps (1,0) and (0,1), det is 1, s is (1,0,0) and u is (0,1,0). A det near 0
            // means the uv triangle has no area, so it adds nothing.
            float det = d1.x * d2.y - d2.x * d1.y;
            if (std::fabs(det) < 1e-12f) continue;
            float r = 1.0f / det;
            Vector3 s = (e1 * d2.y - e2 * d1.y) * r;
            Vector3 u = (e2 * d1.x - e1 * d2.x) * r;
            for (uint32_t i : {i1, i2, i3}) {
                tan1[i] += s;
                tan2[i] += u;
            }
        }
    }
    std::vector<Vector4> out(count);
    for (size_t i = 0; i < count; ++i) {
        Vector3 n = normals_[i], t = tan1[i];
        // Removes the part of t along n: n (0,0,1) with t (1,0,0.5) gives (1,0,0).
        Vector3 ortho = (t - n * Vector3::Dot(n, t)).normalized();
        // Cross(n, tangent) * w points along increasing v. For CreateQuad the cross is (0,-1,0)
        // while v runs along +y, so w is -1.
        float w = Vector3::Dot(Vector3::Cross(n, t), tan2[i]) < 0.0f ? -1.0f : 1.0f;
        out[i] = Vector4(ortho.x, ortho.y, ortho.z, w);
    }
    SetTangents(std::move(out));
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const auto& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_ = Bounds((lo + hi) * 0.5f, hi - lo);
}

void Mesh::SetBounds(const Bounds& b) { bounds_ = b; }

std::shared_ptr<Mesh> Mesh::Clone() const {
    // Fields are filled directly, so the copy's counters stay at their starting 1 instead of
    // following the source.
    auto m = Object::New<Mesh>();
    m->SetName(name());
    m->vertices_ = vertices_;
    m->normals_ = normals_;
    m->tangents_ = tangents_;
    m->uv_ = uv_;
    m->uv2_ = uv2_;
    m->colors_ = colors_;
    m->subMeshes_ = subMeshes_;
    m->bounds_ = bounds_;
    return m;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    uv_.clear();
    uv2_.clear();
    colors_.clear();
    subMeshes_.clear();
    bounds_ = Bounds();
    TouchVertices();
    TouchIndices();
}

}  // namespace eng
