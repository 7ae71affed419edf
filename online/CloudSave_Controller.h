// The cloud-save controller: one kept-alive component that keeps the local career and the account's
// cloud copy in step. It logs in in the background at the first start of a run when a login is
// stored, imports a better cloud copy, sends a better local set, reports a conflict and writes the
// main menu's account line. The career and the editor ask it to send a changed save; the main menu
// asks whether the background login runs.
#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/text/DateTime.h"
#include "online/CloudSave_GameInterface.h"
#include "online/CloudSave_ServerCoroutine.h"

namespace eng {
class GameObject;
}
class CloudSave_Screen;
class CloudSave_Screen_CloudInfo;
class CloudSave_Screen_Login;
class CloudSave_Screen_Menu;
class CloudSave_Screen_ChangePassword;
class CloudSave_Screen_ResetPassword;
class CloudSave_Screen_Message;
class CloudSave_Screen_Settings;
class CloudSave_Screen_DeleteAccount;
class CloudSave_Screen_TermsOfUse;

class CloudSave_Controller : public eng::Component, public CloudSave_CoroutineCallback {
    ZEL_COMPONENT(CloudSave_Controller, eng::Component)
public:
    static inline eng::Handle<CloudSave_Controller> instance;
    static inline bool firstRun = true;

    // The cloud scene's screens; none outside it.
    eng::Handle<CloudSave_Screen_CloudInfo> cloudInfoScreen, cloudInfoScreenLogin;
    eng::Handle<CloudSave_Screen_Login> loginScreen, autoLoginScreen;
    eng::Handle<CloudSave_Screen_Menu> menuScreen;
    eng::Handle<CloudSave_Screen_ChangePassword> changePasswordScreen;
    eng::Handle<CloudSave_Screen_ResetPassword> resetPasswordScreen;
    eng::Handle<CloudSave_Screen_Message> messageScreen;
    eng::Handle<CloudSave_Screen_Settings> settingsScreen;
    eng::Handle<CloudSave_Screen_DeleteAccount> deleteAccountScreen;
    eng::Handle<CloudSave_Screen_TermsOfUse> termsOfUseScreen;
    /// What the cloud scene shows when no server is set up.
    eng::Handle<eng::GameObject> noServerScreen;
    eng::Handle<CloudSave_Screen> currentScreen;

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

    void ShowScreen(CloudSave_Screen* screen);
    /// The message screen with OK and Cancel, returning to `back`; the answer goes to `result`.
    void ShowMessageScreen(const std::string& text, bool warning, CloudSave_Screen* back,
                           std::function<void(bool)> result);
    /// The terms of use with the registration's data; `deleteLocal`: the career tied to another
    /// account goes once the new account exists.
    void ShowTermsOfUseScreen(const std::string& email, const std::string& typedPassword, bool newsletter,
                              bool deleteLocal = false);
    void ShowLoginScreen(bool automatic, bool firstStart);

    void On_CloudInfo_Yes();
    void On_CloudInfo_No() { On_CloudInfo_Back(); }
    void On_CloudInfo_Back();
    void On_CloudInfo_CloseToLogin();
    void On_LoginScreen_Back();
    void On_LoginScreen_ShowInfo();
    void On_LoginScreen_FailedAutoLogin();
    void OnSelectScreen_ShowLogin(bool registerTab);
    void On_LoginScreen_LoggedIn();
    void On_LoginScreen_ResetPassword();
    void On_MenuScreen_Back();
    void On_MenuScreen_Settings();
    void On_MenuScreen_SetPassword();
    void On_MenuScreen_Logout();
    void On_ChangePasswordScreen_Back();
    void On_ResetPasswordScreen_Back(bool toSettings);
    void On_SettingsScreen_Back();
    void On_SettingsScreen_ChangePassword();
    void On_SettingsScreen_ResetPassword();
    void On_SettingsScreen_DeleteAccount();
    void On_DeleteAccountScreen_Back();
    void On_DeleteAccountScreen_Deleted();
    void On_TermsOfUseScreen_No();
    void On_TermsOfUseScreen_Completed();

    void OnEndCoroutine(CloudSave_ServerCoroutine* c) override;
    void InfoMessage(const std::string& text, bool warning) override;
    void InfoMessage(const std::string& text1, const std::string& text2, bool warning) override;
    /// The status line's text for a message (the prefix in front of an error).
    static std::string StatusText(const std::string& text1, const std::string& text2 = "");
    /// A command's message made readable: an error reply's key translated with its extension, else
    /// the whole text as a key.
    static std::string ReadableText(const std::string& text);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(const std::string& scene);
    /// No account screen at this opening: on to the main menu.
    void PassToMenu();
    void SetStatus(const std::string& text);
    /// Takes the screens of a copy brought in by loading the cloud scene again.
    void TakeScreens(const CloudSave_Controller& from);
    void HideAllScreens();
    void StartStore(const CloudSave_Saves& saves);
    int sceneLoadedId_ = -1;
    bool logged_ = false;
};
