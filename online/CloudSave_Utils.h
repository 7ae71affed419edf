// The cloud-save kit's text helpers: Base64, the https rule, digests, the e-mail check and the readers
// of server replies. Searches are ordinal and case-exact.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CloudSave_Utils {
public:
    /// Standard Base64 (with padding) of the text's bytes.
    static std::string EncodeBase64(std::string_view text);
    /// The decoded text, or none when the text is not Base64 (callers treat that as bad input).
    static std::optional<std::string> DecodeBase64(std::string_view text);
    /// A Base64 text from a server reply made fit to keep and show: malformed Base64 gives "" (logged),
    /// bytes that are not UTF-8 become U+FFFD and control characters are removed.
    static std::string DecodeServerBase64(std::string_view text, std::string_view what);
    /// The address with "https://": kept when it has it (any case), replacing a leading "http://"
    /// (any case), else put in front.
    static std::string GetUrlWithSecureProtocol(std::string_view url);

    /// 32 lower-case hex digits of the MD5 of the text (passwords: no salt).
    static std::string MD5_encrypt(std::string_view text);
    /// MD5 of the text followed by the salt (save digests).
    static std::string MD5_encryptWithSalt(std::string_view text, std::string_view salt);
    /// Exactly 32 lower-case hex digits.
    static bool IsDigest(std::string_view text);

    /// Two parts at "@", the second with a "." and a non-empty last part.
    static bool TestValidEmailFormat(std::string_view email);

    /// "<ERROR=" text ["#" ext] ">"; without the ">" the error text is the whole reply.
    static bool ParseErrorCode(std::string_view reply, std::string& errorText, std::string& errorExtCode);
    /// The value between "<tag>" and the first "</tag>" behind it.
    static bool GetValueInsideTag(std::string_view text, std::string_view tag, std::string& value);
    /// Every such value in the order of the opening tags (at most `maxCount`).
    static std::vector<std::string> GetValuesInsideTags(std::string_view text, std::string_view tag,
                                                        size_t maxCount = 4096);
    /// The value behind the prefix (such as "<PLAYER_NAME=") up to the first ">".
    static bool GetValueOfTag(std::string_view text, std::string_view valTag, std::string& value);
    /// As GetValueOfTag, true only for a non-empty signed 32-bit decimal; else value 0.
    static bool GetIntValueOfTag(std::string_view text, std::string_view valTag, int& value);
    /// "a = 1, b, c=2" at the delimiter: trimmed keys and values, a later key overwrites.
    static std::map<std::string, std::string> ParseKeysAssignedValues(std::string_view text, char delimiter,
                                                                     size_t maxItems = 4096);

    /// The text cut to at most `maxBytes` bytes at a UTF-8 boundary, for logs.
    static std::string CutForLog(std::string_view text, size_t maxBytes = 1024);
    /// Valid UTF-8 (bad bytes as U+FFFD), control characters removed, at most `maxCodePoints`.
    static std::string Printable(std::string_view text, size_t maxCodePoints);
};
