/*
 * Keeps all texts in one static map that the first lookup fills through Init. Init settles the
 * language code, loads the base language and then lays the chosen language over it, so keys the
 * latter lacks still read in the base language. SetLanguage fetches a language's text and
 * SetLanguageFromText parses it into the map. The choice is kept in the plain store, apart from
 * the loaded texts, and so survives a reload.
 */
#include "core/localization/Trl.h"

#include <algorithm>

#include "core/config/GameConfig.h"
#include "core/config/MUI_data.h"
#include "core/localization/Translate.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Ascii.h"
#include "engine/text/Culture.h"
#include "engine/text/Utf8.h"
#include "ui/text/MUI_setup_LineBreak.h"
#include "ui/text/UppercaseText.h"

namespace {
std::optional<eng::SystemLanguage> g_systemLanguageOverride;

// Searching resumes after the inserted text, so a replacement may contain the searched string, as
// "\n" to "\n " does. An empty search string would never end.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size())) s.replace(p, from.size(), to);
}

void CutTrailing(std::string& s, std::string_view chars) {
    while (!s.empty() && chars.find(s.back()) != std::string_view::npos) s.pop_back();
}

std::string TrimCopy(std::string_view s) {
    std::string t(s);
    CutTrailing(t, " \t\r\n");
    size_t a = 0;
    while (a < t.size() && (t[a] == ' ' || t[a] == '\t' || t[a] == '\r' || t[a] == '\n')) ++a;
    return t.substr(a);
}

// Only records the code; loading the texts is up to the caller.
void StoreChoice(const std::string& code) {
    auto& plain = eng::PlainStore::Instance();
    plain.SetString(GameConfig::languagePlayerProfileKey, code);
    plain.Flush();
}
}  // namespace

// Never fails: an unknown key comes back unchanged.
std::string Trl::Get(std::string_view key) {
    if (!initialized) Init();
    if (data) {
        auto it = data->find(std::string(key));
        if (it != data->end()) return it->second;
    }
    return std::string(key);
}

std::string Trl::GetNoBreaks(std::string_view key) {
    std::string s = Get(key);
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
}

bool Trl::Has(std::string_view key) {
    if (!initialized) Init();
    return data && data->count(std::string(key));
}

bool Trl::HasTranslated(std::string_view key) {
    if (!initialized) Init();
    // No set means the base language is loaded, where any existing text counts as translated.
    // Otherwise a key present only in the base texts gives false here but true in Has.
    if (!translatedTexts) return Has(key);
    return translatedTexts->count(std::string(key)) > 0;
}

std::string Trl::GetFormatList(std::string_view key, const std::vector<eng::FormatArg>& args) {
    return eng::FormatList(Get(key), args);
}

std::string Trl::GetLanguage() {
    if (!initialized) Init();
    return current;
}

// Init calls this before any text is loaded, so it must not go through Get or GetLanguage, which
// would start Init again.
std::string Trl::GetCurrentLanguageCode() {
    if (!current.empty()) return current;
    auto& plain = eng::PlainStore::Instance();
    std::string code = plain.HasKey(GameConfig::languagePlayerProfileKey)
                           ? plain.GetString(GameConfig::languagePlayerProfileKey)
                           : GetSystemLanguageID();
    if (!GameConfig::HaveLanguageData(code)) code = "EN";
    return code;
}

// The table is indexed by the enum's numeric value, so its order must follow the enum: 0 gives
// "AF", 10 gives "EN". Values outside it, such as -1 or 42, give "EN".
std::string Trl::SystemLanguageCode(eng::SystemLanguage language) {
    static const char* const codes[] = {
        "AF", "AR", "BS", "BL", "BG", "CL", "ZH", "CZ", "DN", "NL", "EN", "ET", "FA", "FI", "FR", "DE", "GR",
        "IL", "HU", "IC", "ID", "IT", "JP", "KO", "LV", "LT", "NO", "PL", "PT", "RO", "RU", "SC", "SK", "SL",
        "ES", "SE", "MS", "TR", "UK", "VT", "ZH", "ZH"};
    const int i = static_cast<int>(language);
    if (i < 0 || i >= static_cast<int>(std::size(codes))) return "EN";
    return codes[i];
}

std::string Trl::GetSystemLanguageID() {
    return SystemLanguageCode(g_systemLanguageOverride ? *g_systemLanguageOverride : eng::Device::GetSystemLanguage());
}

std::string Trl::LanguageID2CultureCode(const std::string& code) {
    static const std::unordered_map<std::string, std::string> cultures = {
        {"AF", "af-ZA"}, {"AR", "ar-SA"}, {"BG", "bg-BG"}, {"BL", "be-BY"}, {"BS", "eu-ES"}, {"CL", "ca-ES"},
        {"CZ", "cs-CZ"}, {"DE", "de-DE"}, {"HU", "hu-HU"}, {"PL", "pl-PL"}, {"DN", "da-DK"}, {"EN", "en-US"},
        {"ES", "es-ES"}, {"ET", "et-EE"}, {"FA", "fo-FO"}, {"FI", "fi-FI"}, {"FR", "fr-FR"}, {"GR", "el-GR"},
        {"ID", "id-ID"}, {"PT", "pt-PT"}, {"IL", "he-IL"}, {"IT", "it-IT"}, {"JP", "ja-JP"}, {"KO", "ko-KR"},
        {"LT", "lt-LT"}, {"LV", "lv-LV"}, {"MS", "ms-MY"}, {"NL", "nl-NL"}, {"NO", "nn-NO"}, {"ZH", "zh-CN"},
        {"RO", "ro-RO"}, {"RU", "ru-RU"}, {"SC", "Lt-sr-SP"}, {"SE", "sv-SE"}, {"SK", "sk-SK"}, {"SL", "sl-SI"},
        {"TR", "tr-TR"}, {"UK", "uk-UA"}, {"VT", "vi-VN"}};
    auto it = cultures.find(code);
    // Codes without an entry, such as "IC", use the English culture.
    return it == cultures.end() ? "en-US" : it->second;
}

void Trl::SetLanguage(const std::string& code) {
    StoreChoice(code);
    SetLanguage(code, false, false);
}

// Loads over the present map without clearing it. A language already loaded is skipped unless
// loadEvenIfCurrent is set, which is needed when its text has changed.
void Trl::SetLanguage(const std::string& code, bool reportDuplicates, bool loadEvenIfCurrent) {
    if (initialized && code == current && !loadEvenIfCurrent) return;
    // Set even when no text is found below, so that lookups don't run Init again each time.
    initialized = true;
    const std::string text = GameConfig::GetLanguageData(code);
    if (text.empty()) {
        eng::Log::Info("Trl.SetLanguage " + code + " no langauge data -> not changing");
        return;
    }
    current = code;
    // These two languages keep the line breaks written in their texts; both flags are set on every
    // load, so switching away clears them.
    const bool keepBreaks = code == "ZH" || code == "KO";
    MUI_setup_LineBreak::dontRemoveLineBreaks = keepBreaks;
    MUI_data::lineBreakCH = keepBreaks;
    SetLanguageFromText(code, text, reportDuplicates);
    if (auto culture = eng::Culture::FromName(LanguageID2CultureCode(code))) UppercaseText::currentCultureInfo = *culture;
    eng::Log::Info("Trl: language " + code + " loaded, " + std::to_string(data ? data->size() : 0) + " texts");
}

// Reads lines of the form "tKey = value", where "^" stands for a line break. Any other line
// continues the previous entry, less its first character, which should be a blank. Empty lines,
// "//" comments and "[...]" headings are skipped. For example "tA = Hi^you" stores "Hi", a break
// and "you" under "tA".
void Trl::SetLanguageFromText(const std::string& code, std::string_view input, bool reportDuplicates) {
    // Downloaded and stored files may hold bytes that are not UTF-8; every text is whole from here on.
    std::string text = eng::Utf8::Sanitize(input);
    // A byte order mark left in place would hide the first line's leading character from the tests
    // below.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    ReplaceAll(text, "\xC2\xA0", " ");
    if (!data) data.emplace();
    // Emptied on each load, so the set describes the latest language only, while data keeps the
    // earlier entries too.
    if (eng::Ascii::EqualsIgnoreCase(code, defaultLang)) translatedTexts.reset();
    else translatedTexts.emplace();

    std::string lastKey;
    size_t start = 0;
    for (int lineNo = 0; start <= text.size(); ++lineNo) {
        const size_t nl = text.find('\n', start);
        const std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        // After the last line, start is put one past the end, which stops the loop.
        start = nl == std::string::npos ? text.size() + 1 : nl + 1;

        if (line.empty() || line.rfind("//", 0) == 0 || line == "\r") continue;
        if (line[0] == 't') {
            const size_t eq = line.find('=');
            if (eq == std::string::npos) continue;
            std::string key = line.substr(0, eq);
            while (!key.empty() && key.back() == ' ') CutTrailing(key, " \r");
            std::string value = line.substr(eq + 1);
            if (!value.empty() && value[0] == ' ') value.erase(0, 1);
            if (!value.empty() && value.back() == '\r') CutTrailing(value, " \r");
            std::replace(value.begin(), value.end(), '^', '\n');
            // Such an entry is reported but still stored.
            if (value.empty() || value[0] == '\n')
                eng::Log::Error("######################## Error in  entry: " + key + " empty string");
            // Replacing an entry is normal when a language is laid over the base, so it is
            // reported only on request and never for the promo keys.
            if (data->erase(key) && reportDuplicates && key.rfind("tGamesPromo", 0) != 0 && key.rfind("tGamePromo", 0) != 0)
                eng::Log::Error("Trl ERROR: Duplicate Entry: " + key);
            (*data)[key] = value;
            if (translatedTexts) translatedTexts->insert(key);
            lastKey = key;
        } else if (line[0] == '[' && !TrimCopy(line).empty() && TrimCopy(line).back() == ']') {
            continue;
        } else {
            std::string value = (*data)[lastKey];
            value += '\n';
            // A line of a single character adds just a break, which is how a blank line is written
            // inside a text.
            if (eng::Utf8::Length(line) > 1) {
                value += eng::Utf8::Substring(line, 1);
                if (line[0] != ' ')
                    eng::Log::Error("######################## Error in  entry: " + lastKey + " line: " + std::to_string(lineNo));
            }
            (*data)[lastKey] = value;
        }
    }
}

void Trl::Init() {
    // Must come first: it may delete the stored choice that the next line reads.
    UpdateChangedSystemLanguageID();
    // Read before the base is loaded, since that load sets current to "EN" and the choice would be
    // lost.
    const std::string code = GetCurrentLanguageCode();
    SetLanguage(defaultLang, true, false);
    if (code != defaultLang) SetLanguage(code, false, false);
    // Also stores a code that came from the system language, so from now on it counts as the
    // choice.
    StoreChoice(code);
}

// current is deliberately kept: GetLanguage runs Init, which takes the language from it and loads
// base and language afresh.
void Trl::Reload() {
    eng::Log::Info("Trl.Reload()");
    data.reset();
    translatedTexts.reset();
    initialized = false;
    SetLanguage(GetLanguage());
}

void Trl::SetDownloadedLanguage(const std::string& code, bool setInPrefs) {
    // The base must lie underneath, or keys missing from the downloaded text would have none.
    if (!initialized) SetLanguage(defaultLang, true, false);
    if (setInPrefs) StoreChoice(code);
    // Forced, because the download may be a newer text of the language already loaded.
    SetLanguage(code, false, true);
    for (Translate* t : eng::GameObject::FindObjectsOfType<Translate>(true)) t->TranslateText();
}

// Runs once per session. When the device's language differs from the one noted last time, the
// stored choice is dropped and the game follows the device again. With nothing noted yet, it only
// records the language.
void Trl::UpdateChangedSystemLanguageID() {
    if (updatedCHangedSystemLanguageID) return;
    updatedCHangedSystemLanguageID = true;
    const std::string sys = GetSystemLanguageID();
    auto& plain = eng::PlainStore::Instance();
    if (plain.HasKey("LastSystemLanguageID")) {
        const std::string old = plain.GetString("LastSystemLanguageID");
        if (old != sys) {
            plain.DeleteKey(GameConfig::languagePlayerProfileKey);
            GameConfig::ForgetLanguageOffer(old);
            GameConfig::ForgetLanguageOffer(sys);
        }
    }
    plain.SetString("LastSystemLanguageID", sys);
    plain.Flush();
}

// Loads each language alone into an empty map to compare their keys, then leaves everything
// unloaded so that the next lookup runs Init. The stored choice isn't touched.
void Trl::Test(const std::string& code) {
    data.reset();
    translatedTexts.reset();
    initialized = false;
    current.clear();
    SetLanguage(defaultLang, true, true);
    const auto base = data.value_or(std::unordered_map<std::string, std::string>{});
    data.reset();
    translatedTexts.reset();
    initialized = false;
    current.clear();
    SetLanguage(code, true, true);
    const auto lang = data.value_or(std::unordered_map<std::string, std::string>{});

    std::vector<std::string> extra, missing;
    for (const auto& kv : lang)
        if (!base.count(kv.first)) extra.push_back(kv.first);
    for (const auto& kv : base)
        if (!lang.count(kv.first)) missing.push_back(kv.first);
    std::sort(extra.begin(), extra.end());
    std::sort(missing.begin(), missing.end());
    if (!extra.empty()) {
        std::string s = "----------- loc" + code + " - " + std::to_string(extra.size()) + " extra keys:\n";
        for (const auto& k : extra) s += k + "\n";
        eng::Log::Info(s);
    }
    if (!missing.empty()) {
        std::string s = "----------- loc " + code + " - " + std::to_string(missing.size()) + " missing keys:\n";
        for (const auto& k : missing) s += k + "\n";
        s += "\n\n----------- Full\n";
        for (const auto& k : missing) {
            std::string v = base.at(k);
            // Indents continuation lines the way the parser expects, so the listing can be pasted
            // into a language file.
            ReplaceAll(v, "\n", "\n ");
            s += k + "=" + v + "\n";
        }
        eng::Log::Info(s);
    }
    data.reset();
    translatedTexts.reset();
    current.clear();
    initialized = false;
}

void Trl::SetSystemLanguageForTests(std::optional<eng::SystemLanguage> language) { g_systemLanguageOverride = language; }

// Beyond what Test clears, this also allows the system language check to run again and drops the
// override.
void Trl::ResetForTests() {
    current.clear();
    initialized = false;
    data.reset();
    translatedTexts.reset();
    updatedCHangedSystemLanguageID = false;
    g_systemLanguageOverride.reset();
}

// The constant exists only so that its initialiser registers the reset at program start.
[[maybe_unused]] static const bool kTrlTestReset = eng::TestReset::Register(50, [] { Trl::ResetForTests(); });
