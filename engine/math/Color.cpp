/*
 * Converts colours between RGB and HSV, and between float channels and HTML-style text. Text goes
 * through Color32 in both directions, so it carries 8 bits per channel. Parsing takes either a
 * name from a fixed table or hex digits after '#', and writes its output only on success.
 */
#include "engine/math/Color.h"

#include <cctype>
#include <cstdio>

#include "engine/math/Color32.h"

namespace eng {

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color c{v, v, v, 1};
    if (s > 0) {
        float hh = Mathf::Repeat(h, 1.0f) * 6.0f;
        // The hue circle has six sectors, and f is the position within one. Hue 0.5 with s = v = 1
        // gives sector 3 and f = 0, so the result is (0, 1, 1). The modulo maps a product of
        // exactly 6 back to sector 0.
        int sector = static_cast<int>(std::floor(hh)) % 6;
        float f = hh - std::floor(hh);
        float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
        switch (sector) {
        case 0: c = {v, t, p, 1}; break;
        case 1: c = {q, v, p, 1}; break;
        case 2: c = {p, v, t, 1}; break;
        case 3: c = {p, q, v, 1}; break;
        case 4: c = {t, p, v, 1}; break;
        default: c = {v, p, q, 1}; break;
        }
    }
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    float mx = std::max(c.r, std::max(c.g, c.b));
    float mn = std::min(c.r, std::min(c.g, c.b));
    float d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    // Greys have no hue; 0 is reported, and returning here avoids dividing by zero below.
    if (d <= 0) {
        h = 0;
        return;
    }
    if (mx == c.r) h = (c.g - c.b) / d;
    else if (mx == c.g) h = 2 + (c.b - c.r) / d;
    else h = 4 + (c.r - c.g) / d;
    h /= 6;
    // Reds leaning towards blue come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083, which
    // wraps to 0.917.
    if (h < 0) h += 1;
}

namespace {
int Hex(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

struct NamedColor {
    const char* name;
    uint32_t rgba;
};
// Values are packed as 0xRRGGBBAA, and names must be lower case because the parser lowers its
// input before comparing. "green" is the half-bright 0x008000 here, unlike Color::green, which
// matches "lime".
const NamedColor kNames[] = {
    {"red", 0xFF0000FF},      {"cyan", 0x00FFFFFF},    {"blue", 0x0000FFFF},   {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF},  {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},  {"white", 0xFFFFFFFF},   {"silver", 0xC0C0C0FF}, {"grey", 0x808080FF},
    {"gray", 0x808080FF},     {"black", 0x000000FF},   {"orange", 0xFFA500FF}, {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},   {"green", 0x008000FF},   {"olive", 0x808000FF},  {"navy", 0x000080FF},
    {"teal", 0x008080FF},     {"aqua", 0x00FFFFFF},    {"magenta", 0xFF00FFFF},
};

Color FromRGBA(uint32_t v) {
    return Color32(uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v));
}
} // namespace

bool Color::TryParseHtmlString(std::string_view text, Color& out) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        // Longer than any name in the table, so a long input is rejected before it is copied.
        if (text.size() > 16) return false;
        std::string lower;
        for (char ch : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        for (const auto& n : kNames)
            if (lower == n.name) {
                out = FromRGBA(n.rgba);
                return true;
            }
        return false;
    }
    std::string_view hex = text.substr(1);
    int digits[8];
    // This length check must come before the loop, since it keeps the writes within the eight
    // entries of digits.
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
    for (size_t i = 0; i < hex.size(); ++i)
        if ((digits[i] = Hex(hex[i])) < 0) return false;
    // Alpha starts opaque and stays so for the three- and six-digit forms.
    uint8_t ch[4] = {0, 0, 0, 255};
    if (hex.size() <= 4) {
        // Multiplying by 17 doubles a digit: F becomes 255 and 8 becomes 136 (0x88), so "#F80"
        // equals "#FF8800".
        for (size_t i = 0; i < hex.size(); ++i) ch[i] = static_cast<uint8_t>(digits[i] * 17);
    } else {
        for (size_t i = 0; i < hex.size() / 2; ++i) ch[i] = static_cast<uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
    }
    out = Color32(ch[0], ch[1], ch[2], ch[3]);
    return true;
}

std::string Color::ToHtmlStringRGB(Color c) {
    Color32 k = c;
    // Six digits and the terminating NUL need seven bytes; the variant with alpha below needs
    // nine.
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", k.r, k.g, k.b);
    return buf;
}

std::string Color::ToHtmlStringRGBA(Color c) {
    Color32 k = c;
    char buf[10];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", k.r, k.g, k.b, k.a);
    return buf;
}

} // namespace eng
