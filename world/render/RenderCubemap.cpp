/*
 * Renders the surroundings into a shared cube map and, separately, filters a given cube map into a
 * diffuse one. On the first side, Start runs a countdown that ends in RenderCM, which picks the
 * size, renders all faces through a temporary camera and publishes the result as a global shader
 * texture. On the second side, ComputeConvolution passes its source to Convolve and hands the
 * result to the materials. Nothing here connects the two: the caller chooses the source of the
 * filter.
 */
#include "world/render/RenderCubemap.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "missions/Mission.h"

using namespace eng;

ZEL_REGISTER(RenderCubemap) {
    r.Field("skipFrames", &RenderCubemap::skipFrames);
    r.Field("cameraPos", &RenderCubemap::cameraPos);
    r.Field("cubemapSize", &RenderCubemap::cubemapSize);
    r.Field("inside", &RenderCubemap::inside);
    r.Field("outside", &RenderCubemap::outside);
}
ZEL_REGISTER(ComputeDiffuseEnvironmentMap) { r.Field("mat", &ComputeDiffuseEnvironmentMap::mat); }

void RenderCubemap::Start() { StartRoutine(Begin()); }

Routine RenderCubemap::Begin() {
    while (skipFrames > 0) {
        --skipFrames;
        co_await NextFrame();
    }
    RenderCM();
}

void RenderCubemap::RenderCM() {
    // Matters only while no cube map exists, as the shared one keeps the size it was made with. It
    // must therefore be set before the render call.
    cubemapSize = Mission::on ? 4 : 16;
    UpdateWholeCubemapNow(63);
    if (auto* r = GetComponent<Renderer>()) r->SetEnabled(false);
}

void RenderCubemap::UpdateWholeCubemapNow(int32_t faceMask) {
    if (!cam) {
        GameObject* go = GameObject::Create("CubemapCamera");
        go->transform()->SetPosition(transform()->position());
        go->transform()->SetRotation(Quaternion::identity);
        Camera* c = go->AddComponent<Camera>();
        c->farClipPlane = 6000;
        c->nearClipPlane = 1;
        c->clearFlags = CameraClearFlags::SolidColor;
        c->cullingMask = LayerMask::GetMask({"Sky", "Ground", "Hangar"});
        // Kept disabled, so the camera draws only when RenderToCubemap asks it to.
        c->SetEnabled(false);
        cam = Handle<Camera>(c);
    }
    if (!cameraPos) cameraPos = Handle<Transform>(transform());
    cam->transform()->SetPosition(cameraPos->position());
    // The swap needs both objects and has to enclose the render. Afterwards inside is hidden and
    // outside shown, whatever their state was before.
    const bool swap = inside && outside;
    if (swap) {
        inside->SetActive(true);
        outside->SetActive(false);
    }
    if (!cubemap) {
        cubemap = Object::New<Cubemap>(cubemapSize, TextureFormat::RGB24, false);
        cubemap->SetName("SkyCube");
    }
    // The faces are drawn on the GPU and kept on the CPU too, for the blur and the diffuse filter.
    auto target = Object::New<RenderTexture>(cubemap->width(), cubemap->height(), 16, TextureFormat::RGB24);
    target->SetDimension(TextureDimension::Cube);
    // If the render fails, the texels stay as they were and the cube map is still published below.
    // A mask of 5 would copy back faces 0 and 2 only.
    if (cam->RenderToCubemap(*target, faceMask)) {
        for (int f = 0; f < 6; ++f)
            if (faceMask & (1 << f)) {
                std::vector<Color> px = target->ReadPixels(static_cast<CubemapFace>(f));
                for (Color& c : px) c.a = 1;
                cubemap->SetPixels(px, static_cast<CubemapFace>(f));
            }
        cubemap->Apply(false);
    }
    target->Release();
    Shader::SetGlobalTexture("_SkyCube", cubemap);
    if (swap) {
        inside->SetActive(false);
        outside->SetActive(true);
    }
    // The camera lives for one call; clearing the handle makes the next call build a new one.
    Object::Destroy(cam->gameObject());
    cam = {};
}

// Writes in place, so a sweep in rising x and y reads neighbours that are not yet blurred. The
// change is not applied to the texture here.
void RenderCubemap::BlurPixel(int face, int x, int y) {
    if (!cubemap || face < 0 || face > 5) return;
    const auto f = static_cast<CubemapFace>(face);
    const Color sum = cubemap->GetPixel(f, x, y) + cubemap->GetPixel(f, x + 1, y) + cubemap->GetPixel(f, x, y + 1) +
                      cubemap->GetPixel(f, x + 1, y + 1);
    cubemap->SetPixel(f, x, y, sum * 0.25f);
}

Vector3 ComputeDiffuseEnvironmentMap::getDirection(int face, int x, int y, int size) {
    // Maps texel centres into -0.5 to 0.5 on a cube of side 1: with size 4, x = 0 gives 0.125 -
    // 0.5 = -0.375. The result is not normalised, and Convolve uses its length.
    const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) - 0.5f;
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) - 0.5f;
    switch (face) {
        case 0: return {0.5f, -v, -u};
        case 1: return {-0.5f, -v, u};
        case 2: return {u, 0.5f, v};
        case 3: return {u, -0.5f, -v};
        case 4: return {u, -v, 0.5f};
        case 5: return {-u, -v, -0.5f};
        default: return Vector3::zero;
    }
}

namespace {
// Very short vectors become zero instead of being divided by almost nothing.
Vector3 Normalised(const Vector3& d) {
    const float m = d.magnitude();
    return m < 0.00001f ? Vector3::zero : d / m;
}
}  // namespace

// Every output texel averages every source texel, so the cost grows with the fourth power of the
// size: 96 x 96 = 9216 samples at size 4, 1536 x 1536 = 2359296 at size 16.
std::shared_ptr<Cubemap> ComputeDiffuseEnvironmentMap::Convolve(const Cubemap& s) {
    const int n = s.width();
    auto r = Object::New<Cubemap>(n, s.format(), true);
    r->SetName("CubeL");
    for (int f = 0; f < 6; ++f)
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const Vector3 normal = Normalised(getDirection(f, x, y, n));
                float weight = 0, red = 0, green = 0, blue = 0, alpha = 0;
                for (int g = 0; g < 6; ++g) {
                    // The middle texel of a 3 x 3 face has u = v = 0, which yields the axis of the
                    // face.
                    const Vector3 centre = Normalised(getDirection(g, 1, 1, 3));
                    for (int l = 0; l < n; ++l)
                        for (int k = 0; k < n; ++k) {
                            const Vector3 d = getDirection(g, k, l, n);
                            const Vector3 u = Normalised(d);
                            // The first two factors follow the solid angle of the texel, from 4 at
                            // a face centre (1 / 0.25 x 1) down to about 0.77 towards a corner.
                            // The last is the cosine to the normal, cut to zero for directions
                            // behind it.
                            float w = (1 / d.sqrMagnitude()) * Vector3::Dot(centre, u) *
                                      std::max(Vector3::Dot(normal, u), 0.0f);
                            const Color c = s.GetPixel(static_cast<CubemapFace>(g), k, l);
                            // Almost white texels count twenty times. The raised weight enters the
                            // divisor too, so the result remains an average of source colours.
                            if (c.r > 0.99f && c.g > 0.99f && c.b > 0.99f) w *= 20;
                            weight += w;
                            red += c.r * w;
                            green += c.g * w;
                            blue += c.b * w;
                            alpha += c.a * w;
                        }
                }
                // Alpha is weighed like the colours, so an opaque source gives an opaque result.
                const Color out = weight > 0 ? Color(red / weight, green / weight, blue / weight, alpha / weight)
                                             : Color(0, 0, 0, 1);
                r->SetPixel(static_cast<CubemapFace>(f), x, y, out);
            }
    r->Apply(true);
    return r;
}

void ComputeDiffuseEnvironmentMap::ComputeConvolution(const std::shared_ptr<Cubemap>& source) {
    if (!filteredCubeMap) {
        const int n = source ? source->width() : 1;
        filteredCubeMap = Object::New<Cubemap>(n, TextureFormat::RGB24, false);
    }
    // Without a source the materials keep the texture they have.
    if (!source) {
        Log::Error("_Cube == null on material: " + (mat.empty() || !mat.front() ? std::string("(none)") : mat.front()->name()));
        return;
    }
    // Gives up this component's hold on the old map before the new one is built.
    filteredCubeMap.reset();
    filteredCubeMap = Convolve(*source);
    for (const auto& m : mat)
        if (m) m->SetTexture("_CubeL", filteredCubeMap);
}

void ComputeDiffuseEnvironmentMap::setFaceAverage(Cubemap& c, int f0, int x0, int y0, int f1, int x1, int y1) {
    const auto a = static_cast<CubemapFace>(f0), b = static_cast<CubemapFace>(f1);
    // The mean is taken before either write, so both texels end up equal.
    const Color m = (c.GetPixel(a, x0, y0) + c.GetPixel(b, x1, y1)) * 0.5f;
    c.SetPixel(a, x0, y0, m);
    c.SetPixel(b, x1, y1, m);
}

void ComputeDiffuseEnvironmentMap::setCornerAverage(Cubemap& c, int f0, int x0, int y0, int f1, int x1, int y1,
                                                    int f2, int x2, int y2) {
    const auto a = static_cast<CubemapFace>(f0), b = static_cast<CubemapFace>(f1), d = static_cast<CubemapFace>(f2);
    const Color m = (c.GetPixel(a, x0, y0) + c.GetPixel(b, x1, y1) + c.GetPixel(d, x2, y2)) * (1.0f / 3);
    c.SetPixel(a, x0, y0, m);
    c.SetPixel(b, x1, y1, m);
    c.SetPixel(d, x2, y2, m);
}

// Drops only this component's reference; the next ComputeConvolution builds a new map.
void ComputeDiffuseEnvironmentMap::OnDisable() { filteredCubeMap.reset(); }

[[maybe_unused]] static const bool kRenderCubemapTestReset =
    TestReset::Register(5, [] { RenderCubemap::cubemap.reset(); });
