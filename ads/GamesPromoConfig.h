// The catalogue of the maker's other games: downloaded from the address the remote config gives,
// cached by version in the plain store, and read into records and a few promotion settings. The main
// menu hands it its hooks (language, config lookups) through Init.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class WWWwrapper;

class GamesPromoConfig : public eng::Component {
    ZEL_COMPONENT(GamesPromoConfig, eng::Component)
public:
    struct GameInfo {
        bool isNew = false;
        std::string ID, title, info, descr;
        std::string iconFile;
        std::vector<std::string> screensFiles;
        std::string videoStillFrameFile, videoUrl;
        float videoVolume = 1;
        std::string boundleID, installLink, openLink;
    };

    // Limits on what a download can make the game hold and fetch.
    static constexpr size_t kMaxTextBytes = 256 * 1024;
    static constexpr size_t kMaxGames = 50;
    static constexpr size_t kMaxScreens = 20;
    static constexpr size_t kMaxValueCodePoints = 2000;
    static constexpr float kMinShowIconTime = 0.5f;
    static constexpr const char* kCacheKeyPrefix = "GamesPromoConfigNew_";
    /// The version whose text is cached, so a newer version replaces it instead of piling up.
    static constexpr const char* kCachedVersionKey = "GamesPromoConfigCachedVer";

    static inline std::function<std::string()> Trl_GetCurrentLanguageCode;
    static inline std::function<void(bool)> WWWRequest_SetNewsletterSetting;
    static inline std::function<std::string(const std::string&)> GameConfig_GetConfigValue;
    static inline std::function<TwoStringArrays(const std::string&)> GameConfig_GetConfigKeysAndValuesStartingWith;

    static inline eng::Handle<eng::GameObject> instance;
    static inline std::string configPath, configVer;
    static inline bool initialized = false;
    static inline std::shared_ptr<WWWwrapper> configRequest;
    static inline std::optional<std::vector<GameInfo>> games;

    static inline std::string NewGameID;
    static inline float ShowIconTime = 3;
    static inline bool SwitchIconsWhenNewGame = false;
    static inline int NewGamePopupFirstDelayHours = 1, NewGamePopupNextDelayHours = 48, NewGamePopupRunsCountDelay = 2;
    static inline int OurGamesPopupFirstDelayHours = 48, OurGamesPopupNextDelayHours = 168, OurGamesPopupRunsCountDelay = 3;
    static inline int PopupDelayTime = 3;

    static void Init(std::function<std::string()> languageCode, std::function<void(bool)> newsletter,
                     std::function<std::string(const std::string&)> configValue,
                     std::function<TwoStringArrays(const std::string&)> configPrefix);
    /// The catalogue, none until it was read; the first call in a scene starts the loading.
    static const std::optional<std::vector<GameInfo>>& GetGames();
    /// Reads a catalogue text (with the remote config's "GamesPromo_" lines in front). Returns how
    /// many of the text's own lines were known keys; 0 for a text that is not a catalogue.
    static int ReadConfig(const std::string& text);
    static int IndexOf(const std::string& text, char c);
    static void LogError(const std::string& text);
    /// Puts every static back (tests).
    static void ResetForTests();

    void Start() override;
    void Update() override;

private:
    void StartLoading();
};
