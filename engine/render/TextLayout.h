// Lays out 3D text on the CPU: rich tags, line breaks, wrapping, anchor and alignment, glyph quads.
#pragma once
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

class Font;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextAlignment { Left, Center, Right };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct TextSettings {
    int fontSize = 0;  // 0: the default size
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color(1, 1, 1, 1);
    bool richText = true;
    float tabSize = 4.0f;
    float offsetZ = 0.0f;
    /// Wraps lines longer than this (world units) at spaces (or between CJK characters); 0: no wrap.
    float wrapWidth = 0.0f;
    static constexpr int kDefaultFontSize = 13;
};

/// One character after rich tags are taken out.
struct StyledChar {
    char32_t c;
    bool bold;
    bool italic;
    Color color;
};

struct TextLine {
    int firstChar = 0;  // index into the visible characters
    int charCount = 0;
    float width = 0;    // world units, advance-based
};

struct GlyphQuad {
    Vector3 min, max;     // local corners (bottom-left, top-right)
    Vector2 uvMin, uvMax; // atlas uv of bottom-left, top-right
    Color color;
    float shear = 0;      // italic: top edge shifted right by this much
};

struct TextLayoutResult {
    std::vector<StyledChar> chars;
    std::vector<TextLine> lines;
    std::vector<GlyphQuad> quads;
    Bounds bounds;          // ink box of the glyphs (local); zero-size at the pivot when nothing shows
    int missingGlyphs = 0;  // characters no font in the chain has (drawn as nothing)
    float lineHeight = 0;   // world units between baselines
    float width = 0, height = 0;  // the block's advance box
};

class TextLayout {
public:
    /// Takes <b>, <i>, <color=#RRGGBB(AA)>/<color=name> and their closing tags out of the text;
    /// anything else that looks like a tag stays as text.
    static std::vector<StyledChar> ParseRich(const std::string& text, const TextSettings& s);
    static TextLayoutResult Build(Font& font, const std::string& text, const TextSettings& s);
};

}  // namespace eng
