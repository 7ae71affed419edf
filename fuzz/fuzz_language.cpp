// Language files ("tKey = text" lines, downloaded or built in) and the texts formatted from them.
#include "FuzzSupport.h"
#include "core/localization/Trl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    Trl::ResetForTests();
    Trl::SetLanguageFromText("DE", zelfuzz::Text(data, size), true);
    if (Trl::data) {
        int n = 0;
        for (const auto& [key, value] : *Trl::data) {
            if (++n > 64) break;
            (void)Trl::GetNoBreaks(key);
            (void)Trl::GetFormat(key, 1.5, "x", 42);
        }
    }
    Trl::ResetForTests();
    return 0;
}
