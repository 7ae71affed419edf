// Language files ("tKey = text" lines, downloaded or built in) and the texts formatted from them.
#include "FuzzSupport.h"
#include "core/localization/Trl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    Trl::ResetForTests();
    Trl::Init();  // the built-in language first, as at start; the text then comes over it
    Trl::SetLanguageFromText("DE", zelfuzz::Text(data, size), true);
    std::vector<std::string> keys;
    if (Trl::data)
        for (const auto& [key, value] : *Trl::data)
            if (keys.size() < 64) keys.push_back(key);
    for (const auto& key : keys) {
        (void)Trl::GetNoBreaks(key);
        (void)Trl::GetFormat(key, 1.5, "x", 42);
    }
    Trl::ResetForTests();
    return 0;
}
