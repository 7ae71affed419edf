/*
 * Builds a culture from a language tag by asking ICU for its number symbols and keeping the ICU
 * locale id for case mapping. A tag must be well formed and name a language ICU has data for. One
 * process-wide current culture is stored under a mutex and is filled from the environment on first
 * use, unless SetCurrent has stored one before.
 */
#include "engine/text/Culture.h"

#include <cstdlib>
#include <mutex>
#include <set>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

namespace eng {
namespace {

std::string ToUtf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

// Languages ICU has data for (from its list of available locales).
const std::set<std::string>& KnownLanguages() {
    // The local static is built once, on first use; locales that share a language, such as de_DE
    // and de_AT, leave a single entry "de".
    static const std::set<std::string> languages = [] {
        std::set<std::string> out;
        int32_t count = 0;
        const icu::Locale* all = icu::Locale::getAvailableLocales(count);
        for (int32_t i = 0; i < count; ++i) out.insert(all[i].getLanguage());
        return out;
    }();
    return languages;
}

std::mutex gCurrentMutex;
std::optional<Culture> gCurrent;

}  // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

std::optional<Culture> Culture::FromName(std::string_view name) {
    if (name.empty() || name.size() > 64) return std::nullopt;
    std::string tag(name);
    char id[ULOC_FULLNAME_CAPACITY];
    int32_t parsed = 0;
    UErrorCode status = U_ZERO_ERROR;
    uloc_forLanguageTag(tag.c_str(), id, sizeof id, &parsed, &status);
    // ICU can succeed after reading just the well-formed front of a tag, so the parsed length must
    // match: "de-DE-!" stops at 5 of 7 characters and is refused.
    if (U_FAILURE(status) || parsed != static_cast<int32_t>(tag.size())) return std::nullopt;
    icu::Locale locale(id);
    if (locale.isBogus() || !KnownLanguages().count(locale.getLanguage())) return std::nullopt;

    Culture c;
    c.name_ = tag;
    c.icuId_ = id;
    status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(locale, status);
    // On failure the members keep their invariant defaults and the culture is still returned.
    if (U_SUCCESS(status)) {
        c.decimal_ = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
        c.group_ = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
        c.minus_ = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
        c.plus_ = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kPlusSignSymbol));
        c.currency_ = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol));
    }
    return c;
}

std::string Culture::NameFromPosixLocale(std::string_view locale) {
    std::string s(locale.substr(0, locale.find_first_of(".@")));
    if (s.empty() || s == "C" || s == "POSIX") return "";
    for (char& ch : s)
        if (ch == '_') ch = '-';
    return s;
}

const Culture& Culture::Current() {
    std::lock_guard lock(gCurrentMutex);
    if (!gCurrent) {
        std::string posix;
        for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
            if (const char* v = std::getenv(var); v && *v) {
                // The first variable that is set and not empty decides. If its value gives no
                // culture, the later ones are not tried and the invariant culture is used.
                posix = v;
                break;
            }
        }
        std::string name = NameFromPosixLocale(posix);
        // FromName runs with gCurrentMutex held, so it must not call Current or SetCurrent:
        // std::mutex is not recursive.
        auto c = name.empty() ? std::nullopt : FromName(name);
        gCurrent = c ? *c : Invariant();
    }
    return *gCurrent;
}

void Culture::SetCurrent(const Culture& culture) {
    std::lock_guard lock(gCurrentMutex);
    gCurrent = culture;
}

std::string Culture::ToUpper(std::string_view text) const {
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // The mapping works on the whole string, so the length may change ("ß" becomes "SS"). The root
    // locale keeps the invariant result independent of ICU's default locale.
    s.toUpper(icuId_.empty() ? icu::Locale::getRoot() : icu::Locale(icuId_.c_str()));
    return ToUtf8(s);
}

std::string Culture::ToLower(std::string_view text) const {
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    s.toLower(icuId_.empty() ? icu::Locale::getRoot() : icu::Locale(icuId_.c_str()));
    return ToUtf8(s);
}

}  // namespace eng
