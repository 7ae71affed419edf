/*
 * Merges the meshes below one object in three steps: collect the objects and their materials,
 * count vertices and indices, then copy everything into arrays of exactly that size. The lists tr
 * and meshes run in parallel, and a material's position in materials is also its sub-mesh number.
 * The counters indexV and indexT serve twice, first as totals and then as write positions, so the
 * counting and copying loops must visit the same data in the same way.
 */
#include "world/merge/MergeMesh.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

using namespace eng;

ZEL_REGISTER(MergeMesh) {
    r.Field("mergeOnStart", &MergeMesh::mergeOnStart);
    r.Field("createTangent", &MergeMesh::createTangent);
    r.Field("useUV2", &MergeMesh::useUV2);
    r.Field("vertexColors", &MergeMesh::vertexColors);
    r.Message("MergeMeshNow", &MergeMesh::MergeMeshNow);
}

ZEL_REGISTER(NoMergeMesh) {}

// The name is the only mark AddTR looks at, so it replaces the object's own name and must be set
// before a merge collects the children.
void NoMergeMesh::Awake() { gameObject()->SetName("x"); }

void MergeMesh::Start() {
    if (mergeOnStart) MergeMeshNow();
}

// The first material of a name stands for all others of that name, even if their settings differ.
// Null entries take no slot.
void MergeMesh::AddMaterial(const std::shared_ptr<Material>& m) {
    if (!m) return;
    for (int i = 0; i < indexM; ++i)
        if (materials[i]->name() == m->name()) return;
    if (indexM >= kMaxMaterials) {
        overflow_ = true;
        return;
    }
    materials.push_back(m);
    ++indexM;
}

// Compares names as AddMaterial does, so a material skipped there as a duplicate still finds the
// slot of its namesake.
int MergeMesh::GetMaterialIndex(const Material* m) const {
    if (m)
        for (int i = 0; i < indexM; ++i)
            if (materials[i]->name() == m->name()) return i;
    Log::Error("Material index not found");
    return 0;
}

// Walks the tree depth first. An inactive object ends the walk for its whole branch, while one
// without a mesh is passed over and its children are still visited.
void MergeMesh::AddTR(GameObject* t) {
    if (!t->activeSelf() || t->name() == "x") return;
    if (auto* f = t->GetComponent<MeshFilter>(); f && f->sharedMesh()) {
        if (indexO >= kMaxObjects) {
            overflow_ = true;
        } else {
            tr.push_back(t);
            meshes.push_back(f->sharedMesh());
            ++indexO;
            if (auto* r = t->GetComponent<Renderer>()) {
                for (const auto& m : r->sharedMaterials()) AddMaterial(m);
                // Switched off while still collecting, so each renderer is remembered for
                // MergeMeshNow to switch back on if a limit is passed.
                r->SetEnabled(false);
                switchedOff_.push_back(r);
            }
        }
    }
    for (Transform* c : t->transform()->children()) AddTR(c->gameObject());
}

// Sub-meshes beyond the renderer's material list are not counted. BuildMesh stops at the same
// bound; if the two differed, it would write past the index arrays or leave unused entries in
// them.
void MergeMesh::CountData(Mesh* m, Renderer* r) {
    indexV += m->vertexCount();
    if (!r) return;
    const auto& mats = r->sharedMaterials();
    for (int s = 0; s < m->subMeshCount() && s < static_cast<int>(mats.size()); ++s)
        indexT[GetMaterialIndex(mats[s].get())] += static_cast<int>(m->GetTriangles(s).size());
}

void MergeMesh::BuildMesh(GameObject* t, Mesh* m) {
    // From the part's space through the world into the root's: with an unturned, unscaled root at
    // x = 100 and such a part at x = 103, the part's origin lands at x = 3.
    const Matrix4x4 M = transform()->worldToLocalMatrix() * t->transform()->localToWorldMatrix();
    const Vector4 fwd = M.GetColumn(2), up = M.GetColumn(1);
    // Columns 2 and 1 are the part's forward and up axes in root space. A rotation built from them
    // carries no scale, so normals and tangents keep their length.
    const Quaternion R = Quaternion::LookRotation(Vector3(fwd.x, fwd.y, fwd.z), Vector3(up.x, up.y, up.z));
    const int first = indexV;
    const int n = m->vertexCount();
    // An attribute is copied only when it has one entry per vertex; otherwise the defaults apply,
    // such as zero for uv and white for colours.
    const bool hasUV = static_cast<int>(m->uv().size()) == n;
    const bool hasUV2 = static_cast<int>(m->uv2().size()) == n;
    const bool hasNormals = static_cast<int>(m->normals().size()) == n;
    const bool hasColors = static_cast<int>(m->colors().size()) == n;
    const bool hasTangents = static_cast<int>(m->tangents().size()) == n;
    for (int i = 0; i < n; ++i) {
        const int v = first + i;
        vertices[v] = M.MultiplyPoint3x4(m->vertices()[i]);
        if (hasUV) uv[v] = m->uv()[i];
        if (useUV2 && hasUV2) uv2[v] = m->uv2()[i];
        if (vertexColors) colors[v] = hasColors ? m->colors()[i] : Color(1, 1, 1, 1);
        normals[v] = hasNormals ? R * m->normals()[i] : R * Vector3::up;
        // The tangent turns with its part, or normal maps on turned blocks would be lit from the wrong side.
        if (hasTangents) {
            const Vector4 tg = m->tangents()[i];
            const Vector3 d = R * Vector3(tg.x, tg.y, tg.z);
            tangents[v] = Vector4(d.x, d.y, d.z, tg.w);
        } else {
            tangents[v] = Vector4(1, 0, 0, 0);
        }
    }
    auto* r = t->GetComponent<Renderer>();
    const bool mirrored = t->name() == "-";
    if (r) {
        const auto& mats = r->sharedMaterials();
        for (int s = 0; s < m->subMeshCount() && s < static_cast<int>(mats.size()); ++s) {
            const int mi = GetMaterialIndex(mats[s].get());
            auto& out = triangles[mi];
            const auto& in = m->GetTriangles(s);
            for (size_t k = 0; k + 2 < in.size(); k += 3) {
                // Indices shift by the vertices already written: with first = 100 the triangle 0,
                // 1, 2 becomes 100, 101, 102, or 100, 102, 101 when mirrored.
                out[indexT[mi]++] = in[k] + first;
                out[indexT[mi]++] = in[k + (mirrored ? 2 : 1)] + first;
                out[indexT[mi]++] = in[k + (mirrored ? 1 : 2)] + first;
            }
        }
        r->SetEnabled(false);
    }
    indexV += n;
}

// Can be called again: AddTR doesn't look at whether a renderer is enabled, so objects switched
// off by an earlier merge are collected once more.
void MergeMesh::MergeMeshNow() {
    tr.clear();
    meshes.clear();
    materials.clear();
    switchedOff_.clear();
    indexO = indexM = indexV = 0;
    overflow_ = false;
    for (Transform* c : transform()->children()) AddTR(c->gameObject());
    if (overflow_) {
        Log::Error("MergeMesh: more than " + std::to_string(kMaxObjects) + " objects or " +
                   std::to_string(kMaxMaterials) + " materials under " + gameObject()->name() + ", not merged");
        for (Renderer* r : switchedOff_) r->SetEnabled(true);
        switchedOff_.clear();
        return;
    }
    indexT.assign(indexM, 0);
    for (int i = 0; i < indexO; ++i) CountData(meshes[i], tr[i]->GetComponent<Renderer>());
    vertices.assign(indexV, Vector3::zero);
    normals.assign(indexV, Vector3::zero);
    tangents.assign(indexV, Vector4());
    uv.assign(indexV, Vector2::zero);
    uv2.assign(useUV2 ? indexV : 0, Vector2::zero);
    colors.assign(vertexColors ? indexV : 0, Color(1, 1, 1, 1));
    triangles.assign(indexM, {});
    for (int i = 0; i < indexM; ++i) triangles[i].assign(indexT[i], 0);
    // Back to zero, now as write positions. Two parts with 36 indices each in one material gave a
    // list of 72; the second part starts writing at 36.
    indexT.assign(indexM, 0);
    indexV = 0;
    for (int i = 0; i < indexO; ++i) BuildMesh(tr[i], meshes[i]);
    UpdateMesh();
}

void MergeMesh::UpdateMesh() {
    auto* r = GetComponent<MeshRenderer>();
    if (!r) r = gameObject()->AddComponent<MeshRenderer>();
    auto* f = GetComponent<MeshFilter>();
    if (!f) f = gameObject()->AddComponent<MeshFilter>();
    r->SetSharedMaterials(materials);
    f->mesh();  // the root's own mesh: a shared one from a resource is never overwritten
    mesh = f->sharedMeshPtr();
    mesh->Clear();
    mesh->SetName(gameObject()->name() + " merged");
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUV(uv);
    if (useUV2) mesh->SetUV2(uv2);
    if (vertexColors) mesh->SetColors(colors);
    mesh->SetSubMeshCount(indexM);
    // Sub-mesh i is drawn with materials[i], so the order of the two lists must not change between
    // collecting and this point.
    for (int i = 0; i < indexM; ++i) mesh->SetTriangles(triangles[i], i);
    mesh->SetTangents(tangents);
    mesh->RecalculateBounds();
}
