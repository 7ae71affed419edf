/*
 * Cuts a stored text into pieces and turns them into numbers, refusing whatever is not a whole
 * decimal in range. Split makes the pieces, and Fields walks them with a position and one ok flag
 * that can only turn from true to false. A caller can therefore read a whole record and test ok()
 * once at the end, since number reads give 0 from the first failure on.
 */
#include "career/CareerText.h"

#include <limits>

namespace careertext {

// The loop runs one step past the end so that the last piece is pushed too: "1;2;" split at ';'
// gives "1", "2" and an empty piece, and an empty text gives one empty piece. The pieces are
// views, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == sep) {
            out.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

namespace {
bool ParseSigned(std::string_view s, int64_t lo, int64_t hi, int64_t& out) {
    if (s.empty()) return false;
    bool neg = s[0] == '-';
    size_t i = neg ? 1 : 0;
    if (i >= s.size() || s.size() - i > 19) return false;
    uint64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + static_cast<uint64_t>(s[i] - '0');
    }
    // 19 digits fit in 64 bits unsigned; the range check below does the rest.
    if (neg) {
        if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1) return false;
        // The lowest int64 has a magnitude one above the highest, so negating it as a signed
        // number would overflow; it is picked directly.
        const int64_t r = v == static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1
                              ? std::numeric_limits<int64_t>::min()
                              : -static_cast<int64_t>(v);
        if (r < lo) return false;
        out = r;
    } else {
        if (v > static_cast<uint64_t>(hi)) return false;
        out = static_cast<int64_t>(v);
    }
    return out >= lo && out <= hi;
}
}  // namespace

bool ParseInt(std::string_view s, int32_t& out) {
    int64_t v = 0;
    if (!ParseSigned(s, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), v)) return false;
    out = static_cast<int32_t>(v);
    return true;
}

bool ParseInt64(std::string_view s, int64_t& out) {
    return ParseSigned(s, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), out);
}

bool ParseUInt(std::string_view s, uint32_t& out) {
    // Refuses "-0" as well, which ParseSigned would read as 0.
    if (!s.empty() && s[0] == '-') return false;
    int64_t v = 0;
    if (!ParseSigned(s, 0, std::numeric_limits<uint32_t>::max(), v)) return false;
    out = static_cast<uint32_t>(v);
    return true;
}

std::string_view Fields::Text() {
    if (pos_ >= f_.size()) {
        ok_ = false;
        return {};
    }
    return f_[pos_++];
}

int32_t Fields::Int() {
    int32_t v = 0;
    // Once bad, no further field is taken and the position stays.
    if (!ok_ || !ParseInt(Text(), v)) ok_ = false;
    return ok_ ? v : 0;
}

int32_t Fields::Int(int32_t lo, int32_t hi) {
    const int32_t v = Int();
    if (v < lo || v > hi) ok_ = false;
    return ok_ ? v : 0;
}

int64_t Fields::Int64() {
    int64_t v = 0;
    if (!ok_ || !ParseInt64(Text(), v)) ok_ = false;
    return ok_ ? v : 0;
}

uint32_t Fields::UInt() {
    uint32_t v = 0;
    if (!ok_ || !ParseUInt(Text(), v)) ok_ = false;
    return ok_ ? v : 0;
}

int32_t Fields::Count(size_t width) {
    const int32_t n = Int();
    // With width 3, a count of 2 needs 6 fields left. Negative counts are ruled out before the
    // cast, which would make them huge.
    if (!ok_ || n < 0 || static_cast<size_t>(n) * (width ? width : 1) > left()) ok_ = false;
    return ok_ ? n : 0;
}

void Fields::Skip(size_t n) {
    if (n > left()) ok_ = false;
    else pos_ += n;
}

}  // namespace careertext
