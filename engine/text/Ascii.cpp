/*
 * Compares, folds and trims text byte by byte without consulting the locale, so bytes outside
 * ASCII pass through unchanged and results are the same on every machine.
 */
#include "engine/text/Ascii.h"

namespace eng::Ascii {
namespace {
bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
}  // namespace

// 'G' is 6 past 'A', so it becomes 'a' + 6, 'g'.
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ToLower(c);
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ToLower(a[i]) != ToLower(b[i])) return false;
    return true;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    // The length test must come first: with a longer suffix the unsigned subtraction would wrap
    // around.
    return text.size() >= suffix.size() && EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string Trim(std::string_view text) {
    size_t a = 0, b = text.size();
    while (a < b && IsWhite(text[a])) ++a;
    while (b > a && IsWhite(text[b - 1])) --b;
    // Text that is all white space ends with a == b and gives an empty string.
    return std::string(text.substr(a, b - a));
}

}  // namespace eng::Ascii
