// Numbers and dates typed or stored as text, in the invariant and a comma culture.
#include "FuzzSupport.h"
#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"
#include "engine/text/Number.h"

// Parses the same text as float, double, int and 64-bit integer under each culture, then as a
// date. Parsed numbers are never read, so the variables can stay uninitialised when a parse fails.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    std::string_view text = zelfuzz::Text(data, size);
    static const eng::Culture de = eng::Culture::FromName("de-DE").value_or(eng::Culture::Invariant());
    for (const eng::Culture* c : {&eng::Culture::Invariant(), &de}) {
        float f;
        double d;
        int i;
        int64_t l;
        (void)eng::Number::TryParse(text, f, eng::NumberStyles::Any, *c);
        (void)eng::Number::TryParse(text, d, eng::NumberStyles::Float | eng::NumberStyles::AllowThousands, *c);
        (void)eng::Number::TryParse(text, i, eng::NumberStyles::Integer, *c);
        (void)eng::Number::TryParse(text, l, eng::NumberStyles::Any, *c);
    }
    // Formatting runs only on a date that parsed, covering the way back to text.
    if (auto t = eng::DateTime::TryParse(text)) (void)t->ToString("yyyyMMddHHmmss");
    return 0;
}
