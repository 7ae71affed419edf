// The cloud-save controller: one kept-alive component that keeps the local career and the account's
// cloud copy in step. It logs in in the background at the first start of a run when a login is
// stored, imports a better cloud copy, sends a better local set, reports a conflict and writes the
// main menu's account line. The career and the editor ask it to send a changed save; the main menu
// asks whether the background login runs.
#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/text/DateTime.h"
#include "online/CloudSave_GameInterface.h"
#include "online/CloudSave_ServerCoroutine.h"

namespace eng {
class GameObject;
}

class CloudSave_Controller : public eng::Component, public CloudSave_CoroutineCallback {
    ZEL_COMPONENT(CloudSave_Controller, eng::Component)
public:
    static inline eng::Handle<CloudSave_Controller> instance;
    static inline bool firstRun = true;

    eng::Handle<CloudSave_ServerCoroutine_Login> backgroundLoginCoroutine;
    float backgroundLoginStartTime = 0;
    eng::Handle<CloudSave_ServerCoroutine_StoreGameSave> backgroundStoreCoroutine;
    float backgroundStoreStartTime = 0;
    bool destroyingUnwantedThis = false;
    bool startFirtScreen = false;
    bool manualFirstLoginScreen = false;
    bool showConflictMessageAfterLoadLevel = false;
    eng::Handle<eng::GameObject> statusLineObject;
    eng::DateTime lastStoreTime;
    bool lastStoreTimeValid = false;
    /// A send was asked for while a store ran: it is made when that one ends.
    bool sendAgain = false;

    /// The controller; made on a scene object of its own when none exists.
    static CloudSave_Controller* Instance();
    /// Forgets the recorded store time, so the next send is not held back by the minimum delay.
    static void ResetLastSendTime();
    /// Whether the cloud scene would show its screens at the first start of a run.
    static bool WillOpenCloudStorageScene();

    /// The background login runs.
    bool IsLoggingIn() const { return static_cast<bool>(backgroundLoginCoroutine); }
    /// Sends the local saves when they are better than the cloud copy.
    void TrySendChangedLocalSave();
    /// Sends the (emptied) local saves at once.
    void TrySendDeletedSave();
    void SetLastStoreTime();

    /// A set received from the server; with `compareAndImport` it is compared with the local saves.
    void OnReceivedCloudSave(const CloudSave_Saves& saves, bool compareAndImport, bool fromManualLogin = false);
    /// The local set that was stored: it becomes the cloud copy, keeping the server's own properties.
    void OnSendSaveToCloud(const CloudSave_Saves& stored);
    /// Chooses what the cloud scene does at its opening.
    void StartFirstScreen();

    void OnEndCoroutine(CloudSave_ServerCoroutine* c) override;
    void InfoMessage(const std::string& text, bool warning) override;
    void InfoMessage(const std::string& text1, const std::string& text2, bool warning) override;
    /// The status line's text for a message (the prefix in front of an error).
    static std::string StatusText(const std::string& text1, const std::string& text2 = "");

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(const std::string& scene);
    /// No account screen at this opening: on to the main menu.
    void PassToMenu();
    void SetStatus(const std::string& text);
    void StartStore(const CloudSave_Saves& saves);
    int sceneLoadedId_ = -1;
    bool logged_ = false;
};
