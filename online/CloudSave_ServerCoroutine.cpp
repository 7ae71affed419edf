/*
 * Runs the cloud commands against the game server and turns replies into results. Each command's
 * Run has the same shape: announce the start, reset its results, build form fields, await the
 * shared Exchange, copy result_ into its own flag, announce the end. Exchange posts the form and
 * passes a reply that qualifies to the virtual ReadReply, which login and load use to extract
 * saves through one common parser. The user session is shared state: most commands take
 * credentials from it, a login reply writes account data into it, and a store compares against its
 * cloud copy.
 */
#include "online/CloudSave_ServerCoroutine.h"

#include <algorithm>

#include "core/localization/Trl.h"
#include "core/platform/Platform.h"
#include "core/web/WWWwrapper.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "online/CloudSave_Config.h"
#include "online/CloudSave_Game.h"
#include "online/CloudSave_UserSession.h"
#include "online/CloudSave_Utils.h"

ZEL_REGISTER(CloudSave_ServerCoroutine) {}
ZEL_REGISTER(CloudSave_ServerCoroutine_Login) {}
ZEL_REGISTER(CloudSave_ServerCoroutine_LoadGameSave) {}
ZEL_REGISTER(CloudSave_ServerCoroutine_StoreGameSave) {}
ZEL_REGISTER(CloudSave_ServerCoroutine_ChangePassword) {}
ZEL_REGISTER(CloudSave_ServerCoroutine_DeleteAccount) {}
ZEL_REGISTER(CloudSave_ServerCoroutine_SendResetPassword) {}
ZEL_REGISTER(CloudSave_ServerCoroutine_SetNewsletter) {}

using eng::operator co_await;

namespace {
// Applies only to the part of a server error after "#"; the main error text has its own limit of
// 64 in FailureMessage.
constexpr size_t kErrorExtensionCodePoints = 120;

bool LoggedIn() { return CloudSave_UserSession::IsLoggedIn(); }

// Callers build these fields before the login check has taken effect; when no one is logged in,
// Exchange gets allowed as false and the fields are never posted. The stored password goes out as
// it stands, without a further digest.
eng::HttpFields Credentials() {
    return {{"Mail", CloudSave_UserSession::logged_email}, {"Password", CloudSave_UserSession::logged_password}};
}

// Taking the second list by value lets its strings be moved out. Order is kept, so the common
// header fields come first in the form.
void Append(eng::HttpFields& to, eng::HttpFields more) {
    for (auto& f : more) to.push_back(std::move(f));
}
}  // namespace

// Names become part of form field names and of block headers, where "=" ends the name and ">" ends
// the header, so neither may occur in one. The explicit ranges do not depend on the locale and
// refuse each byte of a non-ASCII letter. A name of 64 bytes passes, one of 65 does not.
bool CloudSave_Limits::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > maxNameLength) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// The parser ends a block at the first closing marker. Data such as "ab</##SAVE>cd" would come
// back as "ab" and then fail its digest check, so BuildFields refuses it before sending.
bool CloudSave_Limits::HoldsMarker(std::string_view data) {
    return data.find("<##SAVE_") != std::string_view::npos || data.find("</##SAVE>") != std::string_view::npos ||
           data.find("<NO_SAVE>") != std::string_view::npos;
}

// ---- base ----

CloudSave_ServerCoroutine::CoroutineType CloudSave_ServerCoroutine::GetCoroutineType() const {
    // A subclass that lacks an override reports itself as a login, with this log line as the only
    // hint.
    eng::Log::Error("must be implemented");
    return CoroutineType::Login;
}

// The lone co_return makes this a valid routine that ends at once. It skips CallOnStart and
// CallOnEnd, so a listener hears nothing from it.
eng::Routine CloudSave_ServerCoroutine::Run() {
    eng::Log::Error("must be implemented");
    co_return;
}

bool CloudSave_ServerCoroutine::GetResult() const {
    eng::Log::Error("must be implemented");
    return false;
}

const char* CloudSave_ServerCoroutine::TypeName(CoroutineType kind) {
    switch (kind) {
        case CoroutineType::ChangePassword: return "ChangePassword";
        case CoroutineType::LoadGameSave: return "LoadGameSave";
        case CoroutineType::Login: return "Login";
        case CoroutineType::OpenSSLSession: return "OpenSSLSession";
        case CoroutineType::SendResetPassword: return "SendResetPassword";
        case CoroutineType::StoreGameSave: return "StoreGameSave";
        case CoroutineType::SetNewsletter: return "SetNewsletter";
        case CoroutineType::DeleteAccount: return "DeleteAccount";
    }
    // Reached only by a value outside the enum. With no default case above, a compiler can warn
    // when a new kind is added without a name.
    return "";
}

CloudSave_ServerCoroutine* CloudSave_ServerCoroutine::Instantiate(CoroutineType kind,
                                                                  CloudSave_CoroutineCallback* callback,
                                                                  bool keepAlive) {
    CloudSave_ServerCoroutine* c = nullptr;
    // The tag is a null pointer that is never dereferenced; it only carries the component type
    // into the generic lambda, so all kinds share one creation path.
    auto make = [&](auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        eng::GameObject* go = eng::GameObject::Create(TypeName(kind));
        if (keepAlive) eng::GameObject::DontDestroyOnLoad(go);
        c = go->AddComponent<T>();
    };
    switch (kind) {
        case CoroutineType::ChangePassword: make(static_cast<CloudSave_ServerCoroutine_ChangePassword*>(nullptr)); break;
        case CoroutineType::LoadGameSave: make(static_cast<CloudSave_ServerCoroutine_LoadGameSave*>(nullptr)); break;
        case CoroutineType::Login: make(static_cast<CloudSave_ServerCoroutine_Login*>(nullptr)); break;
        case CoroutineType::SendResetPassword:
            make(static_cast<CloudSave_ServerCoroutine_SendResetPassword*>(nullptr));
            break;
        case CoroutineType::StoreGameSave: make(static_cast<CloudSave_ServerCoroutine_StoreGameSave*>(nullptr)); break;
        case CoroutineType::SetNewsletter: make(static_cast<CloudSave_ServerCoroutine_SetNewsletter*>(nullptr)); break;
        case CoroutineType::DeleteAccount: make(static_cast<CloudSave_ServerCoroutine_DeleteAccount*>(nullptr)); break;
        // Returns before make runs, so no scene object is left behind. Callers have to expect null
        // for this kind.
        case CoroutineType::OpenSSLSession: return nullptr;  // the key exchange is off
    }
    // Set only after the component is attached, so nothing that runs during AddComponent can reach
    // the listener. The pointer is not owned: the listener has to outlive the command or outlast
    // its Destroy call.
    if (c) c->callback = callback;
    return c;
}

void CloudSave_ServerCoroutine::Destroy() {
    // Cleared first, so a routine still under way can no longer reach the listener; CallOnStart,
    // CallOnEnd and InfoMessage all test for null.
    callback = nullptr;
    eng::Object::Destroy(gameObject());
}

void CloudSave_ServerCoroutine::CallOnStart() {
    // Set before the listener is told, so IsRunning already answers true inside OnStartCoroutine.
    isRunning = true;
    if (callback) callback->OnStartCoroutine(this);
}

// Each Run must store its result before calling this, because the listener may read it at once. It
// is also the last step of each Run, so the command's members are not used after the listener
// returns.
void CloudSave_ServerCoroutine::CallOnEnd() {
    isRunning = false;
    if (callback) callback->OnEndCoroutine(this);
}

void CloudSave_ServerCoroutine::InfoMessage(const std::string& text, bool warning) {
    if (callback) callback->InfoMessage(text, warning);
}

eng::HttpOptions CloudSave_ServerCoroutine::RequestOptions() {
    eng::HttpOptions o;
    o.caFile = CloudSave_Config::Get().caFile;
    o.maxBodyBytes = CloudSave_Config::maxReplyBytes;
    o.timeoutSeconds = CloudSave_Config::requestTimeoutSeconds;
    // The form can carry mail and password digest; without redirects it goes to the configured
    // address only.
    o.followRedirects = false;
    return o;
}

// Session id and configuration are read at the moment of the call, so each exchange carries the
// values current when it is posted.
eng::HttpFields CloudSave_ServerCoroutine::Header(const std::string& action) {
    return {{"Action", action},
            {"Hash", CloudSave_Config::Get().gameHashCode},
            {"GameName", CloudSave_Game::gameID},
            {"GameVersion", CloudSave_Game::gameVersion},
            {"SID", CloudSave_UserSession::session_id}};
}

std::string CloudSave_ServerCoroutine::FailureMessage(std::string_view reply) {
    std::string text, ext;
    // The second test demands a ">" after "<ERROR=", so an error tag cut off in transit counts as
    // a bad reply. If "<ERROR=" is absent, the inner find gives npos, and searching from there
    // finds nothing either.
    if (!CloudSave_Utils::ParseErrorCode(reply, text, ext) || reply.find('>', reply.find("<ERROR=")) == std::string_view::npos)
        return "tCloudErrorBadReply";
    text = CloudSave_Utils::Printable(text, 64);
    ext = CloudSave_Utils::Printable(ext, kErrorExtensionCodePoints);
    // The tag is rebuilt from the trimmed parts. Text "tBad" with extension "7" gives
    // "<ERROR=tBad#7>"; with an empty extension the "#" goes too, giving "<ERROR=tBad>".
    return "<ERROR=" + text + (ext.empty() ? "" : "#" + ext) + ">";
}

// The parameters are taken by value on purpose: the routine is suspended while the request runs,
// and references to the caller's temporaries would dangle by then.
eng::Routine CloudSave_ServerCoroutine::Exchange(bool allowed, std::string action, eng::HttpFields fields,
                                                 std::string successTag) {
    // Reset before the early exit, so a refused exchange leaves a false result and an empty reply
    // instead of those of an earlier run. That exit sends no message; a caller that wants one
    // reports it itself, as the store does.
    result_ = false;
    reply_.clear();
    if (!allowed || !CloudSave_Config::HasServer()) co_return;
    eng::HttpFields form = Header(action);
    Append(form, std::move(fields));
    const std::string url = CloudSave_Utils::GetUrlWithSecureProtocol(CloudSave_Config::Get().URLtoServer);
    auto www = std::make_shared<WWWwrapper>(eng::Http::PostForm(url, form, {}, RequestOptions()));
    InfoMessage("tCloudInformationSend", false);
    co_await www;
    // A transport error leaves reply_ empty and never reaches ReadReply. The error text is used
    // before Dispose releases the request.
    if (auto err = www->error()) {
        InfoMessage("tCloudServerCantBeReached", true);
        eng::Log::Error("CloudSave - " + action +
                        ": the server cannot be reached; check the cloud server settings and the server script: " +
                        CloudSave_Utils::CutForLog(*err));
        www->Dispose();
        co_return;
    }
    reply_ = www->text();
    www->Dispose();
    // The order of the tests matters: ReadReply has side effects, such as a login writing to the
    // session, so it may run only once the success tag is found. If it returns false, control
    // falls through to the failure report, and the empty-tag branch below does not call it a
    // second time.
    if (!successTag.empty() && reply_.find(successTag) != std::string::npos && ReadReply(reply_)) {
        result_ = true;
        co_return;
    }
    // Without a tag, as in a load, the content alone decides whether the reply is a success.
    if (successTag.empty() && ReadReply(reply_)) {
        result_ = true;
        co_return;
    }
    eng::Log::Info("CloudSave - " + action + " reply: " + CloudSave_Utils::CutForLog(reply_));
    InfoMessage(FailureMessage(reply_), true);
}

// ---- login ----

void CloudSave_ServerCoroutine_Login::InitParams(bool reg, const std::string& mail, const std::string& passwordDigest,
                                                 bool news, const CloudSave_Saves& local) {
    register_ = reg;
    email = mail;
    // Has to be the digest already, since Run sends it unchanged; the change and delete commands
    // instead take typed passwords and digest them themselves.
    password = passwordDigest;
    newsletter = news;
    // The same set supplies the digests sent by Run and the content for empty blocks in ReadReply,
    // so it must not change while the command runs.
    localSavesToCompare.Copy(local);
}

CloudSave_Saves& CloudSave_ServerCoroutine_Login::GetLoadedSaves() {
    // Only logs; the set is returned anyway and may be empty. A login can succeed while this flag
    // is false, so check GetLoadSaveResult as well as GetResult.
    if (!loadSaveResult) eng::Log::Error("result is false");
    return loadedSaves;
}

eng::Routine CloudSave_ServerCoroutine_Login::Run() {
    CallOnStart();
    loginResult = loadSaveResult = loadSaveComplete = false;
    loadedSaves.Clear();
    const bool allowed = !email.empty() && !password.empty();
    eng::HttpFields f = {{"Mail", email}, {"Password", password}};
    if (allowed) {
        if (register_) f.emplace_back("Newsletter", newsletter ? "1" : "0");
        if (!Platform::iOS()) f.emplace_back("DeviceId", eng::Device::UniqueId());
        // The flag is static, so it is shared by all login commands. The first permitted one,
        // login or registration, carries the field and clears the flag before the request is sent,
        // whatever its outcome.
        if (firstLogin) {
            firstLogin = false;
            f.emplace_back("FirstLogin", "1");
        }
        // These digests let the server answer with an empty block for a save the client already
        // holds. A registration sends none, and ReadReply accordingly passes no local set.
        if (!register_)
            for (const auto& [name, save] : localSavesToCompare.saves)
                f.emplace_back("DataMD5_" + name,
                               CloudSave_Utils::MD5_encryptWithSalt(save.save, CloudSave_Config::Get().md5salt));
    }
    co_await StartRoutine(Exchange(allowed, register_ ? "RegisterV2" : "LoginV2", std::move(f), "<LOGIN_OK>"));
    loginResult = result_;
    CallOnEnd();
}

bool CloudSave_ServerCoroutine_Login::ReadReply(const std::string& reply) {
    loadSaveResult = CloudSave_ServerCoroutine_LoadGameSave::ParseSavesFromServer(
        reply, register_ ? nullptr : &localSavesToCompare, loadedSaves, &loadSaveComplete);
    if (!loadSaveResult) eng::Log::Error("server should reply with save / saveMD5");
    ReadLoginTags(reply);
    // The login stands even when no saves could be read; loadSaveResult and loadSaveComplete
    // report that separately.
    return true;
}

void CloudSave_ServerCoroutine_Login::ReadLoginTags(const std::string& reply) {
    using U = CloudSave_Utils;
    using S = CloudSave_UserSession;
    int v = 0;
    std::string t;
    // Held between zero and one day in minutes: a reply of 5000 becomes 1440 and -5 becomes 0.
    if (U::GetIntValueOfTag(reply, "<MIN_SAVE_DELAY=", v)) S::minimumDelayBetweenSavesInMinutes = std::clamp(v, 0, 1440);
    if (U::GetIntValueOfTag(reply, "<EVERY_ENTER_LOGINS=", v)) S::everyCloudEnterLoginsToServer = v > 0;
    if (U::GetIntValueOfTag(reply, "<ACCOUNT_ID=", v)) {
        // Accepts 1 to 268435455; anything else is logged and the previous id stays.
        if (v >= 1 && v < (1 << 28)) S::logged_account_id = static_cast<uint32_t>(v);
        else eng::Log::Error("CloudSave - the account id " + std::to_string(v) + " of the reply is ignored");
    }
    if (U::GetIntValueOfTag(reply, "<NEWSLETTER=", v)) S::newsletter_agree = v != 0;
    if (U::GetValueOfTag(reply, "<PLAYER_NAME=", t)) S::logged_player_name = U::DecodeServerBase64(t, "the player name");
    if (U::GetIntValueOfTag(reply, "<CLAN_ID=", v)) {
        // Zero is accepted here, unlike for the account id. The sign test has to precede the cast,
        // which would turn -1 into 4294967295.
        if (v >= 0) S::logged_clan_id = static_cast<uint32_t>(v);
        else eng::Log::Error("CloudSave - the clan id " + std::to_string(v) + " of the reply is ignored");
    }
    if (U::GetValueOfTag(reply, "<CLAN_TAG=", t)) S::logged_clan_tag = U::Printable(t, 64);
    if (U::GetValueOfTag(reply, "<BAN_INFO=", t)) S::logged_ban_info = U::Printable(t, 256);
    if (U::GetValueInsideTag(reply, "ADD_PLAYER_GIFTS", t)) S::add_player_gifts = t;
    // Only the inner text is extracted, so the tags are put back around it. Both fields receive
    // the same string.
    if (U::GetValueInsideTag(reply, "TOURNAMENT", t))
        S::active_tournament_info = S::active_tournament_info_saved = "<TOURNAMENT>" + t + "</TOURNAMENT>";
    if (U::GetValueInsideTag(reply, "CHALLANGE", t)) S::active_challangesOfTheDay_info = t;
}

// ---- load ----

CloudSave_Saves& CloudSave_ServerCoroutine_LoadGameSave::GetResultLoadedSaves() {
    if (!loadSaveResult) eng::Log::Error("result is false");
    return loadedSaves;
}

eng::Routine CloudSave_ServerCoroutine_LoadGameSave::Run() {
    CallOnStart();
    loadSaveResult = loadSaveComplete = false;
    loadedSaves.Clear();
    // The empty success tag hands the decision to ReadReply, so a reply counts as loaded when the
    // parser finds saves or a lone "<NO_SAVE>".
    co_await StartRoutine(Exchange(LoggedIn(), "LoadGameSaveV2", Credentials(), ""));
    loadSaveResult = result_;
    CallOnEnd();
}

bool CloudSave_ServerCoroutine_LoadGameSave::ReadReply(const std::string& reply) {
    // No local set is given because this request sent no digests; an empty block therefore counts
    // as dropped.
    return ParseSavesFromServer(reply, nullptr, loadedSaves, &loadSaveComplete);
}

bool CloudSave_ServerCoroutine_LoadGameSave::ParseSavesFromServer(std::string_view text,
                                                                 const CloudSave_Saves* localSaves,
                                                                 CloudSave_Saves& saves, bool* complete) {
    saves.Clear();
    bool whole = true;
    const bool hasBlock = text.find("<##SAVE_") != std::string_view::npos;
    // Alone, this marker is a full answer: the account holds nothing, so the result is true with
    // an empty set.
    if (text.find("<NO_SAVE>") != std::string_view::npos) {
        if (!hasBlock) {
            if (complete) *complete = true;
            return true;
        }
        // "No save" beside a block is no answer to trust; the blocks are still read.
        eng::Log::Error("ParseSavesFromServer - <NO_SAVE> beside save blocks");
        whole = false;
    }
    const std::string& salt = CloudSave_Config::Get().md5salt;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t start = text.find("<##SAVE_", pos);
        if (start == std::string_view::npos) break;
        // Example: in "<##SAVE_a=D lvl=3>xyz</##SAVE>" nameStart is 8, eq 9, gt 17 and end 21.
        // That yields the name "a", the header "D lvl=3" and the data "xyz", and the search
        // resumes at 30, after the 9 characters of the closing marker.
        size_t nameStart = start + 8;
        size_t eq = text.find('=', nameStart);
        // A missing piece passes npos on to the next step, so the single test of end covers all
        // three searches.
        size_t gt = eq == std::string_view::npos ? eq : text.find('>', eq + 1);
        size_t end = gt == std::string_view::npos ? gt : text.find("</##SAVE>", gt + 1);
        if (end == std::string_view::npos) {
            eng::Log::Error("ParseSavesFromServer - a save block is cut short");
            whole = false;
            break;
        }
        // Advanced before the checks, so each continue below moves on to the next block instead of
        // finding this one again.
        pos = end + 9;
        const std::string name(text.substr(nameStart, eq - nameStart));
        std::string_view header = text.substr(eq + 1, gt - eq - 1);
        const std::string data(text.substr(gt + 1, end - gt - 1));
        if (!CloudSave_Limits::IsValidName(name)) {
            eng::Log::Error("ParseSavesFromServer - a save block has no usable name");
            whole = false;
            continue;
        }
        std::string digest;
        CloudSave_Properties props;
        bool tooMany = false;
        size_t p = 0;
        bool first = true;
        // The "<=" pairs with sp being set to the header's size for the last item: p then becomes
        // size + 1 and the loop ends. An empty header still passes once and gives an empty digest.
        while (p <= header.size()) {
            size_t sp = header.find(' ', p);
            if (sp == std::string_view::npos) sp = header.size();
            std::string_view item = header.substr(p, sp - p);
            p = sp + 1;
            if (first) {
                digest = std::string(item);
                first = false;
                continue;
            }
            size_t e = item.find('=');
            // An item without "=" is skipped and does not make the set incomplete. The split is at
            // the first "=", so "k=a=b" gives the key "k" and the value "a=b".
            if (e == std::string_view::npos) continue;
            // The 65th property discards the whole block rather than trimming its list. The flag
            // is needed because break leaves only the inner loop.
            if (static_cast<int>(props.size()) >= CloudSave_Limits::maxProperties) {
                tooMany = true;
                break;
            }
            props.emplace_back(std::string(item.substr(0, e)), std::string(item.substr(e + 1)));
        }
        if (tooMany) {
            eng::Log::Error("ParseSavesFromServer - a save block holds too many properties");
            whole = false;
            continue;
        }
        // An empty block means the server's copy matches a digest the client sent. The content
        // then comes from the local set and the properties from the reply; without such a local
        // save the block is dropped.
        if (data.empty()) {
            if (!localSaves || !localSaves->HaveSave(name)) {
                whole = false;
                continue;
            }
            std::string local = localSaves->GetSave(std::string_view(name));
            // Confirms that the local content is really what the server's digest describes before
            // it is passed off as the cloud copy.
            if (digest != CloudSave_Utils::MD5_encryptWithSalt(local, salt)) {
                eng::Log::Error("ParseSavesFromServer - Invalid md5 of local save");
                whole = false;
                continue;
            }
            if (!saves.HaveSave(name) && saves.GetSavesCount() >= CloudSave_Limits::maxSaves) {
                whole = false;
                break;
            }
            saves.AddSave(name, local, props);
        } else {
            if (digest != CloudSave_Utils::MD5_encryptWithSalt(data, salt)) {
                eng::Log::Error("ParseSavesFromServer - Invalid md5 of loaded save");
                whole = false;
                continue;
            }
            // A name already in the set does not count against the limit. The 257th distinct name
            // ends the reading, and the saves gathered so far are kept.
            if (!saves.HaveSave(name) && saves.GetSavesCount() >= CloudSave_Limits::maxSaves) {
                eng::Log::Error("ParseSavesFromServer - more saves than a set may hold");
                whole = false;
                break;
            }
            saves.AddSave(name, data, props);
        }
    }
    if (complete) *complete = whole;
    // Read this together with complete: three blocks of which one has a wrong digest give true,
    // two saves and complete false. Text with neither blocks nor "<NO_SAVE>" gives false although
    // complete is true.
    return saves.GetSavesCount() > 0;
}

// ---- store ----

bool CloudSave_ServerCoroutine_StoreGameSave::BuildFields(const CloudSave_Saves& saves, const CloudSave_Saves& cloud,
                                                         eng::HttpFields& fields, std::string& why) {
    // Checks run while the fields are being added, so on false the list may be partly filled and
    // must not be sent.
    if (saves.GetSavesCount() > CloudSave_Limits::maxSaves) {
        why = "more saves than a set may hold";
        return false;
    }
    const std::string& salt = CloudSave_Config::Get().md5salt;
    for (const auto& [name, save] : saves.saves) {
        if (!CloudSave_Limits::IsValidName(name)) {
            why = "a save name that cannot travel";
            return false;
        }
        if (CloudSave_Limits::HoldsMarker(save.save)) {
            why = "the save " + name + " holds a block marker";
            return false;
        }
        if (static_cast<int>(save.properties.size()) > CloudSave_Limits::maxProperties) {
            why = "the save " + name + " has too many properties";
            return false;
        }
        for (const auto& [k, v] : save.properties)
            if (k.empty() || k.find_first_of(" =>") != std::string::npos || v.find_first_of(" >") != std::string::npos) {
                why = "a property of the save " + name + " cannot travel in a block header";
                return false;
            }
        fields.emplace_back("DataMD5_" + name, CloudSave_Utils::MD5_encryptWithSalt(save.save, salt));
        // The digest goes out for each save, the content only when it differs from the cloud copy.
        // The comparison looks at content alone, and properties travel only along with it.
        if (save.save == cloud.GetSave(std::string_view(name))) continue;
        fields.emplace_back("SaveData_" + name, save.save);
        for (size_t i = 0; i < save.properties.size(); ++i) {
            // Pairs are numbered from 0: the first property of "slot1" becomes
            // "SaveData_slot1_prop_0_name" and "SaveData_slot1_prop_0_value".
            const std::string p = "SaveData_" + name + "_prop_" + std::to_string(i);
            fields.emplace_back(p + "_name", save.properties[i].first);
            fields.emplace_back(p + "_value", save.properties[i].second);
        }
    }
    return true;
}

eng::Routine CloudSave_ServerCoroutine_StoreGameSave::Run() {
    CallOnStart();
    storeGameResult = false;
    eng::HttpFields f = Credentials();
    std::string why;
    bool allowed = LoggedIn();
    // BuildFields adds to the credentials already in the list and runs only when logged in. The
    // session's cloudSaves is only read here, also after a successful store.
    if (allowed && !BuildFields(storeSaves, CloudSave_UserSession::cloudSaves, f, why)) {
        eng::Log::Error("CloudSave - the saves are not stored: " + why);
        InfoMessage("tCloudErrorSaveCannotBeStored", true);
        // The refused store still goes through Exchange, which posts nothing but resets result_
        // and reply_, so the end is reported in the usual way.
        allowed = false;
    }
    co_await StartRoutine(Exchange(allowed, "StoreGameSaveV2", std::move(f), "<SAVE_OK>"));
    storeGameResult = result_;
    CallOnEnd();
}

// ---- account commands ----

eng::Routine CloudSave_ServerCoroutine_ChangePassword::Run() {
    CallOnStart();
    changePasswordResult = false;
    // Both passwords are tested before digesting, because the digest of an empty string is not
    // empty and would hide the gap.
    const bool allowed = LoggedIn() && !oldPassword.empty() && !newPassword.empty();
    eng::HttpFields f = {{"Mail", CloudSave_UserSession::logged_email},
                         {"Password", CloudSave_Utils::MD5_encrypt(oldPassword)},
                         {"NewPassword", CloudSave_Utils::MD5_encrypt(newPassword)}};
    co_await StartRoutine(Exchange(allowed, "ChangePassword", std::move(f), "<CHANGE_OK>"));
    changePasswordResult = result_;
    CallOnEnd();
}

eng::Routine CloudSave_ServerCoroutine_DeleteAccount::Run() {
    CallOnStart();
    result = false;
    // Uses the password typed for this command, not the one stored in the session, so the server
    // checks what was entered now.
    eng::HttpFields f = {{"Mail", CloudSave_UserSession::logged_email},
                         {"Password", CloudSave_Utils::MD5_encrypt(password)}};
    co_await StartRoutine(Exchange(LoggedIn(), "DeleteAccount", std::move(f), "<OK>"));
    result = result_;
    CallOnEnd();
}

eng::Routine CloudSave_ServerCoroutine_SendResetPassword::Run() {
    CallOnStart();
    sendResetResult = false;
    eng::HttpFields f = {{"Mail", email}, {"lang", Trl::GetLanguage()}};
    // Needs no login, only an address, since someone who has lost the password cannot log in. The
    // language goes along in the form.
    co_await StartRoutine(Exchange(!email.empty(), "SendResetPassword", std::move(f), "<SEND_RESETPASSWORD_OK>"));
    sendResetResult = result_;
    CallOnEnd();
}

eng::Routine CloudSave_ServerCoroutine_SetNewsletter::Run() {
    CallOnStart();
    result = false;
    eng::HttpFields f = Credentials();
    f.emplace_back("Newsletter", signed_ ? "1" : "0");
    // Success means only that the server confirmed the choice; the session's newsletter_agree is
    // not written here but by ReadLoginTags.
    co_await StartRoutine(Exchange(LoggedIn(), "SetNewsletter", std::move(f), "<OK>"));
    result = result_;
    CallOnEnd();
}
