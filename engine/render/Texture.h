// Textures: the common base, CPU-readable/writable 2D textures (PNG/JPEG) and cube maps.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/GpuTypes.h"

namespace eng {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };
enum class TextureFormat { RGBA32, RGB24, Alpha8, RGBAFloat };
enum class TextureDimension { Tex2D, Cube };
enum class CubemapFace { PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };

class Texture : public Object {
public:
    ~Texture() override;
    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode() const { return filter_; }
    void SetFilterMode(FilterMode f) { filter_ = f; ++samplerVersion_; }
    TextureWrapMode wrapMode() const { return wrap_; }
    void SetWrapMode(TextureWrapMode w) { wrap_ = w; ++samplerVersion_; }
    virtual TextureDimension dimension() const { return TextureDimension::Tex2D; }
    /// Texel size (1/width, 1/height, width, height) as shaders read "_MainTex_TexelSize".
    float texelWidth() const { return width_ > 0 ? 1.0f / width_ : 0.0f; }

    GpuTexture& gpu() const { return gpu_; }
    uint64_t samplerVersion() const { return samplerVersion_; }

protected:
    int width_ = 0, height_ = 0;
    FilterMode filter_ = FilterMode::Bilinear;
    TextureWrapMode wrap_ = TextureWrapMode::Repeat;
    uint64_t samplerVersion_ = 1;
    mutable GpuTexture gpu_;
};

class Texture2D : public Texture {
public:
    Texture2D();
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    TextureFormat format() const { return format_; }
    bool mipmaps() const { return mipChain_; }
    /// Clamped to the edges; (0,0) is the bottom-left texel.
    Color GetPixel(int x, int y) const;
    /// Bilinear sample at uv in 0..1 (clamped or wrapped by wrapMode).
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, Color c);
    std::vector<Color> GetPixels() const;
    /// Whole texture, row by row from the bottom; refused when the count differs.
    void SetPixels(const std::vector<Color>& colors);
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(const std::vector<Color32>& colors);
    /// Replaces size and contents with 8-bit texels kept as they are (no float copy); refused when
    /// the count is not width x height.
    void LoadRawTextureData(int width, int height, const std::vector<Color32>& texels);
    /// Sends CPU changes to the GPU on next use (and rebuilds mipmaps when asked and present).
    void Apply(bool updateMipmaps = true);
    /// Resizes (contents cleared to transparent black).
    void Resize(int width, int height);

    /// Decodes PNG/JPEG bytes (replacing size and contents); false with a logged error when not an image.
    bool LoadImage(const std::vector<uint8_t>& bytes);
    /// The texture as PNG bytes (empty on failure).
    std::vector<uint8_t> EncodeToPNG() const;
    /// Loads a file by full path (the resource loader uses this).
    static std::shared_ptr<Texture2D> LoadFile(const std::string& fullPath);

    /// Raw texels (RGBA float, bottom row first) and a change counter for the GPU copy. A texture read
    /// from an image keeps the decoder's 8-bit texels instead (texels32), until a float colour is written.
    const std::vector<Color>& texels() const { return pixels_; }
    const std::vector<Color32>& texels32() const { return image_; }
    uint64_t version() const { return version_; }

    /// 1x1 white, black and mid-grey "bump" textures used when a sampler has no texture.
    static std::shared_ptr<Texture2D> whiteTexture();
    static std::shared_ptr<Texture2D> blackTexture();

private:
    TextureFormat format_ = TextureFormat::RGBA32;
    bool mipChain_ = true;
    /// Turns decoded 8-bit texels into float ones, before a float colour is written.
    void ToFloatTexels();
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    Color At(size_t i) const { return image_.empty() ? pixels_[i] : static_cast<Color>(image_[i]); }

    std::vector<Color> pixels_;
    std::vector<Color32> image_;
    uint64_t version_ = 1;
};

/// A cube map with CPU texels per face (face order +x, -x, +y, -y, +z, -z).
class Cubemap : public Texture {
public:
    Cubemap(int size, TextureFormat format = TextureFormat::RGB24, bool mipChain = false);
    TextureDimension dimension() const override { return TextureDimension::Cube; }
    Color GetPixel(CubemapFace face, int x, int y) const;
    void SetPixel(CubemapFace face, int x, int y, Color c);
    std::vector<Color> GetPixels(CubemapFace face) const;
    void SetPixels(const std::vector<Color>& colors, CubemapFace face);
    void Apply(bool updateMipmaps = true);
    bool mipmaps() const { return mipChain_; }
    TextureFormat format() const { return format_; }
    const std::array<std::vector<Color>, 6>& faces() const { return faces_; }
    uint64_t version() const { return version_; }

private:
    TextureFormat format_;
    bool mipChain_;
    std::array<std::vector<Color>, 6> faces_;
    uint64_t version_ = 1;
};

}  // namespace eng
