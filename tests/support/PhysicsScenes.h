// Scene builders shared by the physics tests and benchmarks: boxes, spheres and a generated terrain mesh.
#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <random>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace phystest {

using namespace eng;

/// A wavy grid of n x n quads of `cell` metres around the origin (2 n^2 triangles), front side up.
inline std::shared_ptr<Mesh> TerrainMesh(int n, float cell, float lift = 0) {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> v;
    std::vector<uint32_t> t;
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x)
            v.emplace_back((x - n * 0.5f) * cell, lift + std::sin(x * 0.3f) * 4 + std::cos(z * 0.2f) * 3,
                           (z - n * 0.5f) * cell);
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            uint32_t a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
            t.insert(t.end(), {a, c, b, b, c, d});
        }
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(t));
    mesh->RecalculateBounds();
    return mesh;
}

/// A flat square of side `size` at height y, front side up.
inline std::shared_ptr<Mesh> FlatMesh(float size, float y) {
    auto mesh = std::make_shared<Mesh>();
    float h = size * 0.5f;
    mesh->SetVertices({{-h, y, -h}, {h, y, -h}, {-h, y, h}, {h, y, h}});
    mesh->SetTriangles({0, 2, 1, 1, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

inline GameObject* Box(const std::string& name, Vector3 pos, Vector3 size, int layer = Layers::Default,
                       bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(pos);
    auto* b = go->AddComponent<BoxCollider>();
    b->SetSize(size);
    b->SetTrigger(trigger);
    return go;
}

inline GameObject* Ball(const std::string& name, Vector3 pos, float radius, int layer = Layers::Default) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(pos);
    go->AddComponent<SphereCollider>()->SetRadius(radius);
    return go;
}

inline GameObject* MeshObject(const std::string& name, std::shared_ptr<Mesh> mesh, int layer = Layers::Ground) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->AddComponent<MeshCollider>()->SetSharedMesh(std::move(mesh));
    return go;
}

/// The cast benchmarks' world: a 20,000-triangle terrain (60,000 indices) on "Ground" and 256 boxes
/// on "Hull" scattered over it, the same every run.
inline void TerrainWithBoxes() {
    MeshObject("terrain", TerrainMesh(100, 10));
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(-480, 480), d(-1, 1);
    for (int i = 0; i < 256; ++i) Box("box", {u(rng), 15 + d(rng) * 10, u(rng)}, {8, 4, 12}, Layers::Hull);
}

}  // namespace phystest
