/*
 * Fills the placeholders of a pattern with argument texts in one pass from left to right.
 * FormatList copies plain characters, turns doubled braces into single ones, and asks ReadItem to
 * read a placeholder at each other "{". When that fails or the argument is missing, the brace is
 * copied as text and scanning goes on with the next character. FormatArg::ToString sends numbers
 * to Number and returns other values directly.
 */
#include "engine/text/Format.h"

#include <algorithm>

#include "engine/text/Number.h"
#include "engine/text/Utf8.h"

namespace eng {

std::string FormatArg::ToString(std::string_view format, const Culture& c) const {
    struct Visitor {
        std::string_view format;
        const Culture& c;
        // An argument made without a value prints as nothing.
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(int64_t v) const { return Number::ToString(v, format, c); }
        std::string operator()(float v) const { return Number::ToString(v, format, c); }
        std::string operator()(double v) const { return Number::ToString(v, format, c); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{format, c}, value_);
}

namespace {

constexpr int kMaxAlignment = 1000;

// Reads one placeholder starting at the "{" at `pos`; false when it is malformed.
bool ReadItem(std::string_view p, size_t pos, size_t& end, size_t& index, int& align, std::string_view& format) {
    // On false the outputs may be partly written, so the caller uses them only after true.
    size_t i = pos + 1;
    auto skipWhite = [&] {
        while (i < p.size() && p[i] == ' ') ++i;
    };
    skipWhite();
    if (i >= p.size() || p[i] < '0' || p[i] > '9') return false;
    index = 0;
    while (i < p.size() && p[i] >= '0' && p[i] <= '9') {
        index = index * 10 + static_cast<size_t>(p[i++] - '0');
        // Stops long digit runs before index can overflow.
        if (index > 1000000) return false;
    }
    skipWhite();
    align = 0;
    if (i < p.size() && p[i] == ',') {
        ++i;
        skipWhite();
        bool left = i < p.size() && p[i] == '-';
        if (left) ++i;
        if (i >= p.size() || p[i] < '0' || p[i] > '9') return false;
        // Capping at each digit keeps the value from overflowing while the remaining digits are
        // still consumed: "99999" ends as 1000.
        int a = 0;
        while (i < p.size() && p[i] >= '0' && p[i] <= '9') a = std::min(a * 10 + (p[i++] - '0'), kMaxAlignment);
        align = left ? -a : a;
        skipWhite();
    }
    format = {};
    if (i < p.size() && p[i] == ':') {
        size_t start = ++i;
        while (i < p.size() && p[i] != '}' && p[i] != '{') ++i;
        // A format cannot contain braces. In "{0:{1}}" the outer item is refused and stays as
        // text, but the scan then reaches "{1}" and fills it.
        if (i >= p.size() || p[i] != '}') return false;
        format = p.substr(start, i - start);
    }
    if (i >= p.size() || p[i] != '}') return false;
    end = i + 1;
    return true;
}

}  // namespace

std::string FormatList(std::string_view pattern, const std::vector<FormatArg>& args) {
    return FormatList(Culture::Current(), pattern, args);
}

std::string FormatList(const Culture& c, std::string_view p, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(p.size() + 16 * args.size());
    for (size_t i = 0; i < p.size();) {
        char ch = p[i];
        // Doubled braces are tested before placeholders, so "{{0}}" prints "{0}".
        if ((ch == '{' || ch == '}') && i + 1 < p.size() && p[i + 1] == ch) {
            out += ch;
            i += 2;
            continue;
        }
        size_t end, index;
        int align;
        std::string_view format;
        if (ch == '{' && ReadItem(p, i, end, index, align, format) && index < args.size()) {
            std::string text = args[index].ToString(format, c);
            size_t width = static_cast<size_t>(align < 0 ? -align : align);
            // Padding is measured by Utf8::Length and not in bytes; a text at least as wide as the
            // alignment is kept whole.
            size_t len = Utf8::Length(text);
            if (len < width) {
                std::string pad(width - len, ' ');
                text = align < 0 ? text + pad : pad + text;
            }
            // The inserted text is not scanned again, so braces inside an argument stay as they
            // are.
            out += text;
            i = end;
            continue;
        }
        out += ch;
        ++i;
    }
    return out;
}

}  // namespace eng
