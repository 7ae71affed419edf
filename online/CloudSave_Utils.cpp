#include "online/CloudSave_Utils.h"

#include <cctype>

#include "engine/text/Base64.h"

namespace {
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}
}  // namespace

std::string CloudSave_Utils::EncodeBase64(std::string_view text) { return eng::Base64::Encode(text); }

std::optional<std::string> CloudSave_Utils::DecodeBase64(std::string_view text) { return eng::Base64::Decode(text); }

std::string CloudSave_Utils::GetUrlWithSecureProtocol(std::string_view url) {
    if (StartsWithNoCase(url, "https://")) return std::string(url);
    if (StartsWithNoCase(url, "http://")) return "https://" + std::string(url.substr(7));
    return "https://" + std::string(url);
}
