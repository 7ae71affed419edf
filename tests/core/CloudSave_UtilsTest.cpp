/*
 * Checks the two text helpers of CloudSave_Utils, which forces https onto an address and converts
 * UTF-8 text to and from Base64.
 */
#include "online/CloudSave_Utils.h"

#include <gtest/gtest.h>

namespace {

TEST(CloudSave_UtilsTest, SecureProtocol) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The scheme is matched without regard to case, and an https address comes back unchanged,
    // capitals included. Anything else gets the prefix, even an empty string or another scheme.
    const Case cases[] = {{"http://a.test/x", "https://a.test/x"}, {"HTTPS://a.test/x", "HTTPS://a.test/x"},
                          {"HtTp://a.test", "https://a.test"},     {"a.test/x", "https://a.test/x"},
                          {"", "https://"},                       {"ftp://a", "https://ftp://a"}};
    for (const Case& c : cases) EXPECT_EQ(CloudSave_Utils::GetUrlWithSecureProtocol(c.in), c.out) << c.in;
}

TEST(CloudSave_UtilsTest, Base64OfUtf8) {
    // The umlaut takes two bytes in UTF-8, so with the exclamation mark there are three, which
    // fill four Base64 characters without padding.
    EXPECT_EQ(CloudSave_Utils::EncodeBase64("Ä!"), "w4Qh");
    EXPECT_EQ(CloudSave_Utils::DecodeBase64("w4Qh"), "Ä!");
    EXPECT_EQ(CloudSave_Utils::EncodeBase64(""), "");
    // Invalid input gives no value, which differs from an empty text.
    EXPECT_FALSE(CloudSave_Utils::DecodeBase64("not base64!"));
}

}  // namespace
