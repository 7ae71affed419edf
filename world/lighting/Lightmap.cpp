/*
 * Paints shadows pixel by pixel and uploads them in one go with Apply. The texture outlasts a
 * scene, so Clear has to come before a new round of painting, or the old shadows stay.
 */
#include "world/lighting/Lightmap.h"

#include <cmath>

#include "engine/render/Shader.h"
#include "world/sky/Weather.h"

using namespace eng;

void Lightmap::Init() {
    rt = std::make_shared<Texture2D>(res, res, TextureFormat::RGB24, false);
    rt->SetName("_Shadows");
    rt->SetWrapMode(TextureWrapMode::Clamp);
    rt->SetFilterMode(FilterMode::Bilinear);
    Shader::SetGlobalTexture("_Shadows", rt);
}

void Lightmap::Clear() {
    if (!rt) Init();
    for (int z = 0; z < res; ++z)
        for (int x = 0; x < res; ++x) rt->SetPixel(x, z, Color(1, 1, 1, 1));
}

bool Lightmap::Pixel(const Vector3& v, int& px, int& pz) {
    // The 50 m margin keeps the whole trail inside the texture; NaN stays out too.
    if (!(std::fabs(v.x) <= 2950 && std::fabs(v.z) <= 2950)) return false;
    if (!rt) Init();
    // Moves the square's corner to 0 before scaling: x = 2950 gives 5950 * 0.17066666 = 1015.5, so
    // column 1015 of 1024.
    px = static_cast<int>((v.x + 3000) * mul);
    pz = static_cast<int>((v.z + 3000) * mul);
    return true;
}

void Lightmap::AddShadow(const Vector3& v) {
    int px, pz;
    if (!Pixel(v, px, pz)) return;
    const Vector2 d = Weather::lightmapSunDir;
    const float shades[] = {0.4f, 0.3f, 0.5f, 0.7f};
    // With a sun direction of (1, 0) the trail covers px to px + 3 and is darkest, 0.3, at the
    // second pixel.
    for (int i = 0; i < 4; ++i)
        rt->SetPixel(static_cast<int>(px + i * d.x), static_cast<int>(pz + i * d.y), c2 * shades[i]);
}

void Lightmap::AddShadowHouse(const Vector3& v) {
    int px, pz;
    if (Pixel(v, px, pz)) rt->SetPixel(px, pz, c3);
}

void Lightmap::Apply() {
    if (rt) rt->Apply(false);
}
