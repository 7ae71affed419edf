// Base64 (standard alphabet, "=" padding). Decoding skips blanks and line breaks and refuses
// anything else that is not well formed.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    static std::string Encode(const std::vector<uint8_t>& bytes);
    /// The decoded bytes, or none when the text is not valid Base64.
    static std::optional<std::string> Decode(std::string_view text);
    static std::optional<std::vector<uint8_t>> DecodeBytes(std::string_view text);
};

}  // namespace eng
