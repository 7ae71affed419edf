/*
 * Tests calendar parts, text output and parsing, day counts and the local clock of DateTime.
 * Expected dates are built with a short helper on top of FromParts, whose refusal of bad parts is
 * tested directly. The clock can be fixed to a set time; that setting outlasts the call, so the
 * test that uses it clears it again.
 */
#include "engine/text/DateTime.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

using eng::DateTime;

// Dereferences the result at once, so the parts have to form a real date; tests of invalid parts
// call FromParts themselves.
DateTime D(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return *DateTime::FromParts(y, mo, d, h, mi, s); }

TEST(DateTimeTest, CalendarParts) {
    struct Case { int y, m, d; int dayOfYear, dayOfWeek; };
    // Day of week counts from Sunday as 0. 1 March is day 31 + 28 + 1 = 60 in 2023 and day 61 in
    // the leap year 2024.
    const Case cases[] = {
        {1, 1, 1, 1, 1}, {1970, 1, 1, 1, 4}, {2000, 2, 29, 60, 2}, {2023, 3, 1, 60, 3}, {2024, 3, 1, 61, 5},
        {2024, 12, 31, 366, 2}, {2023, 12, 31, 365, 0}, {9999, 12, 31, 365, 5},
    };
    for (const auto& c : cases) {
        DateTime t = D(c.y, c.m, c.d, 13, 5, 9);
        EXPECT_EQ(t.year(), c.y);
        EXPECT_EQ(t.month(), c.m);
        EXPECT_EQ(t.day(), c.d);
        EXPECT_EQ(t.hour(), 13);
        EXPECT_EQ(t.minute(), 5);
        EXPECT_EQ(t.second(), 9);
        EXPECT_EQ(t.dayOfYear(), c.dayOfYear) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(t.dayOfWeek(), c.dayOfWeek) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(t.Date(), D(c.y, c.m, c.d));
    }
    for (auto bad : {std::array{2023, 2, 29}, std::array{2024, 13, 1}, std::array{0, 1, 1}, std::array{2024, 4, 31}})
        EXPECT_FALSE(DateTime::FromParts(bad[0], bad[1], bad[2]));
    EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 24));
    // Stepping past either end stops at that end and does not wrap around.
    EXPECT_EQ(DateTime::MaxValue().AddDays(5), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
}

TEST(DateTimeTest, SortableTextAndParsing) {
    EXPECT_EQ(D(2024, 2, 29, 13, 5, 9).ToSortable(), "2024-02-29T13:05:09");
    EXPECT_EQ(DateTime::MinValue().ToString("s"), "0001-01-01T00:00:00");
    EXPECT_EQ(D(2024, 2, 9, 7, 5, 3).ToString("yyyy-MM-ddTHH:mm:ss"), "2024-02-09T07:05:03");
    EXPECT_EQ(D(2024, 2, 9, 19, 5, 3).ToString("d/M/yy h:mm tt"), "9/2/24 7:05 PM");
    struct Case { const char* text; bool ok; DateTime t; };
    // Slashes with the year last are read month first, so 01/05/2024 is 5 January. A time needs at
    // least hours and minutes, and a zone suffix or trailing text fails the whole parse.
    const Case cases[] = {
        {"2024-02-29T13:05:09", true, D(2024, 2, 29, 13, 5, 9)}, {"2024-1-5", true, D(2024, 1, 5)},
        {" 2024-01-05 7:08 ", true, D(2024, 1, 5, 7, 8)}, {"2024/01/05 10:00:00", true, D(2024, 1, 5, 10)},
        {"01/05/2024 10:00:00", true, D(2024, 1, 5, 10)}, {"2024-01-05T10:00:00.5", true, D(2024, 1, 5, 10).AddSeconds(0.5)},
        {"2024-13-01", false, {}}, {"2024-02-30", false, {}}, {"garbage", false, {}}, {"", false, {}},
        {"2024-01-05T25:00:00", false, {}}, {"2024-01-05T10:00:00Z", false, {}}, {"2024-01-05T10", false, {}},
        {"99999-01-01", false, {}}, {"2024-01-05x", false, {}},
    };
    for (const auto& c : cases) {
        auto t = DateTime::TryParse(c.text);
        EXPECT_EQ(t.has_value(), c.ok) << c.text;
        if (t && c.ok) { EXPECT_EQ(*t, c.t) << c.text; }
    }
    DateTime now = DateTime::Now();
    auto back = DateTime::TryParse(now.ToSortable());
    ASSERT_TRUE(back);
    // The sortable text has no fraction of a second, so the remainder is taken off before
    // comparing ticks.
    EXPECT_EQ(back->ticks(), now.ticks() - now.ticks() % eng::TimeSpan::kTicksPerSecond);
}

TEST(DateTimeTest, WholeDaysAndSpans) {
    // Elapsed time is counted, not midnights passed: 23:00 to 01:00 is two hours and so 0 days.
    EXPECT_EQ(DateTime::WholeDaysBetween(D(2024, 1, 1, 23), D(2024, 1, 2, 1)), 0);
    EXPECT_EQ(DateTime::WholeDaysBetween(D(2024, 1, 1), D(2024, 1, 3)), 2);
    EXPECT_EQ(DateTime::WholeDaysBetween(D(2024, 1, 3), D(2024, 1, 1)), -2);
    EXPECT_EQ(DateTime::WholeDaysBetween(D(2024, 2, 28), D(2024, 3, 1)), 2);
    EXPECT_EQ(DateTime::WholeDaysBetween(D(2023, 12, 31, 12), D(2024, 1, 1, 11, 59, 59)), 0);
    EXPECT_DOUBLE_EQ((D(2024, 1, 2, 6) - D(2024, 1, 1)).TotalHours(), 30.0);
    EXPECT_EQ(D(2024, 12, 31, 23, 30).AddHours(1), D(2025, 1, 1, 0, 30));
}

TEST(DateTimeTest, NowIsLocalTimeAndCanBeFixed) {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    DateTime now = DateTime::Now();
    // tm counts years from 1900 and days of the year from 0.
    EXPECT_EQ(now.year(), tm.tm_year + 1900);
    EXPECT_EQ(now.dayOfYear(), tm.tm_yday + 1);
    DateTime::SetNowForTests(D(2030, 6, 1, 12));
    EXPECT_EQ(DateTime::Now(), D(2030, 6, 1, 12));
    // Clears the fixed time; without this, later tests in the process would go on reading 2030.
    DateTime::SetNowForTests(std::nullopt);
    EXPECT_EQ(DateTime::Now().year(), tm.tm_year + 1900);
}

}  // namespace
