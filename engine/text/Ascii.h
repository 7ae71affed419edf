// ASCII text helpers shared by config texts, stores and scene data: case-insensitive comparison of
// the letters A-Z only (whatever the culture) and trimming of ASCII white space.
#pragma once
#include <string>
#include <string_view>

namespace eng::Ascii {

char ToLower(char c);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
/// Without leading and trailing blanks, tabs, line breaks, vertical tabs and form feeds.
std::string Trim(std::string_view text);

}  // namespace eng::Ascii
