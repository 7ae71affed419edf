/*
 * Manages the GPU storage behind a texture that cameras draw into, reads its pixels back, and
 * keeps a pool of reusable temporaries. Storage exists only between Create and Release, and
 * created_ guards mipmap building and readback. GLBackend does the GL work.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/gl/GLBackend.h"
#include "engine/render/gl/ShaderProgram.h"

namespace eng {

// Depth is rounded to a supported size: 8 becomes 16, 20 becomes 24, 32 becomes 24, and zero or
// less means no depth buffer.
RenderTexture::RenderTexture(int width, int height, int depth, TextureFormat format)
    : depth_(depth <= 0 ? 0 : depth <= 16 ? 16 : 24), format_(format) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    wrap_ = TextureWrapMode::Clamp;
}

// Defined here because the header only forward-declares GpuRenderTarget, and unique_ptr needs the
// full type to delete it.
RenderTexture::~RenderTexture() = default;

// Failing without a ready backend leaves created_ false, so a later call tries again.
bool RenderTexture::Create() {
    if (created_ && target_) return true;
    created_ = GLBackend::ready() && GLBackend::CreateTarget(*this);
    return created_;
}

void RenderTexture::Release() {
    target_.reset();
    created_ = false;
}

void RenderTexture::GenerateMips() {
    if (created_) GLBackend::GenerateMips(*this);
}

std::vector<Color> RenderTexture::ReadPixels(CubemapFace face) const {
    if (!created_) return {};
    int w = 0, h = 0;
    return GLBackend::ReadPixels(const_cast<RenderTexture*>(this), static_cast<int>(face), w, h);
}

bool RenderTexture::ReadInto(Texture2D& dst, CubemapFace face) const {
    std::vector<Color> px = ReadPixels(face);
    if (px.empty()) return false;
    if (dst.width() != width_ || dst.height() != height_) dst.Resize(width_, height_);
    dst.SetPixels(px);
    dst.Apply();
    return true;
}

namespace {
// The pool holds a reference to each texture, so a released one stays allocated for reuse.
struct Temp {
    std::shared_ptr<RenderTexture> rt;
    bool inUse;
};
std::vector<Temp>& Pool() {
    static std::vector<Temp> p;
    return p;
}
}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth, TextureFormat format) {
    for (auto& t : Pool()) {
        // Depth is rounded as in the constructor before comparing; otherwise a request for 10
        // would never match the stored 16.
        if (!t.inUse && t.rt->width() == width && t.rt->height() == height && t.rt->depth_ == (depth <= 0 ? 0 : depth <= 16 ? 16 : 24) &&
            t.rt->format_ == format) {
            t.inUse = true;
            // Nothing here clears a reused texture, so the caller should not count on its
            // contents.
            return t.rt;
        }
    }
    auto rt = Object::New<RenderTexture>(width, height, depth, format);
    rt->SetName("TempBuffer");
    Pool().push_back({rt, true});
    return rt;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt) {
    for (auto& t : Pool())
        if (t.rt == rt) t.inUse = false;
}

void Graphics::Blit(Texture* src, RenderTexture* dst, Material* mat) { GLBackend::Blit(src, dst, mat); }

}  // namespace eng
