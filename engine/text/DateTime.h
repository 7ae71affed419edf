// Local wall-clock dates and times (no time zone), to 100 ns, years 1 to 9999; the sortable text
// form "yyyy-MM-ddTHH:mm:ss" ("s") that saves and stores use.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// A length of time in 100 ns ticks.
struct TimeSpan {
    int64_t ticks = 0;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static TimeSpan FromSeconds(double s) { return {static_cast<int64_t>(s * kTicksPerSecond)}; }
    static TimeSpan FromDays(double d) { return {static_cast<int64_t>(d * kTicksPerDay)}; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60.0; }
    double TotalHours() const { return TotalSeconds() / 3600.0; }
    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    /// Whole days, truncated toward zero.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    auto operator<=>(const TimeSpan&) const = default;
};

class DateTime {
public:
    /// The earliest date, 0001-01-01T00:00:00.
    DateTime() = default;
    /// None when a part is out of range (month 13, February 30, hour 24...).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0);
    /// The local date and time now (or the time set for tests).
    static DateTime Now();
    /// Fixes Now() for tests; none goes back to the clock.
    static void SetNowForTests(std::optional<DateTime> now);
    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();
    /// Reads "yyyy-MM-dd", optionally followed by "T" or a blank and "HH:mm", "HH:mm:ss" or
    /// "HH:mm:ss.fffffff"; also "yyyy/MM/dd" and the invariant "MM/dd/yyyy HH:mm:ss". None otherwise.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Whole days from `from` to `to` (truncated toward zero; negative when `to` is earlier).
    static int WholeDaysBetween(const DateTime& from, const DateTime& to) { return (to - from).Days(); }

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    /// 1 … 366.
    int dayOfYear() const;
    /// 0 = Sunday … 6 = Saturday.
    int dayOfWeek() const;
    /// Midnight of this date.
    DateTime Date() const;
    int64_t ticks() const { return ticks_; }

    /// Clamped to the representable range.
    DateTime Add(TimeSpan span) const;
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromSeconds(hours * 3600.0)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }

    /// "yyyy-MM-ddTHH:mm:ss".
    std::string ToSortable() const;
    /// A custom form with yyyy, MM, dd, HH, mm, ss, fff (and M, d, H, h, m, s, tt, '...' literals);
    /// "s" is the sortable form.
    std::string ToString(std::string_view format = "s") const;

    TimeSpan operator-(const DateTime& o) const { return {ticks_ - o.ticks_}; }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return Add({-s.ticks}); }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(int64_t ticks) : ticks_(ticks) {}
    void Civil(int& y, int& m, int& d) const;
    int64_t ticks_ = 0;
};

}  // namespace eng
