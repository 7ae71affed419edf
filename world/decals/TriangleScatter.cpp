/*
 * Copies picked triangles out of a source mesh into lists of its own and turns those lists into a
 * mesh. Scatter must run first, since UpdateMesh only reads what it left. No vertices are shared
 * between copies, so each can show its own piece of the picture.
 */
#include "world/decals/TriangleScatter.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

using namespace eng;

const std::array<Vector2, 24> TriangleScatter::kUV = {
    Vector2(0, 0.5f),  Vector2(0.5f, 0.5f),  Vector2(0.25f, 1),     //
    Vector2(0.5f, 0.5f), Vector2(0.75f, 1),  Vector2(0.25f, 1),     //
    Vector2(0.5f, 0.5f), Vector2(1, 0.5f),   Vector2(0.75f, 1),     //
    Vector2(0, 0.5f),  Vector2(0.25f, 1),    Vector2(-0.25f, 1),    //
    Vector2(0, 0),     Vector2(0.5f, 0),     Vector2(0.25f, 0.5f),  //
    Vector2(0.5f, 0),  Vector2(0.75f, 0.5f), Vector2(0.25f, 0.5f),  //
    Vector2(0.5f, 0),  Vector2(1, 0),        Vector2(0.75f, 0.5f),  //
    Vector2(0, 0),     Vector2(0.25f, 0.5f), Vector2(-0.25f, 0.5f),
};

int TriangleScatter::Scatter(const Mesh& m, int num, const std::function<int()>& pick) {
    const auto& sv = m.vertices();
    const auto& sc = m.colors();
    const auto idx = m.triangles();
    const size_t n3 = static_cast<size_t>(std::max(num, 0)) * 3;
    vertices.assign(n3, Vector3::zero);
    colors.assign(n3, Color(1, 1, 1, 1));
    uv.assign(n3, Vector2::zero);
    triangles.assign(n3, 0);
    int k = 0;
    for (int a = 0; a < num; ++a) {
        const int first = pick();
        // An unusable pick uses up its try, so fewer than num triangles can result.
        if (first < 0 || static_cast<size_t>(first) + 2 >= idx.size()) continue;
        bool ok = true;
        for (int j = 0; j < 3; ++j) {
            const uint32_t s = idx[first + j];
            if (s >= sv.size()) {
                ok = false;
                break;
            }
            // A vertex without a colour counts as white, whose blue of 1 fails the test below; a
            // mesh without colours therefore yields nothing.
            const Color c = s < sc.size() ? sc[s] : Color(1, 1, 1, 1);
            vertices[3 * k + j] = sv[s];
            colors[3 * k + j] = c;
            if (sv[s].y <= 1 || c.b > 0.5f) ok = false;
        }
        // k stays put here, so the next try overwrites the slots of the rejected triangle; the
        // resizing at the end cuts off leftovers.
        if (!ok) continue;
        for (int j = 0; j < 3; ++j) triangles[3 * k + j] = static_cast<uint32_t>(3 * k + j);
        const int s = Random::Range(0, 8);
        for (int j = 0; j < 3; ++j) uv[3 * k + j] = kUV[3 * s + j];
        // Exchanging two corners mirrors the picture piece while the triangle keeps its place:
        // accepted triangles 1, 4, 7 swap the first pair, 2, 5, 8 the last, and 0, 3, 6 stay as
        // they are.
        if (k % 3 == 1) std::swap(uv[3 * k], uv[3 * k + 1]);
        if (k % 3 == 2) std::swap(uv[3 * k + 2], uv[3 * k + 1]);
        ++k;
    }
    const size_t keep = static_cast<size_t>(k) * 3;
    vertices.resize(keep);
    colors.resize(keep);
    uv.resize(keep);
    triangles.resize(keep);
    return k;
}

std::shared_ptr<Mesh> TriangleScatter::UpdateMesh(GameObject* go) const {
    auto* filter = go->GetComponent<MeshFilter>();
    if (!filter) {
        Log::Error("MeshFilter not found!");
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(go->name());
    mesh->SetVertices(vertices);
    mesh->SetUV(uv);
    mesh->SetColors(colors);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    // Tangents depend on the normals and the texture coordinates, so they come after both.
    mesh->RecalculateTangents();
    mesh->RecalculateBounds();
    filter->SetMesh(mesh);
    return mesh;
}
