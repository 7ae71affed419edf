/*
 * Runs a table of samples through decoding, counting, validation, sanitizing and, for valid text,
 * encoding back, then cuts and walks one mixed-width string. Indices and lengths count code
 * points, while the result of ByteOffset and the cursor of Next count bytes.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

using eng::Utf8;

TEST(Utf8Test, CountsAndDecodesCodePoints) {
    // Where valid is false, cps holds one U+FFFD for each rejected byte, so ED A0 80 gives three.
    // A genuine U+FFFD in the input is still valid.
    struct Case { std::string text; std::u32string cps; bool valid; };
    const Case cases[] = {
        {"", U"", true},
        {"abc", U"abc", true},
        {"h\xC3\xA9llo", U"h\u00E9llo", true},
        {"\xE6\x97\xA5\xE6\x9C\xAC", U"\u65E5\u672C", true},
        {"\xF0\x9F\x98\x80!", U"\U0001F600!", true},
        {"\xE2\x80\xA2\xE2\x80\x93", U"\u2022\u2013", true},
        {"\xEF\xBF\xBD", U"\uFFFD", true},
        {"a\xC3", U"a\uFFFD", false},                  // cut short
        {"\xE2\x82", U"\uFFFD\uFFFD", false},          // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD", false},          // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", false},  // surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", false},  // above U+10FFFF
        {"\x80z", U"\uFFFDz", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::Decode(c.text), c.cps) << c.text;
        EXPECT_EQ(Utf8::Length(c.text), c.cps.size()) << c.text;
        EXPECT_EQ(Utf8::IsValid(c.text), c.valid) << c.text;
        EXPECT_TRUE(Utf8::IsValid(Utf8::Sanitize(c.text)));
        // Decoding replaces rejected bytes, so only valid text can round-trip.
        if (c.valid) { EXPECT_EQ(Utf8::Encode(c.cps), c.text); }
    }
}

TEST(Utf8Test, CutsByCodePoints) {
    const std::string text = "h\xC3\xA9llo \xE6\x97\xA5\xE6\x9C\xAC\xF0\x9F\x98\x80";  // "héllo 日本😀"
    EXPECT_EQ(Utf8::Substring(text, 1, 3), "\xC3\xA9ll");
    EXPECT_EQ(Utf8::Substring(text, 6), "\xE6\x97\xA5\xE6\x9C\xAC\xF0\x9F\x98\x80");
    // Index 8 is the last of nine code points, so the count of 5 is cut to one.
    EXPECT_EQ(Utf8::Substring(text, 8, 5), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8::Substring(text, 20, 2), "");
    EXPECT_EQ(Utf8::Substring(text, 0, 0), "");
    EXPECT_EQ(Utf8::At(text, 1), U'\u00E9');
    EXPECT_EQ(Utf8::At(text, 8), U'\U0001F600');
    EXPECT_EQ(Utf8::At(text, 9), U'\0');
    EXPECT_EQ(Utf8::ByteOffset(text, 2), 3u);
    size_t pos = 0;
    char32_t cp;
    std::u32string seen;
    while (Utf8::Next(text, pos, cp)) seen.push_back(cp);
    EXPECT_EQ(seen.size(), 9u);
    EXPECT_EQ(pos, text.size());
}

}  // namespace
