/*
 * Converts between UTF-8 bytes and code points, with Next as the single decoder under the
 * counting, indexing, cutting and checking functions. Each of them walks from the start of the
 * text it is given, so the cost of an index grows with its position. Malformed input never stops a
 * walk: Next reports U+FFFD and moves one byte, so a loop over it always ends. Append is the
 * matching encoder and replaces values that UTF-8 cannot carry.
 */
#include "engine/text/Utf8.h"

namespace eng {

bool Utf8::Next(std::string_view text, size_t& pos, char32_t& cp) {
    if (pos >= text.size()) return false;
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b0 = byte(pos);
    int extra;
    char32_t min;
    if (b0 < 0x80) {
        cp = b0;
        ++pos;
        return true;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        extra = 1, min = 0x80, cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        extra = 2, min = 0x800, cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        extra = 3, min = 0x10000, cp = b0 & 0x07;
    } else {
        cp = kReplacement;
        ++pos;
        return true;
    }
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC. On a bad byte pos
    // moves by one only, so a valid character right after a cut-off sequence is still read.
    for (int i = 1; i <= extra; ++i) {
        if (pos + i >= text.size() || (byte(pos + i) & 0xC0) != 0x80) {
            cp = kReplacement;
            ++pos;
            return true;
        }
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    // min rejects overlong forms, such as E0 80 80 for zero. Surrogates and values above 10FFFF
    // are not characters either.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = kReplacement;
        ++pos;
        return true;
    }
    pos += extra + 1;
    return true;
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    size_t pos = 0;
    char32_t cp;
    while (Next(text, pos, cp)) out.push_back(cp);
    return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view cps) {
    std::string out;
    out.reserve(cps.size());
    for (char32_t cp : cps) Append(out, cp);
    return out;
}

size_t Utf8::Length(std::string_view text) {
    size_t n = 0, pos = 0;
    char32_t cp;
    while (Next(text, pos, cp)) ++n;
    return n;
}

size_t Utf8::ByteOffset(std::string_view text, size_t index) {
    size_t pos = 0;
    char32_t cp;
    for (size_t i = 0; i < index && Next(text, pos, cp); ++i) {
    }
    return pos;
}

std::string Utf8::Substring(std::string_view text, size_t start, size_t count) {
    size_t from = ByteOffset(text, start);
    // The second offset is counted from the cut, so start and count are never added and cannot
    // overflow.
    std::string_view rest = text.substr(from);
    size_t to = count == std::string_view::npos ? rest.size() : ByteOffset(rest, count);
    return std::string(rest.substr(0, to));
}

char32_t Utf8::At(std::string_view text, size_t index) {
    size_t pos = ByteOffset(text, index);
    char32_t cp = 0;
    // A real U+0000 in the text also gives 0.
    return Next(text, pos, cp) ? cp : 0;
}

bool Utf8::IsValid(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t before = pos;
        char32_t cp;
        Next(text, pos, cp);
        // A genuine U+FFFD is valid text. It takes three bytes, while a decoding error moves pos
        // by one.
        if (cp == kReplacement && !(pos - before == 3 && text.substr(before, 3) == "\xEF\xBF\xBD")) return false;
    }
    return true;
}

std::string Utf8::Sanitize(std::string_view text) {
    if (IsValid(text)) return std::string(text);
    // One U+FFFD stands for each rejected byte, so a cut-off E2 82 becomes two.
    return Encode(Decode(text));
}

}  // namespace eng
