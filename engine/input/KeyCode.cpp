/*
 * Converts key codes to identifier text and back, and builds the readable label for a key. Both
 * directions of the conversion read one name table indexed by the enum's value, and the label
 * starts from that same identifier unless a fixed text is listed for the key.
 */
#include "engine/input/KeyCode.h"

#include <cctype>

namespace eng {

namespace {
// Built from the same macro list, so an entry's position must equal its enumerator's value: the
// enum has to count up from 0 in list order, without gaps.
constexpr std::string_view kNames[] = {
#define ZEL_KEY_NAME(n) #n,
    ZEL_KEYCODES(ZEL_KEY_NAME)
#undef ZEL_KEY_NAME
};

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because std::tolower is undefined for negative char values other than EOF.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

// Out-of-range values, Count included, give "None" instead of reading past the table.
std::string_view KeyCodeName(KeyCode k) {
    int i = static_cast<int>(k);
    return i >= 0 && i < static_cast<int>(KeyCode::Count) ? kNames[i] : "None";
}

// Linear scan ignoring case; an unknown name gives nullopt, not a default key.
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (int i = 0; i < static_cast<int>(KeyCode::Count); ++i)
        if (SameNoCase(kNames[i], name)) return static_cast<KeyCode>(i);
    return std::nullopt;
}

std::string KeyDisplayName(KeyCode k) {
    // Symbol keys must be caught here, as the splitting below would turn KeypadPlus into "Keypad
    // Plus".
    switch (k) {
        case KeyCode::KeypadDivide: return "Keypad /";
        case KeyCode::KeypadMultiply: return "Keypad *";
        case KeyCode::KeypadMinus: return "Keypad -";
        case KeyCode::KeypadPlus: return "Keypad +";
        case KeyCode::KeypadPeriod: return "Keypad .";
        case KeyCode::KeypadEquals: return "Keypad =";
        case KeyCode::UpArrow: return "Up Arrow";
        case KeyCode::DownArrow: return "Down Arrow";
        case KeyCode::LeftArrow: return "Left Arrow";
        case KeyCode::RightArrow: return "Right Arrow";
        case KeyCode::Minus: return "-";
        case KeyCode::Equals: return "=";
        case KeyCode::LeftBracket: return "[";
        case KeyCode::RightBracket: return "]";
        case KeyCode::Backslash: return "\\";
        case KeyCode::Semicolon: return ";";
        case KeyCode::Quote: return "'";
        case KeyCode::BackQuote: return "`";
        case KeyCode::Comma: return ",";
        case KeyCode::Period: return ".";
        case KeyCode::Slash: return "/";
        case KeyCode::Mouse0: return "Left Mouse Button";
        case KeyCode::Mouse1: return "Right Mouse Button";
        case KeyCode::Mouse2: return "Middle Mouse Button";
        default: break;
    }
    std::string_view id = KeyCodeName(k);
    std::string out;
    if (id.substr(0, 5) == "Alpha") return std::string(id.substr(5));
    if (id.substr(0, 6) == "Keypad") {
        out = "Keypad ";
        // With the prefix cut, "KeypadEnter" leaves "Enter", whose first letter gets no second
        // space.
        id = id.substr(6);
    }
    // Split CamelCase: "LeftShift" -> "Left Shift", "PageUp" -> "Page Up".
    for (size_t i = 0; i < id.size(); ++i) {
        // Only a lower-to-upper step adds a space, so digits and runs of capitals stay joined:
        // "F10" is unchanged.
        if (i > 0 && std::isupper(static_cast<unsigned char>(id[i])) &&
            std::islower(static_cast<unsigned char>(id[i - 1])))
            out += ' ';
        out += id[i];
    }
    return out;
}

}  // namespace eng
