/*
 * Renders a camera off screen into a temporary square texture, copies the result into a
 * CPU-readable texture and hands back a single colour from it.
 */
#include "engine/render/ShaderProbe.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace eng {

bool ShaderProbe::Pixel(Camera& cam, int x, int y, Color& out, int size) {
    if (!RenderSystem::hasGL() || size <= 0) return false;
    auto rt = Object::New<RenderTexture>(size, size, 24, TextureFormat::RGBA32);
    rt->SetName("ShaderProbe");
    rt->useMipMap = false;
    rt->SetFilterMode(FilterMode::Bilinear);
    rt->SetWrapMode(TextureWrapMode::Repeat);
    auto keep = cam.targetTexture;
    cam.targetTexture = rt;
    RenderSystem::RenderCamera(cam);
    // The camera gets its own target back before the readback, so a failed read leaves it
    // unchanged too.
    cam.targetTexture = keep;
    auto read = Object::New<Texture2D>(size, size, TextureFormat::RGBA32, false);
    const bool ok = rt->ReadInto(*read);
    if (ok) out = read->GetPixel(std::clamp(x, 0, size - 1), std::clamp(y, 0, size - 1));
    rt->Release();
    return ok;
}

}  // namespace eng
