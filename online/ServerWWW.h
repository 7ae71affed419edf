// The community side of the game server: the list of shared campaigns, one campaign's text, ratings
// and play counts, the custom-mission leaderboard, the player name and the newsletter flag. Each
// request is a component on a kept-alive object of its own, which removes itself once the reply is
// handled or the request failed; the caller keeps the handle only to cancel it.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/CustomMissionTranslatedText.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

enum class ServerWWWErrorCode { CloudSaveNotInitialized = 0, CloudSaveNotLoggedIn = 1, ErrorConnectingServer = 2, ErrorAuthorNotFound = 3 };
const char* ServerWWWErrorCodeName(ServerWWWErrorCode code);

/// One shared campaign as the server lists it.
struct ServerCustomCampaignItem {
    int64_t guid = 0;
    CustomMissionTranslatedText trlTitle;
    int32_t account_id = 0;
    std::string player_name;
    int32_t author_difficulty = 0;
    int32_t missions = 0;
    /// The campaign's nation; -1 when the server named none of the five.
    int32_t nation = 0;
    int32_t rating_cnt = 0;
    /// 0 (not available) unless the server gave a finite value from 0 to 5.
    float rating_avrg = 0;
    float rating_weight = 0;
    int32_t difficulty_cnt = 0;
    float difficulty_avrg = 0;
    /// All 0, Easy 1, Medium 2, Hard 3; another value reads as All.
    int32_t difficulty_lvl = 0;
    int32_t totalgames_cnt = 0;
    int32_t totalgames2_cnt = 0;
    std::string save;
};

struct LeaderboardScore {
    uint32_t account_id = 0;
    std::string playerName;
    int32_t position = 0, gamesCnt = 0, points = 0;
    bool own = false;
};

class ServerWWW : public eng::Component {
    ZEL_COMPONENT(ServerWWW, eng::Component)
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    using ResultCallback = std::function<void(bool)>;
    using ItemCallback = std::function<void(std::optional<ServerCustomCampaignItem>)>;
    using ListCallback = std::function<void(std::vector<ServerCustomCampaignItem>, int total)>;
    using ScoresCallback = std::function<void(std::vector<LeaderboardScore>)>;
    using ErrorCallback = std::function<void(ServerWWWErrorCode)>;

    struct CachedReply {
        std::string logged_mail, action;
        Parameters parameters;
        std::string reply;
        float time = 0;
    };
    /// Replies of the leaderboard, kept for 300 s of game time.
    static inline std::vector<CachedReply> cachedReplies;
    static constexpr float kCacheSeconds = 300;
    /// Limits on what a reply may make: bytes taken, leaderboard rows, shown names.
    static constexpr size_t kMaxReplyBytes = 2u << 20;
    static constexpr size_t kMaxLeaderboardRows = 200;
    static constexpr size_t kMaxNameCodePoints = 64;
    static constexpr size_t kMaxOnlyIds = 50;

    std::string action;
    Parameters parameters;
    bool forceCloudSaveLogged = false;
    ResultCallback returnCallback;
    ItemCallback returnCallbackItem;
    ListCallback returnCallbackList;
    ScoresCallback returnCallbackScores;
    ErrorCallback errorCallback;
    bool cancelRequest = false;
    /// List records read at most (the count asked for).
    size_t maxRecords = 0;

    static ServerWWW* SetNewsletterSetting(bool agree);
    static void SetNewsletterSettingVoid(bool agree) { SetNewsletterSetting(agree); }
    static ServerWWW* ChangePlayerName(const std::string& name, ResultCallback result, ErrorCallback error);
    static ServerWWW* SetLevelParams(int64_t guid, int rateDifficulty, int prevRateDifficulty, int rateRating, int prevRateRating,
                                     bool increaseGamesCount, bool increaseGames2Count, ResultCallback result,
                                     ErrorCallback error);
    static ServerWWW* GetLevelSave(int64_t guid, ItemCallback result, ErrorCallback error);
    static ServerWWW* GetLevelSaveParams(int64_t guid, ItemCallback result, ErrorCallback error);
    static ServerWWW* GetLevelsList(int nation, int difficulty, int sortByType, const std::string& author,
                                    const std::vector<int64_t>& onlyGuids, int64_t topGuid, int startIndex, int maxCount,
                                    ListCallback result, ErrorCallback error);
    static ServerWWW* SendCustomMissionScore(int points, ResultCallback result, ErrorCallback error);
    static ServerWWW* GetCustomMissionsLeaderboard(bool includePlayer, ScoresCallback result, ErrorCallback error);

    static ServerWWW* CreateRequest(const std::string& action, const Parameters& parameters, bool forceCloudSaveLogged);
    /// Nothing is reported afterwards; the request's object goes.
    void CancelRequest();
    /// Callbacks reach the caller only while `owner` lives (a window gone before the reply hears nothing).
    void SetOwner(eng::Component* owner);

    /// The readers, for the replies of their actions.
    static ServerCustomCampaignItem ParseSaveParams(std::string_view record);
    static std::optional<ServerCustomCampaignItem> ParseSaveReply(std::string_view reply);
    /// False when the author was not found; else the records (at most `maxRecords`) and the total (-1: none given).
    static bool ParseListReply(std::string_view reply, size_t maxRecords, std::vector<ServerCustomCampaignItem>& list,
                               int& total);
    static std::vector<LeaderboardScore> ParseLeaderboard(std::string_view reply);

    void Start() override;

private:
    eng::Routine Send();
    void HandleReply(const std::string& reply, bool fromCache);
    void Fail(ServerWWWErrorCode code);
    bool OwnerGone() const { return hasOwner_ && !owner_; }
    void Remove();
    eng::Handle<eng::Component> owner_;
    bool hasOwner_ = false;
    bool removed_ = false;
};
