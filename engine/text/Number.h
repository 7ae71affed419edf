// Numbers as text: invariant parsing with the usual number styles, shortest round-trip float text,
// standard ("F1", "N0", "D2", "G", "E3", "P0", "X8") and custom ("0.00", "00", "#,##0.#") formats, and
// rounding half to even. Nothing here is a C format string.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/Culture.h"

namespace eng {

/// Which parts a number's text may have (flags; combine with |).
enum class NumberStyles : unsigned {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowLeadingSign = 4,
    AllowTrailingSign = 8,
    AllowParentheses = 16,
    AllowDecimalPoint = 32,
    AllowThousands = 64,
    AllowExponent = 128,
    AllowCurrencySymbol = 256,
    AllowHexSpecifier = 512,
    Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
    HexNumber = AllowLeadingWhite | AllowTrailingWhite | AllowHexSpecifier,
    Number = Integer | AllowTrailingSign | AllowDecimalPoint | AllowThousands,
    Float = Integer | AllowDecimalPoint | AllowExponent,
    Currency = Number | AllowParentheses | AllowCurrencySymbol,
    Any = Currency | AllowExponent,
};
constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasStyle(NumberStyles s, NumberStyles flag) {
    return (static_cast<unsigned>(s) & static_cast<unsigned>(flag)) != 0;
}

class Number {
public:
    /// Shortest text that reads back as the same float ("0.1", "1E+08", "-0", "NaN", "Infinity").
    static std::string ToString(float value, const Culture& culture = Culture::Invariant());
    static std::string ToString(double value, const Culture& culture = Culture::Invariant());
    static std::string ToString(int64_t value, const Culture& culture = Culture::Invariant());
    /// Formatted by a standard or custom format string; an empty format is the shortest form.
    static std::string ToString(float value, std::string_view format, const Culture& culture = Culture::Invariant());
    static std::string ToString(double value, std::string_view format, const Culture& culture = Culture::Invariant());
    static std::string ToString(int64_t value, std::string_view format, const Culture& culture = Culture::Invariant());
    static std::string ToString(int value, std::string_view format, const Culture& culture = Culture::Invariant()) {
        return ToString(static_cast<int64_t>(value), format, culture);
    }

    /// Parses a whole text; false leaves `out` at 0. Overflow fails for integers and gives an
    /// infinity for floats. "Infinity", "-Infinity" and "NaN" (any case) are read as such.
    static bool TryParse(std::string_view text, float& out, NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands,
                         const Culture& culture = Culture::Invariant());
    static bool TryParse(std::string_view text, double& out, NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands,
                         const Culture& culture = Culture::Invariant());
    static bool TryParse(std::string_view text, int& out, NumberStyles styles = NumberStyles::Integer,
                         const Culture& culture = Culture::Invariant());
    static bool TryParse(std::string_view text, int64_t& out, NumberStyles styles = NumberStyles::Integer,
                         const Culture& culture = Culture::Invariant());

    /// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static double RoundHalfEven(double value);
    static float RoundHalfEven(float value);
    /// Rounds value × 10^decimals half to even and scales back (0.125 -> 0.12 at 2 places).
    static double RoundHalfEven(double value, int decimals);
};

}  // namespace eng
