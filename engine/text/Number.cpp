/*
 * Turns numbers into text by .NET-like format strings, working on decimal digits instead of binary
 * arithmetic. A value first becomes a Decimal, by whichever conversion suits the format: shortest,
 * significant, fixed or exact integer digits. ParseStandard then tells a standard letter format
 * from a custom pattern; the standard ones are laid out by General, FixedLayout or ScientificText,
 * the others by Custom. Rounding happens on the digits before Split separates them into whole and
 * fraction. The culture supplies separators and signs. RoundHalfEven is separate and works on the
 * binary value.
 */
#include "engine/text/Number.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <vector>

namespace eng {
namespace {

// A decimal number: value = 0.d1d2d3... × 10^point; digits has no leading zeros ("" is zero).
struct Decimal {
    // Kept apart from the digits, so rounding works on the magnitude. It stays set when the digits
    // round away to zero; Sign drops the minus in that case.
    bool negative = false;
    std::string digits;
    // 123.45 is "12345" with point 3, and 0.05 is "5" with point -1.
    int point = 0;

    // Restores the form that IsZero and the layouts rely on. Removing leading zeros moves the
    // point, removing trailing ones does not: "00120" with point 3 becomes "12" with point 1,
    // still 1.2.
    void Trim() {
        size_t lead = digits.find_first_not_of('0');
        if (lead == std::string::npos) {
            digits.clear();
            point = 0;
            return;
        }
        digits.erase(0, lead);
        point -= static_cast<int>(lead);
        digits.erase(digits.find_last_not_of('0') + 1);
    }
    bool IsZero() const { return digits.empty(); }

    // Keeps `keep` digits, rounding the rest half away from zero.
    void RoundToDigits(int keep) {
        // The first dropped place lies above the first digit, so the value is under a tenth of the
        // last kept unit and rounds to zero: 0.004 to one decimal gives keep = -2 + 1 = -1.
        if (keep < 0) {
            digits.clear();
            point = 0;
            return;
        }
        if (static_cast<size_t>(keep) >= digits.size()) return;
        // With keep 0 the first digit alone decides: 0.6 to no decimals drops the "6", and the
        // carry below makes it 1.
        bool up = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
            // The carry ran through all kept digits. 9.96 to two digits turns "99" into "00", then
            // "100" with point 2, which is 10.
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            } else {
                ++digits[static_cast<size_t>(i)];
            }
        }
        Trim();
    }
    // Rounds to `decimals` places after the decimal point, half away from zero.
    void RoundToDecimals(int decimals) { RoundToDigits(point + decimals); }
};

// Parses "d.ddde±x" (from to_chars or printf) into a Decimal.
Decimal FromScientific(std::string_view s, bool negative) {
    Decimal d;
    d.negative = negative;
    size_t e = s.find_first_of("eE");
    std::string_view mant = s.substr(0, e);
    int exp = 0;
    // from_chars does not accept a leading "+", so it is stepped over.
    if (e != std::string_view::npos) std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), exp);
    for (char c : mant)
        if (c >= '0' && c <= '9') d.digits.push_back(c);
    // The text has one digit before its point and Decimal has none, hence the extra 1: "1.5e+03"
    // becomes "15" with point 4.
    d.point = exp + 1;
    d.Trim();
    return d;
}

template <typename T>
Decimal Shortest(T v) {
    char buf[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same T. That is
    // why this is a template: 0.1f gives "1", while widened to double it would show the float's
    // error.
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    return FromScientific(std::string_view(buf, static_cast<size_t>(r.ptr - buf)), std::signbit(v));
}

// `significant` digits, correctly rounded from the binary value.
Decimal Significant(double v, int significant) {
    // Up to 99 digits, a point, a sign and a three-digit exponent.
    char buf[128];
    // %e writes one digit before the point, so the precision is one less than the digits wanted;
    // significant must be at least 1.
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(v));
    return FromScientific(buf, std::signbit(v));
}

// Exact digits to `decimals` places, the last rounded half away from zero.
Decimal Fixed(double v, int decimals) {
    // At most 309 whole digits and 99 + 30 decimals.
    char raw[512];
    // printf would round an exact tie to even, so 30 further places are printed and the digits are
    // rounded here: 0.125 to two decimals gives 0.13. 2.675 is stored slightly below that value
    // and gives 2.67.
    std::snprintf(raw, sizeof raw, "%.*f", decimals + 30, std::fabs(v));
    std::string buf = raw;
    Decimal d;
    d.negative = std::signbit(v);
    size_t dot = buf.find('.');
    d.digits = buf.substr(0, dot) + buf.substr(dot + 1);
    // The whole digits in front of the dot give the point; Trim then corrects it for a leading
    // "0".
    d.point = static_cast<int>(dot);
    d.Trim();
    d.RoundToDecimals(decimals);
    return d;
}

Decimal FromInteger(int64_t v) {
    Decimal d;
    d.negative = v < 0;
    // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude does
    // not fit the signed type.
    uint64_t u = v < 0 ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    d.digits = std::to_string(u);
    d.point = static_cast<int>(d.digits.size());
    // 1500 becomes "15" with point 4; Split writes the missing zeros again.
    d.Trim();
    return d;
}

std::string Group(const std::string& intDigits, const std::string& sep) {
    std::string out;
    for (size_t i = 0; i < intDigits.size(); ++i) {
        // A separator goes in where the digits left are a multiple of three: "1234567" gets one
        // with 6 and one with 3 left. The test on i keeps "123" from starting with one.
        if (i > 0 && (intDigits.size() - i) % 3 == 0) out += sep;
        out += intDigits[i];
    }
    return out;
}

// Integer digits ("0" when none) and exactly `decimals` fraction digits.
void Split(const Decimal& d, int decimals, std::string& whole, std::string& frac) {
    whole.clear();
    frac.clear();
    // Split cuts and does not round, so the value must already be rounded to the places wanted.
    for (int i = 0; i < d.point; ++i) whole += i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
    if (whole.empty()) whole = "0";
    for (int i = 0; i < decimals; ++i) {
        // The index is negative for zeros right after the point: 0.05 with two decimals reads
        // index -1 as "0" and index 0 as "5".
        int idx = d.point + i;
        frac += idx >= 0 && idx < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(idx)] : '0';
    }
}

// A negative value that rounded to zero prints without a minus: -0.001 with "F2" is "0.00".
std::string Sign(const Decimal& d, const Culture& c) { return d.negative && !d.IsZero() ? c.negativeSign() : ""; }

std::string Exponent(int e, int minDigits, bool plus) {
    std::string digits = std::to_string(std::abs(e));
    while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
    // The exponent's sign is plain ASCII and does not come from the culture.
    return (e < 0 ? "-" : plus ? "+" : "") + digits;
}

// The general layout: plain digits, or scientific when the exponent is out of range.
std::string General(const Decimal& d, int maxDigits, char e, const Culture& c) {
    // Unlike Sign, this keeps the minus on zero, so -0.0 prints as "-0".
    std::string sign = d.negative ? c.negativeSign() : "";
    if (d.IsZero()) return sign + "0";
    int digPos = d.point;
    // Plain layout holds down to 0.0001 (point -3); 0.00001 becomes "1E-05". With maxDigits 15,
    // 1e14 stays plain and 1e15 becomes "1E+15", but a whole number with 16 significant digits
    // stays plain because its own digit count raises the limit.
    if (digPos > std::max(maxDigits, static_cast<int>(d.digits.size())) || digPos < -3) {
        std::string out = sign + d.digits.substr(0, 1);
        if (d.digits.size() > 1) out += c.decimalSeparator() + d.digits.substr(1);
        return out + e + Exponent(digPos - 1, 2, true);
    }
    std::string whole, frac;
    int decimals = std::max(0, static_cast<int>(d.digits.size()) - digPos);
    Split(d, decimals, whole, frac);
    return sign + whole + (frac.empty() ? "" : c.decimalSeparator() + frac);
}

template <typename T>
std::string Special(T v, const Culture& c, bool& done) {
    // Must run before the digit conversions, which expect a finite value.
    done = true;
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? c.negativeSign() + "Infinity" : "Infinity";
    done = false;
    return {};
}

// A standard format: one letter and at most two digits ("F1", "N0", "X8").
bool ParseStandard(std::string_view f, char& kind, int& precision) {
    // At most two precision digits means at most 99, which the buffers of Significant and Fixed
    // are sized for. Longer texts such as "F100" are treated as custom patterns.
    if (f.empty() || f.size() > 3 || !std::isalpha(static_cast<unsigned char>(f[0]))) return false;
    // -1 means no precision was given, so the caller picks the default for the letter.
    precision = -1;
    if (f.size() > 1) {
        precision = 0;
        for (char ch : f.substr(1)) {
            if (ch < '0' || ch > '9') return false;
            precision = precision * 10 + (ch - '0');
        }
    }
    kind = f[0];
    // kind is a letter here, so strchr cannot match the string's terminating zero. An unknown
    // letter returns false and is printed by Custom as a literal.
    return std::strchr("FfNnDdGgEePpXxRrCc", kind) != nullptr;
}

std::string FixedText(const Decimal& d, int decimals, bool grouped, const Culture& c) {
    std::string whole, frac;
    Split(d, decimals, whole, frac);
    if (grouped) whole = Group(whole, c.groupSeparator());
    // The sign is left to the caller, which may need to put something between it and the digits.
    return whole + (decimals > 0 ? c.decimalSeparator() + frac : "");
}

std::string ScientificText(Decimal d, int precision, char e, const Culture& c) {
    d.RoundToDigits(precision + 1);
    // The exponent is taken after rounding, since a carry can raise it: 9.99 with "E1" becomes 10
    // and prints "1.0E+001".
    int exp = d.IsZero() ? 0 : d.point - 1;
    std::string digits = d.digits;
    // Puts back the trailing zeros that Trim removed, so the fraction has exactly the asked
    // length.
    digits.resize(static_cast<size_t>(precision + 1), '0');
    std::string out = Sign(d, c) + digits.substr(0, 1);
    if (precision > 0) out += c.decimalSeparator() + digits.substr(1);
    return out + e + Exponent(exp, 3, true);
}

// Custom formats: 0 and # placeholders, ".", "," (groups, or ÷1000 before the point), "%",
// sections split by ";", quoted and escaped literals.
std::string Custom(Decimal d, std::string_view format, const Culture& c) {
    // Pick the section: positive;negative;zero.
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char ch = format[i];
        // Quoted and escaped semicolons do not split sections.
        if (quote) {
            if (ch == quote) quote = 0;
        } else if (ch == '\\') {
            ++i;
        } else if (ch == '\'' || ch == '"') {
            quote = ch;
        } else if (ch == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    std::string_view sec = sections[0];
    bool explicitNegative = false;
    // An empty or absent section falls back to the first one. The choice is made on the value
    // before rounding.
    if (d.IsZero() && sections.size() > 2 && !sections[2].empty()) {
        sec = sections[2];
    } else if (d.negative && sections.size() > 1 && !sections[1].empty()) {
        sec = sections[1];
        // The negative section supplies its own sign: -5 with "0;(0)" prints "(5)".
        explicitNegative = true;
    }

    // Scan the section.
    int intPlaceholders = 0, firstZero = -1, fracPlaceholders = 0, lastFracZero = -1, scale = 0, percent = 0;
    bool seenPoint = false, grouping = false, pendingCommas = false;
    int commaRun = 0;
    quote = 0;
    for (size_t i = 0; i < sec.size(); ++i) {
        char ch = sec[i];
        if (quote) {
            if (ch == quote) quote = 0;
            continue;
        }
        if (ch == '\\') {
            ++i;
            continue;
        }
        if (ch == '\'' || ch == '"') {
            quote = ch;
            continue;
        }
        if (ch == '0' || ch == '#') {
            // A comma between integer placeholders turns on grouping ("#,##0"); commas directly
            // before the point or at the end of the section scale instead ("0,,").
            if (pendingCommas && !seenPoint && intPlaceholders > 0) grouping = true;
            pendingCommas = false;
            commaRun = 0;
            if (seenPoint) {
                if (ch == '0') lastFracZero = fracPlaceholders;
                ++fracPlaceholders;
            } else {
                if (ch == '0' && firstZero < 0) firstZero = intPlaceholders;
                ++intPlaceholders;
            }
        } else if (ch == ',' && !seenPoint) {
            // Commas before the first placeholder have no effect.
            pendingCommas = intPlaceholders > 0;
            ++commaRun;
        } else {
            if (ch == '.' && !seenPoint) {
                seenPoint = true;
                if (pendingCommas) scale += commaRun;
            }
            pendingCommas = false;
            commaRun = 0;
            if (ch == '%') ++percent;
        }
    }
    if (pendingCommas && !seenPoint) scale += commaRun;
    d.point += 2 * percent - 3 * scale;
    // Rounding follows the scaling so that it acts on the value as shown: 1999 with "0," becomes
    // 1.999 and prints 2.
    d.RoundToDecimals(fracPlaceholders);

    std::string whole, frac;
    Split(d, fracPlaceholders, whole, frac);
    // Lets "#.##" print 0.5 as ".5"; the zeros that "0" placeholders demand are added next.
    if (whole == "0") whole.clear();
    // Digits are required from the first "0" on: "#00" has 3 placeholders with firstZero at 1, so
    // 5 prints as "05".
    int required = firstZero < 0 ? 0 : intPlaceholders - firstZero;
    while (static_cast<int>(whole.size()) < required) whole.insert(whole.begin(), '0');
    int shown = fracPlaceholders;  // fraction digits kept: trailing zeros go down to the last '0'
    while (shown > lastFracZero + 1 && frac[static_cast<size_t>(shown - 1)] == '0') --shown;

    std::string out = explicitNegative || d.IsZero() || !d.negative ? "" : c.negativeSign();
    int D = static_cast<int>(whole.size()), placeholder = 0, fracIndex = 0;
    auto putDigit = [&](int idx) {
        out += whole[static_cast<size_t>(idx)];
        // The separator follows its digit when a multiple of three digits remains: in 1234 the
        // digit at index 0 has 3 after it.
        if (grouping && idx < D - 1 && (D - 1 - idx) % 3 == 0) out += c.groupSeparator();
    };
    seenPoint = false;
    quote = 0;
    for (size_t i = 0; i < sec.size(); ++i) {
        char ch = sec[i];
        if (quote) {
            if (ch == quote) quote = 0;
            else out += ch;
            continue;
        }
        if (ch == '\\') {
            if (i + 1 < sec.size()) out += sec[++i];
            continue;
        }
        if (ch == '\'' || ch == '"') {
            quote = ch;
            continue;
        }
        if (ch == '0' || ch == '#') {
            if (seenPoint) {
                if (fracIndex < shown) out += frac[static_cast<size_t>(fracIndex)];
                ++fracIndex;
                continue;
            }
            // Negative when there are more digits than placeholders. The first placeholder then
            // prints the surplus along with its own digit: 12345 with "0-00" has offset -2 and
            // gives "123", then "-45".
            int offset = intPlaceholders - D;  // placeholders with no digit
            if (placeholder == 0 && offset < 0)
                for (int k = 0; k <= -offset; ++k) putDigit(k);
            else if (placeholder - offset >= 0) putDigit(placeholder - offset);
            ++placeholder;
        } else if (ch == '.') {
            // The point appears only when a fraction digit follows, so 3 with "0.##" prints "3".
            if (!seenPoint && shown > 0) out += c.decimalSeparator();
            seenPoint = true;
        } else if (ch == ',') {
            // grouping or scaling; no text of its own
        } else if (ch == '%') {
            out += "%";
        } else {
            out += ch;
        }
    }
    return out;
}

// F, N, P and C from a number already rounded to its places.
std::string FixedLayout(const Decimal& d, char kind, int places, const Culture& c) {
    switch (kind) {
        case 'N': case 'n': return Sign(d, c) + FixedText(d, places, true, c);
        case 'P': case 'p': return Sign(d, c) + FixedText(d, places, true, c) + " %";
        case 'C': case 'c': return Sign(d, c) + c.currencySymbol() + FixedText(d, places, true, c);
        default: return Sign(d, c) + FixedText(d, places, false, c);
    }
}

template <typename T>
std::string FormatFloat(T v, std::string_view format, const Culture& c, int customDigits, int generalDigits) {
    bool done;
    std::string special = Special(v, c, done);
    if (done) return special;
    char kind;
    int p;
    // With no format the text is the shortest that reads back as the same value.
    if (format.empty()) return General(Shortest(v), generalDigits, 'E', c);
    // Limiting the digits first hides binary noise: 0.1f cut to 7 significant digits is 0.1 again.
    if (!ParseStandard(format, kind, p)) return Custom(Significant(v, customDigits), format, c);
    switch (kind) {
        case 'F': case 'f': case 'N': case 'n': case 'C': case 'c': case 'P': case 'p': {
            int places = p < 0 ? 2 : p;
            if (kind == 'P' || kind == 'p') {
                // Percent: the decimal digits shifted two places, so the largest doubles don't overflow.
                Decimal d = Fixed(static_cast<double>(v), places + 2);
                d.point += 2;
                return FixedLayout(d, kind, places, c);
            }
            return FixedLayout(Fixed(static_cast<double>(v), places), kind, places, c);
        }
        // 17 significant digits identify any double; a higher precision is filled with zeros by
        // ScientificText.
        case 'E': case 'e': return ScientificText(Significant(v, 17), p < 0 ? 6 : p, kind, c);
        case 'G': case 'g':
            // 1234.5 with "G3" becomes "123" with point 4, above the limit of 3, and prints
            // "1.23E+03". "G0" acts like "G".
            if (p > 0) return General(Significant(v, p), p, kind == 'g' ? 'e' : 'E', c);
            return General(Shortest(v), generalDigits, kind == 'g' ? 'e' : 'E', c);
        default:  // R, and D/X, which only integers have
            return General(Shortest(v), generalDigits, 'E', c);
    }
}

}  // namespace

std::string Number::ToString(float v, const Culture& c) { return ToString(v, "", c); }
std::string Number::ToString(double v, const Culture& c) { return ToString(v, "", c); }
std::string Number::ToString(int64_t v, const Culture& c) { return ToString(v, "", c); }

std::string Number::ToString(float v, std::string_view format, const Culture& c) {
    // With 7 general digits, 1e6f prints as "1000000" and 1e7f as "1E+07".
    return FormatFloat(v, format, c, 7, 7);
}

std::string Number::ToString(double v, std::string_view format, const Culture& c) {
    return FormatFloat(v, format, c, 15, 15);
}

std::string Number::ToString(int64_t v, std::string_view format, const Culture& c) {
    // The digits come straight from the integer, so large values do not lose precision through
    // double here.
    Decimal d = FromInteger(v);
    char kind;
    int p;
    if (format.empty()) return Sign(d, c) + FixedText(d, 0, false, c);
    if (!ParseStandard(format, kind, p)) return Custom(d, format, c);
    switch (kind) {
        case 'D': case 'd': {
            // The sign is added after padding and does not count towards the width: -5 with "D3"
            // is "-005".
            std::string digits = FixedText(d, 0, false, c);
            while (static_cast<int>(digits.size()) < p) digits.insert(digits.begin(), '0');
            return Sign(d, c) + digits;
        }
        case 'X': case 'x': {
            char buf[32];
            // Negative values print as their 64-bit two's complement without a sign, so -1 gives
            // sixteen F digits.
            std::snprintf(buf, sizeof buf, kind == 'X' ? "%llX" : "%llx", static_cast<unsigned long long>(v));
            std::string digits = buf;
            while (static_cast<int>(digits.size()) < p) digits.insert(digits.begin(), '0');
            return digits;
        }
        case 'G': case 'g':
            if (p > 0) return General(Significant(static_cast<double>(v), p), p, kind == 'g' ? 'e' : 'E', c);
            return Sign(d, c) + FixedText(d, 0, false, c);
        case 'E': case 'e': return ScientificText(d, p < 0 ? 6 : p, kind, c);
        case 'F': case 'f': case 'N': case 'n': case 'C': case 'c': case 'P': case 'p': {
            if (kind == 'P' || kind == 'p') d.point += 2;
            return FixedLayout(d, kind, p < 0 ? 2 : p, c);
        }
        default: return Sign(d, c) + FixedText(d, 0, false, c);
    }
}

// nearbyint follows the current rounding mode, which by default takes ties to even: 2.5 gives 2
// and 3.5 gives 4.
double Number::RoundHalfEven(double v) { return std::nearbyint(v); }
float Number::RoundHalfEven(float v) { return std::nearbyint(v); }

double Number::RoundHalfEven(double v, int decimals) {
    if (decimals <= 0) return std::nearbyint(v);
    double scale = std::pow(10.0, std::min(decimals, 15));
    // 0.125 to two decimals scales to 12.5, rounds to 12 and returns 0.12.
    double r = std::nearbyint(v * scale) / scale;
    // Scaling a very large value can overflow to infinity; the input is then returned unchanged.
    return std::isfinite(r) ? r : v;
}

}  // namespace eng
