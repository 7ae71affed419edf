/*
 * Keeps a date and time as one count of 100 ns ticks since 0001-01-01 and converts it to and from
 * calendar parts. FromParts checks the parts and turns them into ticks through DaysFromCivil;
 * Civil is the inverse, and the getters and text output read from it or from the remainder within
 * the day. TryParse reads text into parts and hands them to FromParts for the range checks. Ticks
 * stay between 0 and kMaxTicks, which the divisions and remainders here rely on. A mutex guards
 * the fixed time that Now returns when one is set.
 */
#include "engine/text/DateTime.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace eng {
namespace {

constexpr int64_t kTicksPerMs = 10'000;
constexpr int64_t kDayTicks = TimeSpan::kTicksPerDay;
// Days from 0001-01-01 to 9999-12-31 inclusive.
constexpr int64_t kMaxTicks = 3'652'059 * kDayTicks - 1;

// Century years are leap years only when divisible by 400: 2000 is one, 1900 is not.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table directly, so it must already be 1 to 12; FromParts tests the
    // month before it calls this.
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Days since 0001-01-01 of a proleptic Gregorian date (the civil-days algorithm, shifted).
int64_t DaysFromCivil(int y, int m, int d) {
    // Years are counted from March, which puts the leap day at the end: January and February
    // belong to the year before. For 0001-01-01, y becomes 0, doy and doe are 306, and the result
    // is 306 - 306 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // 0000-03-01 based, minus the days to 0001-01-01
}

std::mutex gNowMutex;
std::optional<DateTime> gFixedNow;

}  // namespace

std::optional<DateTime> DateTime::FromParts(int y, int mo, int d, int h, int mi, int s, int ms) {
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h < 0 || h > 23 || mi < 0 ||
        mi > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
        return std::nullopt;
    int64_t days = DaysFromCivil(y, mo, d);
    return DateTime(days * kDayTicks + ((h * 60LL + mi) * 60 + s) * TimeSpan::kTicksPerSecond + ms * kTicksPerMs);
}

DateTime DateTime::MaxValue() { return DateTime(kMaxTicks); }

DateTime DateTime::Now() {
    {
        std::lock_guard lock(gNowMutex);
        // A fixed time is returned as it is, without reading the clock.
        if (gFixedNow) return *gFixedNow;
    }
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm tm{};
    localtime_r(&ts.tv_sec, &tm);
    // tm_sec may be 60 in a leap second, which FromParts would refuse, so it is held at 59.
    auto date = FromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59));
    // The nanoseconds become ticks of 100 ns. A year outside 1 to 9999 gives the earliest date.
    return date ? date->Add({ts.tv_nsec / 100}) : DateTime();
}

void DateTime::SetNowForTests(std::optional<DateTime> now) {
    std::lock_guard lock(gNowMutex);
    gFixedNow = now;
}

void DateTime::Civil(int& y, int& m, int& d) const {
    int64_t z = ticks_ / kDayTicks + 306;  // back to the 0000-03-01 base
    const int64_t era = z / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out the leap days before dividing by 365. Day 1460 is the last day of
    // the fourth year: 1460 / 365 would give 4, but (1460 - 1) / 365 gives 3.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months are numbered from March = 0 here, so 10 and 11 are January and February, and the year
    // moves on by one for them below.
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int DateTime::year() const { int y, m, d; Civil(y, m, d); return y; }
int DateTime::month() const { int y, m, d; Civil(y, m, d); return m; }
int DateTime::day() const { int y, m, d; Civil(y, m, d); return d; }
int DateTime::hour() const { return static_cast<int>(ticks_ % kDayTicks / (3600 * TimeSpan::kTicksPerSecond)); }
int DateTime::minute() const { return static_cast<int>(ticks_ / (60 * TimeSpan::kTicksPerSecond) % 60); }
int DateTime::second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
int DateTime::millisecond() const { return static_cast<int>(ticks_ / kTicksPerMs % 1000); }
int DateTime::dayOfYear() const {
    int y, m, d;
    Civil(y, m, d);
    return static_cast<int>(ticks_ / kDayTicks - DaysFromCivil(y, 1, 1)) + 1;
}
int DateTime::dayOfWeek() const { return static_cast<int>((ticks_ / kDayTicks + 1) % 7); }  // 0001-01-01 was a Monday
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kDayTicks); }

DateTime DateTime::Add(TimeSpan span) const {
    int64_t t = ticks_ + span.ticks;
    if (span.ticks > 0 && t < ticks_) t = kMaxTicks;  // overflow
    // A result before the first date becomes tick 0: MinValue() minus one second is still
    // MinValue().
    return DateTime(std::clamp<int64_t>(t, 0, kMaxTicks));
}

std::string DateTime::ToSortable() const {
    int y, m, d;
    Civil(y, m, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", y, m, d, hour(), minute(), second());
    return buf;
}

std::string DateTime::ToString(std::string_view f) const {
    // A lone "s" means the sortable form, so seconds by themselves cannot be asked for this way;
    // inside a longer format "s" is the seconds.
    if (f.empty() || f == "s") return ToSortable();
    int y, mo, d;
    Civil(y, mo, d);
    std::string out;
    // Pads with zeros but does not cut: 2024 with "yyy" still prints four digits.
    auto num = [&](int v, size_t width) {
        std::string s = std::to_string(v);
        while (s.size() < width) s.insert(s.begin(), '0');
        out += s;
    };
    for (size_t i = 0; i < f.size();) {
        char c = f[i];
        size_t run = 1;
        while (i + run < f.size() && f[i + run] == c) ++run;
        switch (c) {
            case 'y': num(run == 2 ? y % 100 : y, run); break;
            // Runs longer than two count as two, so "MMMM" prints "03" for March and not a month
            // name.
            case 'M': num(mo, std::min<size_t>(run, 2)); break;
            case 'd': num(d, std::min<size_t>(run, 2)); break;
            case 'H': num(hour(), std::min<size_t>(run, 2)); break;
            // Hours 0 and 12 both print as 12, and 13 prints as 1.
            case 'h': num(hour() % 12 == 0 ? 12 : hour() % 12, std::min<size_t>(run, 2)); break;
            case 'm': num(minute(), std::min<size_t>(run, 2)); break;
            case 's': num(second(), std::min<size_t>(run, 2)); break;
            case 'f': {
                // Adding one second and dropping the leading 1 keeps the zeros in front: 50,000
                // ticks give 10050000, then "0050000", and "fff" prints "005". Digits are cut, not
                // rounded.
                std::string frac = std::to_string(ticks_ % TimeSpan::kTicksPerSecond + TimeSpan::kTicksPerSecond).substr(1);
                out += frac.substr(0, std::min<size_t>(run, 7));
                break;
            }
            case 't': out += std::string(hour() < 12 ? "AM" : "PM").substr(0, std::min<size_t>(run, 2)); break;
            case '\'': case '"': {
                size_t close = f.find(c, i + 1);
                // An unclosed quote takes the rest of the format as literal text.
                if (close == std::string_view::npos) close = f.size();
                out += f.substr(i + 1, close - i - 1);
                i = close + 1;
                continue;
            }
            case '\\':
                if (i + 1 < f.size()) out += f[i + 1];
                i += 2;
                continue;
            default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

std::optional<DateTime> DateTime::TryParse(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n')) t.remove_suffix(1);
    size_t pos = 0;
    // Stops after maxDigits, so a surplus digit is left for the next check to refuse: in
    // "2024-123-01" the month reads 12 and the "3" is not the separator.
    auto number = [&](int minDigits, int maxDigits, int& out) {
        int n = 0;
        out = 0;
        while (pos < t.size() && n < maxDigits && t[pos] >= '0' && t[pos] <= '9') {
            out = out * 10 + (t[pos++] - '0');
            ++n;
        }
        return n >= minDigits;
    };
    auto expect = [&](char c) { return pos < t.size() && t[pos] == c ? (++pos, true) : false; };
    int y, mo, d, h = 0, mi = 0, s = 0;
    int64_t fracTicks = 0;
    // A slash at index 1 or 2 means the month comes first ("3/5/2024"); a four-digit year has its
    // separator at index 4.
    bool usDate = t.size() > 2 && (t[1] == '/' || t[2] == '/');
    if (usDate) {  // MM/dd/yyyy
        if (!number(1, 2, mo) || !expect('/') || !number(1, 2, d) || !expect('/') || !number(4, 4, y)) return std::nullopt;
    } else {
        if (!number(4, 4, y)) return std::nullopt;
        // The same separator must appear twice, so "2024-03/05" is refused.
        char sep = pos < t.size() ? t[pos] : 0;
        if ((sep != '-' && sep != '/') || !expect(sep) || !number(1, 2, mo) || !expect(sep) || !number(1, 2, d))
            return std::nullopt;
    }
    if (pos < t.size()) {
        if (!expect('T') && !expect(' ')) return std::nullopt;
        if (!number(1, 2, h) || !expect(':') || !number(2, 2, mi)) return std::nullopt;
        if (expect(':')) {
            if (!number(2, 2, s)) return std::nullopt;
            if (expect('.')) {
                int digits = 0;
                while (pos < t.size() && t[pos] >= '0' && t[pos] <= '9') {
                    // Digits after the seventh are below one tick; they are read past and dropped.
                    if (digits < 7) fracTicks = fracTicks * 10 + (t[pos] - '0');
                    ++digits;
                    ++pos;
                }
                if (digits == 0) return std::nullopt;
                // Scales short fractions to seven digits: ".5" is multiplied by 10 six times and
                // gives 5,000,000 ticks, half a second.
                for (int k = digits; k < 7; ++k) fracTicks *= 10;
            }
        }
        // Text after the time, such as "Z" or "+02:00", makes the whole input invalid.
        if (pos != t.size()) return std::nullopt;
    }
    auto date = FromParts(y, mo, d, h, mi, s);
    if (!date) return std::nullopt;
    // The fraction is added separately because FromParts takes nothing finer than milliseconds. It
    // is below one second, so the other parts do not change.
    return date->Add({fracTicks});
}

}  // namespace eng
