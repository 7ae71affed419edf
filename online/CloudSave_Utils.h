// The cloud-save kit's text helpers that the rest of the game shares: Base64 and the https rule.
#pragma once
#include <optional>
#include <string>
#include <string_view>

class CloudSave_Utils {
public:
    /// Standard Base64 (with padding) of the text's bytes.
    static std::string EncodeBase64(std::string_view text);
    /// The decoded text, or none when the text is not Base64 (callers treat that as bad input).
    static std::optional<std::string> DecodeBase64(std::string_view text);
    /// The address with "https://": kept when it has it (any case), replacing a leading "http://"
    /// (any case), else put in front.
    static std::string GetUrlWithSecureProtocol(std::string_view url);
};
