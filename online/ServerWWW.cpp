/*
 * Sends one request to the game server per component and hands the parsed reply to the callback it
 * was built with. A static builder makes an object that outlives scene changes and fills in the
 * action, parameters and callbacks; Start then answers from the shared leaderboard cache or runs
 * Send. Send checks the preconditions, posts the form and passes the text to HandleReply, which
 * picks a reader by the action name. Failures go through Fail, and Remove destroys the object once
 * the request is over. Callbacks are skipped when the owner is gone or the request was cancelled.
 */
#include "online/ServerWWW.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/localization/Trl.h"
#include "core/web/WWWwrapper.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "online/CloudSave_Config.h"
#include "online/CloudSave_GameInterface.h"
#include "online/CloudSave_ServerCoroutine.h"
#include "online/CloudSave_UserSession.h"
#include "online/CloudSave_Utils.h"

ZEL_REGISTER(ServerWWW) {}

using eng::operator co_await;

namespace {
// The builder, the cache lookup in Start and the dispatch in HandleReply all compare against this
// one name.
const std::string kLeaderboard = "GetChallangeOfTheDayLeaderboard";

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Takes the whole text or nothing: on a tail, an overflow or empty input it returns false and
// leaves out untouched. An unsigned T also refuses a minus sign.
template <class T>
bool ParseInt(std::string_view s, T& out) {
    T v{};
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return false;
    out = v;
    return true;
}

// std::from_chars takes no leading '+', so it is removed first: "+4.5" reads as 4.5. It does
// accept "inf" and "nan", which is why ParseSaveParams tests its floats with std::isfinite.
float ParseFloat(std::string_view s) {
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return 0;
    return static_cast<float>(v);
}

// Base64 text of a reply: malformed reads as "" (logged); the decoded text made printable and cut.
std::string FromBase64(std::string_view text, const char* what) {
    auto decoded = CloudSave_Utils::DecodeBase64(text);
    if (!decoded) {
        eng::Log::Error(std::string("MultiplayerWWW: the ") + what + " is not Base64; it reads as empty");
        return "";
    }
    // The bytes are returned as decoded. Names are passed through Printable by the readers, while
    // a title goes to LoadFromString.
    return *decoded;
}

std::string NoName(uint32_t id) { return Trl::GetFormat("tCommunityLeaderboardPlayerNoName", std::to_string(id)); }
}  // namespace

const char* ServerWWWErrorCodeName(ServerWWWErrorCode code) {
    switch (code) {
        case ServerWWWErrorCode::CloudSaveNotInitialized: return "CloudSaveNotInitialized";
        case ServerWWWErrorCode::CloudSaveNotLoggedIn: return "CloudSaveNotLoggedIn";
        case ServerWWWErrorCode::ErrorConnectingServer: return "ErrorConnectingServer";
        case ServerWWWErrorCode::ErrorAuthorNotFound: return "ErrorAuthorNotFound";
    }
    return "";
}

// ---- builders ----

ServerWWW* ServerWWW::CreateRequest(const std::string& act, const Parameters& params, bool force) {
    eng::GameObject* go = eng::GameObject::Create("MultiplayerWWW_" + act);
    eng::GameObject::DontDestroyOnLoad(go);
    auto* w = go->AddComponent<ServerWWW>();
    // Start and Send read these fields, and the builders add their callbacks after this returns,
    // so all of it must be in place before Start runs.
    w->action = act;
    for (const auto& p : params) w->parameters.push_back(p);
    w->forceCloudSaveLogged = force;
    return w;
}

ServerWWW* ServerWWW::SetNewsletterSetting(bool agree) {
    // No callback is set and HandleReply has no branch for this action, so the caller learns
    // nothing of the outcome.
    return CreateRequest("SetNewsletter", {{"Newsletter", agree ? "1" : "0"}}, true);
}

ServerWWW* ServerWWW::ChangePlayerName(const std::string& name, ResultCallback result, ErrorCallback error) {
    ServerWWW* w = CreateRequest("Multi_ChangePlayerName", {{"PlayerName", name}}, true);
    w->returnCallback = std::move(result);
    w->errorCallback = std::move(error);
    return w;
}

ServerWWW* ServerWWW::SetLevelParams(int64_t guid, int rateDifficulty, int prevRateDifficulty, int rateRating,
                                     int prevRateRating, bool increaseGamesCount, bool increaseGames2Count,
                                     ResultCallback result, ErrorCallback error) {
    Parameters p = {{"SaveId", std::to_string(guid)}};
    // A negative rating means "not rated": it is left out together with its previous value. 0 is a
    // real rating and is sent. The previous value is not checked, so a rating of 2 after -1 sends
    // Difficulty=2 and PrevDifficulty=-1.
    if (rateDifficulty >= 0) {
        p.push_back({"Difficulty", std::to_string(rateDifficulty)});
        p.push_back({"PrevDifficulty", std::to_string(prevRateDifficulty)});
    }
    if (rateRating >= 0) {
        p.push_back({"Rating", std::to_string(rateRating)});
        p.push_back({"PrevRating", std::to_string(prevRateRating)});
    }
    if (increaseGamesCount) p.push_back({"IncreaseGamesCount", "1"});
    if (increaseGames2Count) p.push_back({"IncreaseGames2Count", "1"});
    ServerWWW* w = CreateRequest("SetGameSaveParamsV2", p, false);
    w->returnCallback = std::move(result);
    w->errorCallback = std::move(error);
    return w;
}

ServerWWW* ServerWWW::GetLevelSave(int64_t guid, ItemCallback result, ErrorCallback error) {
    // GetLevelSaveParams uses the same action with RetSave 0, so both replies go through
    // ParseSaveReply.
    ServerWWW* w = CreateRequest("GetGameSaveV2", {{"SaveId", std::to_string(guid)}, {"RetSave", "1"}}, false);
    w->returnCallbackItem = std::move(result);
    w->errorCallback = std::move(error);
    return w;
}

ServerWWW* ServerWWW::GetLevelSaveParams(int64_t guid, ItemCallback result, ErrorCallback error) {
    ServerWWW* w = CreateRequest("GetGameSaveV2", {{"SaveId", std::to_string(guid)}, {"RetSave", "0"}}, false);
    w->returnCallbackItem = std::move(result);
    w->errorCallback = std::move(error);
    return w;
}

ServerWWW* ServerWWW::GetLevelsList(int nation, int difficulty, int sortByType, const std::string& author,
                                    const std::vector<int64_t>& onlyGuids, int64_t topGuid, int startIndex, int maxCount,
                                    ListCallback result, ErrorCallback error) {
    Parameters p = {{"Nation", std::to_string(nation)},
                    {"Difficulty", std::to_string(difficulty)},
                    {"Author", CloudSave_Utils::EncodeBase64(author)},
                    {"SortByType", std::to_string(sortByType)},
                    {"StartIndex", std::to_string(startIndex)},
                    {"MaxCount", std::to_string(maxCount)}};
    if (!onlyGuids.empty()) {
        std::string ids;
        // Gives a list such as "5;7;9"; ids beyond kMaxOnlyIds are dropped without a message.
        for (size_t i = 0; i < onlyGuids.size() && i < kMaxOnlyIds; ++i) ids += (i ? ";" : "") + std::to_string(onlyGuids[i]);
        p.push_back({"OnlyId", ids});
    }
    p.push_back({"TopId", std::to_string(topGuid)});
    ServerWWW* w = CreateRequest("GetGameSavesListV2", p, false);
    // The limit is applied again when the reply is read, so a server that sends more records
    // cannot make the list longer. A negative maxCount becomes 0 here, since as size_t it would be
    // huge.
    w->maxRecords = static_cast<size_t>(std::max(0, maxCount));
    w->returnCallbackList = std::move(result);
    w->errorCallback = std::move(error);
    return w;
}

ServerWWW* ServerWWW::SendCustomMissionScore(int points, ResultCallback result, ErrorCallback error) {
    // A leaderboard kept from before would hide the new points until it expires, so the next
    // request has to ask the server.
    cachedReplies.clear();
    ServerWWW* w = CreateRequest("CompletedChallangeOfTheDay", {{"Points", std::to_string(points)}}, true);
    w->returnCallback = std::move(result);
    w->errorCallback = std::move(error);
    return w;
}

ServerWWW* ServerWWW::GetCustomMissionsLeaderboard(bool includePlayer, ScoresCallback result, ErrorCallback error) {
    // The player's own score is asked for only when logged in. The same value decides whether the
    // login is required, so a logout before Send runs ends in CloudSaveNotLoggedIn.
    const bool logged = CloudSave_UserSession::IsLoggedIn();
    ServerWWW* w = CreateRequest(kLeaderboard, {{"IncludePlayerScore", includePlayer && logged ? "2" : "0"}}, logged);
    w->returnCallbackScores = std::move(result);
    w->errorCallback = std::move(error);
    return w;
}

void ServerWWW::CancelRequest() {
    // Send may be waiting for the network at this moment; it tests this flag when it resumes.
    // Dropping the callbacks also releases whatever they captured.
    cancelRequest = true;
    returnCallback = nullptr;
    returnCallbackItem = nullptr;
    returnCallbackList = nullptr;
    returnCallbackScores = nullptr;
    errorCallback = nullptr;
    Remove();
}

void ServerWWW::SetOwner(eng::Component* owner) {
    owner_ = owner;
    // Tells a request that never had an owner from one that was given one; passing null goes back
    // to having none.
    hasOwner_ = owner != nullptr;
}

void ServerWWW::Remove() {
    // Can be reached twice for one request: when a list reply fails, HandleReply calls Fail, which
    // removes the object, and Send then calls Remove again.
    if (removed_) return;
    removed_ = true;
    eng::Object::Destroy(gameObject());
}

// ---- life ----

void ServerWWW::Start() {
    if (cancelRequest) return;
    const float now = eng::Time::time();
    // Old replies are dropped before the search, so a hit below is at most kCacheSeconds old.
    std::erase_if(cachedReplies, [&](const CachedReply& c) { return now - c.time > kCacheSeconds; });
    if (action == kLeaderboard) {
        auto include = [](const Parameters& p) {
            for (const auto& [k, v] : p)
                if (k == "IncludePlayerScore") return v;
            return std::string();
        };
        for (const CachedReply& c : cachedReplies) {
            // The e-mail is part of the match because a reply may hold one account's own score. Of
            // the parameters only IncludePlayerScore is compared.
            if (c.logged_mail == CloudSave_UserSession::logged_email && c.action == action &&
                include(c.parameters) == include(parameters)) {
                // Copied because the callback may call SendCustomMissionScore, which clears
                // cachedReplies and would leave a reference into it dangling. For the same reason
                // the loop is left right after the call.
                const std::string reply = c.reply;
                // true keeps the reply from being stored again, which would renew its age and keep
                // an old board alive.
                HandleReply(reply, true);
                Remove();
                return;
            }
        }
    }
    StartRoutine(Send());
}

eng::Routine ServerWWW::Send() {
    if (!CloudSave_GameInterface::instance) {
        // Waiting a frame, here and in the two checks below, means the error callback does not run
        // inside Start. If the request is cancelled during that frame, Fail finds no callback to
        // call.
        co_await eng::NextFrame();
        Fail(ServerWWWErrorCode::CloudSaveNotInitialized);
        co_return;
    }
    if (forceCloudSaveLogged && !CloudSave_UserSession::IsLoggedIn()) {
        co_await eng::NextFrame();
        Fail(ServerWWWErrorCode::CloudSaveNotLoggedIn);
        co_return;
    }
    // Without a server nothing is sent.
    if (!CloudSave_Config::HasServer()) {
        co_await eng::NextFrame();
        Fail(ServerWWWErrorCode::ErrorConnectingServer);
        co_return;
    }
    eng::HttpFields form = CloudSave_ServerCoroutine::Header(action);
    // Mail and password are sent only with requests built to need a login.
    if (forceCloudSaveLogged) {
        // The session keeps the password's digest, which is what the server takes.
        form.push_back({"Mail", CloudSave_UserSession::logged_email});
        form.push_back({"Password", CloudSave_UserSession::logged_password});
    }
    for (const auto& p : parameters) form.push_back(p);
    eng::HttpOptions options = CloudSave_ServerCoroutine::RequestOptions();
    options.maxBodyBytes = kMaxReplyBytes;
    const std::string url = CloudSave_Utils::GetUrlWithSecureProtocol(CloudSave_Config::Get().URLtoServer);
    // The shared pointer lives in the coroutine's frame and keeps the request alive while Send is
    // suspended.
    auto www = std::make_shared<WWWwrapper>(eng::Http::PostForm(url, form, {}, options));
    co_await www;
    // CancelRequest has already called Remove, so nothing is left to do.
    if (cancelRequest) co_return;
    // A transport error ends in Fail. A reply that merely contains the word "error" is logged
    // further down and still goes to HandleReply, where its action decides what it means.
    if (auto err = www->error()) {
        eng::Log::Error("MultiplayerWWW: " + action + ": " + CloudSave_Utils::CutForLog(*err));
        Fail(ServerWWWErrorCode::ErrorConnectingServer);
        co_return;
    }
    // The text is copied before Dispose gives up the request that holds it.
    const std::string reply = www->text();
    www->Dispose();
    if (Lower(reply).find("error") != std::string::npos)
        eng::Log::Error("MultiplayerWWW: error result: " + CloudSave_Utils::CutForLog(reply));
    HandleReply(reply, false);
    Remove();
}

void ServerWWW::Fail(ServerWWWErrorCode code) {
    eng::Log::Info(std::string("MultiplayerWWW: ErrorCallback ") + ServerWWWErrorCodeName(code));
    // The callback runs before Remove, while this object has not yet been marked for destruction.
    if (errorCallback && !OwnerGone()) errorCallback(code);
    Remove();
}

void ServerWWW::HandleReply(const std::string& reply, bool fromCache) {
    if (cancelRequest) return;
    // A missing owner only stops the callbacks: a new player name is still stored in the session
    // and a leaderboard is still cached.
    const bool reach = !OwnerGone();
    if (action == "Multi_ChangePlayerName") {
        const bool ok = reply.find("<CHANGENAME_OK>") != std::string::npos;
        // The name is taken from the parameters that were sent; the reply is only searched for the
        // OK tag. Nothing changes in the session when the server refuses.
        if (ok)
            for (const auto& [k, v] : parameters)
                if (k == "PlayerName") CloudSave_UserSession::logged_player_name = v;
        if (returnCallback && reach) returnCallback(ok);
    } else if (action == "SetGameSaveParamsV2") {
        if (returnCallback && reach) returnCallback(Lower(reply).find("<setparams_ok>") != std::string::npos);
    } else if (action == "GetGameSaveV2") {
        if (returnCallbackItem && reach) returnCallbackItem(ParseSaveReply(reply));
    } else if (action == "GetGameSavesListV2") {
        std::vector<ServerCustomCampaignItem> list;
        int total = -1;
        if (!ParseListReply(reply, maxRecords, list, total)) {
            // Here the error callback takes the place of the list callback, so the caller gets one
            // of the two, not both.
            Fail(ServerWWWErrorCode::ErrorAuthorNotFound);
            return;
        }
        if (returnCallbackList && reach) returnCallbackList(std::move(list), total);
    } else if (action == kLeaderboard) {
        // Only a reply that holds rows is kept: an error would show an empty board for minutes.
        if (!fromCache && reply.find("<SCORE_PLAYER>") != std::string::npos)
            cachedReplies.push_back({CloudSave_UserSession::logged_email, action, parameters, reply, eng::Time::time()});
        // The rows are read anew from a cached reply too, so an appended own row shows the name
        // the session holds now.
        if (returnCallbackScores && reach) returnCallbackScores(ParseLeaderboard(reply));
    }
}

// ---- readers ----

ServerCustomCampaignItem ServerWWW::ParseSaveParams(std::string_view record) {
    // Reads a record such as "id=12, player_name=QW5u, rating_avrg=4.5" into guid 12, the name
    // "Ann" and a rating of 4.5. Unknown keys are ignored, and a missing key leaves the field's
    // default, subject to the range checks at the end.
    ServerCustomCampaignItem item;
    for (const auto& entry : CloudSave_Utils::ParseKeysAssignedValues(record, ',', 64)) {
        const std::string k = Lower(entry.first);
        const std::string& value = entry.second;
        auto integer = [&value](int32_t& field) {
            // ParseInt leaves the field as it was on bad text, so the 0 must be set here.
            if (!ParseInt(value, field)) field = 0;
        };
        if (k == "id") {
            if (!ParseInt(value, item.guid)) item.guid = 0;
        } else if (k == "title") {
            // Reset first, so a malformed or empty title leaves a blank one.
            item.trlTitle = CustomMissionTranslatedText();
            const std::string title = FromBase64(value, "title");
            if (!title.empty()) item.trlTitle.LoadFromString(title);
        } else if (k == "account_id") integer(item.account_id);
        else if (k == "player_name") item.player_name = CloudSave_Utils::Printable(FromBase64(value, "player name"), kMaxNameCodePoints);
        else if (k == "author_difficulty") integer(item.author_difficulty);
        else if (k == "missions") integer(item.missions);
        else if (k == "nation") integer(item.nation);
        else if (k == "rating_cnt") integer(item.rating_cnt);
        else if (k == "rating_avrg") item.rating_avrg = ParseFloat(value);
        else if (k == "rating_weight") item.rating_weight = ParseFloat(value);
        else if (k == "difficulty_cnt") integer(item.difficulty_cnt);
        else if (k == "difficulty_avrg") item.difficulty_avrg = ParseFloat(value);
        else if (k == "difficulty_lvl") integer(item.difficulty_lvl);
        else if (k == "totalgames_cnt") integer(item.totalgames_cnt);
        else if (k == "totalgames2_cnt") integer(item.totalgames2_cnt);
    }
    // Server values that pick a flag, a difficulty name or a rounded rating are kept in range.
    if (item.nation < 0 || item.nation > 4) item.nation = -1;
    if (item.difficulty_lvl < 0 || item.difficulty_lvl > 3) item.difficulty_lvl = 0;
    // The finite test is needed besides the range: NaN compares false with both 0 and 5 and would
    // slip through. A rating of 7 becomes 0, not 5.
    if (!std::isfinite(item.rating_avrg) || item.rating_avrg < 0 || item.rating_avrg > 5) item.rating_avrg = 0;
    if (!std::isfinite(item.rating_weight)) item.rating_weight = 0;
    if (!std::isfinite(item.difficulty_avrg)) item.difficulty_avrg = 0;
    return item;
}

std::optional<ServerCustomCampaignItem> ServerWWW::ParseSaveReply(std::string_view reply) {
    std::string params;
    // A reply without PARAMS reaches the item callback as "no item", not the error callback. The
    // save text is optional, so a reply with parameters alone is a full answer.
    if (!CloudSave_Utils::GetValueInsideTag(reply, "PARAMS", params)) return std::nullopt;
    ServerCustomCampaignItem item = ParseSaveParams(params);
    std::string save;
    if (CloudSave_Utils::GetValueInsideTag(reply, "##SAVE", save)) item.save = std::move(save);
    return item;
}

bool ServerWWW::ParseListReply(std::string_view reply, size_t maxRecords, std::vector<ServerCustomCampaignItem>& list,
                               int& total) {
    // False means only that the author is unknown. A reply without records gives true and an empty
    // list, and a total of -1 means the server's count was missing or unreadable.
    list.clear();
    if (Lower(reply).find("<author_not_found>") != std::string::npos) return false;
    if (!CloudSave_Utils::GetIntValueOfTag(reply, "<TOTAL_COUNT=", total)) total = -1;
    if (maxRecords == 0) return true;
    for (const std::string& r : CloudSave_Utils::GetValuesInsideTags(reply, "SAVE", maxRecords)) list.push_back(ParseSaveParams(r));
    return true;
}

std::vector<LeaderboardScore> ServerWWW::ParseLeaderboard(std::string_view reply) {
    std::vector<LeaderboardScore> rows;
    const uint32_t own = CloudSave_UserSession::logged_account_id;
    bool ownSeen = false;
    // Rows stay in the order of the server's blocks; nothing is sorted here. At most
    // kMaxLeaderboardRows blocks are read, and the own row added at the end may come on top of
    // that.
    for (const std::string& block : CloudSave_Utils::GetValuesInsideTags(reply, "SCORE_PLAYER", kMaxLeaderboardRows)) {
        LeaderboardScore s;
        for (const auto& [key, value] : CloudSave_Utils::ParseKeysAssignedValues(block, ',', 32)) {
            const std::string k = Upper(key);
            // Either kind of id lands in account_id, the field that the tests for duplicates and
            // for the own row use. An unreadable number leaves the field's default.
            if (k == "ACCOUNT_ID" || k == "CLAN_ID") ParseInt(value, s.account_id);
            else if (k == "NAME") s.playerName = CloudSave_Utils::Printable(FromBase64(value, "leaderboard name"), kMaxNameCodePoints);
            else if (k == "TAG") s.playerName = CloudSave_Utils::Printable(value, kMaxNameCodePoints);
            else if (StartsWith(k, "GAMES")) ParseInt(value, s.gamesCnt);
            else if (StartsWith(k, "POINTS")) ParseInt(value, s.points);
            else if (StartsWith(k, "POSITION")) ParseInt(value, s.position);
        }
        // Without an id a row can be neither matched nor given a placeholder name. This also means
        // that an own id of 0 matches no row.
        if (s.account_id == 0) continue;
        auto same = std::find_if(rows.begin(), rows.end(), [&](const LeaderboardScore& r) { return r.account_id == s.account_id; });
        // A repeated id updates the first row rather than adding one: id 7 with 10 points and
        // later with 15 gives one row, in the first place, with 15. The name and own flag of the
        // first row stay.
        if (same != rows.end()) {
            same->position = s.position;
            same->points = s.points;
            same->gamesCnt = s.gamesCnt;
            continue;
        }
        if (s.playerName.empty()) s.playerName = NoName(s.account_id);
        s.own = s.account_id == own;
        ownSeen = ownSeen || s.own;
        rows.push_back(std::move(s));
    }
    // A logged-in player missing from the reply is still listed, last and with position, points
    // and games at their defaults. An own id of 0 means no account is known, so nothing is added.
    if (!ownSeen && own != 0) {
        LeaderboardScore s;
        s.account_id = own;
        s.playerName = CloudSave_UserSession::logged_player_name.empty() ? NoName(own) : CloudSave_UserSession::logged_player_name;
        s.own = true;
        rows.push_back(std::move(s));
    }
    return rows;
}
