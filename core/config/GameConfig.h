// The game's configuration: lines of key "=" value. The built-in copy ("Localization/GameConfig")
// and a downloaded copy (kept in the sealed store) compete by "ConfigVersion"; developer-mode lines
// stand in front of either. Also lists the offered languages, downloads newer language files into the
// plain store and offers the device's language once. Lookups work without the component.
//
// The web folder's host is a setting: "Settings/WebFolder" in resources ({"host": "https://..."}),
// replaced by "settings/WebFolder.json" in the data folder when that exists, or by SetWebFolderHost.
// An empty host skips every download; the built-in copies serve.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

/// Ordered (key, value) pairs; keys may repeat and the first match wins.
using ConfigLines = std::vector<std::pair<std::string, std::string>>;

/// One language file the config offers.
struct LocalizationInfo {
    std::string fileName;
    std::string languageCode;
    std::string version;
    std::string name;
    std::string changeLanguageQuestion;
};

struct TwoStringArrays {
    std::vector<std::string> array1;  // keys
    std::vector<std::string> array2;  // values
};

class GameConfig : public eng::Component {
    ZEL_COMPONENT(GameConfig, eng::Component)
public:
    GameConfig();

    // Web folders per build (scene data may replace them).
    std::string serverUrl, serverUrl_iOS, serverUrl_Steam, serverUrl_OSX, serverUrl_WindowsStore;

    static inline const std::string languageLocalizationDir = "Localization";
    static inline const std::string languageFilePrefix = "loc";
    static inline const std::string languagePlayerProfileKey = "Language";
    static inline const std::string configFile = "GameConfig";
    static inline const std::string keyGameID = "GameID";
    static inline const std::string keyConfigVersion = "ConfigVersion";
    static inline const std::string keyApplicationVersion = "ApplicationVersion";

    using ConfigValuesDownloadedCallback = void (*)();

    static inline std::string applicationVersion;
    static inline std::string newerApplicationVersionAvailable;
    static inline std::vector<ConfigValuesDownloadedCallback> configUpdatedEvents;
    static inline bool newConfigValuesDownloaded = false;
    static inline eng::Handle<GameConfig> instance;
    static inline bool isInitialized = false;
    static inline bool isDownloadAttemptFinished = false;
    static inline bool isDownloadConnectionSucceeded = false;
    static inline ConfigLines resourcesConfigValues;
    static inline ConfigLines configValues;
    static inline std::string newLanguageInfoCode, newLanguageInfoVersion, newLanguageInfoMessage;
    static inline std::string applyNewLanguageInfoCode;

    /// Parses a config text (BOM, CRLF, "//" lines, "/" comments except after http:, https:, ftp:),
    /// with the developer-mode lines in front.
    static ConfigLines ReadConfigValues(std::string_view text);
    static void Initialize();

    static std::string GetConfigValue(const std::string& key);
    static std::string GetConfigValue(const ConfigLines& list, const std::string& key);
    static bool HaveConfigValue(const std::string& key);
    static bool HaveConfigValue(const ConfigLines& list, const std::string& key);
    static int GetConfigValueAsInt(const std::string& key);
    static int GetConfigValueAsInt(const ConfigLines& list, const std::string& key);
    static bool GetConfigValueAsBool(const std::string& key);
    static bool GetConfigValueAsBool(const ConfigLines& list, const std::string& key);
    static float GetConfigValueAsFloat(const std::string& key);
    static float GetConfigValueAsFloat(const ConfigLines& list, const std::string& key);
    static std::vector<std::string> GetConfigValues(const std::string& key);
    static std::vector<std::string> GetConfigValues(const ConfigLines& list, const std::string& key);
    static TwoStringArrays GetConfigKeysAndValuesStartingWith(const std::string& prefix);
    static TwoStringArrays GetConfigKeysAndValuesStartingWith(const ConfigLines& list, const std::string& prefix);

    static std::string GetApplicationVersion();
    static const std::string& GetNewerApplicationVersionAvailable() { return newerApplicationVersionAvailable; }
    static bool IsConfigDownloadAttemptFinished() { return isDownloadAttemptFinished; }
    static bool IsCurrentConfigDownloadConnectionSucceeded() { return isDownloadConnectionSucceeded; }
    static void RegisterConfigValuesDownloadedCallback(ConfigValuesDownloadedCallback cb);
    static void UnregisterConfigValuesDownloadedCallback(ConfigValuesDownloadedCallback cb);

    /// "1.2.3.4" -> 1020304; at most 4 parts.
    static int GetVersionNumber(std::string_view text);
    /// Weights 1000, 100, 10, 1; capped at 32767.
    static int16_t GetVersionNumberShort(std::string_view text);

    static std::vector<LocalizationInfo> GetLocalizationsInfo();
    static std::vector<LocalizationInfo> GetLocalizationsInfo(const ConfigLines& list);
    static int FindLanguageInConfig(const std::vector<LocalizationInfo>& infos, const std::string& code);
    static std::string GetLanguageVersionFromConfig(const std::vector<LocalizationInfo>& infos, const std::string& code);
    static std::string StripExtFromLanguageFileName(const std::string& fileName);
    static bool HaveLanguageData(const std::string& code);
    static std::string GetLanguageDataVersion(const std::string& code);
    /// The downloaded or built-in text of a language, with the built-in parts 2 and 3 appended.
    static std::string GetLanguageData(const std::string& code);
    /// Forgets that the device's language was offered once (the system language changed), so it is
    /// offered again. The stored language texts and their marks are GameConfig's alone.
    static void ForgetLanguageOffer(const std::string& code);
    static bool HaveNewLanguageInfo() { return !newLanguageInfoCode.empty(); }
    static std::string GetNewLanguageInfoMessage();

    void OnApplyNewLanguageChange();
    void CheckUpdateChangedLanguage(const std::string& code) { CheckDownloadNewerLanguage(code, true, true); }
    void CheckDownloadNewerLanguage(const std::string& code, bool setLanguageAfterDownload, bool setLanguageInPrefs);
    eng::Routine DownloadLanguageFromServer(std::string code, std::string version, bool setLanguageAfterDownload,
                                            bool setLanguageInPrefs);
    eng::Routine DownloadConfigFromServer();
    /// The web folder of this build; empty when no host is set.
    std::string GetServerUrl() const;

    /// The web folder host from the settings ("" when none).
    static const std::string& WebFolderHost();
    /// Replaces the host setting (tests, tools); none goes back to the settings files.
    static void SetWebFolderHost(std::optional<std::string> host);
    /// Back to the state before the first use (tests).
    static void ResetForTests();

    void Awake() override;
    void OnDestroy() override;
};
