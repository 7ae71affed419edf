/*
 * Converts between bytes and Base64 text with OpenSSL's block functions. Decoding first strips
 * white space and checks alphabet, length and padding, then trims the filler bytes that the block
 * decoder leaves for padding.
 */
#include "engine/text/Base64.h"

#include <openssl/evp.h>

namespace eng {

std::string Base64::Encode(std::string_view bytes) {
    // Four characters per started group of three bytes: 4 bytes give 4 * (6 / 3) = 8. OpenSSL also
    // writes a closing NUL, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string Base64::Encode(const std::vector<uint8_t>& bytes) {
    return Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    // Checked here: OpenSSL's block decoder accepts padding anywhere and says nothing about it.
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' || c == '=';
        if (!ok) return std::nullopt;
        clean += c;
    }
    if (clean.size() % 4 != 0) return std::nullopt;
    // Counting stops at 3, enough to tell that there are too many.
    size_t pad = 0;
    while (pad < clean.size() && pad < 3 && clean[clean.size() - 1 - pad] == '=') ++pad;
    // An '=' before the trailing run is refused: "Q=Q=" has pad 1, but its first '=' is at 1,
    // below 3.
    if (pad > 2 || clean.find('=') < clean.size() - pad) return std::nullopt;
    if (clean.empty()) return std::string();
    std::string out(clean.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (n < 0) return std::nullopt;
    // The decoder counts padding as zero bytes: "QQ==" yields 3, less 2 for padding, leaving the
    // single byte "A".
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

std::optional<std::vector<uint8_t>> Base64::DecodeBytes(std::string_view text) {
    auto s = Decode(text);
    if (!s) return std::nullopt;
    return std::vector<uint8_t>(s->begin(), s->end());
}

}  // namespace eng
