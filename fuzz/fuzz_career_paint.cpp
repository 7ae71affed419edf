// Any text as a paint scheme: it reads or is refused without a change; a scheme that reads writes a
// text that reads back to itself.
#include "FuzzSupport.h"
#include "career/PlaneColorSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = zelfuzz::Text(data, size);
    PlaneColorSetup s;
    s.texAid = 77;
    if (!s.LoadFromString(text)) {
        if (s.texAid != 77 || !s.colors.empty() || !s.decals.empty()) __builtin_trap();
        return 0;
    }
    const std::string first = s.GetSaveString();
    PlaneColorSetup again;
    if (!again.LoadFromString(first) || again.GetSaveString() != first) __builtin_trap();
    const eng::Color c = PlaneColorSetup::Hex2RGBA(text.substr(0, 8));
    if (!(c.r >= 0 && c.r <= 1 && c.a >= 0 && c.a <= 1)) __builtin_trap();
    return 0;
}
