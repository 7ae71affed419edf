// The commands of the cloud-save client: each exchange with the game server is a component on a scene
// object of its own. A caller creates one, sets its inputs, starts its routine on one of its own
// components and is told when it has ended; then it reads the result and removes the command.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/Http.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "online/CloudSave_Saves.h"

class CloudSave_ServerCoroutine;

/// How a command reports to its caller.
class CloudSave_CoroutineCallback {
public:
    virtual ~CloudSave_CoroutineCallback() = default;
    virtual void OnStartCoroutine(CloudSave_ServerCoroutine* c) {}
    virtual void OnEndCoroutine(CloudSave_ServerCoroutine* c) {}
    virtual void InfoMessage(const std::string& text, bool warning) {}
    virtual void InfoMessage(const std::string& text1, const std::string& text2, bool warning) {}
};

/// Limits on what a save set may hold on the wire.
struct CloudSave_Limits {
    static constexpr int maxSaves = 256;
    static constexpr int maxProperties = 64;
    static constexpr size_t maxNameLength = 64;
    /// A name of 1 to 64 letters, digits and "_".
    static bool IsValidName(std::string_view name);
    /// Data that could be read as a block boundary or as "no save" by a reader.
    static bool HoldsMarker(std::string_view data);
};

class CloudSave_ServerCoroutine : public eng::Component {
    ZEL_COMPONENT(CloudSave_ServerCoroutine, eng::Component)
public:
    enum class CoroutineType {
        ChangePassword = 0,
        LoadGameSave = 1,
        Login = 2,
        OpenSSLSession = 3,
        SendResetPassword = 4,
        StoreGameSave = 5,
        SetNewsletter = 6,
        DeleteAccount = 7
    };

    CloudSave_CoroutineCallback* callback = nullptr;
    bool isRunning = false;

    virtual CoroutineType GetCoroutineType() const;
    virtual eng::Routine Run();
    virtual bool GetResult() const;

    /// A new command of that kind on an object named after it; none for the key exchange (not offered).
    static CloudSave_ServerCoroutine* Instantiate(CoroutineType kind, CloudSave_CoroutineCallback* callback,
                                                  bool keepAlive = false);
    static const char* TypeName(CoroutineType kind);
    /// Removes the command's scene object.
    void Destroy();
    bool IsRunning() const { return isRunning; }
    void CallOnStart();
    void CallOnEnd();
    void InfoMessage(const std::string& text, bool warning);

    /// The per-request options of the cloud requests: the configured CA, the reply cap, the time limit
    /// and no redirects.
    static eng::HttpOptions RequestOptions();
    /// The common header fields of a command.
    static eng::HttpFields Header(const std::string& action);
    /// What a reply without the success tag shows: its error text (extension cut, control characters
    /// removed) or "tCloudErrorBadReply" when it holds none.
    static std::string FailureMessage(std::string_view reply);

protected:
    /// Posts the form (header + fields) when `allowed`, reports the outcome; true when the reply holds
    /// `successTag` (empty: `reply` decides through `ReadReply`). The reply is kept in `reply_`.
    eng::Routine Exchange(bool allowed, std::string action, eng::HttpFields fields, std::string successTag);
    /// Reads a reply holding the success tag; false makes it a failure.
    virtual bool ReadReply(const std::string& reply) { return true; }
    bool result_ = false;
    std::string reply_;
};

class CloudSave_ServerCoroutine_Login : public CloudSave_ServerCoroutine {
    ZEL_COMPONENT(CloudSave_ServerCoroutine_Login, CloudSave_ServerCoroutine)
public:
    static inline bool firstLogin = true;
    bool register_ = false;
    std::string email;
    /// The password's digest (what the server takes), never the typed password.
    std::string password;
    bool newsletter = false;
    CloudSave_Saves localSavesToCompare;

    bool loginResult = false;
    bool loadSaveResult = false;
    /// Every block of the reply was read (nothing dropped), so the set may be trusted for sync.
    bool loadSaveComplete = false;
    CloudSave_Saves loadedSaves;

    void InitParams(bool reg, const std::string& mail, const std::string& passwordDigest, bool news,
                    const CloudSave_Saves& local);
    CoroutineType GetCoroutineType() const override { return CoroutineType::Login; }
    eng::Routine Run() override;
    bool GetResult() const override { return loginResult; }
    bool GetLoadSaveResult() const { return loadSaveResult; }
    CloudSave_Saves& GetLoadedSaves();

    /// Reads the account fields of a login reply into the session (missing or bad tags leave them).
    static void ReadLoginTags(const std::string& reply);

protected:
    bool ReadReply(const std::string& reply) override;
};

class CloudSave_ServerCoroutine_LoadGameSave : public CloudSave_ServerCoroutine {
    ZEL_COMPONENT(CloudSave_ServerCoroutine_LoadGameSave, CloudSave_ServerCoroutine)
public:
    bool loadSaveResult = false;
    bool loadSaveComplete = false;
    CloudSave_Saves loadedSaves;

    CoroutineType GetCoroutineType() const override { return CoroutineType::LoadGameSave; }
    eng::Routine Run() override;
    bool GetResult() const override { return loadSaveResult; }
    CloudSave_Saves& GetResultLoadedSaves();

    /// Reads every save block of a reply. True when the reply holds saves: at least one read, or
    /// "<NO_SAVE>" in a reply without blocks. `complete` tells whether nothing was dropped: a block
    /// with a wrong digest, cut short, badly named or over the limits, or "<NO_SAVE>" beside blocks.
    static bool ParseSavesFromServer(std::string_view text, const CloudSave_Saves* localSaves, CloudSave_Saves& saves,
                                     bool* complete = nullptr);

protected:
    bool ReadReply(const std::string& reply) override;
};

class CloudSave_ServerCoroutine_StoreGameSave : public CloudSave_ServerCoroutine {
    ZEL_COMPONENT(CloudSave_ServerCoroutine_StoreGameSave, CloudSave_ServerCoroutine)
public:
    CloudSave_Saves storeSaves;
    bool storeGameResult = false;

    void InitParams(const CloudSave_Saves& saves) { storeSaves.Copy(saves); }
    CoroutineType GetCoroutineType() const override { return CoroutineType::StoreGameSave; }
    eng::Routine Run() override;
    bool GetResult() const override { return storeGameResult; }
    const CloudSave_Saves& GetStoringSaves() const { return storeSaves; }

    /// The store's fields after the header; none (with the reason) when the set cannot travel.
    static bool BuildFields(const CloudSave_Saves& saves, const CloudSave_Saves& cloud, eng::HttpFields& fields,
                            std::string& why);
};

class CloudSave_ServerCoroutine_ChangePassword : public CloudSave_ServerCoroutine {
    ZEL_COMPONENT(CloudSave_ServerCoroutine_ChangePassword, CloudSave_ServerCoroutine)
public:
    std::string oldPassword, newPassword;  // as typed; only their digests travel
    bool changePasswordResult = false;
    void InitParams(const std::string& oldTyped, const std::string& newTyped) {
        oldPassword = oldTyped;
        newPassword = newTyped;
    }
    CoroutineType GetCoroutineType() const override { return CoroutineType::ChangePassword; }
    eng::Routine Run() override;
    bool GetResult() const override { return changePasswordResult; }
};

class CloudSave_ServerCoroutine_DeleteAccount : public CloudSave_ServerCoroutine {
    ZEL_COMPONENT(CloudSave_ServerCoroutine_DeleteAccount, CloudSave_ServerCoroutine)
public:
    std::string password;  // as typed; only its digest travels
    bool result = false;
    void InitParams(const std::string& typed) { password = typed; }
    CoroutineType GetCoroutineType() const override { return CoroutineType::DeleteAccount; }
    eng::Routine Run() override;
    bool GetResult() const override { return result; }
};

class CloudSave_ServerCoroutine_SendResetPassword : public CloudSave_ServerCoroutine {
    ZEL_COMPONENT(CloudSave_ServerCoroutine_SendResetPassword, CloudSave_ServerCoroutine)
public:
    std::string email;
    bool sendResetResult = false;
    void InitParams(const std::string& mail) { email = mail; }
    CoroutineType GetCoroutineType() const override { return CoroutineType::SendResetPassword; }
    eng::Routine Run() override;
    bool GetResult() const override { return sendResetResult; }
};

class CloudSave_ServerCoroutine_SetNewsletter : public CloudSave_ServerCoroutine {
    ZEL_COMPONENT(CloudSave_ServerCoroutine_SetNewsletter, CloudSave_ServerCoroutine)
public:
    bool signed_ = false;
    bool result = false;
    void InitParams(bool on) { signed_ = on; }
    CoroutineType GetCoroutineType() const override { return CoroutineType::SetNewsletter; }
    eng::Routine Run() override;
    bool GetResult() const override { return result; }
};
