// The composite formatter and number formats: patterns and format texts come from language files.
#include "FuzzSupport.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "engine/text/Number.h"

// Splits the input at a NUL into a number format and a composite pattern, then runs both under the
// invariant culture and German. Results are discarded, so only a crash or a sanitizer report
// counts as failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    auto [format, pattern] = zelfuzz::SplitAtNul(zelfuzz::Text(data, size));
    static const eng::Culture de = eng::Culture::FromName("de-DE").value_or(eng::Culture::Invariant());
    const std::vector<eng::FormatArg> args = {eng::FormatArg(3.25), eng::FormatArg(-7), eng::FormatArg(std::string("t")),
                                              eng::FormatArg(1.0e300), eng::FormatArg(2.5f)};
    (void)eng::FormatList(pattern, args);
    (void)eng::FormatList(de, pattern, args);
    // Includes the largest finite double and the smallest positive one, 5e-324, so formats meet
    // both very long and vanishing digits.
    for (double v : {0.0, -1.5, 1234567.891, 1.7976931348623157e308, 5e-324}) {
        (void)eng::Number::ToString(v, format);
        (void)eng::Number::ToString(v, format, de);
    }
    (void)eng::Number::ToString(3.5f, format);
    (void)eng::Number::ToString(static_cast<int64_t>(INT64_MIN), format);
    (void)eng::Number::ToString(static_cast<int64_t>(123456789), format, de);
    return 0;
}
