#include "core/config/GameConfig.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "core/localization/Trl.h"
#include "core/platform/Platform.h"
#include "core/web/WWWwrapper.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/text/Ascii.h"
#include "engine/text/Number.h"
#include "online/CloudSave_Game.h"
#include "online/CloudSave_Utils.h"

ZEL_REGISTER(GameConfig) {
    r.Field("serverUrl", &GameConfig::serverUrl);
    r.Field("serverUrl_iOS", &GameConfig::serverUrl_iOS);
    r.Field("serverUrl_Steam", &GameConfig::serverUrl_Steam);
    r.Field("serverUrl_OSX", &GameConfig::serverUrl_OSX);
    r.Field("serverUrl_WindowsStore", &GameConfig::serverUrl_WindowsStore);
}

// Lets routines co_await a web request.
using eng::operator co_await;

namespace {
std::optional<std::string> g_hostOverride;
std::optional<std::string> g_hostFromSettings;

using eng::Ascii::EndsWithIgnoreCase;
using eng::Ascii::EqualsIgnoreCase;
using eng::Ascii::StartsWithIgnoreCase;
using eng::Ascii::Trim;

// Language codes become store keys, resource names and file names: two ASCII letters only.
bool IsLanguageCode(std::string_view code) {
    return code.size() == 2 && std::isalpha(static_cast<unsigned char>(code[0])) &&
           std::isalpha(static_cast<unsigned char>(code[1]));
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::string t(text);
    std::string norm;
    norm.reserve(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;
        norm += t[i];
    }
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t nl = norm.find('\n', start);
        lines.push_back(norm.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

// Steps 2 to 5 of the config text format: one pair per valid line, in order.
ConfigLines ParseLines(std::string_view text) {
    ConfigLines out;
    for (const std::string& raw : SplitLines(text)) {
        std::string line = Trim(raw);
        if (line.empty() || line.rfind("//", 0) == 0) continue;
        const size_t slash = line.find('/');
        if (slash != std::string::npos) {
            const std::string_view before = std::string_view(line).substr(0, slash);
            const bool address = EndsWithIgnoreCase(before, "http:") || EndsWithIgnoreCase(before, "https:") ||
                                 EndsWithIgnoreCase(before, "ftp:");
            if (!address) line = Trim(std::string_view(line).substr(0, slash));
        }
        const size_t eq = line.find('=');
        if (eq == std::string::npos) {
            eng::Log::Error("GameConfig - incorrect line without = : " + line);
            continue;
        }
        out.emplace_back(Trim(std::string_view(line).substr(0, eq)), Trim(std::string_view(line).substr(eq + 1)));
    }
    return out;
}

std::string LocKey(const std::string& code) { return GameConfig::languageFilePrefix + code; }

std::string ResourcePath(const std::string& name) { return GameConfig::languageLocalizationDir + "/" + name; }

bool ResourceExists(const std::string& name) { return eng::Resources::Exists(ResourcePath(name), {".txt"}); }

std::optional<std::string> ResourceText(const std::string& name) {
    if (!ResourceExists(name)) return std::nullopt;
    return eng::Resources::LoadText(ResourcePath(name));
}

// A language text worth keeping has at least one entry line ("t…=…").
bool LooksLikeLanguageText(const std::string& text) {
    for (const std::string& line : SplitLines(text))
        if (!line.empty() && line[0] == 't' && line.find('=') != std::string::npos) return true;
    return false;
}

std::string LoadHostSetting() {
    std::optional<nlohmann::json> j;
    if (eng::DataFolder::Exists("settings/WebFolder.json")) {
        if (auto text = eng::DataFolder::ReadText("settings/WebFolder.json")) {
            auto parsed = nlohmann::json::parse(*text, nullptr, false);
            if (parsed.is_discarded() || !parsed.is_object())
                eng::Log::Error("GameConfig - settings/WebFolder.json in the data folder is not a JSON object");
            else
                j = std::move(parsed);
        }
    }
    if (!j) j = eng::Resources::LoadJson("Settings/WebFolder");
    if (!j || !j->is_object()) return "";
    auto it = j->find("host");
    if (it == j->end() || !it->is_string()) return "";
    std::string host = Trim(it->get<std::string>());
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}
}  // namespace

GameConfig::GameConfig() {
    const std::string& host = WebFolderHost();
    auto folder = [&](const char* platform) { return host.empty() ? std::string() : host + "/Zelvanith/" + platform; };
    serverUrl = folder("Android");
    serverUrl_iOS = folder("iOS");
    serverUrl_Steam = folder("Steam");
    serverUrl_OSX = folder("OSX");
    serverUrl_WindowsStore = folder("WindowsStore");
}

const std::string& GameConfig::WebFolderHost() {
    if (g_hostOverride) return *g_hostOverride;
    if (!g_hostFromSettings) g_hostFromSettings = LoadHostSetting();
    return *g_hostFromSettings;
}

void GameConfig::SetWebFolderHost(std::optional<std::string> host) {
    g_hostOverride = std::move(host);
    g_hostFromSettings.reset();
}

ConfigLines GameConfig::ReadConfigValues(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    ConfigLines list = ParseLines(text);
    if (!Platform::dev_mode_contents.empty()) {
        // Each developer line goes to the front, so the last one ends up first.
        for (auto& pair : ParseLines(Platform::dev_mode_contents)) list.insert(list.begin(), std::move(pair));
    }
    return list;
}

void GameConfig::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    Platform::CheckDevMode();
    Trl::UpdateChangedSystemLanguageID();

    resourcesConfigValues.clear();
    if (auto text = ResourceText(configFile)) {
        resourcesConfigValues = ReadConfigValues(*text);
        applicationVersion = GetConfigValue(resourcesConfigValues, keyApplicationVersion);
    } else {
        eng::Log::Error("GameConfig - no built-in config " + ResourcePath(configFile));
    }

    auto& secure = eng::SecureStore::Instance();
    ConfigLines stored;
    if (secure.HasKey(configFile)) stored = ReadConfigValues(secure.GetString(configFile));

    const int builtInVersion = GetVersionNumber(GetConfigValue(resourcesConfigValues, keyConfigVersion));
    const int storedVersion = GetVersionNumber(GetConfigValue(stored, keyConfigVersion));
    if (builtInVersion < storedVersion) {
        configValues = std::move(stored);
        eng::Log::Info("GameConfig: using the downloaded GameConfig, ConfigVersion=" +
                       GetConfigValue(configValues, keyConfigVersion));
        return;
    }
    configValues = resourcesConfigValues;
    eng::Log::Info("GameConfig: using the built-in GameConfig, ConfigVersion=" +
                   GetConfigValue(configValues, keyConfigVersion));
    if (secure.HasKey(configFile)) {
        secure.DeleteKey(configFile);
        secure.Save();
        eng::Log::Info("GameConfig: GameConfig: Deleted old downloaded GameConfig");
    }
    auto& plain = eng::PlainStore::Instance();
    bool deleted = false;
    for (const LocalizationInfo& info : GetLocalizationsInfo(resourcesConfigValues)) {
        const std::string key = LocKey(info.languageCode);
        if (plain.HasKey(key) || plain.HasKey(key + "_ver")) {
            plain.DeleteKey(key);
            plain.DeleteKey(key + "_ver");
            deleted = true;
            eng::Log::Info("GameConfig: Deleted old downloaded localization " + key);
        }
    }
    if (deleted) plain.Flush();
}

// ---- lookups ----

std::string GameConfig::GetConfigValue(const ConfigLines& list, const std::string& key) {
    for (const auto& [k, v] : list)
        if (EqualsIgnoreCase(k, key)) return v;
    return "";
}

bool GameConfig::HaveConfigValue(const ConfigLines& list, const std::string& key) {
    for (const auto& kv : list)
        if (EqualsIgnoreCase(kv.first, key)) return true;
    return false;
}

int GameConfig::GetConfigValueAsInt(const ConfigLines& list, const std::string& key) {
    const std::string v = GetConfigValue(list, key);
    if (v.empty()) return 0;
    int out = 0;
    if (!eng::Number::TryParse(v, out, eng::NumberStyles::Integer)) {
        eng::Log::Error("GetConfigValueAsInt(" + key + ") - value is not int: " + v);
        return 0;
    }
    return out;
}

bool GameConfig::GetConfigValueAsBool(const ConfigLines& list, const std::string& key) {
    return GetConfigValueAsInt(list, key) != 0;
}

float GameConfig::GetConfigValueAsFloat(const ConfigLines& list, const std::string& key) {
    const std::string v = GetConfigValue(list, key);
    if (v.empty()) return 0;
    float out = 0;
    if (!eng::Number::TryParse(v, out, eng::NumberStyles::Any)) {
        eng::Log::Error("GetConfigValueAsFloat(" + key + ") - value is not float: " + v);
        return 0;
    }
    return out;
}

std::vector<std::string> GameConfig::GetConfigValues(const ConfigLines& list, const std::string& key) {
    std::vector<std::string> out;
    for (const auto& [k, v] : list)
        if (EqualsIgnoreCase(k, key)) out.push_back(v);
    return out;
}

TwoStringArrays GameConfig::GetConfigKeysAndValuesStartingWith(const ConfigLines& list, const std::string& prefix) {
    TwoStringArrays out;
    for (const auto& [k, v] : list) {
        if (!StartsWithIgnoreCase(k, prefix)) continue;
        out.array1.push_back(k);
        out.array2.push_back(v);
    }
    return out;
}

std::string GameConfig::GetConfigValue(const std::string& key) {
    Initialize();
    return GetConfigValue(configValues, key);
}
bool GameConfig::HaveConfigValue(const std::string& key) {
    Initialize();
    return HaveConfigValue(configValues, key);
}
int GameConfig::GetConfigValueAsInt(const std::string& key) {
    Initialize();
    return GetConfigValueAsInt(configValues, key);
}
bool GameConfig::GetConfigValueAsBool(const std::string& key) {
    Initialize();
    return GetConfigValueAsBool(configValues, key);
}
float GameConfig::GetConfigValueAsFloat(const std::string& key) {
    Initialize();
    return GetConfigValueAsFloat(configValues, key);
}
std::vector<std::string> GameConfig::GetConfigValues(const std::string& key) {
    Initialize();
    return GetConfigValues(configValues, key);
}
TwoStringArrays GameConfig::GetConfigKeysAndValuesStartingWith(const std::string& prefix) {
    Initialize();
    return GetConfigKeysAndValuesStartingWith(configValues, prefix);
}

std::string GameConfig::GetApplicationVersion() {
    Initialize();
    return applicationVersion;
}

void GameConfig::RegisterConfigValuesDownloadedCallback(ConfigValuesDownloadedCallback cb) {
    configUpdatedEvents.push_back(cb);
}

void GameConfig::UnregisterConfigValuesDownloadedCallback(ConfigValuesDownloadedCallback cb) {
    std::erase(configUpdatedEvents, cb);
}

// ---- version numbers ----

namespace {
std::optional<std::vector<int>> VersionParts(std::string_view text, const char* tooManyLog) {
    const std::string t = Trim(text);
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = t.find('.', start);
        parts.push_back(t.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() > 4) {
        eng::Log::Error(std::string(tooManyLog) + std::string(text));
        return std::nullopt;
    }
    std::vector<int> out;
    for (const std::string& p : parts) {
        int v = 0;
        if (!eng::Number::TryParse(Trim(p), v, eng::NumberStyles::Integer)) {
            eng::Log::Error("GetVersionNumber - part is not an integer in version: " + std::string(text));
            v = 0;
        }
        out.push_back(v);
    }
    return out;
}
}  // namespace

int GameConfig::GetVersionNumber(std::string_view text) {
    if (text.empty()) return 0;
    auto parts = VersionParts(text, "GetVersionNumber - too many parts in version (max 4): ");
    if (!parts) return 0;
    static const int64_t weights[] = {1000000, 10000, 100, 1};
    int64_t sum = 0;
    for (size_t i = 0; i < parts->size(); ++i) sum += (*parts)[i] * weights[i];
    return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int16_t GameConfig::GetVersionNumberShort(std::string_view text) {
    if (text.empty()) return 0;
    auto parts = VersionParts(text, "GetVersionNumberShort - too many parts in version (max 4): ");
    if (!parts) return 0;
    static const int64_t weights[] = {1000, 100, 10, 1};
    int64_t sum = 0;
    for (size_t i = 0; i < parts->size(); ++i) sum += (*parts)[i] * weights[i];
    if (sum >= 32768) {
        eng::Log::Error("GetVersionNumberShort - version number too big");
        return 32767;
    }
    return static_cast<int16_t>(std::max<int64_t>(sum, INT16_MIN));
}

// ---- languages ----

std::vector<LocalizationInfo> GameConfig::GetLocalizationsInfo() {
    Initialize();
    return GetLocalizationsInfo(configValues);
}

std::vector<LocalizationInfo> GameConfig::GetLocalizationsInfo(const ConfigLines& list) {
    std::vector<LocalizationInfo> out;
    for (const std::string& value : GetConfigValues(list, languageFilePrefix)) {
        std::vector<std::string> parts;
        size_t start = 0;
        while (start <= value.size()) {
            const size_t sp = value.find(' ', start);
            std::string p = value.substr(start, sp == std::string::npos ? std::string::npos : sp - start);
            if (!p.empty()) {
                if (parts.size() < 4) parts.push_back(std::move(p));
                else parts[3] += " " + p;
            }
            if (sp == std::string::npos) break;
            start = sp + 1;
        }
        if (parts.size() < 4) {
            eng::Log::Error("GetLocalizationsInfo - not enough params in GameConfig loc=" + value);
            continue;
        }
        if (parts[0].size() != 9) {
            eng::Log::Error("GetLocalizationsInfo - invalid file name length in GameConfig loc=" + value);
            continue;
        }
        LocalizationInfo info;
        info.fileName = parts[0];
        info.languageCode = parts[0].substr(3, 2);
        if (!IsLanguageCode(info.languageCode)) {
            eng::Log::Error("GetLocalizationsInfo - invalid language code in GameConfig loc=" + value);
            continue;
        }
        info.version = parts[1];
        info.name = parts[2];
        for (char& c : info.name)
            if (c == '_') c = ' ';
        info.changeLanguageQuestion = parts[3];
        out.push_back(std::move(info));
    }
    return out;
}

int GameConfig::FindLanguageInConfig(const std::vector<LocalizationInfo>& infos, const std::string& code) {
    for (size_t i = 0; i < infos.size(); ++i)
        if (EqualsIgnoreCase(infos[i].languageCode, code)) return static_cast<int>(i);
    return -1;
}

std::string GameConfig::GetLanguageVersionFromConfig(const std::vector<LocalizationInfo>& infos, const std::string& code) {
    const int i = FindLanguageInConfig(infos, code);
    return i < 0 ? "0" : infos[i].version;
}

std::string GameConfig::StripExtFromLanguageFileName(const std::string& fileName) { return fileName.substr(0, 5); }

std::string GameConfig::GetLanguageDataVersion(const std::string& code) {
    Initialize();
    if (!IsLanguageCode(code)) return "0";
    auto& plain = eng::PlainStore::Instance();
    if (!plain.HasKey(LocKey(code))) return GetLanguageVersionFromConfig(GetLocalizationsInfo(resourcesConfigValues), code);
    if (plain.HasKey(LocKey(code) + "_ver")) return plain.GetString(LocKey(code) + "_ver");
    return "0";
}

bool GameConfig::HaveLanguageData(const std::string& code) {
    if (GetLanguageDataVersion(code) == "0") return false;
    if (eng::PlainStore::Instance().HasKey(LocKey(code))) return true;
    return ResourceExists(LocKey(code));
}

std::string GameConfig::GetLanguageData(const std::string& code) {
    if (!IsLanguageCode(code)) return "";
    auto& plain = eng::PlainStore::Instance();
    std::string text;
    if (plain.HasKey(LocKey(code))) text = plain.GetString(LocKey(code));
    else if (auto t = ResourceText(LocKey(code))) text = *t;
    for (const char* part : {"2", "3"})
        if (auto t = ResourceText(LocKey(code) + part)) text += "\n" + *t;
    return text;
}

void GameConfig::ForgetLanguageOffer(const std::string& code) {
    eng::PlainStore::Instance().DeleteKey(LocKey(code) + "_syschecked");
}

std::string GameConfig::GetNewLanguageInfoMessage() {
    if (!newLanguageInfoCode.empty()) {
        auto& plain = eng::PlainStore::Instance();
        plain.SetInt(LocKey(newLanguageInfoCode) + "_available", 1);
        plain.Flush();
        applyNewLanguageInfoCode = newLanguageInfoCode;
        newLanguageInfoCode.clear();
    }
    return newLanguageInfoMessage;
}

void GameConfig::OnApplyNewLanguageChange() {
    if (applyNewLanguageInfoCode.empty()) return;
    if (HaveLanguageData(applyNewLanguageInfoCode)) Trl::SetDownloadedLanguage(applyNewLanguageInfoCode, true);
    else StartRoutine(DownloadLanguageFromServer(applyNewLanguageInfoCode, newLanguageInfoVersion, true, true));
    applyNewLanguageInfoCode.clear();
}

void GameConfig::CheckDownloadNewerLanguage(const std::string& code, bool setAfter, bool setInPrefs) {
    const std::string present = GetLanguageDataVersion(code);
    const std::string offered = GetLanguageVersionFromConfig(GetLocalizationsInfo(), code);
    const int presentNum = GetVersionNumber(present), offeredNum = GetVersionNumber(offered);
    eng::Log::Info("GameConfig: CheckDownloadNewerLanguage curr=" + code + " verCurr=" + present +
                   " verCurrNum=" + std::to_string(presentNum) + " verNew=" + offered +
                   " verNewNum=" + std::to_string(offeredNum));
    if (presentNum < offeredNum) StartRoutine(DownloadLanguageFromServer(code, offered, setAfter, setInPrefs));
}

eng::Routine GameConfig::DownloadLanguageFromServer(std::string code, std::string version, bool setAfter,
                                                    bool setInPrefs) {
    if (!IsLanguageCode(code)) {
        eng::Log::Error("GameConfig - not a language code: " + code);
        co_return;
    }
    const std::string name = LocKey(code);
    const std::string folder = GetServerUrl();
    if (folder.empty()) {
        eng::Log::Info("GameConfig: no web folder set, localization file " + name + " not downloaded");
        co_return;
    }
    const std::string url = CloudSave_Utils::GetUrlWithSecureProtocol(folder + "/" + name + ".txt");
    eng::Log::Info("GameConfig: Downloading localization file from: " + url);
    auto www = WWWwrapper::Get(url);
    co_await www;
    if (auto err = www->error()) {
        eng::Log::Info("GameConfig: Download localization file failed with error: " + *err);
        co_return;
    }
    const std::string body = www->text();
    if (!LooksLikeLanguageText(body)) {
        eng::Log::Error("GameConfig - Downloaded localization file " + name + " has no entries; not stored");
        co_return;
    }
    eng::Log::Info("GameConfig: Download localization file " + name + " with version " + version + " succeeded.");
    auto& plain = eng::PlainStore::Instance();
    plain.SetString(name, body);
    plain.SetString(name + "_ver", version);
    plain.Flush();
    if (setAfter) Trl::SetDownloadedLanguage(code, setInPrefs);
}

eng::Routine GameConfig::DownloadConfigFromServer() {
    const std::string folder = GetServerUrl();
    std::shared_ptr<WWWwrapper> www;
    if (folder.empty()) {
        eng::Log::Info("GameConfig: no web folder set, GameConfig not downloaded; the built-in copies serve");
    } else {
        const std::string url = CloudSave_Utils::GetUrlWithSecureProtocol(folder + "/" + configFile + ".txt");
        eng::Log::Info("GameConfig: Downloading GameConfig from: " + url);
        www = WWWwrapper::Get(url);
        co_await www;
    }

    bool connected = false;
    const auto err = www ? www->error() : std::nullopt;
    if (!www) {
        // Nothing asked, so nothing learnt; the language offer below still runs on the built-in copies.
    } else if (!err) {
        connected = true;
        eng::Log::Info("GameConfig: Download GameConfig succeeded.");
        const std::string body = www->text();
        ConfigLines list = ReadConfigValues(body);
        const std::string id = GetConfigValue(list, keyGameID);
        if (id != CloudSave_Game::gameID) {
            if (!id.empty()) eng::Log::Error("GameConfig: !!! invalid gameID=" + id + " on server !!!!");
        } else {
            const std::string version = GetConfigValue(list, keyConfigVersion);
            if (GetVersionNumber(version) > GetVersionNumber(GetConfigValue(configValues, keyConfigVersion))) {
                eng::Log::Info("GameConfig: Downloaded newer GameConfig with version=" + version);
                auto& secure = eng::SecureStore::Instance();
                secure.SetString(configFile, body);
                secure.Save();
                configValues = list;
                newConfigValuesDownloaded = true;
            }
            const std::string appVersion = GetConfigValue(list, keyApplicationVersion);
            if (GetVersionNumber(appVersion) > GetVersionNumber(applicationVersion))
                newerApplicationVersionAvailable = appVersion;
        }
    } else if (err->find("404") != std::string::npos || err->find("java.io.FileNotFoundException") != std::string::npos) {
        connected = true;
        eng::Log::Info("GameConfig: Download GameConfig connection succeeded but there is no file on server.");
    } else {
        eng::Log::Info("GameConfig: Download GameConfig failed with error: " + *err);
    }
    isDownloadConnectionSucceeded = connected;
    isDownloadAttemptFinished = true;
    if (newConfigValuesDownloaded) {
        const auto callbacks = configUpdatedEvents;  // a callback may unregister itself
        for (auto cb : callbacks)
            if (cb) cb();
    }

    // Offer the device's language once it is in the config.
    const std::string sys = Trl::GetSystemLanguageID();
    auto& plain = eng::PlainStore::Instance();
    const std::string checkedKey = LocKey(sys) + "_syschecked";
    const std::string availableKey = LocKey(sys) + "_available";
    const bool checkedBefore = plain.HasKey(checkedKey);
    plain.SetInt(checkedKey, 1);
    const auto infos = GetLocalizationsInfo(configValues);
    const int idx = FindLanguageInConfig(infos, sys);
    if (idx >= 0 && !plain.HasKey(availableKey)) {
        if (Trl::GetCurrentLanguageCode() == sys) {
            plain.SetInt(availableKey, 1);
        } else if (!checkedBefore) {
            plain.SetInt(availableKey, 1);
            plain.Flush();
            StartRoutine(DownloadLanguageFromServer(sys, infos[idx].version, true, false));
            co_return;
        } else {
            newLanguageInfoCode = sys;
            newLanguageInfoVersion = infos[idx].version;
            newLanguageInfoMessage = infos[idx].changeLanguageQuestion;
        }
    }
    plain.Flush();
    CheckDownloadNewerLanguage(Trl::GetCurrentLanguageCode(), true, false);
}

std::string GameConfig::GetServerUrl() const {
    std::string url;
    if (Platform::iOS()) url = serverUrl_iOS;
    else if (Platform::steam()) url = serverUrl_Steam;
    else if (Platform::macOsStandalone()) url = serverUrl_OSX;
    else if (Platform::winStore()) url = serverUrl_WindowsStore;
    else url = serverUrl;
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

void GameConfig::Awake() {
    if (GameConfig* other = instance.get(); other && other != this) {
        eng::Log::Error("GameConfig - duplicated object");
        eng::Object::Destroy(gameObject());
        return;
    }
    instance = eng::Handle<GameConfig>(this);
    eng::GameObject::DontDestroyOnLoad(gameObject());
    Initialize();
    if (!Platform::nintendoSwitch()) StartRoutine(DownloadConfigFromServer());
}

void GameConfig::OnDestroy() {
    if (instance.get() == this) instance = eng::Handle<GameConfig>();
}

void GameConfig::ResetForTests() {
    applicationVersion.clear();
    newerApplicationVersionAvailable.clear();
    configUpdatedEvents.clear();
    newConfigValuesDownloaded = false;
    instance = eng::Handle<GameConfig>();
    isInitialized = false;
    isDownloadAttemptFinished = false;
    isDownloadConnectionSucceeded = false;
    resourcesConfigValues.clear();
    configValues.clear();
    newLanguageInfoCode.clear();
    newLanguageInfoVersion.clear();
    newLanguageInfoMessage.clear();
    applyNewLanguageInfoCode.clear();
    SetWebFolderHost(std::nullopt);
}

[[maybe_unused]] static const bool kGameConfigTestReset = eng::TestReset::Register(40, [] { GameConfig::ResetForTests(); });
