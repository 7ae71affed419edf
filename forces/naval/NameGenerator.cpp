/*
 * Parses the ship-name text into static word lists and patterns and builds random names from them.
 * Get loads the resource through Init on first use; SetNamesFromText cuts the text at "@" into
 * sections, whose order gives the list numbers that patterns refer to. A section's header line
 * carries patterns, its following lines the words. The lists and patterns are shared by the whole
 * program.
 */
#include "forces/naval/NameGenerator.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/io/Resources.h"
#include "engine/math/Random.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(NameGenerator) {}

namespace {
const bool kReset = eng::TestReset::Register(50, [] { NameGenerator::ResetForTests(); });
const char* const kResource = "Localization/ShipNames";

// Drops spaces and the "\r" of Windows line ends; a "\r" left on a header would make its last
// pattern unreadable as numbers.
std::string_view TrimEnd(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Keeps empty pieces and returns at least one, so "a++b" cut at "+" gives "a", "" and "b". The
// pieces are views and last only as long as the text.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        if (at == std::string_view::npos) {
            out.push_back(s.substr(start));
            return out;
        }
        out.push_back(s.substr(start, at - start));
        start = at + 1;
    }
}
}  // namespace

void NamesList::Init(std::string_view section) {
    names.clear();
    const auto lines = Split(section, '\n');
    // The header line comes first; the last two lines close the section.
    for (size_t i = 1; i + 2 < lines.size(); ++i) names.emplace_back(TrimEnd(lines[i]));
}

std::string NamesList::Get() const {
    if (names.empty()) return {};
    return names[eng::Random::Range(0, static_cast<int>(names.size()))];
}

bool NameStructure::Init(std::string_view pattern) {
    index.clear();
    for (std::string_view piece : Split(pattern, '+')) {
        int v = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
        // The whole piece must be a number: "3x" or the empty piece in "1++2" rejects the entire
        // pattern.
        if (ec != std::errc() || end != piece.data() + piece.size() || piece.empty()) {
            index.clear();
            return false;
        }
        index.push_back(v);
    }
    return true;
}

void NameGenerator::ResetForTests() {
    names.clear();
    data.clear();
    initialized = false;
}

// Replaces what was loaded before; text ahead of the first "@" is ignored, and without an "@" both
// lists end up empty.
void NameGenerator::SetNamesFromText(std::string_view text) {
    names.clear();
    data.clear();
    const size_t first = text.find('@');
    if (first == std::string_view::npos) return;
    const auto sections = Split(text.substr(first + 1), '@');
    bool tooMany = false;
    for (size_t s = 0; s < sections.size(); ++s) {
        NamesList list;
        list.Init(sections[s]);
        names.push_back(std::move(list));
        if (s + 1 == sections.size()) break;  // the last header holds no patterns
        const std::string_view header = TrimEnd(sections[s].substr(0, sections[s].find('\n')));
        const auto pieces = Split(header, ' ');
        // Piece 0 of the header is not a pattern and is skipped.
        for (size_t p = 1; p < pieces.size(); ++p) {
            NameStructure ns;
            if (!ns.Init(pieces[p])) continue;
            if (data.size() >= kMaxPatterns) {
                tooMany = true;
                // Goes on rather than leaving, so the word lists of later sections are still read.
                continue;
            }
            data.push_back(std::move(ns));
        }
    }
    if (tooMany) eng::Log::Error("NameGenerator: more than 512 name patterns, the rest are left out");
}

void NameGenerator::Init() {
    if (initialized) return;
    // Set before loading, so a missing file is reported once and not tried again by later calls.
    initialized = true;
    const auto text = eng::Resources::LoadText(kResource);
    if (!text) {
        std::string message = "Error cant load file :";
        message += kResource;
        eng::Log::Info(message);
        return;
    }
    SetNamesFromText(*text);
}

std::string NameGenerator::Get() {
    if (!initialized) Init();
    if (data.empty()) return {};
    const NameStructure& p = data[eng::Random::Range(0, static_cast<int>(data.size()))];
    std::string out;
    for (int k : p.index) {
        // A pattern may name a list that is missing or empty: that word is left out.
        if (k < 0 || k >= static_cast<int>(names.size())) continue;
        const std::string w = names[k].Get();
        if (w.empty()) continue;
        // The space is added only between words found: pattern "0+9+1" with no list 9 gives two
        // words and one space.
        if (!out.empty()) out += ' ';
        out += w;
    }
    return out;
}
