/*
 * Tests turning floating-point numbers and integers into text, reading them back, and rounding
 * halves to even. Float and double are tested apart because the shortest text that reads back
 * differs between them. Parsing reports success by its return value and also sets the output on
 * failure. Two rounding rules meet here: format strings round halves away from zero, RoundHalfEven
 * goes to the even neighbour.
 */
#include "engine/text/Number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using eng::Culture;
using eng::Number;
using eng::NumberStyles;

const Culture& German() {
    // Built once on first use and kept until the program ends, so the returned reference stays
    // valid between tests.
    static const Culture c = *Culture::FromName("de-DE");
    return c;
}

TEST(NumberTest, ShortestFloatTextReadsBackTheSame) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case { float v; const char* text; };
    // Size alone does not choose the exponent form: 16777216 is written in full, the smaller 1e7
    // as 1E+07. A third needs eight digits, 0.33333334, to read back as the same float.
    const Case cases[] = {
        {0.1f, "0.1"}, {1.0f, "1"}, {0.8f, "0.8"}, {0.3f, "0.3"}, {-1234.5f, "-1234.5"}, {1.0f / 3, "0.33333334"},
        {1234567.0f, "1234567"}, {16777216.0f, "16777216"}, {1e7f, "1E+07"}, {1e8f, "1E+08"},
        {0.0001f, "0.0001"}, {0.00001f, "1E-05"}, {3.4028235e38f, "3.4028235E+38"}, {1e-45f, "1E-45"},
        {0.0f, "0"}, {-0.0f, "-0"}, {inf, "Infinity"}, {-inf, "-Infinity"}, {std::nanf(""), "NaN"},
    };
    for (const auto& c : cases) {
        std::string text = Number::ToString(c.v);
        EXPECT_EQ(text, c.text);
        float back = 0;
        // NaN equals nothing, itself included, so the read-back check cannot apply to it. -0
        // compares equal to 0, so its sign is checked by the text alone.
        if (!std::isnan(c.v)) {
            EXPECT_TRUE(Number::TryParse(text, back, NumberStyles::Any)) << text;
            EXPECT_EQ(back, c.v) << text;
        }
    }
    EXPECT_EQ(Number::ToString(0.1), "0.1");
    EXPECT_EQ(Number::ToString(123456789012345.0), "123456789012345");
    EXPECT_EQ(Number::ToString(1e16), "1E+16");
    EXPECT_EQ(Number::ToString(0.5f, German()), "0,5");
    EXPECT_EQ(Number::ToString(int64_t{-42}), "-42");
}

TEST(NumberTest, FormatStrings) {
    // isFloat sends the value through the float overload, which matters for the digits: 0.1f
    // widened to double would no longer print as 0.1.
    struct Case { double v; bool isFloat; const char* format; const char* text; };
    // Some rows traced: 1234567 with two trailing commas is divided by 1000 twice and leaves 1;
    // 0.256 with % becomes 25.6 and rounds to 26; -5 takes the second section, which adds no minus
    // sign of its own. -0.001 rounds to zero and loses its sign.
    const Case cases[] = {
        // custom formats: rounded half away from zero on the value's shown digits
        {3.14159, true, "0.00", "3.14"}, {0.125, true, "0.00", "0.13"}, {2.5, true, "0", "3"}, {-2.5, true, "0", "-3"},
        {0.05, true, "0.0", "0.1"}, {4.2, true, "0.0", "4.2"}, {10.0, true, "0.0", "10.0"}, {0.0, true, "0.000", "0.000"},
        {12345.678, false, "#,##0.00", "12,345.68"}, {0.5, false, "#.##", ".5"}, {0.0, false, "#", ""},
        {1234567.0, false, "0,,", "1"}, {0.256, false, "0%", "26%"}, {-5.0, false, "0;(0)", "(5)"},
        {0.0, false, "+0;-0;zero", "zero"}, {-0.001, false, "0.00", "0.00"}, {1.5, false, "0.0#", "1.5"},
        {1.257, false, "0.0#", "1.26"}, {5.0, false, "'x'0\\%", "x5%"}, {1234.0, false, "0 m", "1234 m"},
        // standard formats
        {2.26, true, "F1", "2.3"}, {2.0, true, "F2", "2.00"}, {-0.04, false, "F1", "0.0"}, {1234.56, false, "N0", "1,235"},
        {1234567.891, false, "N2", "1,234,567.89"}, {0.5, false, "P0", "50 %"}, {1.5, false, "E2", "1.50E+000"}, {-12345.0, false, "E1", "-1.2E+004"},
        {12345.0, false, "G3", "1.23E+04"}, {0.1f, true, "R", "0.1"}, {1.0, false, "", "1"}, {3.0, false, "F", "3.00"},
        // percent of the largest doubles (times 100 would overflow) and a precision past 57 digits
        {1.7976931348623157e308, false, "P0",
         "17,976,931,348,623,157,081,452,742,373,170,435,679,807,056,752,584,499,659,891,747,680,315,726,078,002,853,876,058,955,863,276,687,817,154,045,895,351,438,246,423,432,132,688,946,418,276,846,754,670,353,751,698,604,991,057,655,128,207,624,549,009,038,932,894,407,586,850,845,513,394,230,458,323,690,322,294,816,580,855,933,212,334,827,479,782,620,414,472,316,873,817,718,091,929,988,125,040,402,618,412,485,836,800 %"},
        {0.125, false, "P1", "12.5 %"},
        {1e300, false, "G60", "1.00000000000000005250476025520442024870446858110815915491585E+300"},
        {1.0 / 3, false, "G99", "0.333333333333333314829616256247390992939472198486328125"},
    };
    for (const auto& c : cases) {
        std::string text = c.isFloat ? Number::ToString(static_cast<float>(c.v), c.format)
                                     : Number::ToString(c.v, c.format);
        EXPECT_EQ(text, c.text) << c.v << " with \"" << c.format << "\"";
    }
    struct IntCase { int64_t v; const char* format; const char* text; };
    // Precision counts digits without the sign, so -5 with D3 is -005. X shows -1 as its 64-bit
    // pattern, sixteen Fs. 9007199254740993 is 2^53 + 1, which a double cannot hold, so integers
    // must be formatted without passing through one.
    const IntCase ints[] = {
        {5, "00", "05"}, {123, "00", "123"}, {0, "00", "00"}, {7, "0000", "0007"}, {5, "D3", "005"}, {-5, "D3", "-005"},
        {1234567, "N0", "1,234,567"}, {-1234, "N0", "-1,234"}, {255, "X", "FF"}, {255, "x4", "00ff"}, {-1, "X", "FFFFFFFFFFFFFFFF"},
        {42, "F1", "42.0"}, {1234567, "#,#", "1,234,567"}, {9007199254740993, "N0", "9,007,199,254,740,993"}, {3, "", "3"},
    };
    for (const auto& c : ints) EXPECT_EQ(Number::ToString(c.v, c.format), c.text) << c.v << " with " << c.format;
    EXPECT_EQ(Number::ToString(1234.5, "N1", German()), "1.234,5");
    EXPECT_EQ(Number::ToString(0.5f, "0.00", German()), "0,50");
}

TEST(NumberTest, ParsesFloatsInEveryStyle) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case { const char* text; bool ok; float v; };
    // In the invariant culture the comma is a group sign that need not stand before three digits,
    // so 1,5 reads as 15; the German case below reads it as 1.5. Too large a number gives infinity
    // and too small a one 0, both as success.
    const Case any[] = {
        {"1.5", true, 1.5f}, {" -2.25 ", true, -2.25f}, {"1,234.5", true, 1234.5f}, {"1e3", true, 1000.0f},
        {"1.5E-2", true, 0.015f}, {"(5)", true, -5.0f}, {"5-", true, -5.0f}, {"\u00A45", true, 5.0f}, {"+.5", true, 0.5f},
        {"5.", true, 5.0f}, {"\t7\n", true, 7.0f}, {"Infinity", true, inf}, {"-infinity", true, -inf}, {"1e999", true, inf},
        {"1e-999", true, 0.0f}, {"1,5", true, 15.0f}, {"0.30000001192092896", true, 0.3f},
        {"", false, 0}, {" ", false, 0}, {"abc", false, 0}, {"1.2.3", false, 0}, {"--1", false, 0}, {"1 2", false, 0},
        {"0x10", false, 0}, {",5", false, 0}, {"(5", false, 0}, {"1e", false, 0}, {".", false, 0}, {"-", false, 0},
    };
    for (const auto& c : any) {
        // Starts at 99 so that a failed parse leaving the output untouched would be noticed; it
        // has to become 0.
        float v = 99;
        EXPECT_EQ(Number::TryParse(c.text, v, NumberStyles::Any), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.v : 0.0f) << c.text;
    }
    float v = 0;
    EXPECT_TRUE(Number::TryParse("nan", v, NumberStyles::Any) && std::isnan(v));
    EXPECT_FALSE(Number::TryParse("(5)", v));  // the default float styles allow no parentheses
    EXPECT_TRUE(Number::TryParse("1,5", v, NumberStyles::Any, German()));
    EXPECT_EQ(v, 1.5f);
    double d = 0;
    EXPECT_TRUE(Number::TryParse("0.1", d));
    EXPECT_EQ(d, 0.1);
}

TEST(NumberTest, ParsesIntegers) {
    struct Case { const char* text; NumberStyles styles; bool ok; int v; };
    // The lowest int is written as a subtraction because 2147483648 is not itself an int. Hex
    // digits give a bit pattern, so FFFFFFFF is -1. With Any, a point or exponent is accepted as
    // long as the value is whole: 1.0 passes, 1.5 fails.
    const Case cases[] = {
        {"42", NumberStyles::Integer, true, 42}, {" -7 ", NumberStyles::Integer, true, -7}, {"+3", NumberStyles::Integer, true, 3},
        {"2147483647", NumberStyles::Integer, true, 2147483647}, {"-2147483648", NumberStyles::Integer, true, -2147483647 - 1},
        {"007", NumberStyles::Integer, true, 7},
        {"2147483648", NumberStyles::Integer, false, 0}, {"99999999999999999999", NumberStyles::Integer, false, 0},
        {"1.0", NumberStyles::Integer, false, 0}, {"1,000", NumberStyles::Integer, false, 0}, {"", NumberStyles::Integer, false, 0},
        {"12a", NumberStyles::Integer, false, 0}, {"0x1F", NumberStyles::Integer, false, 0}, {"1e3", NumberStyles::Integer, false, 0},
        {"1F", NumberStyles::HexNumber, true, 31}, {"FFFFFFFF", NumberStyles::HexNumber, true, -1},
        {"1.0", NumberStyles::Any, true, 1}, {"1,000", NumberStyles::Any, true, 1000}, {"1e3", NumberStyles::Any, true, 1000},
        {"1.5", NumberStyles::Any, false, 0},
    };
    for (const auto& c : cases) {
        int v = 99;
        EXPECT_EQ(Number::TryParse(c.text, v, c.styles), c.ok) << c.text;
        EXPECT_EQ(v, c.v) << c.text;
    }
    int64_t big = 0;
    EXPECT_TRUE(Number::TryParse("-9223372036854775808", big));
    EXPECT_EQ(big, std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(Number::TryParse("9223372036854775808", big));
}

TEST(NumberTest, RoundsHalfToEven) {
    struct Case { double v, r; };
    for (auto c : {Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{0.5, 0}, Case{1.5, 2}, Case{2.4999, 2}, Case{-3.6, -4}})
        EXPECT_EQ(Number::RoundHalfEven(c.v), c.r) << c.v;
    EXPECT_EQ(Number::RoundHalfEven(42.5f), 42.0f);
    // 0.125 is exact in binary, so this is a true half: 12.5 goes to the even 12.
    EXPECT_EQ(Number::RoundHalfEven(0.125, 2), 0.12);
    // A rating ×10 in single precision, halves to even, shown with one decimal.
    EXPECT_EQ(Number::ToString(Number::RoundHalfEven(4.25f * 10.0f) / 10.0f, "0.0"), "4.2");
    // 4.35f is slightly below 4.35, but the product rounds to exactly 43.5 in single precision and
    // then goes to 44. Multiplied in double precision it would stay below the half and give 43,
    // hence 4.3.
    EXPECT_EQ(Number::ToString(Number::RoundHalfEven(4.35f * 10.0f) / 10.0f, "0.0"), "4.4");
}

}  // namespace
