// MD5 digests as the server expects them: 32 lower-case hexadecimal characters.
#pragma once
#include <string>
#include <string_view>

namespace eng {

class Md5 {
public:
    /// The lower-case hexadecimal MD5 of the bytes (UTF-8 for texts).
    static std::string Hex(std::string_view bytes);
};

}  // namespace eng
