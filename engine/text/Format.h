// Composite formatting: "{0}" … "{n}" with optional ",alignment" and ":format" ("{0:0.00}",
// "{1,-8}", "{0:N0}"), "{{" and "}}" for braces. Anything malformed, or a placeholder without an
// argument, stays as text: translated and downloaded texts are safe to use as the pattern.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/text/Culture.h"

namespace eng {

/// One argument of a composite format: a number, a bool ("True"/"False") or a text.
class FormatArg {
public:
    FormatArg() = default;
    FormatArg(bool v) : value_(v) {}
    template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>, int> = 0>
    FormatArg(T v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(char v) : value_(std::string(1, v)) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
    FormatArg(std::string v) : value_(std::move(v)) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}

    /// The argument as text, by a standard or custom number format (ignored for texts and bools).
    std::string ToString(std::string_view format, const Culture& culture) const;

private:
    std::variant<std::monostate, bool, int64_t, float, double, std::string> value_;
};

/// Formats with the device's culture (Culture::Current()).
std::string FormatList(std::string_view pattern, const std::vector<FormatArg>& args);
std::string FormatList(const Culture& culture, std::string_view pattern, const std::vector<FormatArg>& args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::vector<FormatArg>{FormatArg(args)...});
}

template <typename... Args>
std::string Format(const Culture& culture, std::string_view pattern, const Args&... args) {
    return FormatList(culture, pattern, std::vector<FormatArg>{FormatArg(args)...});
}

}  // namespace eng
