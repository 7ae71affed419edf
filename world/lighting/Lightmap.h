// The shadow map: one small CPU-painted texture over the central 6000 m square, published as the
// global texture "_Shadows". Trees paint short trails away from the sun, houses single pixels.
#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture.h"

class Lightmap {
public:
    static inline int res = 1024;
    /// Pixels per metre.
    static inline float mul = 0.17066666f;
    /// Base colour of a tree's trail.
    static inline eng::Color c2{1, 1, 1, 1};
    /// A house's shadow pixel.
    static inline eng::Color c3{0.3f, 0.35f, 0.4f, 0.5f};
    /// The shadow map; lives for the whole process, reused by every later scene.
    static inline std::shared_ptr<eng::Texture2D> rt;

    /// Creates the texture and publishes it as "_Shadows".
    static void Init();
    /// Every pixel white (unshaded), creating the texture first if needed.
    static void Clear();
    /// A tree's trail of four pixels from its foot, along Weather::lightmapSunDir.
    static void AddShadow(const eng::Vector3& v);
    static void AddShadowHouse(const eng::Vector3& v);
    /// Sends the painting to the graphics card, if the texture exists.
    static void Apply();

private:
    static bool Pixel(const eng::Vector3& v, int& px, int& pz);
};
