// Parsing of numbers in the styles of NumberStyles. Written by hand: the standard library's readers
// know neither group separators, currency symbols, trailing signs nor parentheses.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/text/Ascii.h"
#include "engine/text/Number.h"

namespace eng {
namespace {

// Carries a number from ParseText to ToFloat or ToInteger as decimal digits plus a scale, so
// nothing is rounded to binary before the target type is known. For hex text, digits holds the hex
// digits as written, leading zeros included, and point is not used.
struct Parsed {
    bool negative = false;
    bool hex = false;
    std::string digits;  // significant digits, no leading zeros
    long long point = 0; // value = 0.digits × 10^point
    bool nonZeroDropped = false;
    bool special = false;
    double specialValue = 0;
};

// Space, tab, line feed, vertical tab, form feed and carriage return, whatever the locale.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Moves pos only on a full match. An empty culture string must count as no match: an empty group
// separator would otherwise match without moving and keep the digit loop in ParseText running
// forever.
bool Match(std::string_view text, size_t& pos, const std::string& s) {
    if (s.empty() || text.compare(pos, s.size(), s) != 0) return false;
    pos += s.size();
    return true;
}


// Bounds the digits kept from a long text. Whole-number digits past the bound still raise point,
// so the magnitude stays right.
constexpr size_t kMaxDigits = 800;

// Reads prefix, digits, exponent and suffix in that order, each gated by its style flag, and
// succeeds only if nothing is left over. On false, out may be half filled, so callers pass a fresh
// Parsed and drop it. NUL characters at the end of the text are cut first.
bool ParseText(std::string_view text, NumberStyles st, const Culture& c, bool allowSpecial, Parsed& out) {
    while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
    size_t pos = 0, end = text.size();
    if (allowSpecial) {
        // The special words are compared on a trimmed copy, before the style flags are looked at.
        std::string_view t = text;
        while (!t.empty() && IsWhite(t.front())) t.remove_prefix(1);
        while (!t.empty() && IsWhite(t.back())) t.remove_suffix(1);
        bool neg = false;
        std::string_view body = t;
        if (!body.empty() && (body[0] == '-' || body[0] == '+')) {
            neg = body[0] == '-';
            body.remove_prefix(1);
        }
        if (Ascii::EqualsIgnoreCase(body, "Infinity") || body == "\u221E") {
            out.special = true;
            out.specialValue = neg ? -HUGE_VAL : HUGE_VAL;
            return true;
        }
        // Compared with the sign still on, so "-NaN" does not match here, while "-Infinity" does
        // above.
        if (Ascii::EqualsIgnoreCase(t, "NaN")) {
            out.special = true;
            out.specialValue = std::numeric_limits<double>::quiet_NaN();
            return true;
        }
    }
    auto white = [&](NumberStyles flag) {
        if (HasStyle(st, flag))
            while (pos < end && IsWhite(text[pos])) ++pos;
    };
    // A plain "-" is accepted even when the culture writes its negative sign differently; for plus
    // only the culture's own sign counts.
    auto sign = [&]() {
        if (Match(text, pos, c.negativeSign()) || (c.negativeSign() != "-" && Match(text, pos, "-"))) {
            out.negative = true;
            return true;
        }
        return Match(text, pos, c.positiveSign());
    };

    // Hex text takes no sign and no "0x" prefix: in "0x1F" the scan stops at the x and the parse
    // fails.
    if (HasStyle(st, NumberStyles::AllowHexSpecifier)) {
        white(NumberStyles::AllowLeadingWhite);
        size_t start = pos;
        while (pos < end && std::isxdigit(static_cast<unsigned char>(text[pos]))) ++pos;
        if (pos == start) return false;
        out.hex = true;
        out.digits = std::string(text.substr(start, pos - start));
        white(NumberStyles::AllowTrailingWhite);
        return pos == end;
    }

    bool signSeen = false, parens = false, currencySeen = false;
    white(NumberStyles::AllowLeadingWhite);
    // Sign, parenthesis and currency symbol may come in either order, each once. An opening
    // parenthesis also counts as the sign, so "-(5)" and "(-5)" both fail.
    for (;;) {
        if (HasStyle(st, NumberStyles::AllowLeadingSign) && !signSeen && sign()) {
            signSeen = true;
        } else if (HasStyle(st, NumberStyles::AllowParentheses) && !signSeen && !parens && pos < end && text[pos] == '(') {
            ++pos;
            parens = signSeen = true;
            out.negative = true;
        } else if (HasStyle(st, NumberStyles::AllowCurrencySymbol) && !currencySeen && Match(text, pos, c.currencySymbol())) {
            currencySeen = true;
        } else if ((signSeen || currencySeen) && HasStyle(st, NumberStyles::AllowLeadingWhite) && pos < end && IsWhite(text[pos])) {
            ++pos;
        } else {
            break;
        }
    }

    bool anyDigit = false, decimalSeen = false;
    // "1,234.50" collects the digits 123450 with point 4; the final zero is dropped later, leaving
    // 0.12345 × 10^4. Group separators are skipped after the first digit without checking the
    // group sizes, so "1,2,3" reads as 123.
    for (;;) {
        if (pos < end && text[pos] >= '0' && text[pos] <= '9') {
            char d = text[pos++];
            anyDigit = true;
            if (out.digits.empty() && d == '0') {
                // Leading zeros are not stored, but after the decimal separator each one lowers
                // the scale: 0.05 becomes digits "5" with point -1.
                if (decimalSeen) --out.point;
            } else if (out.digits.size() < kMaxDigits) {
                out.digits.push_back(d);
                if (!decimalSeen) ++out.point;
            } else {
                if (d != '0') out.nonZeroDropped = true;
                if (!decimalSeen) ++out.point;
            }
        } else if (HasStyle(st, NumberStyles::AllowDecimalPoint) && !decimalSeen && Match(text, pos, c.decimalSeparator())) {
            decimalSeen = true;
        } else if (HasStyle(st, NumberStyles::AllowThousands) && anyDigit && !decimalSeen && Match(text, pos, c.groupSeparator())) {
        } else {
            break;
        }
    }
    // Rejects text with no digit, such as a lone sign or separator.
    if (!anyDigit) return false;

    if (HasStyle(st, NumberStyles::AllowExponent) && pos < end && (text[pos] == 'e' || text[pos] == 'E')) {
        size_t save = pos++;
        bool expNeg = false;
        if (pos < end && (text[pos] == '+' || text[pos] == '-')) expNeg = text[pos++] == '-';
        if (pos < end && text[pos] >= '0' && text[pos] <= '9') {
            long long e = 0;
            while (pos < end && text[pos] >= '0' && text[pos] <= '9') {
                // The cap keeps a long exponent from overflowing e and is far beyond what a double
                // can hold.
                e = std::min<long long>(e * 10 + (text[pos++] - '0'), 1000000);
            }
            out.point += expNeg ? -e : e;
        } else {
            // An "e" without digits is no exponent. It is handed back to the suffix loop.
            pos = save;
        }
    }

    // A trailing sign is refused once a leading sign or parenthesis was seen. Clearing parens at
    // ")" records that the pair is closed.
    for (;;) {
        if (HasStyle(st, NumberStyles::AllowTrailingWhite) && pos < end && IsWhite(text[pos])) {
            ++pos;
        } else if (HasStyle(st, NumberStyles::AllowTrailingSign) && !signSeen && sign()) {
            signSeen = true;
        } else if (parens && pos < end && text[pos] == ')') {
            ++pos;
            parens = false;
        } else if (HasStyle(st, NumberStyles::AllowCurrencySymbol) && !currencySeen && Match(text, pos, c.currencySymbol())) {
            currencySeen = true;
        } else {
            break;
        }
    }
    if (parens || pos != end) return false;
    while (!out.digits.empty() && out.digits.back() == '0') out.digits.pop_back();
    // Zero has one form, no digits and point 0, whatever zeros or exponent were written.
    if (out.digits.empty()) out.point = 0;
    return true;
}

// Builds a plain "0.<digits>e<point>" text, free of culture symbols, and lets from_chars round it
// to T directly. Going through double for a float could round twice.
template <typename T>
bool ToFloat(const Parsed& p, T& out) {
    if (p.special) {
        out = static_cast<T>(p.specialValue);
        return true;
    }
    if (p.digits.empty()) {
        // The sign survives on zero, so "-0" gives negative zero.
        out = p.negative ? -T(0) : T(0);
        return true;
    }
    std::string s = "0." + p.digits + (p.nonZeroDropped ? "1" : "") + "e" + std::to_string(p.point);
    T v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars reports too large and too small with the same code and leaves v unchanged, so the
    // scale decides: 1e400 has point 401 and becomes infinity, 1e-400 has point -399 and becomes
    // 0.
    if (r.ec == std::errc::result_out_of_range) v = p.point > 0 ? std::numeric_limits<T>::infinity() : T(0);
    else if (r.ec != std::errc()) return false;
    out = p.negative ? -v : v;
    return true;
}

// The limits describe the target type; they also choose between a 32-bit and a 64-bit pattern for
// hex.
bool ToInteger(const Parsed& p, int64_t minValue, int64_t maxValue, int64_t& out) {
    if (p.hex) {
        // Sixteen hex digits fill 64 bits, so u cannot overflow.
        if (p.digits.size() > 16) return false;
        uint64_t u = 0;
        for (char ch : p.digits) u = u * 16 + static_cast<uint64_t>(std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : (std::tolower(ch) - 'a' + 10));
        // Hex digits give the bit pattern of the type.
        int bits = maxValue == std::numeric_limits<int64_t>::max() ? 64 : 32;
        if (bits == 32) {
            if (u > 0xFFFFFFFFull) return false;
            // Goes through int32_t to extend the sign: "FFFFFFFF" read as an int is -1.
            out = static_cast<int32_t>(static_cast<uint32_t>(u));
        } else {
            out = static_cast<int64_t>(u);
        }
        return true;
    }
    if (p.nonZeroDropped) return false;
    if (p.digits.empty()) {
        out = 0;
        return true;
    }
    // point is the count of whole-number digits. "1.5" has two digits and point 1, so it fails;
    // "1.50e1" has digits "15" and point 2 and gives 15. The largest int64_t has 19 digits.
    if (p.point < static_cast<long long>(p.digits.size()) || p.point > 19) return false;  // a fraction, or too big
    unsigned __int128 v = 0;
    // Places past the stored digits are the trailing zeros ParseText removed.
    for (long long i = 0; i < p.point; ++i)
        v = v * 10 + static_cast<unsigned>(i < static_cast<long long>(p.digits.size()) ? p.digits[static_cast<size_t>(i)] - '0' : 0);
    if (p.negative) {
        // The minimum's magnitude is one more than the maximum and does not fit int64_t, hence the
        // negation in 128 bits.
        if (v > static_cast<unsigned __int128>(-(static_cast<__int128>(minValue)))) return false;
        out = static_cast<int64_t>(-static_cast<__int128>(v));
    } else {
        if (v > static_cast<unsigned __int128>(maxValue)) return false;
        out = static_cast<int64_t>(v);
    }
    return true;
}

}  // namespace

bool Number::TryParse(std::string_view text, float& out, NumberStyles st, const Culture& c) {
    // Cleared first, and written again only after both steps succeed, so a failure leaves 0.
    out = 0;
    Parsed p;
    float v;
    if (!ParseText(text, st, c, true, p) || p.hex || !ToFloat(p, v)) return false;
    out = v;
    return true;
}

bool Number::TryParse(std::string_view text, double& out, NumberStyles st, const Culture& c) {
    out = 0;
    Parsed p;
    double v;
    if (!ParseText(text, st, c, true, p) || p.hex || !ToFloat(p, v)) return false;
    out = v;
    return true;
}

bool Number::TryParse(std::string_view text, int& out, NumberStyles st, const Culture& c) {
    out = 0;
    Parsed p;
    int64_t v;
    // Special words are switched off for integers, so "NaN" fails for lack of digits.
    if (!ParseText(text, st, c, false, p) ||
        !ToInteger(p, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), v))
        return false;
    out = static_cast<int>(v);
    return true;
}

bool Number::TryParse(std::string_view text, int64_t& out, NumberStyles st, const Culture& c) {
    out = 0;
    Parsed p;
    int64_t v;
    if (!ParseText(text, st, c, false, p) ||
        !ToInteger(p, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), v))
        return false;
    out = v;
    return true;
}

}  // namespace eng
