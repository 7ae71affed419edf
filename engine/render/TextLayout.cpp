/*
 * Turns marked-up UTF-8 text into positioned glyph quads. ParseRich first reduces the text to
 * styled characters, and everything after it indexes that list, not the source string. Build then
 * measures each character, cuts the list into lines, sizes the block they form, and places a quad
 * for each visible glyph relative to the anchor at the origin. Lines hold ranges into the
 * character list, so the characters and lines of a result belong together.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cctype>

#include "engine/render/Font.h"
#include "engine/text/Utf8.h"

namespace eng {
namespace {

bool IsBreakableCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

// Matches a tag starting at i ('<'); returns its length in code points or 0.
size_t MatchTag(const std::u32string& t, size_t i, std::string& tag) {
    size_t end = t.find(U'>', i + 1);
    // At most 39 characters fit between the brackets, so a lone '<' in running text is not paired
    // with a far '>'.
    if (end == std::u32string::npos || end - i > 40) return 0;
    tag.clear();
    for (size_t k = i + 1; k < end; ++k) {
        if (t[k] > 0x7F) return 0;
        tag += static_cast<char>(t[k]);
    }
    return end - i + 1;
}

}  // namespace

std::vector<StyledChar> TextLayout::ParseRich(const std::string& text, const TextSettings& s) {
    std::u32string t = Utf8::Decode(text);
    std::vector<StyledChar> out;
    out.reserve(t.size());
    bool baseBold = s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic;
    bool baseItalic = s.fontStyle == FontStyle::Italic || s.fontStyle == FontStyle::BoldAndItalic;
    int bold = 0, italic = 0;
    std::vector<Color> colors;
    for (size_t i = 0; i < t.size(); ++i) {
        if (s.richText && t[i] == U'<') {
            std::string tag;
            size_t len = MatchTag(t, i, tag);
            bool used = true;
            if (len == 0) {
                used = false;
            } else if (tag == "b") {
                ++bold;
            } else if (tag == "/b") {
                // A closing tag with nothing open is still taken out, and the count stays at 0 so
                // a later opening tag works.
                bold = std::max(0, bold - 1);
            } else if (tag == "i") {
                ++italic;
            } else if (tag == "/i") {
                italic = std::max(0, italic - 1);
            } else if (tag.rfind("color=", 0) == 0) {
                std::string v = tag.substr(6);
                if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
                    v = v.substr(1, v.size() - 2);
                Color c;
                if (Color::TryParseHtmlString(v, c)) colors.push_back(c);
                else used = false;
            } else if (tag == "/color") {
                if (!colors.empty()) colors.pop_back();
            } else {
                used = false;
            }
            if (used) {
                i += len - 1;
                continue;
            }
        }
        // Only the innermost colour tag counts; it is multiplied by the base colour, so a base
        // alpha of 0.5 also fades tagged text.
        Color c = colors.empty() ? s.color : colors.back() * s.color;
        out.push_back({t[i], baseBold || bold > 0, baseItalic || italic > 0, c});
    }
    return out;
}

TextLayoutResult TextLayout::Build(Font& font, const std::string& text, const TextSettings& s) {
    TextLayoutResult r;
    r.chars = ParseRich(text, s);
    const int size = s.fontSize > 0 ? s.fontSize : TextSettings::kDefaultFontSize;
    // Takes glyph metrics at kRasterSize to world units: size 13 with characterSize 1 turns a
    // length of kRasterSize into 1.3.
    const float scale = s.characterSize * 0.1f * static_cast<float>(size) / static_cast<float>(Font::kRasterSize);
    const float lineAdvance = font.lineHeight() * s.lineSpacing * scale;
    r.lineHeight = lineAdvance;
    const auto& chars = r.chars;

    // Advances in world units; missing glyphs count once each.
    std::vector<float> adv(chars.size(), 0.0f);
    const float spaceAdv = font.Glyph(U' ', false).advance * scale;
    for (size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i].c;
        if (c == U'\n') continue;
        if (c == U'\t') {
            // A tab is a fixed advance, not a jump to a column.
            adv[i] = spaceAdv * s.tabSize;
            continue;
        }
        const GlyphInfo& g = font.Glyph(c, chars[i].bold);
        if (!g.found) {
            ++r.missingGlyphs;
            // The advance stays 0, so the next character closes up over the gap.
            continue;
        }
        adv[i] = g.advance * scale;
    }

    // Lines: hard breaks, then wrapping at the last break opportunity.
    auto pushLine = [&](int first, int end) {
        TextLine l;
        l.firstChar = first;
        l.charCount = end - first;
        for (int k = first; k < end; ++k) l.width += adv[static_cast<size_t>(k)];
        // Trailing spaces don't count towards alignment.
        for (int k = end - 1; k >= first && chars[static_cast<size_t>(k)].c == U' '; --k) l.width -= adv[static_cast<size_t>(k)];
        r.lines.push_back(l);
    };
    int lineStart = 0;
    float x = 0;
    int lastBreak = -1;  // index of the char after which a break may go
    const int n = static_cast<int>(chars.size());
    for (int i = 0; i < n; ++i) {
        char32_t c = chars[static_cast<size_t>(i)].c;
        if (c == U'\n') {
            pushLine(lineStart, i);
            lineStart = i + 1;
            x = 0;
            lastBreak = -1;
            continue;
        }
        // Spaces may hang past the edge, and i > lineStart keeps a character wider than wrapWidth
        // from leaving an empty line before it.
        if (s.wrapWidth > 0 && c != U' ' && x + adv[static_cast<size_t>(i)] > s.wrapWidth && i > lineStart) {
            // With no break opportunity on this line the word is cut before i. Example with
            // advances of 1 and wrapWidth 4: in "ab cd" the d would reach 5, so the line ends
            // after the space (index 2) and c starts the next.
            int breakAt = lastBreak >= lineStart ? lastBreak + 1 : i;
            pushLine(lineStart, breakAt);
            // Spaces at the break are eaten.
            while (breakAt < n && chars[static_cast<size_t>(breakAt)].c == U' ') ++breakAt;
            lineStart = breakAt;
            x = 0;
            // The characters carried over have been passed already, so their width must be counted
            // again.
            for (int k = lineStart; k < i; ++k) x += adv[static_cast<size_t>(k)];
            lastBreak = -1;
        }
        x += adv[static_cast<size_t>(i)];
        if (c == U' ' || IsBreakableCjk(c)) lastBreak = i;
        // Looking ahead allows a break between a Latin word and a CJK character that follows it.
        if (i + 1 < n && IsBreakableCjk(chars[static_cast<size_t>(i + 1)].c)) lastBreak = i;
    }
    // Runs even for empty text or after a final newline, so there is at least one line and size()
    // - 1 below cannot wrap around.
    pushLine(lineStart, n);

    // Block box and anchor.
    float blockW = 0;
    for (const auto& l : r.lines) blockW = std::max(blockW, l.width);
    const float asc = font.ascender() * scale, desc = font.descender() * scale;
    const float blockH = asc - desc + lineAdvance * static_cast<float>(r.lines.size() - 1);
    r.width = blockW;
    r.height = blockH;
    // The enum runs in rows of three: MiddleRight is 5, so 5 % 3 = 2 shifts by the full width and
    // 5 / 3 = 1 by half the height.
    const int a = static_cast<int>(s.anchor);
    const float ox = (a % 3 == 0) ? 0.0f : (a % 3 == 1) ? -blockW * 0.5f : -blockW;
    const float top = (a / 3 == 0) ? 0.0f : (a / 3 == 1) ? blockH * 0.5f : blockH;

    Vector3 lo(0, 0, 0), hi(0, 0, 0);
    bool any = false;
    FontAtlas& atlas = font.atlas();
    for (size_t li = 0; li < r.lines.size(); ++li) {
        const TextLine& l = r.lines[li];
        float lineX = ox + (s.alignment == TextAlignment::Left ? 0.0f
                            : s.alignment == TextAlignment::Center ? (blockW - l.width) * 0.5f
                                                                    : blockW - l.width);
        float baseline = top - asc - lineAdvance * static_cast<float>(li);
        float pen = lineX;
        for (int k = l.firstChar; k < l.firstChar + l.charCount; ++k) {
            const StyledChar& sc = chars[static_cast<size_t>(k)];
            if (sc.c != U' ' && sc.c != U'\t') {
                const GlyphInfo& g = font.Glyph(sc.c, sc.bold);
                if (g.found && g.width > 0 && g.height > 0) {
                    GlyphQuad q;
                    q.min = Vector3(pen + g.left * scale, baseline + (g.top - g.height) * scale, s.offsetZ);
                    q.max = Vector3(pen + (g.left + g.width) * scale, baseline + g.top * scale, s.offsetZ);
                    const float inv = 1.0f / static_cast<float>(atlas.width());
                    // Atlas rows run downwards, so the quad's bottom takes the glyph's last row.
                    // Both axes divide by the width, which requires a square atlas.
                    q.uvMin = Vector2(g.atlasX * inv, (g.atlasY + g.height) * inv);
                    q.uvMax = Vector2((g.atlasX + g.width) * inv, g.atlasY * inv);
                    q.color = sc.color;
                    q.shear = sc.italic ? (q.max.y - q.min.y) * 0.2f : 0.0f;
                    // The first quad seeds the box; starting from zero would pull the origin into
                    // it.
                    if (!any) {
                        lo = q.min;
                        hi = q.max;
                        any = true;
                    }
                    lo = Vector3::Min(lo, q.min);
                    hi = Vector3::Max(hi, q.max + Vector3(q.shear, 0, 0));
                    r.quads.push_back(q);
                }
            }
            pen += adv[static_cast<size_t>(k)];
        }
    }
    if (any) r.bounds.SetMinMax(lo, hi);
    else r.bounds = Bounds(Vector3(0, 0, s.offsetZ), Vector3());
    return r;
}

}  // namespace eng
