/*
 * Loads the catalogue of promoted games and the popup timings from a text of key=value lines. The
 * first GetGames call creates the component; its Start reads the copy stored for the current
 * version or requests the file, and Update takes the answer, parses it with ReadConfig and stores
 * it. The state is static, so callers can keep polling GetGames until the list appears. Init has
 * to supply the callbacks before Start runs, since the address, the version, the language and the
 * overrides come through them.
 */
#include "ads/GamesPromoConfig.h"

#include <cmath>

#include "core/platform/Platform.h"
#include "core/web/WWWwrapper.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Reflect.h"
#include "engine/text/Ascii.h"
#include "engine/text/Number.h"
#include "engine/text/Utf8.h"
#include "online/CloudSave_Utils.h"

ZEL_REGISTER(GamesPromoConfig) {}

namespace {

[[maybe_unused]] const bool kPromoConfigTestReset = eng::TestReset::Register(85, [] { GamesPromoConfig::ResetForTests(); });

using eng::Ascii::EqualsIgnoreCase;
using eng::Ascii::StartsWithIgnoreCase;

// On failure out keeps its value. ReadConfig relies on this by passing the settings themselves, so
// a malformed number leaves the earlier setting in force.
bool ParseInt(const std::string& v, int& out) {
    int x = 0;
    if (!eng::Number::TryParse(v, x)) return false;
    out = x;
    return true;
}

// Invariant, any number style; a value that is not a finite number reads as none.
std::optional<float> ParseFloat(std::string v) {
    float x = 0;
    if (!eng::Number::TryParse(v, x, eng::NumberStyles::Any) || !std::isfinite(x)) return std::nullopt;
    return x;
}

// The language rule: the player's own language wins, a few codes have two spellings, and English
// fills a field that is still empty.
bool TakesLanguage(const std::string& code, const std::string& cur, const std::string& field) {
    // The player's language replaces whatever is there, while English only fills a gap, so line
    // order does not matter between the two: for a German player, Title_DE wins whether it stands
    // before or after Title_EN.
    if (EqualsIgnoreCase(code, cur)) return true;
    static const std::pair<const char*, const char*> pairs[] = {{"DE", "GE"}, {"ID", "IN"}, {"UK", "UA"}, {"ZH", "CH"}};
    // The left code is the one in the catalogue, the right one the player's. The match is one-way
    // and case-sensitive: a UK line serves a player set to UA, but not the reverse.
    for (const auto& [a, b] : pairs)
        if (code == a && cur == b) return true;
    return EqualsIgnoreCase(code, "EN") && field.empty();
}

std::string WithLineBreaks(const std::string& v) {
    std::string out;
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        // A backslash followed by n becomes one line break, since a value cannot span lines in the
        // file. A backslash before another character, or at the very end, stays as it is.
        if (v[i] == '\\' && i + 1 < v.size() && v[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += v[i];
        }
    }
    return out;
}

// Cuts a comment: the first "/" ends the line unless an address scheme stands right before it.
std::string CutComment(const std::string& line) {
    // Only the first slash is looked at, and a single one is enough: "Icon=a.png / old" becomes
    // "Icon=a.png", and "Screen=dir/a.png" becomes "Screen=dir". When "https:" stands before it,
    // the whole line is kept, including anything written after the address.
    const size_t p = line.find('/');
    if (p == std::string::npos) return line;
    auto before = [&](size_t n, const char* s) { return p >= n && EqualsIgnoreCase(line.substr(p - n, n), s); };
    if (before(4, "ftp:") || (p >= 5 && before(5, "http:")) || (p >= 6 && before(6, "https:"))) return line;
    return eng::Ascii::Trim(line.substr(0, p));
}

// The store keys of this build's store: (bundle key, link key); none on a build without a store.
std::pair<const char*, const char*> StoreKeys() {
    // The first matching platform wins, so the order of these tests matters. ReadConfig takes a
    // bundle ID and an install link only from the pair returned here.
    if (Platform::google() || Platform::_Editor_VR_as_2D()) return {"GoogleBundleID", "GoogleLink"};
    if (Platform::amazon()) return {"AmazonAppstoreBundleID", "AmazonAppstoreLink"};
    if (Platform::steam() || Platform::winStandalone()) return {"SteamAppId", "SteamLink"};
    if (Platform::winStore()) return {"WinStoreBundleID", "WinStoreLink"};
    if (Platform::iOS()) return {"IOSBundleID", "IOSLink"};
    if (Platform::macOsStandalone()) return {"OSXBundleID", "OSXLink"};
    return {nullptr, nullptr};
}

// Lets ReadConfig accept the other stores' keys silently, so one catalogue can serve builds for
// different stores without filling the log.
bool IsAnyStoreKey(const std::string& key) {
    static const char* keys[] = {"GoogleBundleID", "GoogleLink",  "AmazonAppstoreBundleID", "AmazonAppstoreLink",
                                 "SteamAppId",     "SteamLink",   "WinStoreBundleID",       "WinStoreLink",
                                 "IOSBundleID",    "IOSLink",     "OSXBundleID",            "OSXLink"};
    for (const char* k : keys)
        if (EqualsIgnoreCase(key, k)) return true;
    return false;
}

// A value longer than the cap is cut at a code point (logged once per value).
std::string Capped(const std::string& v) {
    // A text has at most as many code points as bytes, so a value this short in bytes cannot be
    // over the cap and needs no counting.
    if (v.size() <= GamesPromoConfig::kMaxValueCodePoints) return v;
    const std::string clean = eng::Utf8::Sanitize(v);
    if (eng::Utf8::Length(clean) <= GamesPromoConfig::kMaxValueCodePoints) return clean;
    GamesPromoConfig::LogError("value longer than " + std::to_string(GamesPromoConfig::kMaxValueCodePoints) +
                               " characters cut");
    return eng::Utf8::Substring(clean, 0, GamesPromoConfig::kMaxValueCodePoints);
}

}  // namespace

// Clears the callbacks, the request and the list, and puts the timings back to their defaults. A
// new static setting has to be added here too, or its value leaks from one test into the next.
void GamesPromoConfig::ResetForTests() {
    Trl_GetCurrentLanguageCode = nullptr;
    WWWRequest_SetNewsletterSetting = nullptr;
    GameConfig_GetConfigValue = nullptr;
    GameConfig_GetConfigKeysAndValuesStartingWith = nullptr;
    instance = {};
    configPath.clear();
    configVer.clear();
    initialized = false;
    configRequest.reset();
    games.reset();
    NewGameID.clear();
    ShowIconTime = 3;
    SwitchIconsWhenNewGame = false;
    NewGamePopupFirstDelayHours = 1;
    NewGamePopupNextDelayHours = 48;
    NewGamePopupRunsCountDelay = 2;
    OurGamesPopupFirstDelayHours = 48;
    OurGamesPopupNextDelayHours = 168;
    OurGamesPopupRunsCountDelay = 3;
    PopupDelayTime = 3;
}

// languageCode is required, as StartLoading stops without it. The two config callbacks may be
// empty: a missing value callback reads as empty strings, a missing prefix callback as no
// overrides.
void GamesPromoConfig::Init(std::function<std::string()> languageCode, std::function<void(bool)> newsletter,
                            std::function<std::string(const std::string&)> configValue,
                            std::function<TwoStringArrays(const std::string&)> configPrefix) {
    Trl_GetCurrentLanguageCode = std::move(languageCode);
    WWWRequest_SetNewsletterSetting = std::move(newsletter);
    GameConfig_GetConfigValue = std::move(configValue);
    GameConfig_GetConfigKeysAndValuesStartingWith = std::move(configPrefix);
}

const std::optional<std::vector<GamesPromoConfig::GameInfo>>& GamesPromoConfig::GetGames() {
    // The component is created on demand, and loading begins with its Start. The optional stays
    // empty until ReadConfig has run; an engaged but empty vector means a catalogue was read and
    // gave no games.
    if (!instance) {
        eng::GameObject* go = eng::GameObject::Create("GamesPromoConfig");
        go->AddComponent<GamesPromoConfig>();
        instance = go;
    }
    return games;
}

void GamesPromoConfig::LogError(const std::string& text) { eng::Log::Error("GamesPromo: " + text); }

int GamesPromoConfig::IndexOf(const std::string& text, char c) {
    const size_t p = text.find(c);
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

void GamesPromoConfig::Start() { StartLoading(); }

void GamesPromoConfig::StartLoading() {
    if (!Trl_GetCurrentLanguageCode) {
        LogError("Init not called");
        return;
    }
    // Read even when a stored copy will be used, because ReadConfig builds the picture addresses
    // from the folder of configPath.
    configPath = GameConfig_GetConfigValue ? GameConfig_GetConfigValue("GamesPromoNewFile") : "";
    configVer = GameConfig_GetConfigValue ? GameConfig_GetConfigValue("GamesPromoNewVer") : "";
    if (configPath.empty()) {
        // A build without a catalogue address is not at fault.
        eng::Log::Info("GamesPromo: no configPath");
        return;
    }
    // A catalogue already handled in this run, or a request under way, is not started again.
    if (initialized || configRequest) return;
    eng::KeyValueStore& store = eng::PlainStore::Instance();
    // The version is part of the key, so raising it misses the stored copy and leads to a fresh
    // download.
    const std::string key = kCacheKeyPrefix + configVer;
    if (store.HasKey(key)) {
        ReadConfig(store.GetString(key));
        initialized = true;
        return;
    }
    configRequest = WWWwrapper::Get(CloudSave_Utils::GetUrlWithSecureProtocol(configPath));
}

void GamesPromoConfig::Update() {
    if (!configRequest || !configRequest->isDone()) return;
    std::shared_ptr<WWWwrapper> request = std::move(configRequest);
    configRequest.reset();
    // Set before the checks below, so a failed answer is not asked for again in this run. Nothing
    // has been stored for it, so the next run tries anew.
    initialized = true;
    if (auto error = request->error()) {
        LogError("Finished downloading config - error " + *error);
        return;
    }
    const std::string text = request->text();
    if (text.size() > kMaxTextBytes) {
        LogError("Finished downloading config - " + std::to_string(text.size()) + " bytes is more than " +
                 std::to_string(kMaxTextBytes) + "; not read");
        return;
    }
    if (ReadConfig(text) == 0) {
        // An error page answered as success: nothing cached, so the next run asks again.
        LogError("Finished downloading config - no catalogue in the answer; not cached");
        return;
    }
    eng::KeyValueStore& store = eng::PlainStore::Instance();
    const std::string previous = store.GetString(kCachedVersionKey);
    // The old version's text goes first, so the store does not gather one catalogue per version.
    // When the version is unchanged, the write below simply replaces the text.
    if (store.HasKey(kCachedVersionKey) && previous != configVer) store.DeleteKey(kCacheKeyPrefix + previous);
    // The text is stored as received, without the overrides, which are merged in afresh at each
    // read.
    store.SetString(kCacheKeyPrefix + configVer, text);
    store.SetString(kCachedVersionKey, configVer);
    store.Flush();
}

// Returns how many of the input's own lines had a recognised key; overrides do not count, so 0
// tells Update that the answer was no catalogue. The list and NewGameID start empty on each read,
// while timings not named in the text keep their present values.
int GamesPromoConfig::ReadConfig(const std::string& input) {
    NewGameID.clear();
    games = std::vector<GameInfo>();
    if (input.size() > kMaxTextBytes) {
        LogError("catalogue of " + std::to_string(input.size()) + " bytes is more than " +
                 std::to_string(kMaxTextBytes) + "; not read");
        return 0;
    }
    std::string text = input;
    // The UTF-8 byte order mark is removed before anything is put in front of the text; left in,
    // it would become part of the first key.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);

    std::string merged;
    int mergedLines = 1;  // the empty line in front of them
    if (GameConfig_GetConfigKeysAndValuesStartingWith) {
        const TwoStringArrays kv = GameConfig_GetConfigKeysAndValuesStartingWith("GamesPromo_");
        for (size_t i = 0; i < kv.array1.size() && i < kv.array2.size(); ++i) {
            // The prefix is 11 characters long, so "GamesPromo_NewGameID" becomes the line
            // "NewGameID=...". Shorter keys are skipped because substr would throw on them.
            if (kv.array1[i].size() < 11) continue;
            merged += "\n" + kv.array1[i].substr(11) + "=" + kv.array2[i];
            ++mergedLines;
        }
    }
    text = merged + "\n" + text;
    std::string unified;
    unified.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        unified += text[i];
    }

    const size_t slash = configPath.rfind('/');
    // Everything up to and including the last slash: "promo/v2/list.txt" gives "promo/v2/". File
    // names in the records are appended to this.
    const std::string folder = slash == std::string::npos ? configPath : configPath.substr(0, slash + 1);
    const std::string ownId = GameConfig_GetConfigValue ? GameConfig_GetConfigValue("GameID") : "";
    const std::string lang = Trl_GetCurrentLanguageCode ? Trl_GetCurrentLanguageCode() : "";
    const auto [bundleKey, linkKey] = StoreKeys();

    std::optional<GameInfo> current;
    bool haveNewGameId = false;
    bool gamesCapLogged = false;
    int known = 0;
    // Finishes the record being read and leaves current empty, so a second call does nothing. A
    // game with no link of either kind, and the running game itself, are left out.
    auto close = [&] {
        if (!current) return;
        GameInfo g = std::move(*current);
        current.reset();
        if ((g.installLink.empty() && g.openLink.empty()) || EqualsIgnoreCase(g.ID, ownId)) return;
        if (g.openLink == "null") g.openLink.clear();
        if (games->size() >= kMaxGames) {
            if (!gamesCapLogged) LogError("more than " + std::to_string(kMaxGames) + " games; the rest are left out");
            gamesCapLogged = true;
            return;
        }
        games->push_back(std::move(g));
    };

    int lineNo = 0;
    size_t pos = 0;
    // The test includes the size itself, so the last line is read even without a line break after
    // it; an empty rest is skipped below.
    while (pos <= unified.size()) {
        size_t end = unified.find('\n', pos);
        if (end == std::string::npos) end = unified.size();
        std::string line = eng::Ascii::Trim(std::string_view(unified).substr(pos, end - pos));
        pos = end + 1;
        ++lineNo;
        if (line.empty() || line.rfind("//", 0) == 0) continue;
        line = CutComment(line);
        // The split is at the first "=", so a link whose query holds more of them stays whole in
        // the value.
        const int eq = IndexOf(line, '=');
        if (eq < 0) {
            if (!line.empty())
                LogError("Incorrect config line num " + std::to_string(lineNo) + " without = : " + Capped(line));
            continue;
        }
        const std::string key = eng::Ascii::Trim(line.substr(0, eq));
        const std::string value = Capped(eng::Ascii::Trim(line.substr(eq + 1)));
        bool ok = true;
        int iv = 0;
        if (EqualsIgnoreCase(key, "NewGameID")) {
            // The first NewGameID wins, and the overrides come first, so an override beats the
            // file. For the timings below, the last valid line wins.
            if (!haveNewGameId) NewGameID = value;
            haveNewGameId = true;
        } else if (EqualsIgnoreCase(key, "ShowIconTime")) {
            std::string v = value;
            // A decimal comma is accepted: "2,5" reads as 2.5. The result is then raised to the
            // minimum if it is lower.
            for (char& c : v)
                if (c == ',') c = '.';
            if (auto f = ParseFloat(v)) ShowIconTime = std::max(*f, kMinShowIconTime);
        } else if (EqualsIgnoreCase(key, "SwitchIconsWhenNewGame")) {
            if (ParseInt(value, iv)) SwitchIconsWhenNewGame = iv > 0;
        } else if (EqualsIgnoreCase(key, "NewGamePopupFirstDelayHours")) {
            ParseInt(value, NewGamePopupFirstDelayHours);
        } else if (EqualsIgnoreCase(key, "NewGamePopupNextDelayHours")) {
            ParseInt(value, NewGamePopupNextDelayHours);
        } else if (EqualsIgnoreCase(key, "NewGamePopupRunsCountDelay")) {
            ParseInt(value, NewGamePopupRunsCountDelay);
        } else if (EqualsIgnoreCase(key, "OurGamesPopupFirstDelayHours")) {
            ParseInt(value, OurGamesPopupFirstDelayHours);
        } else if (EqualsIgnoreCase(key, "OurGamesPopupNextDelayHours")) {
            ParseInt(value, OurGamesPopupNextDelayHours);
        } else if (EqualsIgnoreCase(key, "OurGamesPopupRunsCountDelay")) {
            ParseInt(value, OurGamesPopupRunsCountDelay);
        } else if (EqualsIgnoreCase(key, "PopupDelayTime")) {
            ParseInt(value, PopupDelayTime);
        } else if (EqualsIgnoreCase(key, "ID")) {
            // An ID line ends the previous record and opens the next, so a record's keys must
            // follow its ID.
            close();
            current = GameInfo();
            current->ID = value;
            // Compared with NewGameID as read so far, so that line has to stand before the records
            // for the mark to be set.
            current->isNew = EqualsIgnoreCase(value, NewGameID);
        } else if (!current) {
            // Record keys before the first record are ignored; unknown keys are still reported.
            ok = EqualsIgnoreCase(key, "Title") || StartsWithIgnoreCase(key, "Title_") ||
                 StartsWithIgnoreCase(key, "Info_") || StartsWithIgnoreCase(key, "Descr_") ||
                 EqualsIgnoreCase(key, "Icon") || EqualsIgnoreCase(key, "Logo") || EqualsIgnoreCase(key, "Screen") ||
                 EqualsIgnoreCase(key, "VideoStillFrame") || StartsWithIgnoreCase(key, "VideoUrl") ||
                 EqualsIgnoreCase(key, "VideoVolume") || EqualsIgnoreCase(key, "OpenLink") || IsAnyStoreKey(key);
        } else if (EqualsIgnoreCase(key, "Title")) {
            current->title = value;
        } else if (StartsWithIgnoreCase(key, "Title_")) {
            // The part after the underscore is the language code: "Title_DE" gives "DE". A plain
            // Title already read counts as filled and keeps the English line out.
            if (TakesLanguage(key.substr(6), lang, current->title)) current->title = WithLineBreaks(value);
        } else if (StartsWithIgnoreCase(key, "Info_")) {
            if (TakesLanguage(key.substr(5), lang, current->info)) current->info = WithLineBreaks(value);
        } else if (StartsWithIgnoreCase(key, "Descr_")) {
            if (TakesLanguage(key.substr(6), lang, current->descr)) current->descr = WithLineBreaks(value);
        } else if (EqualsIgnoreCase(key, "Icon")) {
            current->iconFile = folder + value;
        } else if (EqualsIgnoreCase(key, "Logo")) {
        } else if (EqualsIgnoreCase(key, "Screen")) {
            // Screenshots over the cap are logged and dropped; the record itself stays.
            if (current->screensFiles.size() < kMaxScreens)
                current->screensFiles.push_back(folder + value);
            else
                LogError("more than " + std::to_string(kMaxScreens) + " screenshots for " + current->ID + "; left out");
        } else if (EqualsIgnoreCase(key, "VideoStillFrame")) {
            current->videoStillFrameFile = folder + value;
        } else if (EqualsIgnoreCase(key, "VideoUrl")) {
            // A bare file name is looked up beside the catalogue; a value with a slash is taken as
            // a full address.
            current->videoUrl = value.find('/') != std::string::npos ? value : folder + value;
        } else if (StartsWithIgnoreCase(key, "VideoUrl_")) {
            if (TakesLanguage(key.substr(9), lang, current->videoUrl))
                current->videoUrl = value.find('/') != std::string::npos ? value : folder + value;
        } else if (EqualsIgnoreCase(key, "VideoVolume")) {
            float f = 0;
            if (eng::Number::TryParse(value, f, eng::NumberStyles::Any))
                current->videoVolume = std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 1.0f;
            else
                current->videoVolume = 0;
        } else if (EqualsIgnoreCase(key, "OpenLink")) {
            current->openLink = value;
        } else if (bundleKey && EqualsIgnoreCase(key, bundleKey)) {
            current->boundleID = value;
        } else if (linkKey && EqualsIgnoreCase(key, linkKey)) {
            current->installLink = value;
        } else {
            // Only another store's key is still acceptable here; anything else is reported and
            // does not count as known.
            ok = IsAnyStoreKey(key);
        }
        if (!ok) {
            LogError("Unknown config key " + Capped(line));
            continue;
        }
        // Override lines have numbers up to mergedLines and are not counted; otherwise an error
        // page could pass for a catalogue whenever overrides exist.
        if (lineNo > mergedLines) ++known;
    }
    // No ID line follows the last record, so without this call the last game would be lost.
    close();
    return known;
}
