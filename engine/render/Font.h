// A font file (TrueType/OpenType through FreeType) with fallbacks and a glyph atlas built on demand.
// Metrics come from FreeType on the CPU, so text layout needs no GL.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Texture.h"

namespace eng {

class Material;

/// An 8-bit coverage texture the font's glyphs are packed into (the GL backend uploads it as R8).
class FontAtlas : public Texture {
public:
    explicit FontAtlas(int size);
    std::vector<uint8_t> pixels;  // row 0 is the top (as FreeType writes)
    uint64_t version = 1;
    void Grow(int size);
};

struct GlyphInfo {
    bool found = false;
    float advance = 0;             // pixels at the raster size
    float left = 0, top = 0;       // bitmap offset from the pen (top: above the baseline)
    int width = 0, height = 0;     // bitmap size
    int atlasX = 0, atlasY = 0;    // bitmap place in the atlas (pixels, from the top)
};

class Font : public Object {
public:
    Font();
    ~Font() override;

    /// Loads a font file; false (logged) when FreeType can't read it.
    bool LoadFile(const std::string& fullPath);
    /// A font from resources/fonts by stem ("DejaVuSans"), cached; its "-Bold" sibling and the
    /// CJK fallback are attached when present.
    static std::shared_ptr<Font> Load(const std::string& name);
    /// DejaVuSans with its bold face and fallbacks.
    static std::shared_ptr<Font> Default();

    /// Tried in order for characters this font lacks.
    void AddFallback(std::shared_ptr<Font> f) { fallbacks_.push_back(std::move(f)); }
    void SetBoldFace(std::shared_ptr<Font> f) { bold_ = std::move(f); }
    Font* boldFace() const { return bold_.get(); }

    /// Whether this font or a fallback has a glyph for the code point.
    bool HasCharacter(char32_t c) const;
    /// Metrics (and atlas place) of a code point, rasterised on first use; bold without a bold face
    /// is emboldened. found = false when no font in the chain has it.
    const GlyphInfo& Glyph(char32_t c, bool bold);

    /// Pixel size glyphs are rasterised and measured at.
    static constexpr int kRasterSize = 40;
    /// Line height, ascender and descender (negative) in pixels at the raster size.
    float lineHeight() const { return lineHeight_; }
    float ascender() const { return ascender_; }
    float descender() const { return descender_; }

    FontAtlas& atlas() { return *atlas_; }
    std::shared_ptr<FontAtlas> atlasPtr() const { return atlas_; }
    /// The material 3D texts of this font draw with ("Text" shader, atlas as _MainTex).
    std::shared_ptr<Material> material();

private:
    bool FaceHas(char32_t c) const;
    bool Rasterise(char32_t c, bool embolden, GlyphInfo& out);
    GlyphInfo CopyGlyph(Font& from, char32_t c, bool bold);
    bool Pack(int w, int h, int& x, int& y);

    struct Face;
    std::unique_ptr<Face> face_;
    std::vector<uint8_t> fileBytes_;
    std::shared_ptr<Font> bold_;
    std::vector<std::shared_ptr<Font>> fallbacks_;
    std::map<std::pair<char32_t, bool>, GlyphInfo> glyphs_;
    std::shared_ptr<FontAtlas> atlas_;
    std::shared_ptr<Material> material_;
    int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
    float lineHeight_ = kRasterSize * 1.2f, ascender_ = kRasterSize * 0.9f, descender_ = -kRasterSize * 0.3f;
};

}  // namespace eng
