/*
 * Checks colour parsing, hex output and HSV conversion, mostly by going out and back again.
 * Comparisons through Color32 work on 8-bit channels, which is the precision the hex text carries.
 */
#include <gtest/gtest.h>

#include "engine/math/Color32.h"

using namespace eng;

TEST(Color, ParseHtmlStringTable) {
    struct Case { const char* text; bool ok; Color32 expected; };
    // Short forms double each digit, so the 8 in "#f80" becomes 0x88 = 136, and a missing alpha
    // means 255. Bare hex digits and trailing spaces are rejected.
    const Case cases[] = {
        {"#FFF", true, {255, 255, 255, 255}},
        {"#f80", true, {255, 136, 0, 255}},
        {"#f808", true, {255, 136, 0, 136}},
        {"#00FF00", true, {0, 255, 0, 255}},
        {"#ff000080", true, {255, 0, 0, 128}},
        {"#1a2B3c", true, {26, 43, 60, 255}},
        {"red", true, {255, 0, 0, 255}},
        {"GREY", true, {128, 128, 128, 255}},
        {"orange", true, {255, 165, 0, 255}},
        {"#12345", false, {}},
        {"#GG0000", false, {}},
        {"FF0000", false, {}},
        {"#", false, {}},
        {"", false, {}},
        {"notacolour", false, {}},
        {"#FF0000 ", false, {}},
    };
    for (const Case& c : cases) {
        // The odd starting colour makes a write by a failed parse visible.
        Color out{0.25f, 0.25f, 0.25f, 0.25f};
        EXPECT_EQ(Color::TryParseHtmlString(c.text, out), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(Color32(out), c.expected) << c.text;
        } else {
            EXPECT_EQ(out, Color(0.25f, 0.25f, 0.25f, 0.25f)) << "left untouched: " << c.text;
        }
    }
}

TEST(Color, HtmlOutHsvAndBytes) {
    EXPECT_EQ(Color::ToHtmlStringRGBA(Color(1, 0.5f, 0, 1)), "FF8000FF");
    // Channels are clamped first: 2 gives FF, -1 gives 00, and 0.2 * 255 = 51 gives 33.
    EXPECT_EQ(Color::ToHtmlStringRGB(Color(2, -1, 0.2f, 0)), "FF0033");
    Color back;
    ASSERT_TRUE(Color::TryParseHtmlString("#" + Color::ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)), back));
    EXPECT_EQ(Color32(back), Color32(Color(0.2f, 0.4f, 0.6f, 0.8f)));

    for (Color c : {Color(1, 0, 0), Color(0.2f, 0.7f, 0.4f), Color(0.9f, 0.1f, 0.95f), Color(0.3f, 0.3f, 0.3f)}) {
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c);
    }
    // Hue runs from 0 to 1 rather than in degrees, so a third of the circle is green.
    EXPECT_EQ(Color::HSVToRGB(1.0f / 3, 1, 1), Color::green);
    EXPECT_EQ(Color32(Color::gray), Color32(128, 128, 128, 255));
    EXPECT_NEAR(Color::white.grayscale(), 1.0f, 1e-6f);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
}
