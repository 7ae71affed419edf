/*
 * Checks Base64 in both directions and MD5 hex digests against fixed tables. Encoding and decoding
 * share one table, so a pair must hold both ways, and a separate list of malformed texts must give
 * an empty result.
 */
#include <gtest/gtest.h>

#include "engine/text/Base64.h"
#include "engine/text/Md5.h"

namespace {

using eng::Base64;
using eng::Md5;

TEST(Base64Test, EncodesAndDecodes) {
    struct Case { std::string bytes, text; };
    // The length 3 is passed because the bytes begin with a NUL, which would end a plain C string.
    // The split before e stops the \x9F escape from taking e as another hex digit.
    const Case cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"},
        {std::string("\0\xFF\x10", 3), "AP8Q"}, {"Gr\xC3\xBC\xC3\x9F" "e", "R3LDvMOfZQ=="}, {"\xFB\xFF", "+/8="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Encode(c.bytes), c.text);
        EXPECT_EQ(Base64::Decode(c.text).value_or("<failed>"), c.bytes) << c.text;
    }
    // Line breaks and spaces are skipped when decoding.
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy ").value_or(""), "foobar");
    EXPECT_EQ(Base64::DecodeBytes("AP8Q").value_or(std::vector<uint8_t>{}), (std::vector<uint8_t>{0, 255, 16}));
    for (const char* bad : {"Zg=", "Zg==Zg==", "Z===", "Zm9v!", "@@@@", "Zm9", "====", "Zg=a"})
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
}

TEST(Md5Test, LowerCaseHexDigests) {
    struct Case { std::string text, hex; };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"password", "5f933566e6a228758725650790720349"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    };
    for (const auto& c : cases) EXPECT_EQ(Md5::Hex(c.text), c.hex) << c.text;
}

}  // namespace
