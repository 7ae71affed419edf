/*
 * Tests the filling of numbered placeholders, with optional alignment and number format, in a
 * given culture. Text that is not a valid placeholder, or has no matching argument, has to come
 * through unchanged.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

namespace {

using eng::Culture;
using eng::Format;

TEST(FormatTest, SubstitutesPlaceholders) {
    const Culture& inv = Culture::Invariant();
    EXPECT_EQ(Format(inv, "{0} of {1}", 3, 10), "3 of 10");
    EXPECT_EQ(Format(inv, "{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format(inv, "{0:0.00} s", 3.14159f), "3.14 s");
    EXPECT_EQ(Format(inv, "{0:N0} gold", 1234567), "1,234,567 gold");
    EXPECT_EQ(Format(inv, "{0:F1}|{1:00}|{2:0.0}", 2.26, 5, 0.05f), "2.3|05|0.1");
    // A positive width pads on the left, a negative one on the right.
    EXPECT_EQ(Format(inv, "[{0,5}|{1,-5}]", 42, "ab"), "[   42|ab   ]");
    // Width counts characters, not bytes: the two characters take six bytes in UTF-8 but still get
    // one space.
    EXPECT_EQ(Format(inv, "[{0,3}]", "日本"), "[ 日本]");
    EXPECT_EQ(Format(inv, "{0} {1} {2}", true, 'x', 0.1f), "True x 0.1");
    EXPECT_EQ(Format(inv, "{0}{1}{2}{3}{4}{5}{6}{7}{8}", 0, 1, 2, 3, 4, 5, 6, 7, 8), "012345678");
    EXPECT_EQ(Format(inv, "{0:0.00}", "text"), "text");
    EXPECT_EQ(Format(*Culture::FromName("de-DE"), "{0} / {1:0.0}", 0.5f, 2.25), "0,5 / 2,3");
}

TEST(FormatTest, LeavesMalformedAndUnmatchedTextAlone) {
    const Culture& inv = Culture::Invariant();
    struct Case { const char* pattern; const char* text; };
    const Case cases[] = {
        {"{{0}} {0}", "{0} 7"}, {"{0} {1}", "7 {1}"}, {"{0", "{0"}, {"{a}", "{a}"}, {"}", "}"}, {"{", "{"},
        {"{0:00", "{0:00"}, {"%s %d %n", "%s %d %n"}, {"{-1}", "{-1}"}, {"{0,}", "{0,}"}, {"{ 0 }", "7"},
        {"{99999999999}", "{99999999999}"}, {"{0,99999}", nullptr}, {"", ""}, {"no braces", "no braces"},
    };
    for (const auto& c : cases) {
        std::string out = eng::FormatList(inv, c.pattern, {7});
        // A null text marks the case where the length alone is checked: the asked-for 99999 comes
        // out as 1000.
        if (c.text) EXPECT_EQ(out, c.text) << c.pattern;
        else EXPECT_EQ(out.size(), 1000u) << c.pattern;  // alignment is capped
    }
}

}  // namespace
