// Text layout on the CPU (no GL): lines, wrap points, rich tags, missing glyphs, bounds.
#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/render/MeshRenderer.h"

using namespace eng;

namespace {

// Lays out strings with the default font and checks the resulting lines, quads and bounds, without
// opening a window. Tests take the font from TestFont, which first points Resources at the
// resource folder, then pass it with a TextSettings to TextLayout::Build. Rich tags are checked
// one step earlier, on the characters that ParseRich returns. Expected widths are measured with
// the same font instead of being written as numbers, so the checks hold for other glyph sizes.
// Only the last test needs a running engine, because it creates a GameObject.
std::shared_ptr<Font> TestFont() {
    Resources::SetRoot(ZEL_RESOURCE_DIR);
    auto f = Font::Default();
    // An ASSERT cannot be used in a function that returns a value, so this just records the
    // failure. Callers assert on the pointer again before they dereference it.
    EXPECT_TRUE(f);
    return f;
}

// Turns a line's range of characters back into plain text for comparison. Anything beyond ASCII
// becomes a single '?', so the length still equals the character count.
std::string Visible(const TextLayoutResult& r, const TextLine& l) {
    std::u32string s;
    for (int i = l.firstChar; i < l.firstChar + l.charCount; ++i) s += r.chars[static_cast<size_t>(i)].c;
    std::string out;
    for (char32_t c : s) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

}  // namespace

TEST(TextLayoutTest, LinesAndWrapPoints) {
    auto font = TestFont();
    ASSERT_TRUE(font);
    // Measures a text on one unwrapped line with default settings, the same ones the cases use
    // apart from the wrap width.
    auto width = [&](const char* t) { return TextLayout::Build(*font, t, TextSettings()).lines[0].width; };
    struct Case {
        const char* text;
        const char* fits;  // the wrap width is this text's width (plus a little); none: no wrapping
        std::vector<std::string> lines;
    };
    // Empty text still has one line, and a newline at the end opens an empty last one; the newline
    // itself belongs to no line. Spaces at a break stay on the line they end, so "ab   " keeps all
    // three although the limit is the width of "ab".
    const Case cases[] = {
        {"", nullptr, {""}},
        {"one line", nullptr, {"one line"}},
        {"a\nb\n\nc", nullptr, {"a", "b", "", "c"}},
        {"trailing\n", nullptr, {"trailing", ""}},
        {"alpha beta gamma", "alpha beta", {"alpha beta ", "gamma"}},
        {"alpha beta gamma", "gamma", {"alpha ", "beta ", "gamma"}},
        {"alpha beta gamma", "alpha beta gamma", {"alpha beta gamma"}},
        {"ab   cd", "ab", {"ab   ", "cd"}},
        {"x\nalpha beta", "alpha", {"x", "alpha ", "beta"}},
        {"unbreakable", "unbr", {"unbr", "eaka", "ble"}},
    };
    for (const auto& c : cases) {
        TextSettings s;
        // The small extra keeps rounding from pushing a text that fits exactly onto the next line.
        // Zero switches wrapping off.
        s.wrapWidth = c.fits ? width(c.fits) + 0.01f : 0.0f;
        TextLayoutResult r = TextLayout::Build(*font, c.text, s);
        std::vector<std::string> got;
        for (const auto& l : r.lines) got.push_back(Visible(r, l));
        if (std::string(c.text) == "unbreakable") {
            // Mid-word breaks fall wherever the glyphs stop fitting: check the shape, not the places.
            std::string joined;
            // Equal joined text proves that no character was lost or doubled at a break.
            for (const auto& g : got) joined += g;
            EXPECT_EQ(joined, c.text);
            EXPECT_GE(got.size(), 2u);
            EXPECT_EQ(got[0], "unbr");
        } else {
            EXPECT_EQ(got, c.lines) << "text: \"" << c.text << "\"";
        }
        // Trailing spaces do not count towards the width: "alpha beta " must still fit a limit
        // measured from "alpha beta". Unwrapped cases get a limit that is never reached.
        for (const auto& l : r.lines) EXPECT_LE(l.width, c.fits ? s.wrapWidth : 1e9f) << c.text;
    }
}

TEST(TextLayoutTest, RichTagsAreTakenOutAndColour) {
    auto font = TestFont();
    ASSERT_TRUE(font);
    struct Case {
        const char* text;
        const char* visible;
        int boldCount;
    };
    // Tags that are not understood stay visible: unknown names, a value that is no colour, loose
    // angle brackets. In the nested case the first closing tag ends just the inner bold, so x and
    // y both count as bold; a simple on/off flag would give 1.
    const Case cases[] = {
        {"<b>Go</b>!", "Go!", 2},
        {"<color=#FF000080>red</color> x", "red x", 0},
        {"<color=#00FF00>g</color>", "g", 0},
        {"a < b > c", "a < b > c", 0},          // not tags
        {"<unknown>x</unknown>", "<unknown>x</unknown>", 0},
        {"<color=nonsense>x", "<color=nonsense>x", 0},
        {"<b><b>x</b>y</b>z", "xyz", 2},
    };
    for (const auto& c : cases) {
        TextSettings s;
        auto chars = TextLayout::ParseRich(c.text, s);
        std::string vis;
        int bold = 0;
        for (const auto& sc : chars) {
            vis += static_cast<char>(sc.c);
            bold += sc.bold ? 1 : 0;
        }
        EXPECT_EQ(vis, c.visible) << c.text;
        EXPECT_EQ(bold, c.boldCount) << c.text;
    }
    TextSettings s;
    s.color = Color(1, 1, 1, 0.5f);
    auto chars = TextLayout::ParseRich("<color=#FF000080>r</color>w", s);
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_NEAR(chars[0].color.r, 1.0f, 1e-3);
    EXPECT_NEAR(chars[0].color.g, 0.0f, 1e-3);
    // 0x80 is 128, so the alpha is 0.5 * 128 / 255, about 0.251.
    EXPECT_NEAR(chars[0].color.a, 0.5f * 128 / 255.0f, 1e-3);  // tag colour times the text colour
    // After the closing tag the text's own colour applies again.
    EXPECT_NEAR(chars[1].color.a, 0.5f, 1e-3);
    s.richText = false;
    // With tags switched off they are ordinary characters: 3 + 1 + 4 = 8.
    EXPECT_EQ(TextLayout::ParseRich("<b>x</b>", s).size(), 8u);
}

TEST(TextLayoutTest, GlyphsAndMissingCharacters) {
    auto font = TestFont();
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->HasCharacter(U'A'));
    EXPECT_TRUE(font->HasCharacter(U'\u2022'));  // bullet
    EXPECT_TRUE(font->HasCharacter(U'\u2013'));  // en dash
    EXPECT_TRUE(font->HasCharacter(U'\u4E2D'));  // CJK through the fallback font
    // A private-use code point, to which Unicode assigns no character.
    EXPECT_FALSE(font->HasCharacter(U'\U0010FFFD'));
    TextSettings s;
    auto plain = TextLayout::Build(*font, "ab", s);
    // The four bytes are the UTF-8 form of U+10FFFD. The literal is split because "b" is also a
    // hex digit and would be read as part of the last escape.
    auto withMissing = TextLayout::Build(*font, "a\xF4\x8F\xBF\xBD" "b", s);
    EXPECT_EQ(plain.missingGlyphs, 0);
    EXPECT_EQ(withMissing.missingGlyphs, 1);
    // A missing glyph takes no room and draws nothing.
    EXPECT_EQ(withMissing.quads.size(), 2u);
    EXPECT_NEAR(withMissing.lines[0].width, plain.lines[0].width, 1e-4);
    // Two characters of three bytes each. Two quads, not six, show that the text is read as UTF-8
    // and not byte by byte.
    auto cjk = TextLayout::Build(*font, "\xE4\xB8\xAD\xE6\x96\x87", s);
    EXPECT_EQ(cjk.quads.size(), 2u);
    EXPECT_EQ(cjk.missingGlyphs, 0);
}

TEST(TextLayoutTest, BoundsFollowAnchorSizeAndSpacing) {
    auto font = TestFont();
    ASSERT_TRUE(font);
    TextSettings s;
    // The pivot is the block's upper left corner, so the text extends towards +x and -y from it.
    s.anchor = TextAnchor::UpperLeft;
    auto one = TextLayout::Build(*font, "Hello", s);
    EXPECT_GT(one.bounds.size().x, 0);
    EXPECT_LE(one.bounds.max().y, 1e-4);  // below the pivot
    EXPECT_GE(one.bounds.min().x, -1e-4);
    s.anchor = TextAnchor::MiddleCenter;
    auto mid = TextLayout::Build(*font, "Hello", s);
    // The bounds follow the drawn glyphs, whose side margins are uneven, so the centre may be off
    // by a tenth of the width.
    EXPECT_NEAR(mid.bounds.center.x, 0.0f, mid.bounds.size().x * 0.1f);
    EXPECT_NEAR(mid.bounds.size().x, one.bounds.size().x, 1e-4);
    // The opposite corner: the text now lies to the left of the pivot and above it.
    s.anchor = TextAnchor::LowerRight;
    auto lr = TextLayout::Build(*font, "Hello", s);
    EXPECT_LE(lr.bounds.max().x, 1e-4);
    EXPECT_GE(lr.bounds.min().y, -1e-4);

    s = TextSettings();
    s.characterSize = 2;
    auto big = TextLayout::Build(*font, "Hello", s);
    EXPECT_NEAR(big.bounds.size().x, one.bounds.size().x * 2, 1e-3);
    s = TextSettings();
    auto two = TextLayout::Build(*font, "Hello\nHello", s);
    s.lineSpacing = 2;
    auto twoSpaced = TextLayout::Build(*font, "Hello\nHello", s);
    // Two lines have one gap between them, so doubling the spacing adds exactly one line height.
    EXPECT_NEAR(twoSpaced.bounds.size().y - two.bounds.size().y, two.lineHeight, 1e-3);
    auto empty = TextLayout::Build(*font, "   ", TextSettings());
    EXPECT_EQ(empty.quads.size(), 0u);
    // Spaces give no quads, and bounds over nothing must come out as zero size, not as leftover
    // start values.
    EXPECT_EQ(empty.bounds.size(), Vector3());

    // Alignment moves short lines inside the block.
    s = TextSettings();
    s.alignment = TextAlignment::Right;
    auto right = TextLayout::Build(*font, "wide line\nx", s);
    // Eight letters in "wide line" plus the x; the space has no quad. Index 7 is therefore the
    // last letter of the first line.
    ASSERT_EQ(right.quads.size(), 9u);
    EXPECT_NEAR(right.quads.back().max.x, right.quads[7].max.x, right.lines[0].width * 0.1f);
}

TEST(TextLayoutTest, TextMeshBoundsAreRightOnceTextIsSet) {
    Engine::Init({});
    Resources::SetRoot(ZEL_RESOURCE_DIR);
    auto* go = GameObject::Create("Label");
    go->transform()->SetPosition({10, 0, 0});
    auto* t = go->AddComponent<TextMesh>();
    // Nothing here adds a renderer, so AddComponent<TextMesh> must have brought it along.
    ASSERT_TRUE(go->GetComponent<MeshRenderer>());  // drawn by a renderer with the font material
    EXPECT_TRUE(go->GetComponent<MeshRenderer>()->sharedMaterial());
    t->SetText("Score");
    // Read straight after SetText with no frame in between, so the bounds may not wait for the
    // next draw.
    Bounds b = t->bounds();
    EXPECT_GT(b.size().x, 1.0f);
    // These bounds are in world space: the text starts at the object, which stands at x = 10.
    EXPECT_GT(b.min().x, 10.0f - 1e-3f);
    t->SetText("Score 12345");
    EXPECT_GT(t->bounds().size().x, b.size().x);
    // The renderer's bounds are the text's.
    EXPECT_NEAR(go->GetComponent<MeshRenderer>()->bounds().size().x, t->bounds().size().x, 1e-4);
    EXPECT_TRUE(t->HasCharacter(U'\u2022'));
    EXPECT_FALSE(t->HasCharacter(U'\U0010FFFD'));
    Engine::Shutdown();
}
