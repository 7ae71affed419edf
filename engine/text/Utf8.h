// UTF-8 helpers: the game counts, cuts and indexes text by Unicode code points.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    /// Decodes the code point at byte `pos` and moves `pos` past it. A malformed sequence yields
    /// U+FFFD and skips one byte. Returns false at the end of the text.
    static bool Next(std::string_view text, size_t& pos, char32_t& codePoint);
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view codePoints);
    static void Append(std::string& out, char32_t codePoint);
    /// Number of code points.
    static size_t Length(std::string_view text);
    /// Byte offset of code point `index` (the text's size when past the end).
    static size_t ByteOffset(std::string_view text, size_t index);
    /// Code points [start, start + count), clamped to the text.
    static std::string Substring(std::string_view text, size_t start, size_t count = std::string_view::npos);
    /// The code point at `index`, or 0 past the end.
    static char32_t At(std::string_view text, size_t index);
    static bool IsValid(std::string_view text);
    /// Every malformed sequence replaced by U+FFFD.
    static std::string Sanitize(std::string_view text);
};

}  // namespace eng
