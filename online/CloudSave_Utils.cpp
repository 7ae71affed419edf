/*
 * Turns text from the server into values the game can use: Base64 and digests go to the engine,
 * while small scanners pull out tags, numbers and key lists. The tag readers clear their output
 * first and answer a missing or unclosed tag with false or a shorter list, so a caller need not
 * reset anything. GetIntValueOfTag builds on GetValueOfTag, and Printable on NextCodePoint and
 * AppendUtf8. The functions keep no state between calls.
 */
#include "online/CloudSave_Utils.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/text/Base64.h"
#include "engine/text/Md5.h"

namespace {
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// The result points into the caller's text and lives no longer than that text.
std::string_view TrimView(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Only logs: the caller goes on and searches with the tag as given.
void CheckBareTag(std::string_view tag, const char* who) {
    if (tag.find('<') != std::string_view::npos)
        eng::Log::Error(std::string(who) + " - " + std::string(tag) + " shouldn't contain <>");
}

// The next code point at i (advancing i), or none for a malformed sequence (i moves by one byte).
std::optional<uint32_t> NextCodePoint(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The top bits of the lead byte give the length: 0xE2 >> 4 is 14, so three bytes. A
    // continuation byte in lead position gives 0.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return std::nullopt;
    }
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < len; ++k) {
        unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d >> 6) != 2) {
            // Only the lead byte is skipped, so a good character behind it survives: E2 41 gives
            // one malformed result and then 'A'.
            ++i;
            return std::nullopt;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    // The smallest code point each length may carry. C0 80 decodes to 0, below 0x80, and is
    // refused as overlong; surrogates and values above 0x10FFFF are refused too.
    static const uint32_t minOf[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minOf[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return std::nullopt;
    }
    i += len;
    return cp;
}

// Does no range check of its own; Printable passes only code points accepted by NextCodePoint, or
// U+FFFD. U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
}  // namespace

std::string CloudSave_Utils::EncodeBase64(std::string_view text) { return eng::Base64::Encode(text); }

std::optional<std::string> CloudSave_Utils::DecodeBase64(std::string_view text) { return eng::Base64::Decode(text); }

std::string CloudSave_Utils::DecodeServerBase64(std::string_view text, std::string_view what) {
    auto decoded = DecodeBase64(text);
    if (!decoded) {
        eng::Log::Error("CloudSave - " + std::string(what) + " is not Base64");
        return {};
    }
    // An empty result can also mean that the text was empty or held only control characters; just
    // the malformed case is logged.
    return Printable(*decoded, 256);
}

std::string CloudSave_Utils::GetUrlWithSecureProtocol(std::string_view url) {
    if (StartsWithNoCase(url, "https://")) return std::string(url);
    if (StartsWithNoCase(url, "http://")) return "https://" + std::string(url.substr(7));
    return "https://" + std::string(url);
}

std::string CloudSave_Utils::MD5_encrypt(std::string_view text) { return eng::Md5::Hex(text); }

std::string CloudSave_Utils::MD5_encryptWithSalt(std::string_view text, std::string_view salt) {
    std::string all;
    all.reserve(text.size() + salt.size());
    all.append(text).append(salt);
    return eng::Md5::Hex(all);
}

bool CloudSave_Utils::IsDigest(std::string_view text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool CloudSave_Utils::TestValidEmailFormat(std::string_view email) {
    size_t at = email.find('@');
    if (at == std::string_view::npos || email.find('@', at + 1) != std::string_view::npos) return false;
    std::string_view domain = email.substr(at + 1);
    size_t dot = domain.rfind('.');
    return dot != std::string_view::npos && dot + 1 < domain.size();
}

bool CloudSave_Utils::ParseErrorCode(std::string_view reply, std::string& errorText, std::string& errorExtCode) {
    errorText.clear();
    errorExtCode.clear();
    size_t start = reply.find("<ERROR=");
    if (start == std::string_view::npos) return false;
    std::string_view text = reply;
    size_t end = reply.find('>', start);
    // 7 is the length of "<ERROR=". "<ERROR=Full#12>" gives the text "Full" and the extension
    // "12"; with no '>' the whole reply is still split at its first '#'.
    if (end != std::string_view::npos) text = reply.substr(start + 7, end - start - 7);
    size_t hash = text.find('#');
    if (hash != std::string_view::npos) {
        errorExtCode = std::string(text.substr(hash + 1));
        text = text.substr(0, hash);
    }
    errorText = std::string(text);
    return true;
}

bool CloudSave_Utils::GetValueInsideTag(std::string_view text, std::string_view tag, std::string& value) {
    CheckBareTag(tag, "GetValueInsideTag");
    value.clear();
    const std::string open = "<" + std::string(tag) + ">", close = "</" + std::string(tag) + ">";
    size_t a = text.find(open);
    if (a == std::string_view::npos) return false;
    size_t b = text.find(close, a + open.size());
    if (b == std::string_view::npos) return false;
    value = std::string(text.substr(a + open.size(), b - a - open.size()));
    return true;
}

std::vector<std::string> CloudSave_Utils::GetValuesInsideTags(std::string_view text, std::string_view tag,
                                                              size_t maxCount) {
    CheckBareTag(tag, "GetValuesInsideTags");
    std::vector<std::string> out;
    const std::string open = "<" + std::string(tag) + ">", close = "</" + std::string(tag) + ">";
    size_t pos = 0;
    while (out.size() < maxCount) {
        size_t a = text.find(open, pos);
        if (a == std::string_view::npos) break;
        size_t b = text.find(close, a + open.size());
        if (b == std::string_view::npos) break;
        out.emplace_back(text.substr(a + open.size(), b - a - open.size()));
        // Goes on just behind the opening tag, not behind the closing one, so nested tags count as
        // well: for tag S, "<S>a<S>b</S>" gives "a<S>b" and then "b".
        pos = a + open.size();
    }
    return out;
}

bool CloudSave_Utils::GetValueOfTag(std::string_view text, std::string_view valTag, std::string& value) {
    value.clear();
    size_t a = text.find(valTag);
    if (a == std::string_view::npos) return false;
    size_t b = text.find('>', a);
    if (b == std::string_view::npos) return false;
    // A prefix that itself contains '>' would make the length below wrap around to a huge unsigned
    // number.
    if (b < a + valTag.size()) return false;
    value = std::string(text.substr(a + valTag.size(), b - a - valTag.size()));
    return true;
}

bool CloudSave_Utils::GetIntValueOfTag(std::string_view text, std::string_view valTag, int& value) {
    value = 0;
    std::string s;
    if (!GetValueOfTag(text, valTag, s) || s.empty()) return false;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    if (*first == '+') return false;
    int v = 0;
    auto [p, ec] = std::from_chars(first, last, v);
    // Both tests are needed: ec catches overflow and text without digits, while p != last catches
    // a tail, as in "12a". Parsing into v keeps value at 0 in these cases.
    if (ec != std::errc() || p != last) return false;
    value = v;
    return true;
}

std::map<std::string, std::string> CloudSave_Utils::ParseKeysAssignedValues(std::string_view text, char delimiter,
                                                                           size_t maxItems) {
    std::map<std::string, std::string> out;
    size_t items = 0;
    size_t pos = 0;
    // After the last item pos is size + 1, which ends the loop. Blank items are skipped without
    // counting towards maxItems.
    while (pos <= text.size() && items < maxItems) {
        size_t end = text.find(delimiter, pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view item = TrimView(text.substr(pos, end - pos));
        pos = end + 1;
        if (item.empty()) continue;
        ++items;
        // Splits at the first '=' only, so Base64 padding stays in the value: "name=QQ==" gives
        // "QQ==".
        size_t eq = item.find('=');
        if (eq == std::string_view::npos) out[std::string(item)] = "";
        else out[std::string(TrimView(item.substr(0, eq)))] = std::string(TrimView(item.substr(eq + 1)));
    }
    return out;
}

std::string CloudSave_Utils::CutForLog(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // text[n] is the first byte dropped. While it is a continuation byte the cut moves back, so a
    // character is never split: "aé" cut at 2 bytes gives "a...". The dots come on top of
    // maxBytes.
    size_t n = maxBytes;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return std::string(text.substr(0, n)) + "...";
}

std::string CloudSave_Utils::Printable(std::string_view text, size_t maxCodePoints) {
    std::string out;
    size_t count = 0;
    // NextCodePoint moves i forward even on bad bytes, so the loop ends. Removed control
    // characters do not use up the limit, replaced bytes do.
    for (size_t i = 0; i < text.size() && count < maxCodePoints;) {
        auto cp = NextCodePoint(text, i);
        uint32_t c = cp ? *cp : 0xFFFD;
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) continue;
        AppendUtf8(out, c);
        ++count;
    }
    return out;
}
