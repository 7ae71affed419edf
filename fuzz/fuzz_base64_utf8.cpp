// Base64 (cloud saves, stored texts) and UTF-8 walking of any bytes.
#include "FuzzSupport.h"
#include "engine/text/Base64.h"
#include "engine/text/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    std::string_view text = zelfuzz::Text(data, size);
    if (auto bytes = eng::Base64::Decode(text)) {
        // Compares bytes, not texts, since different Base64 texts can decode to the same bytes.
        if (eng::Base64::Decode(eng::Base64::Encode(*bytes)) != bytes) __builtin_trap();
    }
    (void)eng::Base64::DecodeBytes(text);
    std::u32string cps = eng::Utf8::Decode(text);
    std::string clean = eng::Utf8::Sanitize(text);
    if (!eng::Utf8::IsValid(clean)) __builtin_trap();
    // The positions derived from n reach past the end on purpose: 10 characters give Substring(3,
    // 5), At(5) and ByteOffset(13), and an empty text gives 0, 0 and 3.
    size_t n = eng::Utf8::Length(text);
    (void)eng::Utf8::Substring(text, n / 3, n / 2);
    (void)eng::Utf8::At(text, n / 2);
    (void)eng::Utf8::ByteOffset(text, n + 3);
    (void)eng::Utf8::Encode(cps);
    return 0;
}
