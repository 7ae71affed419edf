/*
 * Holds texels on the CPU for flat textures and cubemaps. A Texture2D keeps them in one of two
 * stores: image_ with 8-bit colours, as loaded, or pixels_ with float colours; a non-empty image_
 * is the one in force and pixels_ is then empty. Loading fills image_, and the first SetPixel
 * inside the texture moves everything to pixels_. Texel writes leave version_ alone, so a run of
 * them ends with Apply; loading and resizing raise it themselves.
 */
#include "engine/render/Texture.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/ImageDecoder.h"

namespace eng {

Texture::~Texture() = default;

Texture2D::Texture2D() : Texture2D(1, 1) {}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : format_(format), mipChain_(mipChain) {
    // At least one texel, so the clamps to width_ - 1 keep a valid range.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    if (!mipChain) filter_ = FilterMode::Bilinear;
    pixels_.assign(static_cast<size_t>(width_) * height_, Color(0, 0, 0, 0));
}

Color Texture2D::GetPixel(int x, int y) const {
    // Reads outside take the nearest edge texel, while SetPixel ignores writes outside.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return At(Index(x, y));
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    auto wrap = [this](int i, int n) {
        // The % operator keeps the sign, so n is added and the remainder taken again: for n = 4, i
        // = -1 gives 3.
        if (wrap_ == TextureWrapMode::Repeat) return ((i % n) + n) % n;
        return std::clamp(i, 0, n - 1);
    };
    // Texel centres lie at half steps: with width 4, u = 0.5 gives fx = 1.5, an even mix of texels
    // 1 and 2.
    float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    auto at = [&](int x, int y) { return At(Index(wrap(x, width_), wrap(y, height_))); };
    Color a = Color::LerpUnclamped(at(x0, y0), at(x0 + 1, y0), tx);
    Color b = Color::LerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(a, b, ty);
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Must run first, since pixels_ is empty while image_ holds the texels.
    ToFloatTexels();
    pixels_[Index(x, y)] = c;
}

void Texture2D::ToFloatTexels() {
    if (image_.empty()) return;
    pixels_.resize(image_.size());
    for (size_t i = 0; i < image_.size(); ++i) pixels_[i] = static_cast<Color>(image_[i]);
    // Assigning a fresh vector frees the memory, which clear() would keep.
    image_ = std::vector<Color32>();
}

std::vector<Color> Texture2D::GetPixels() const {
    if (image_.empty()) return pixels_;
    std::vector<Color> out(image_.size());
    for (size_t i = 0; i < image_.size(); ++i) out[i] = static_cast<Color>(image_[i]);
    return out;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    const size_t count = static_cast<size_t>(width_) * height_;
    if (colors.size() != count) {
        Log::Error("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours for " +
                   std::to_string(count) + " texels");
        return;
    }
    // image_ has to go, or it would still hide the new colours.
    image_ = std::vector<Color32>();
    pixels_ = colors;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    if (!image_.empty()) return image_;
    std::vector<Color32> out;
    out.reserve(pixels_.size());
    for (const Color& c : pixels_) out.push_back(Color32(c));
    return out;
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (colors.size() != static_cast<size_t>(width_) * height_) {
        Log::Error("Texture2D.SetPixels32: wrong texel count");
        return;
    }
    // Keeps whichever store is in use, so an 8-bit texture is not widened to floats.
    if (!image_.empty()) {
        image_ = colors;
        return;
    }
    for (size_t i = 0; i < colors.size(); ++i) pixels_[i] = static_cast<Color>(colors[i]);
}

void Texture2D::LoadRawTextureData(int width, int height, const std::vector<Color32>& texels) {
    // Checked before anything changes, so a refused call leaves the old texels and version.
    if (width < 1 || height < 1 || texels.size() != static_cast<size_t>(width) * height) {
        Log::Error("Texture2D.LoadRawTextureData: wrong texel count");
        return;
    }
    width_ = width;
    height_ = height;
    image_ = texels;
    pixels_ = std::vector<Color>();
    ++version_;
}

void Texture2D::Apply(bool updateMipmaps) {
    ++version_;
}

void Texture2D::Resize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    // Old contents are dropped, not scaled: the new texels start as transparent black.
    image_ = std::vector<Color32>();
    pixels_.assign(static_cast<size_t>(width_) * height_, Color(0, 0, 0, 0));
    ++version_;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes) {
    ImageDecoder::Image img;
    std::string why;
    // Decodes into a local image, so bad bytes leave the texture as it was.
    if (!ImageDecoder::Decode(bytes.data(), bytes.size(), img, why)) {
        Log::Error("Texture2D.LoadImage: not an image (" + why + ")");
        return false;
    }
    width_ = img.width;
    height_ = img.height;
    // The format records whether there is alpha; the texels have four channels either way.
    format_ = img.hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    // The decoded texels are the texture's own; no float copy unless a colour is written later.
    image_ = std::move(img.texels);
    pixels_ = std::vector<Color>();
    ++version_;
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<uint8_t> rgba(static_cast<size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // PNG rows run top-down.
            const size_t i = Index(x, height_ - 1 - y);
            Color32 c = image_.empty() ? Color32(pixels_[i]) : image_[i];
            // Example with height 3: output row y = 0 reads stored row 2, the top one.
            size_t o = (static_cast<size_t>(y) * width_ + x) * 4;
            rgba[o] = c.r;
            rgba[o + 1] = c.g;
            rgba[o + 2] = c.b;
            rgba[o + 3] = c.a;
        }
    }
    std::vector<uint8_t> out;
    // stb hands the finished bytes to the callback, with &out as ctx; if encoding fails the
    // callback does not run and the result is empty.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<uint8_t>*>(ctx);
            v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, width_, height_, 4, rgba.data(), width_ * 4);
    return out;
}

std::shared_ptr<Texture2D> Texture2D::LoadFile(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        Log::Error("Texture2D: cannot read " + fullPath);
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto t = Object::New<Texture2D>();
    if (!t->LoadImage(bytes)) return nullptr;
    return t;
}

std::shared_ptr<Texture2D> Texture2D::whiteTexture() {
    // Made on the first call and shared by all callers, so a write to it shows everywhere.
    static std::shared_ptr<Texture2D> t = [] {
        auto w = Object::New<Texture2D>(1, 1, TextureFormat::RGBA32, false);
        w->SetName("white");
        w->SetPixel(0, 0, Color(1, 1, 1, 1));
        return w;
    }();
    return t;
}

std::shared_ptr<Texture2D> Texture2D::blackTexture() {
    static std::shared_ptr<Texture2D> t = [] {
        auto b = Object::New<Texture2D>(1, 1, TextureFormat::RGBA32, false);
        b->SetName("black");
        // Opaque, unlike the transparent black a new Texture2D starts with.
        b->SetPixel(0, 0, Color(0, 0, 0, 1));
        return b;
    }();
    return t;
}

Cubemap::Cubemap(int size, TextureFormat format, bool mipChain) : format_(format), mipChain_(mipChain) {
    width_ = height_ = std::max(1, size);
    // Repeating would blend a face's edge with its opposite edge.
    wrap_ = TextureWrapMode::Clamp;
    for (auto& f : faces_) f.assign(static_cast<size_t>(size) * size, Color(0, 0, 0, 1));
}

Color Cubemap::GetPixel(CubemapFace face, int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return faces_[static_cast<int>(face)][static_cast<size_t>(y) * width_ + x];
}

void Cubemap::SetPixel(CubemapFace face, int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Each face is stored row by row: in a face of size 4, x = 1, y = 2 is index 9.
    faces_[static_cast<int>(face)][static_cast<size_t>(y) * width_ + x] = c;
}

std::vector<Color> Cubemap::GetPixels(CubemapFace face) const { return faces_[static_cast<int>(face)]; }

void Cubemap::SetPixels(const std::vector<Color>& colors, CubemapFace face) {
    auto& f = faces_[static_cast<int>(face)];
    if (colors.size() != f.size()) {
        Log::Error("Cubemap.SetPixels: wrong texel count");
        return;
    }
    f = colors;
}

// One version covers all faces, so a single call after filling them is enough.
void Cubemap::Apply(bool updateMipmaps) { ++version_; }

}  // namespace eng
