// Helpers of the world tests: heightmaps drawn from a function, and a terrain object built from one.
#pragma once
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/physics/Layers.h"
#include "engine/scene/GameObject.h"
#include "world/terrain/TerrainGen4.h"

namespace worldtest {

/// A heightmap of n x n texels; f gets the texel centre in 0..1 and returns its channels.
inline std::shared_ptr<eng::Texture2D> Heightmap(int n, const std::function<eng::Color(float, float)>& f) {
    auto t = std::make_shared<eng::Texture2D>(n, n, eng::TextureFormat::RGBA32, false);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) t->SetPixel(x, y, f((x + 0.5f) / n, (y + 0.5f) / n));
    return t;
}

/// Everywhere red 51/255 with green and blue 0: the flat 20 m ground of bases.
inline std::shared_ptr<eng::Texture2D> FlatHeightmap(float forest = 0) {
    return Heightmap(8, [forest](float, float) { return eng::Color(51 / 255.0f, 0, 0, forest); });
}

/// An island of hills in the sea with a lake and forest on its slopes.
inline std::shared_ptr<eng::Texture2D> IslandHeightmap(int n = 64) {
    return Heightmap(n, [](float u, float v) {
        const float dx = u - 0.5f, dz = v - 0.5f;
        const float r = std::sqrt(dx * dx + dz * dz);
        const float land = std::clamp(1.6f - r * 4.5f, 0.0f, 1.0f);
        const float hills = 0.5f + 0.5f * std::sin(u * 23) * std::cos(v * 19);
        const float lake = std::max(0.0f, 1 - std::hypot(u - 0.55f, v - 0.45f) * 12);
        return eng::Color(0.05f + land * 0.3f, hills * land * 0.6f, lake, land > 0.5f ? 0.8f : 0);
    });
}

/// A terrain object on the ground layer with a mesh filter, renderer and mesh collider.
inline TerrainGen4* TerrainObject(std::shared_ptr<eng::Texture2D> hmap, eng::Vector3 scale = {300, 100, -150},
                                  bool withFilter = true, bool withCollider = true) {
    eng::GameObject* go = eng::GameObject::Create("terrain");
    go->SetLayer(eng::Layers::Ground);
    if (withFilter) go->AddComponent<eng::MeshFilter>();
    go->AddComponent<eng::MeshRenderer>();
    if (withCollider) go->AddComponent<eng::MeshCollider>();
    auto* t = go->AddComponent<TerrainGen4>();
    t->hmap = std::move(hmap);
    t->scale = scale;
    t->isBase = true;  // keeps the scale given here
    return t;
}

}  // namespace worldtest
