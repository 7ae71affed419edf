/*
 * Loads font files through FreeType and packs glyphs, when first asked for, into a
 * one-byte-per-pixel atlas that each font has for itself. Glyph() answers from glyphs_, rasterises
 * from the font's own face, or copies a bitmap out of the bold or fallback font's atlas. Both ways
 * of making a glyph place it with Pack(), which may enlarge the atlas, and raise the atlas version
 * once the pixels are written. Load() finds the file, runs LoadFile() and keeps the font in a
 * cache by name.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFiles.h"

namespace eng {
namespace {

FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) Log::Error("FreeType: cannot start");
        return l;
    }();
    return lib;
}

std::map<std::string, std::shared_ptr<Font>>& Cache() {
    static std::map<std::string, std::shared_ptr<Font>> c;
    return c;
}

constexpr int kAtlasStart = 512, kAtlasMax = 2048;

}  // namespace

struct Font::Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

FontAtlas::FontAtlas(int size) {
    width_ = height_ = size;
    pixels.assign(static_cast<size_t>(size) * size, 0);
    wrap_ = TextureWrapMode::Clamp;
    filter_ = FilterMode::Bilinear;
}

// Copies row by row because the stride changes. Glyphs keep their pixel positions, but coordinates
// divided by the old size no longer fit, so the version goes up. size must not be below the
// current one.
void FontAtlas::Grow(int size) {
    std::vector<uint8_t> bigger(static_cast<size_t>(size) * size, 0);
    for (int y = 0; y < height_; ++y)
        std::memcpy(&bigger[static_cast<size_t>(y) * size], &pixels[static_cast<size_t>(y) * width_], static_cast<size_t>(width_));
    pixels.swap(bigger);
    width_ = height_ = size;
    ++version;
}

Font::Font() : atlas_(Object::New<FontAtlas>(kAtlasStart)) {}
Font::~Font() = default;

bool Font::LoadFile(const std::string& fullPath) {
    auto bytes = RenderFiles::ReadBytes(fullPath);
    if (!bytes || !Library()) {
        Log::Error("Font: cannot read " + fullPath);
        return false;
    }
    // FreeType does not copy this buffer but reads from it as long as the face exists, so the font
    // holds the bytes and they must not change meanwhile.
    fileBytes_ = std::move(*bytes);
    auto f = std::make_unique<Face>();
    if (FT_New_Memory_Face(Library(), fileBytes_.data(), static_cast<FT_Long>(fileBytes_.size()), 0, &f->face) != 0) {
        Log::Error("Font: not a font file: " + fullPath);
        return false;
    }
    FT_Set_Pixel_Sizes(f->face, 0, kRasterSize);
    const FT_Size_Metrics& m = f->face->size->metrics;
    // FreeType gives these in 1/64 pixel: 1216 becomes 19.0.
    ascender_ = static_cast<float>(m.ascender) / 64.0f;
    descender_ = static_cast<float>(m.descender) / 64.0f;
    lineHeight_ = static_cast<float>(m.height) / 64.0f;
    face_ = std::move(f);
    atlas_->SetName(name() + " atlas");
    return true;
}

std::shared_ptr<Font> Font::Load(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::string path = RenderFiles::ResourceFile("fonts/" + name, {".ttf", ".otf"});
    if (path.empty()) {
        Log::Error("Font: no font '" + name + "'");
        return nullptr;
    }
    auto f = Object::New<Font>();
    f->SetName(name);
    if (!f->LoadFile(path)) return nullptr;
    // Only a loaded font is cached; a name that failed is tried again on the next call.
    cache[name] = f;
    // The bold face bypasses Load(), so it gets no cache entry and no fallbacks of its own. The
    // test avoids looking for a doubled -Bold suffix.
    if (name.find("-Bold") == std::string::npos) {
        std::string boldPath = RenderFiles::ResourceFile("fonts/" + name + "-Bold", {".ttf", ".otf"});
        if (!boldPath.empty()) {
            auto b = Object::New<Font>();
            b->SetName(name + "-Bold");
            if (b->LoadFile(boldPath)) f->bold_ = b;
        }
    }
    // Load() calls itself below, and this test ends the recursion. The file is looked up first so
    // that a missing fallback logs no error.
    if (name != "DroidSansFallback") {
        if (!RenderFiles::ResourceFile("fonts/DroidSansFallback", {".ttf"}).empty()) {
            if (auto fb = Load("DroidSansFallback")) f->fallbacks_.push_back(fb);
        }
    }
    return f;
}

std::shared_ptr<Font> Font::Default() { return Load("DejaVuSans"); }

bool Font::FaceHas(char32_t c) const { return face_ && FT_Get_Char_Index(face_->face, c) != 0; }

bool Font::HasCharacter(char32_t c) const {
    if (c == '\n' || c == '\t') return true;
    if (FaceHas(c)) return true;
    for (const auto& f : fallbacks_)
        if (f->HasCharacter(c)) return true;
    return false;
}

bool Font::Pack(int w, int h, int& x, int& y) {
    FontAtlas& a = *atlas_;
    for (;;) {
        // Glyphs fill shelves from left to right with a pixel between them, which keeps bilinear
        // filtering from picking up a neighbour. In a 512 atlas with shelfX_ at 490, a glyph 30
        // wide needs 521, so it opens a new shelf below the tallest glyph of the old one.
        if (shelfX_ + w + 1 > a.width()) {
            shelfY_ += shelfH_ + 1;
            shelfX_ = 1;
            shelfH_ = 0;
        }
        if (shelfY_ + h + 1 <= a.height() && w + 2 <= a.width()) break;
        if (a.width() >= kAtlasMax) return false;
        // The loop then tests the larger size; 512 can double twice before kAtlasMax ends it.
        a.Grow(a.width() * 2);
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

bool Font::Rasterise(char32_t c, bool embolden, GlyphInfo& out) {
    FT_Face face = face_->face;
    FT_UInt index = FT_Get_Char_Index(face, c);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return false;
    if (embolden && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Outline_Embolden(&face->glyph->outline, kRasterSize * 2);  // 26.6: about 1/32 em
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_GlyphSlot g = face->glyph;
    out.found = true;
    // Emboldening the outline leaves the slot's advance alone, so a pixel is added here.
    out.advance = static_cast<float>(g->advance.x) / 64.0f + (embolden ? 1.0f : 0.0f);
    out.left = static_cast<float>(g->bitmap_left);
    out.top = static_cast<float>(g->bitmap_top);
    out.width = static_cast<int>(g->bitmap.width);
    out.height = static_cast<int>(g->bitmap.rows);
    // A space has an advance but no bitmap, so it takes no atlas room.
    if (out.width > 0 && out.height > 0) {
        int x = 0, y = 0;
        if (!Pack(out.width, out.height, x, y)) {
            Log::Error("Font '" + name() + "': glyph atlas is full");
            // The glyph becomes invisible but still counts as found, so its advance keeps the
            // text's spacing.
            out.width = out.height = 0;
            return true;
        }
        out.atlasX = x;
        out.atlasY = y;
        FontAtlas& a = *atlas_;
        for (int row = 0; row < out.height; ++row) {
            // Pack() may have grown the atlas, so its width is read only after that call. pitch
            // can differ from the glyph's width, hence one copy per row.
            std::memcpy(&a.pixels[static_cast<size_t>(y + row) * a.width() + x],
                        g->bitmap.buffer + static_cast<ptrdiff_t>(row) * g->bitmap.pitch, static_cast<size_t>(out.width));
        }
        ++a.version;
    }
    return true;
}

GlyphInfo Font::CopyGlyph(Font& from, char32_t c, bool bold) {
    // Copies another font's bitmap into our atlas so one text mesh uses one texture.
    GlyphInfo info = from.Glyph(c, bold);
    if (info.width > 0 && info.height > 0) {
        int x = 0, y = 0;
        if (!Pack(info.width, info.height, x, y)) {
            Log::Error("Font '" + name() + "': glyph atlas is full");
            info.width = info.height = 0;
            return info;
        }
        FontAtlas& src = from.atlas();
        FontAtlas& dst = *atlas_;
        for (int row = 0; row < info.height; ++row)
            std::memcpy(&dst.pixels[static_cast<size_t>(y + row) * dst.width() + x],
                        &src.pixels[static_cast<size_t>(info.atlasY + row) * src.width() + info.atlasX],
                        static_cast<size_t>(info.width));
        // Replaced only after the copy, which reads the source position from these fields.
        info.atlasX = x;
        info.atlasY = y;
        ++dst.version;
    }
    return info;
}

const GlyphInfo& Font::Glyph(char32_t c, bool bold) {
    auto key = std::make_pair(c, bold);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    GlyphInfo info;
    if (bold && bold_ && bold_->FaceHas(c)) {
        // This face is already bold, so false keeps it from being emboldened as well.
        info = CopyGlyph(*bold_, c, false);
    } else if (FaceHas(c)) {
        Rasterise(c, bold, info);
    } else {
        for (const auto& f : fallbacks_) {
            if (!f->HasCharacter(c)) continue;
            info = CopyGlyph(*f, c, bold);
            break;
        }
    }
    // A character that no font has is stored too, so the search is not repeated.
    return glyphs_.emplace(key, info).first->second;
}

std::shared_ptr<Material> Font::material() {
    if (!material_) {
        material_ = Material::Create("Text");
        material_->SetName(name() + " Material");
        // Grow() changes the atlas object in place, so the material can keep this one texture.
        material_->SetTexture("_MainTex", atlas_);
    }
    return material_;
}

}  // namespace eng
