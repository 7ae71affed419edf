/*
 * Checks the eight-character text form of positions, three base-62 digits for x, two for y and
 * three for z, then its digit helpers and the nesting of TIMER.
 */
#include "core/stores/Vector3Save.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/devtools/TIMER.h"
#include "engine/base/Log.h"

namespace {

TEST(Vector3SaveTest, TextsOfPositions) {
    struct Case {
        eng::Vector3 v;
        const char* text;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The digits run 0-9, then A a B b up to Z z. x and z are stored as (value + 1000) * 100, so
    // 1.5 gives 100150 = 26 * 3844 + 3 * 62 + 20, or I3F. y is stored in whole units: 100 = 62 +
    // 38, or 1O. Values outside the range are clamped, and NaN gives zeros.
    const Case cases[] = {{{0, 0, 0}, "I0X00I0X"},           {{-1000, 0, -1000}, "00000000"},
                          {{5000, 5000, 5000}, "zzzzzzzz"},    {{1.5f, 100, -2.25f}, "I3F1Ohyd"},
                          {{-5000, -1, -5000}, "00000000"},    {{nan, nan, nan}, "00000000"}};
    for (const Case& c : cases) EXPECT_EQ(Vector3Save::Vector3ToString(c.v), c.text) << c.text;
}

TEST(Vector3SaveTest, PositionsOfTexts) {
    const eng::Vector3 zero = Vector3Save::StringToVector3("I0X00I0X");
    EXPECT_NEAR(zero.x, 0, 1e-3f);
    EXPECT_NEAR(zero.z, 0, 1e-3f);
    const eng::Vector3 top = Vector3Save::StringToVector3("zzzzzzzz");
    // The largest three digits are 238327, and 238327 / 100 - 1000 = 1383.27.
    EXPECT_NEAR(top.x, 1383.27f, 1e-3f);
    EXPECT_EQ(top.y, 3843);
    EXPECT_NEAR(top.z, 1383.27f, 1e-3f);
    EXPECT_EQ(Vector3Save::Base62ToInt(""), 0);
    EXPECT_EQ(Vector3Save::Base62ToInt("!"), -1);
    EXPECT_EQ(Vector3Save::IntToBase62(62 * 62 + 5, 2), "05");  // the third digit is dropped
    const eng::Vector3 shortText = Vector3Save::StringToVector3("I0");  // a caller's error, but no crash
    EXPECT_EQ(shortText.y, 0);
}

// Out-of-range callers: a negative number, digits past what an int holds.
TEST(Vector3SaveTest, DigitHelpersStayInRange) {
    EXPECT_EQ(Vector3Save::IntToBase62(-1, 3), "000");
    EXPECT_EQ(Vector3Save::IntToBase62(std::numeric_limits<int>::min(), 2), "00");
    EXPECT_EQ(Vector3Save::Base62ToInt("zzzzz"), 916132831);  // 62^5 - 1
    EXPECT_EQ(Vector3Save::Base62ToInt("zzzzzzzzzzzz"), 916132831);
    // Only the last five digits count, since six could exceed an int, so the leading 1 is ignored.
    EXPECT_EQ(Vector3Save::Base62ToInt("1000005"), 5);
    // Each unknown digit counts as -1: -(1 + 62 + 3844 + 238328 + 14776336) = -15018571.
    EXPECT_EQ(Vector3Save::Base62ToInt(std::string(10000, '!')), -15018571);  // five digits of -1
    EXPECT_EQ(Vector3Save::Base62ToInt(Vector3Save::IntToBase62(123456789, 5)), 123456789);
}

TEST(Vector3SaveTest, TimerIsOffInThisBuildAndReportsNestingWhenOn) {
    eng::LogCapture cap;
    TIMER::Stop();
    EXPECT_EQ(cap.ErrorCount(), 0);
    TIMER::on = true;
    TIMER::Stop();
    EXPECT_TRUE(cap.ContainsError("TIMER stack error"));
    TIMER::Start("outer");
    TIMER::Start("inner");
    TIMER::Stop();
    // Nothing is reported until the outermost timer stops; then the inner one is listed first.
    EXPECT_FALSE(cap.Contains("#TIMER Stop"));
    TIMER::Stop();
    EXPECT_TRUE(cap.Contains("#TIMER Stop\ninner: "));
    EXPECT_TRUE(cap.Contains("\nouter: "));
    // The switch is static, so it is turned off again for the tests that follow.
    TIMER::on = false;
}

}  // namespace
