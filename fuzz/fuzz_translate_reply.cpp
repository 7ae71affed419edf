// A translation service's reply: only a string first segment is taken, capped, without control
// characters; anything else is no translation.
#include <cstdlib>

#include "FuzzSupport.h"
#include "editor/EditorTranslatorWindow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    const std::string body(zelfuzz::Text(data, size));
    const auto t = EditorTranslatorWindow::ReadTranslationReply(body);
    if (!t) return 0;
    size_t codePoints = 0;
    for (unsigned char c : *t) {
        if (c < 0x20 || c == 0x7F) std::abort();
        if ((c & 0xC0) != 0x80) ++codePoints;
    }
    if (codePoints > EditorTranslatorWindow::maxTranslationLength) std::abort();
    return 0;
}
