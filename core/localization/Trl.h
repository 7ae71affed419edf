// Translation by key: the English base texts with the chosen language's texts over them; a key
// without text reads as the key itself. Formats with up to nine parameters by our own composite
// formatting ("{0}".."{8}"); a text parameter beginning with "t" is translated first.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/device/Device.h"
#include "engine/text/Format.h"

class Trl {
public:
    static inline const std::string defaultLang = "EN";
    static inline std::string current;
    static inline bool initialized = false;
    static inline std::optional<std::unordered_map<std::string, std::string>> data;
    /// Keys the chosen language itself has; none while it is the base language.
    static inline std::optional<std::unordered_set<std::string>> translatedTexts;
    static inline bool updatedCHangedSystemLanguageID = false;

    static std::string Get(std::string_view key);
    /// Get with line breaks turned into blanks.
    static std::string GetNoBreaks(std::string_view key);
    static bool Has(std::string_view key);
    static bool HasTranslated(std::string_view key);

    template <typename... Args>
    static std::string GetFormat(std::string_view key, const Args&... args) {
        static_assert(sizeof...(Args) >= 1 && sizeof...(Args) <= 9, "GetFormat takes 1 to 9 parameters");
        return GetFormatList(key, std::vector<eng::FormatArg>{Param(args)...});
    }
    static std::string GetFormatList(std::string_view key, const std::vector<eng::FormatArg>& args);

    static std::string GetLanguage();
    /// The loaded language, else the stored choice or the system language ("EN" when it has no text).
    static std::string GetCurrentLanguageCode();
    static std::string GetSystemLanguageID();
    static std::string SystemLanguageCode(eng::SystemLanguage language);
    /// Stores the choice and loads it over what is loaded.
    static void SetLanguage(const std::string& code);
    static void SetLanguage(const std::string& code, bool reportDuplicates, bool loadEvenIfCurrent);
    static void SetDownloadedLanguage(const std::string& code, bool setInPrefs);
    /// Adds one language text's entries to `data`.
    static void SetLanguageFromText(const std::string& code, std::string_view text, bool reportDuplicates);
    static void Init();
    static void Reload();
    static void UpdateChangedSystemLanguageID();
    static std::string LanguageID2CultureCode(const std::string& code);
    /// Dates are read and written in the Gregorian calendar only; nothing to create.
    static void InitCalendars() {}
    /// Developer check of one language against the base: logs extra and missing keys.
    static void Test(const std::string& code);
    static bool LoadTestedLocalization() { return false; }

    /// Replaces the device's system language (tests); none goes back to the device.
    static void SetSystemLanguageForTests(std::optional<eng::SystemLanguage> language);
    static void ResetForTests();

private:
    static std::string TranslateParam(std::string_view p) {
        return !p.empty() && p[0] == 't' ? Get(p) : std::string(p);
    }
    static eng::FormatArg Param(const std::string& s) { return eng::FormatArg(TranslateParam(s)); }
    static eng::FormatArg Param(std::string_view s) { return eng::FormatArg(TranslateParam(s)); }
    static eng::FormatArg Param(const char* s) { return eng::FormatArg(TranslateParam(s ? s : "")); }
    template <typename T, std::enable_if_t<!std::is_convertible_v<const T&, std::string_view>, int> = 0>
    static eng::FormatArg Param(const T& v) {
        return eng::FormatArg(v);
    }
};
