/*
 * Scatters leaf positions at random inside a crown profile and turns them into one mesh of quads.
 * Init runs the chain in a fixed order: CreateLeaf fills the front of the leaves array, Sort
 * orders that part by distance from the viewpoint, and GenerateMesh writes the quads in the sorted
 * order. The first leavesCount entries are the live ones; the rest are empty slots.
 */
#include "world/forest/TreeGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Reflect.h"

using namespace eng;

ZEL_REGISTER(TreeGenerator) {
    r.Field("cameraPosRelatedToTree", &TreeGenerator::cameraPosRelatedToTree);
    r.Field("height", &TreeGenerator::height);
    r.Field("radius", &TreeGenerator::radius);
    r.Field("maxLeaves", &TreeGenerator::maxLeaves);
    r.Field("sprites", &TreeGenerator::sprites);
    r.Field("spriteAspectRatio", &TreeGenerator::spriteAspectRatio);
    r.Field("minLeavesDistance", &TreeGenerator::minLeavesDistance);
    r.Field("leafScale", &TreeGenerator::leafScale);
    r.Field("shape", &TreeGenerator::shape);
    r.Field("fullLight", &TreeGenerator::fullLight);
    r.Field("fullShadow", &TreeGenerator::fullShadow);
    r.Field("shadowValue", &TreeGenerator::shadowValue);
}

void TreeGenerator::Init() {
    leaves.assign(std::max(maxLeaves, 0), TreeLeaf());
    leavesCount = 0;
    // Attempts are capped because a crown with no room left would reject candidates forever: 300
    // leaves allow at most 1500 tries, and the result may hold fewer leaves than asked.
    for (int attempt = 0; leavesCount < maxLeaves && attempt < 5 * maxLeaves; ++attempt) CreateLeaf();
    Log::Info("Leaves generated: " + std::to_string(leavesCount));
    Sort();
    GenerateMesh();
}

void TreeGenerator::CreateLeaf() {
    const Vector3 q = Random::insideUnitSphere();
    const float t = Random::Range(0.0f, 1.0f);
    // Only the horizontal part of the sphere point is used; the height comes from t. The distance
    // stays a 0-1 fraction here so that it compares directly with the curves.
    const float d = std::sqrt(q.x * q.x + q.z * q.z);
    if (shape.Evaluate(t) < d) return;
    const Vector3 c(q.x * radius, t * height, q.z * radius);
    for (int i = 0; i < leavesCount; ++i)
        if ((leaves[i].pos - c).magnitude() < minLeavesDistance) return;
    const float lit = fullLight.Evaluate(t), dark = fullShadow.Evaluate(t);
    // Equal light and shadow distances leave no gradient: the leaf is lit when it lies beyond them.
    const float span = lit - dark;
    // With lit 0.8, dark 0.4 and d 0.6, l is 0.5; a shadowValue of 0.5 then stores a light of
    // 0.75.
    const float l = std::clamp(span != 0 ? (d - dark) / span : (d >= dark ? 1.0f : 0.0f), 0.0f, 1.0f);
    const int sprite = Random::Range(0, 4);
    const float size = Random::Range(leafScale.x, leafScale.y) * 0.1f;
    TreeLeaf& leaf = leaves[leavesCount++];
    leaf.pos = c;
    leaf.ISL = Vector3(static_cast<float>(sprite), size, shadowValue + l * (1 - shadowValue));
}

// Puts the farthest leaf first. Squared distance gives the same order as distance, so no root is
// needed.
void TreeGenerator::Sort() {
    for (int i = 0; i < leavesCount; ++i)
        leaves[i].dist = (leaves[i].pos - cameraPosRelatedToTree).sqrMagnitude() / 1000;
    for (int i = 0; i + 1 < leavesCount; ++i)
        for (int j = i + 1; j < leavesCount; ++j)
            if (leaves[i].dist < leaves[j].dist) Swap(i, j);
}

void TreeGenerator::Swap(int a, int b) { std::swap(leaves[a], leaves[b]); }

void TreeGenerator::GenerateMesh() {
    auto* filter = GetComponent<MeshFilter>();
    if (filter && filter->sharedMeshPtr()) mesh = filter->sharedMeshPtr();
    else mesh = std::make_shared<Mesh>();
    // The filter lets go of the mesh while it is rebuilt and gets it back once all arrays are set.
    if (filter) filter->SetSharedMesh(nullptr);
    mesh->Clear();
    const float w = 1.0f / std::max(sprites, 1);
    const float g = spriteAspectRatio != 0 ? 1 / spriteAspectRatio : 0;
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<Color> c;
    std::vector<uint32_t> tri;
    for (int k = 0; k < leavesCount; ++k) {
        const TreeLeaf& leaf = leaves[k];
        const float u = leaf.ISL.x * w, size = leaf.ISL.y, light = leaf.ISL.z;
        const uint32_t b = static_cast<uint32_t>(v.size());
        // All four vertices sit at the leaf's centre. The corner is told by red and green, and
        // blue and alpha carry size and light.
        for (int i = 0; i < 4; ++i) v.push_back(leaf.pos);
        // Every second leaf takes its picture mirrored in u.
        if (k % 2 == 1) uv.insert(uv.end(), {{u, 0}, {u, 1}, {u + w, 1}, {u + w, 0}});
        else uv.insert(uv.end(), {{u + w, 0}, {u + w, 1}, {u, 1}, {u, 0}});
        c.insert(c.end(), {Color(0, 0, size, light), Color(0, g, size, light), Color(1, g, size, light),
                           Color(1, 0, size, light)});
        tri.insert(tri.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(tri));
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::move(c));
    mesh->RecalculateBounds();
    if (filter) filter->SetSharedMesh(mesh);
}
