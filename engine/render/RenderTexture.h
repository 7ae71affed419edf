// A texture cameras draw into: 2D with an optional depth buffer, or a cube map (six faces).
#pragma once
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

class Material;
struct GpuRenderTarget;

class RenderTexture : public Texture {
public:
    /// depth: 0, 16 or 24 bits (8 is taken as 16).
    RenderTexture(int width, int height, int depth = 24, TextureFormat format = TextureFormat::RGBA32);
    ~RenderTexture() override;

    TextureDimension dimension() const override { return dimension_; }
    void SetDimension(TextureDimension d) { dimension_ = d; Release(); }
    int depth() const { return depth_; }
    TextureFormat format() const { return format_; }
    bool useMipMap = false;
    /// Mipmaps rebuilt after each camera render into it (with useMipMap).
    bool autoGenerateMips = true;

    /// Makes the GPU storage (done on first use otherwise); true with a GL context.
    bool Create();
    /// Frees the GPU storage at once; the next use creates it again.
    void Release();
    bool IsCreated() const { return created_; }
    void GenerateMips();

    /// Reads the texels back (bottom row first); for a cube, the given face. Empty without GL.
    std::vector<Color> ReadPixels(CubemapFace face = CubemapFace::PositiveX) const;
    /// Copies the contents into a CPU texture of the same size (resized when it differs).
    bool ReadInto(class Texture2D& dst, CubemapFace face = CubemapFace::PositiveX) const;

    /// A pooled texture of that size (reused after ReleaseTemporary).
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0,
                                                       TextureFormat format = TextureFormat::RGBA32);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& rt);

    GpuRenderTarget* target() const { return target_.get(); }

private:
    friend class GLBackend;
    TextureDimension dimension_ = TextureDimension::Tex2D;
    int depth_;
    TextureFormat format_;
    bool created_ = false;
    std::unique_ptr<GpuRenderTarget> target_;
};

/// Draws full-screen passes between textures.
class Graphics {
public:
    /// Copies src into dst (none: the screen), through mat when given (src bound as "_MainTex").
    static void Blit(Texture* src, RenderTexture* dst, Material* mat = nullptr);
};

}  // namespace eng
