// ASCII helpers: case-insensitive comparison of A-Z only, and trimming.
#include "engine/text/Ascii.h"

#include <gtest/gtest.h>

namespace {

TEST(AsciiTest, ComparesLettersAToZWithoutCase) {
    struct Case {
        const char *a, *b;
        bool equal;
    };
    // Some pairs differ by the same 0x20 as upper and lower case letters but are not A to Z: [ is
    // 0x5B and { is 0x7B, and the two UTF-8 sequences end in 0x84 and 0xA4. Ignoring that bit
    // without a range check would call them equal.
    const Case cases[] = {{"GameConfig", "gameCONFIG", true}, {"", "", true},       {"ab", "abc", false},
                          {"\xC3\x84", "\xC3\xA4", false},     {"I", "i", true},     {"[", "{", false},
                          {"loc", "LOC", true}};
    for (const Case& c : cases) EXPECT_EQ(eng::Ascii::EqualsIgnoreCase(c.a, c.b), c.equal) << c.a << " " << c.b;
    EXPECT_TRUE(eng::Ascii::StartsWithIgnoreCase("locDE_ver", "LOC"));
    // A prefix longer than the text must give false, not a comparison of the part that fits.
    EXPECT_FALSE(eng::Ascii::StartsWithIgnoreCase("lo", "loc"));
    EXPECT_TRUE(eng::Ascii::EndsWithIgnoreCase("x https:", "HTTPS:"));
    EXPECT_FALSE(eng::Ascii::EndsWithIgnoreCase("s:", "https:"));
    EXPECT_EQ(eng::Ascii::ToLower("HTTPS://A.b/\xC3\x84"), "https://a.b/\xC3\x84");
}

TEST(AsciiTest, TrimsAsciiWhiteSpaceOnly) {
    EXPECT_EQ(eng::Ascii::Trim(" \t key = value \r\n\v\f"), "key = value");
    EXPECT_EQ(eng::Ascii::Trim("   "), "");
    EXPECT_EQ(eng::Ascii::Trim(""), "");
    EXPECT_EQ(eng::Ascii::Trim("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0");  // a no-break space stays
}

}  // namespace
