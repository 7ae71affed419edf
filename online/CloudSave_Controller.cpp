/*
 * Chooses the screen of the cloud scene and runs logins and stores in the background while the
 * game goes on. One controller survives scene changes; a copy that comes with a reloaded cloud
 * scene hands over its screens and goes. The screens report through the On_ methods, which show
 * the next screen or return to the main menu. Background requests end in OnEndCoroutine, which
 * updates the session's cloud copy, and TrySendChangedLocalSave compares the local saves with that
 * copy. Update drops requests that take too long.
 */
#include "online/CloudSave_Controller.h"

#include "core/localization/Trl.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "online/CloudSave_AccountScreens.h"
#include "online/CloudSave_Config.h"
#include "online/CloudSave_UserSession.h"
#include "online/CloudSave_Utils.h"

// A new screen needs a line here, in TakeScreens and in HideAllScreens. noServerScreen is a plain
// object rather than a screen, so StartFirstScreen switches it separately.
ZEL_REGISTER(CloudSave_Controller) {
    r.Field("cloudInfoScreen", &CloudSave_Controller::cloudInfoScreen);
    r.Field("cloudInfoScreenLogin", &CloudSave_Controller::cloudInfoScreenLogin);
    r.Field("loginScreen", &CloudSave_Controller::loginScreen);
    r.Field("autoLoginScreen", &CloudSave_Controller::autoLoginScreen);
    r.Field("menuScreen", &CloudSave_Controller::menuScreen);
    r.Field("changePasswordScreen", &CloudSave_Controller::changePasswordScreen);
    r.Field("resetPasswordScreen", &CloudSave_Controller::resetPasswordScreen);
    r.Field("messageScreen", &CloudSave_Controller::messageScreen);
    r.Field("settingsScreen", &CloudSave_Controller::settingsScreen);
    r.Field("deleteAccountScreen", &CloudSave_Controller::deleteAccountScreen);
    r.Field("termsOfUseScreen", &CloudSave_Controller::termsOfUseScreen);
    r.Field("noServerScreen", &CloudSave_Controller::noServerScreen);
}

namespace {
using Compare = CloudSave_GameInterface::CompareSaveResult;

// Tells a text key from plain text: "tCloudNoServerInfo" passes, while "t" alone or a text with a
// blank fails.
bool LooksLikeKey(std::string_view t) {
    if (t.size() < 2 || t[0] != 't') return false;
    for (char c : t)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// A message made readable: an error text's key translated with its extension, or the text as a key.
std::string Readable(const std::string& text) {
    // Text that is not a key goes through Printable with a limit of 120. A key is translated by
    // the game interface, or by Trl when there is none.
    auto translate = [](std::string_view key) {
        if (!LooksLikeKey(key)) return CloudSave_Utils::Printable(key, 120);
        CloudSave_GameInterface* gi = CloudSave_GameInterface::instance.get();
        return gi ? gi->TranslateText(std::string(key)) : Trl::Get(key);
    };
    size_t at = text.find("<ERROR=");
    if (at == std::string::npos) return translate(text);
    size_t end = text.find('>', at);
    // The 7 skips "<ERROR=". From "<ERROR=tCloudErrorStoreTimeout#12>" this takes the 26
    // characters "tCloudErrorStoreTimeout#12"; the key before "#" is translated and " 12" is
    // appended. Without a closing ">" the rest of the text is taken.
    std::string_view inner = std::string_view(text).substr(at + 7, end == std::string::npos ? std::string::npos : end - at - 7);
    size_t hash = inner.find('#');
    std::string out = translate(inner.substr(0, hash));
    if (hash != std::string_view::npos && hash + 1 < inner.size())
        out += " " + CloudSave_Utils::Printable(inner.substr(hash + 1), 120);
    return out;
}

bool InCloudScene() { return eng::SceneManager::activeSceneName() == CloudSave_Config::cloudSaveSceneName; }
}  // namespace

// Relies on AddComponent running Awake, which sets instance. A controller made this way has no
// screens until a copy from the cloud scene hands over its own.
CloudSave_Controller* CloudSave_Controller::Instance() {
    if (!instance) eng::GameObject::Create("CloudSave_Controller")->AddComponent<CloudSave_Controller>();
    return instance.get();
}

void CloudSave_Controller::Awake() {
    if (instance && instance.get() != this) {
        // The cloud scene loaded again: the registered controller chooses the screen in its next frame.
        instance->TakeScreens(*this);
        instance->startFirtScreen = true;
        // Makes Start, Update and OnSceneLoaded return at once if they still run on this copy
        // before it is gone.
        destroyingUnwantedThis = true;
        eng::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    // Detached first, so that a parent belonging to the scene cannot take the controller with it
    // when the scene goes.
    transform()->SetParent(nullptr, true);
    eng::GameObject::DontDestroyOnLoad(gameObject());
    // The handler captures this, so the id is kept for OnDestroy to remove it.
    sceneLoadedId_ = eng::SceneManager::AddSceneLoaded([this](const std::string& s) { OnSceneLoaded(s); });
    CloudSave_GameInterface::Get();
    if (InCloudScene()) startFirtScreen = true;
}

// Also runs for a surplus copy, which is why instance is cleared only when it refers to this very
// object.
void CloudSave_Controller::OnDestroy() {
    if (sceneLoadedId_ >= 0) eng::SceneManager::RemoveSceneLoaded(sceneLoadedId_);
    sceneLoadedId_ = -1;
    // A request may outlive the controller; without its callback it cannot report to an object
    // that no longer exists.
    for (CloudSave_ServerCoroutine* c :
         {static_cast<CloudSave_ServerCoroutine*>(backgroundLoginCoroutine.get()),
          static_cast<CloudSave_ServerCoroutine*>(backgroundStoreCoroutine.get())})
        if (c) c->callback = nullptr;
    if (instance.get() == this) instance = {};
}

// Lets the next TrySendChangedLocalSave pass without waiting for the minimum delay between stores.
void CloudSave_Controller::ResetLastSendTime() {
    if (instance) instance->lastStoreTimeValid = false;
}

void CloudSave_Controller::SetLastStoreTime() {
    lastStoreTime = eng::DateTime::Now();
    lastStoreTimeValid = true;
}

// A complete login runs in the background, so no scene is needed. Otherwise a stored e-mail is
// enough, or a first start on an earlier calendar day: started at 23:50, the answer is already
// true at 00:10. A missing or unreadable date gives false.
bool CloudSave_Controller::WillOpenCloudStorageScene() {
    if (CloudSave_StoreLogin::HasCompleteLogin()) return false;
    auto& store = eng::SecureStore::Instance();
    if (store.HasKey(CloudSave_StoreLogin::kEmail)) return true;
    auto first = eng::DateTime::TryParse(store.GetString(CloudSave_StoreLogin::kFirstTime));
    return first && first->Date() < eng::DateTime::Now().Date();
}

void CloudSave_Controller::PassToMenu() {
    eng::Log::Info("CloudSave: no account screen today, on to the main menu");
    CloudSave_GameInterface::Get()->BackToMainMenuScene();
}

void CloudSave_Controller::TakeScreens(const CloudSave_Controller& from) {
    cloudInfoScreen = from.cloudInfoScreen;
    cloudInfoScreenLogin = from.cloudInfoScreenLogin;
    loginScreen = from.loginScreen;
    autoLoginScreen = from.autoLoginScreen;
    menuScreen = from.menuScreen;
    changePasswordScreen = from.changePasswordScreen;
    resetPasswordScreen = from.resetPasswordScreen;
    messageScreen = from.messageScreen;
    settingsScreen = from.settingsScreen;
    deleteAccountScreen = from.deleteAccountScreen;
    termsOfUseScreen = from.termsOfUseScreen;
    noServerScreen = from.noServerScreen;
    // The old value pointed at a screen of the previous scene, which ShowScreen must not
    // deactivate again.
    currentScreen = {};
}

// Deactivates screens whether or not they were shown, so DeactivateScreen has to cope with a
// screen that was not active.
void CloudSave_Controller::HideAllScreens() {
    for (CloudSave_Screen* s : std::initializer_list<CloudSave_Screen*>{
             cloudInfoScreen.get(), cloudInfoScreenLogin.get(), loginScreen.get(), autoLoginScreen.get(),
             menuScreen.get(), changePasswordScreen.get(), resetPasswordScreen.get(), messageScreen.get(),
             settingsScreen.get(), deleteAccountScreen.get(), termsOfUseScreen.get()})
        if (s) s->DeactivateScreen();
    currentScreen = {};
}

// On the program's first run this may go straight on to the main menu, with or without a
// background login. On later openings the player asked for the scene, so those shortcuts are
// skipped and a screen is chosen.
void CloudSave_Controller::StartFirstScreen() {
    const bool wasFirstRun = firstRun;
    // Cleared before the first return, so that every way out counts as the first run.
    firstRun = false;
    CloudSave_GameInterface* gi = CloudSave_GameInterface::Get();
    // A controller created by Instance has no login screen and nothing to show on a later opening.
    if (!loginScreen && !wasFirstRun) return;
    HideAllScreens();
    if (eng::GameObject* none = noServerScreen.get()) none->SetActive(!CloudSave_Config::HasServer());
    if (!wasFirstRun && !CloudSave_Config::HasServer()) return;
    if (wasFirstRun) {
        auto& store = eng::SecureStore::Instance();
        const std::string storedText = store.GetString(CloudSave_StoreLogin::kFirstTime);
        auto stored = eng::DateTime::TryParse(storedText);
        const eng::DateTime now = eng::DateTime::Now();
        // The very first start records its date, but stored stays empty for this run, so laterDay
        // below is false.
        if (storedText.empty()) {
            store.SetString(CloudSave_StoreLogin::kFirstTime, now.ToSortable());
            store.Flush();
        } else if (!stored) {
            eng::Log::Error("CloudSave_Controller - the stored first start is not a date; it is kept");
        }
        // Without a server there is nothing to log in to: the run goes on to the main menu, and a later
        // opening shows the scene's screen, which says that online services are not set up.
        if (!CloudSave_Config::HasServer()) {
            PassToMenu();
            return;
        }
        // From 23:00 on the 31st to 01:00 on the 1st is two hours, yet the day numbers differ, so
        // it counts as later. The full-day test covers the same day number in another month: from
        // 5 May to 5 June both are 5, but 31 days have passed.
        const bool laterDay = stored && ((now - *stored).TotalDays() >= 1 || now.day() != stored->day());
        if (!laterDay && !store.HasKey(CloudSave_StoreLogin::kEmail)) {
            PassToMenu();
            return;
        }
        if (CloudSave_StoreLogin::HasCompleteLogin()) {
            auto* login = static_cast<CloudSave_ServerCoroutine_Login*>(
                CloudSave_ServerCoroutine::Instantiate(CloudSave_ServerCoroutine::CoroutineType::Login, this, true));
            login->InitParams(false, CloudSave_StoreLogin::GetEmail(), CloudSave_StoreLogin::GetPasswordDigest(), false,
                              gi->ExportGameSaves());
            // Set before the routine starts, because OnEndCoroutine recognises the request by this
            // handle and would ignore one that ended at once.
            backgroundLoginCoroutine = login;
            backgroundLoginStartTime = eng::Time::time();
            // The request owns its routine, so a request dropped on its time-out stops with it.
            login->StartRoutine(login->Run());
            gi->BackToMainMenuScene();
            return;
        }
        if (eng::PlainStore::Instance().GetInt("OpenSettingsOnStart", 0) > 0) {
            PassToMenu();
            return;
        }
    }
    gi->OnShowCloudScreens();
    const bool complete = CloudSave_StoreLogin::HasCompleteLogin();
    const bool logged = CloudSave_UserSession::IsLoggedIn();
    // A running session goes straight to the menu unless each entry has to log in to the server
    // again; then the automatic login screen comes first.
    if (logged && !CloudSave_UserSession::everyCloudEnterLoginsToServer) {
        ShowScreen(menuScreen.get());
        return;
    }
    if (complete || logged) {
        ShowLoginScreen(true, false);
        return;
    }
    // On a first run a stored e-mail without a complete login means that this player has used the
    // cloud before, so the login form replaces the introduction.
    if (!wasFirstRun || eng::SecureStore::Instance().HasKey(CloudSave_StoreLogin::kEmail)) {
        ShowLoginScreen(false, wasFirstRun);
        return;
    }
    manualFirstLoginScreen = wasFirstRun;
    // Reached only on a first run with no stored e-mail. On_CloudInfo_Back adds one each time the
    // introduction is closed: at 0 or 1 it is shown, at 2 the run goes on to the menu.
    if (CloudSave_StoreLogin::GetInfoScreenCount() > 1) {
        PassToMenu();
        return;
    }
    ShowScreen(cloudInfoScreen.get());
}

// currentScreen is set before ActivateScreen, so a screen that switches on to another while
// activating is itself deactivated properly. A null screen just hides the current one.
void CloudSave_Controller::ShowScreen(CloudSave_Screen* screen) {
    if (CloudSave_Screen* current = currentScreen.get()) current->DeactivateScreen();
    currentScreen = screen;
    if (screen) screen->ActivateScreen();
}

void CloudSave_Controller::ShowMessageScreen(const std::string& text, bool warning, CloudSave_Screen* back,
                                             std::function<void(bool)> result) {
    CloudSave_Screen_Message* m = messageScreen.get();
    if (!m) {
        // Without a message screen the answer is false at once, so the caller's callback is not
        // left waiting.
        if (result) result(false);
        return;
    }
    ShowScreen(m);
    // Init follows the activation here, whereas ShowTermsOfUseScreen calls it first. The message
    // screen's ActivateScreen therefore cannot count on the new text.
    m->Init(text, true, warning, back, std::move(result));
}

void CloudSave_Controller::ShowTermsOfUseScreen(const std::string& email, const std::string& typedPassword,
                                                bool newsletter, bool deleteLocal) {
    CloudSave_Screen_TermsOfUse* t = termsOfUseScreen.get();
    if (!t) return;
    t->Init(email, typedPassword, newsletter, deleteLocal);
    ShowScreen(t);
}

// The automatic form ignores firstStart. In the manual form it is remembered, and
// On_LoginScreen_LoggedIn uses it to choose between the main menu and the account menu.
void CloudSave_Controller::ShowLoginScreen(bool automatic, bool firstStart) {
    if (automatic) {
        manualFirstLoginScreen = false;
        ShowScreen(autoLoginScreen.get());
        return;
    }
    manualFirstLoginScreen = firstStart;
    ShowScreen(loginScreen.get());
}

void CloudSave_Controller::On_CloudInfo_Yes() { ShowScreen(loginScreen.get()); }
void CloudSave_Controller::On_CloudInfo_CloseToLogin() { ShowScreen(loginScreen.get()); }

// Counts the refusals; StartFirstScreen stops showing the introduction after the second one.
void CloudSave_Controller::On_CloudInfo_Back() {
    auto& store = eng::SecureStore::Instance();
    store.SetInt(CloudSave_StoreLogin::kInfoScreenCount, CloudSave_StoreLogin::GetInfoScreenCount() + 1);
    store.Flush();
    manualFirstLoginScreen = false;
    CloudSave_GameInterface::Get()->BackToMainMenuScene();
}

void CloudSave_Controller::On_LoginScreen_Back() {
    manualFirstLoginScreen = false;
    CloudSave_GameInterface::Get()->BackToMainMenuScene();
}

void CloudSave_Controller::On_LoginScreen_ShowInfo() { ShowScreen(cloudInfoScreenLogin.get()); }

void CloudSave_Controller::On_LoginScreen_FailedAutoLogin() {
    std::string text;
    bool warning = false;
    // The text is read before ShowScreen deactivates the automatic screen, and set only after the
    // login form is active, so that neither switch can lose it.
    if (CloudSave_Screen_Login* a = autoLoginScreen.get()) {
        text = a->InfoText();
        warning = a->InfoIsWarning();
    }
    manualFirstLoginScreen = false;
    ShowScreen(loginScreen.get());
    if (CloudSave_Screen_Login* l = loginScreen.get()) l->SetInfoMessageText(text, warning);
}

void CloudSave_Controller::OnSelectScreen_ShowLogin(bool registerTab) {
    ShowScreen(loginScreen.get());
    if (CloudSave_Screen_Login* l = loginScreen.get()) {
        if (registerTab) l->OnClickSwitchRegister();
        else l->OnClickSwitchLogin();
    }
}

// A manual login during the first run continues to the main menu, since the player was on the way
// there. In other cases, and after a logout, the account menu opens.
void CloudSave_Controller::On_LoginScreen_LoggedIn() {
    auto& store = eng::SecureStore::Instance();
    if (!manualFirstLoginScreen || store.HasKey(CloudSave_StoreLogin::kNoAutoLogin)) {
        ShowScreen(menuScreen.get());
    } else {
        manualFirstLoginScreen = false;
        CloudSave_GameInterface::Get()->BackToMainMenuScene();
    }
    // The mark has served its purpose once the choice above is made; deleted earlier, it could not
    // lead to the account menu.
    store.DeleteKey(CloudSave_StoreLogin::kNoAutoLogin);
    store.Flush();
}

void CloudSave_Controller::On_LoginScreen_ResetPassword() {
    if (CloudSave_Screen_ResetPassword* r = resetPasswordScreen.get()) r->Init(false);
    ShowScreen(resetPasswordScreen.get());
}

void CloudSave_Controller::On_MenuScreen_Back() { CloudSave_GameInterface::Get()->BackToMainMenuScene(); }
void CloudSave_Controller::On_MenuScreen_Settings() { ShowScreen(settingsScreen.get()); }
void CloudSave_Controller::On_MenuScreen_SetPassword() { ShowScreen(changePasswordScreen.get()); }

void CloudSave_Controller::On_MenuScreen_Logout() {
    auto& store = eng::SecureStore::Instance();
    // This mark makes the next successful login open the account menu instead of going on to the
    // main menu.
    store.SetInt(CloudSave_StoreLogin::kNoAutoLogin, 1);
    CloudSave_UserSession::clearUserAndSession();
    CloudSave_StoreLogin::DeletePassword();
    store.Flush();
    manualFirstLoginScreen = false;
    ShowScreen(loginScreen.get());
}

void CloudSave_Controller::On_ChangePasswordScreen_Back() { ShowScreen(settingsScreen.get()); }

void CloudSave_Controller::On_ResetPasswordScreen_Back(bool toSettings) {
    if (toSettings) ShowScreen(settingsScreen.get());
    else ShowScreen(loginScreen.get());
}

void CloudSave_Controller::On_SettingsScreen_Back() { ShowScreen(menuScreen.get()); }
void CloudSave_Controller::On_SettingsScreen_ChangePassword() { ShowScreen(changePasswordScreen.get()); }

void CloudSave_Controller::On_SettingsScreen_ResetPassword() {
    if (CloudSave_Screen_ResetPassword* r = resetPasswordScreen.get()) r->Init(true);
    ShowScreen(resetPasswordScreen.get());
}

void CloudSave_Controller::On_SettingsScreen_DeleteAccount() { ShowScreen(deleteAccountScreen.get()); }
void CloudSave_Controller::On_DeleteAccountScreen_Back() { ShowScreen(settingsScreen.get()); }

// The session and the stored login are cleared before the message screen is looked up, so they are
// gone even if there is no screen to announce it. The message leads back to the login form.
void CloudSave_Controller::On_DeleteAccountScreen_Deleted() {
    auto& store = eng::SecureStore::Instance();
    store.SetInt(CloudSave_StoreLogin::kNoAutoLogin, 1);
    CloudSave_UserSession::clearUserAndSession();
    CloudSave_StoreLogin::DeleteAll();
    store.Flush();
    CloudSave_Screen_Message* m = messageScreen.get();
    if (!m) return;
    manualFirstLoginScreen = false;
    ShowScreen(m);
    m->Init(CloudSave_Screen::TranslateText("tCloudInfoAccountDeleted"), false, false, loginScreen.get(), nullptr);
}

void CloudSave_Controller::On_TermsOfUseScreen_No() { ShowScreen(loginScreen.get()); }
void CloudSave_Controller::On_TermsOfUseScreen_Completed() { ShowScreen(loginScreen.get()); }

// The choice is made in the scene's first frame, before anything is shown in a scene that goes on at once.
void CloudSave_Controller::Start() {
    // The flag is set when the cloud scene is active. A controller that starts elsewhere leaves
    // the choice until a copy from that scene sets it, and Update then picks it up.
    if (destroyingUnwantedThis || !startFirtScreen) return;
    startFirtScreen = false;
    StartFirstScreen();
}

void CloudSave_Controller::Update() {
    if (destroyingUnwantedThis) return;
    if (startFirtScreen) {
        startFirtScreen = false;
        StartFirstScreen();
    }
    // The box shows only in the main menu; until then it waits.
    if (showConflictMessageAfterLoadLevel) {
        CloudSave_GameInterface* gi = CloudSave_GameInterface::instance.get();
        // The flag stays set until the box reports that it was shown, so the question is tried
        // again each frame.
        if (gi && gi->ShowCloudSavesConflictMessageBox()) showConflictMessageAfterLoadLevel = false;
    }
    const float now = eng::Time::time();
    // With a limit of 10 seconds, a login started at 12.0 is dropped once the time passes 22.0.
    // The callback is cleared before Destroy so that the dropped request cannot report back, and
    // the empty handle stops this check from repeating.
    if (backgroundLoginCoroutine && now - backgroundLoginStartTime > CloudSave_Config::backgroundLoginTimeout) {
        backgroundLoginCoroutine->callback = nullptr;
        backgroundLoginCoroutine->Destroy();
        backgroundLoginCoroutine = {};
        backgroundLoginStartTime = 0;
        InfoMessage("tCloudErrorConnectionTimeout", true);
    }
    // Dropped in the same way as the login. The session's cloud copy is left as it was, so better
    // local saves still compare as better later.
    if (backgroundStoreCoroutine && now - backgroundStoreStartTime > CloudSave_Config::backgroundStoreTimeout) {
        backgroundStoreCoroutine->callback = nullptr;
        backgroundStoreCoroutine->Destroy();
        backgroundStoreCoroutine = {};
        backgroundStoreStartTime = 0;
        InfoMessage("tCloudErrorStoreTimeout", true);
    }
}

void CloudSave_Controller::OnSceneLoaded(const std::string&) {
    if (destroyingUnwantedThis) return;
    CloudSave_GameInterface* gi = CloudSave_GameInterface::instance.get();
    if (!gi) return;
    // Each scene has its own status line, so it is fetched anew before the first message is
    // written.
    statusLineObject = gi->GetCloudStatusLineObject();
    if (!CloudSave_Config::HasServer()) InfoMessage("tCloudNoServerInfo", false);
    else if (CloudSave_UserSession::IsLoggedIn())
        InfoMessage("tCloudLoggedAsInfo", CloudSave_UserSession::logged_email, false);
    else InfoMessage("tCloudNotLoggedInInfo", false);
    if (gi->CanSendChangedLocalSaveInCurrentLevel()) TrySendChangedLocalSave();
}

// The caller must make sure that no store is running, because the handle is overwritten. As with
// the login, the handle is set before the routine starts.
void CloudSave_Controller::StartStore(const CloudSave_Saves& saves) {
    auto* store = static_cast<CloudSave_ServerCoroutine_StoreGameSave*>(
        CloudSave_ServerCoroutine::Instantiate(CloudSave_ServerCoroutine::CoroutineType::StoreGameSave, this, true));
    store->InitParams(saves);
    backgroundStoreCoroutine = store;
    backgroundStoreStartTime = eng::Time::time();
    store->StartRoutine(store->Run());
}

// Sends the local saves only if they compare better than the last known cloud copy. It is called
// on scene changes, after a comparison and after a finished store, so each condition simply
// returns and leaves the work to a later call.
void CloudSave_Controller::TrySendChangedLocalSave() {
    if (!CloudSave_Config::HasServer()) {
        // Scene loads lead here again and again, so the notice is logged once.
        if (!logged_) eng::Log::Info("CloudSave: no cloud server is set up; nothing is sent");
        logged_ = true;
        return;
    }
    if (!CloudSave_UserSession::IsLoggedIn() || InCloudScene()) return;
    CloudSave_GameInterface* gi = CloudSave_GameInterface::Get();
    // A cloud copy that could not be read is never replaced without comparison.
    if (!CloudSave_UserSession::cloudSaveReceived) return;
    const CloudSave_Saves local = gi->ExportGameSaves();
    // Worse and equal saves are not sent, and neither are conflicting ones, which are left to the
    // player's decision.
    if (gi->CompareSave(local, CloudSave_UserSession::cloudSaves) != Compare::Better) return;
    // The delay counts from the start of the last automatic store, whether or not that store
    // succeeded.
    if (lastStoreTimeValid &&
        (eng::DateTime::Now() - lastStoreTime).TotalMinutes() < CloudSave_UserSession::minimumDelayBetweenSavesInMinutes)
        return;
    if (backgroundStoreCoroutine) {
        // One store at a time, so two can never land out of order.
        sendAgain = true;
        return;
    }
    SetLastStoreTime();
    StartStore(local);
}

// Sends without comparison or delay: after a deletion the local saves need not compare better, and
// the check in TrySendChangedLocalSave would hold them back.
void CloudSave_Controller::TrySendDeletedSave() {
    if (!CloudSave_Config::HasServer() || !CloudSave_UserSession::IsLoggedIn()) return;
    // The running store holds the saves from before the deletion. It is dropped without a
    // callback, so its result cannot be recorded as the cloud copy.
    if (backgroundStoreCoroutine) {
        backgroundStoreCoroutine->callback = nullptr;
        backgroundStoreCoroutine->Destroy();
        backgroundStoreCoroutine = {};
    }
    StartStore(CloudSave_GameInterface::Get()->ExportGameSaves());
}

// Records the cloud copy in the session in any case, then acts on it only when compareAndImport is
// set.
void CloudSave_Controller::OnReceivedCloudSave(const CloudSave_Saves& saves, bool compareAndImport,
                                               bool fromManualLogin) {
    CloudSave_UserSession::cloudSaveReceived = true;
    CloudSave_UserSession::cloudSaves.Copy(saves);
    if (!compareAndImport) return;
    CloudSave_GameInterface* gi = CloudSave_GameInterface::Get();
    // The cloud copy comes first here, so Better means that the cloud is ahead.
    // TrySendChangedLocalSave passes the local saves first, and there Better means the opposite.
    const Compare result = gi->CompareSave(saves, gi->ExportGameSaves());
    // Indexed by the enum's value, so the order must match CompareSaveResult.
    static const char* const kNames[] = {"Equal", "Better", "Worse", "Conflict"};
    eng::Log::Info(std::string("CloudSave: the cloud copy compares ") + kNames[static_cast<int>(result)] +
                   " with this device's saves");
    switch (result) {
        case Compare::Conflict:
            // After a manual login in the first run, On_LoginScreen_LoggedIn goes on to the main
            // menu, so the question waits for it. Otherwise the box is tried at once and waits
            // only if it cannot be shown.
            if (fromManualLogin && manualFirstLoginScreen &&
                !eng::SecureStore::Instance().HasKey(CloudSave_StoreLogin::kNoAutoLogin))
                showConflictMessageAfterLoadLevel = true;
            else if (!gi->ShowCloudSavesConflictMessageBox()) showConflictMessageAfterLoadLevel = true;
            break;
        // The comparison in there uses the cloud copy recorded above, so that has to be stored
        // first.
        case Compare::Worse: TrySendChangedLocalSave(); break;
        case Compare::Better:
            if (gi->ImportGameSave(saves)) eng::Log::Info("CloudSave: the cloud copy is taken");
            else InfoMessage("tCloudErrorImportFailed", true);
            break;
        case Compare::Equal: break;
    }
}

// Makes the saves just stored the known cloud copy, and keeps properties that the earlier copy had
// and the new one lacks.
void CloudSave_Controller::OnSendSaveToCloud(const CloudSave_Saves& stored) {
    CloudSave_UserSession::cloudSaveReceived = true;
    // Copied before the session's saves are overwritten, as the loop below still needs the old
    // properties.
    CloudSave_Saves previous(CloudSave_UserSession::cloudSaves);
    CloudSave_UserSession::cloudSaves.Copy(stored);
    // If a save had x=1 and y=2 and was stored with x=3, the result is x=3 and y=2: new values win
    // and missing ones are added. A save absent from the stored set is not brought back.
    for (auto& [name, old] : previous.saves) {
        if (!CloudSave_UserSession::cloudSaves.HaveSave(name)) continue;
        CloudSave_Properties& now = CloudSave_UserSession::cloudSaves.GetSaveProperties(std::string_view(name));
        for (const auto& p : old.properties) {
            bool has = false;
            for (const auto& q : now) has = has || q.first == p.first;
            if (!has) now.push_back(p);
        }
    }
}

// Handles the background requests only, telling them apart by handle. The test of c keeps a null
// pointer from matching an empty handle.
void CloudSave_Controller::OnEndCoroutine(CloudSave_ServerCoroutine* c) {
    if (c == backgroundLoginCoroutine.get() && c) {
        auto* login = backgroundLoginCoroutine.get();
        if (login->GetResult()) {
            CloudSave_UserSession::logged_email = CloudSave_StoreLogin::GetEmail();
            CloudSave_UserSession::logged_password = CloudSave_StoreLogin::GetPasswordDigest();
            InfoMessage("tCloudLoggedAsInfo", CloudSave_UserSession::logged_email, false);
            // If the login worked but the copy did not arrive complete, cloudSaveReceived is not
            // set here, so a copy that was not read is not taken as a basis for sending.
            if (login->loadSaveResult && login->loadSaveComplete) OnReceivedCloudSave(login->loadedSaves, true);
            else InfoMessage("tCloudErrorCloudCopyUnreadable", true);
        }
        // Destroyed last, because loadedSaves belongs to the request and is read above.
        login->Destroy();
        backgroundLoginCoroutine = {};
        backgroundLoginStartTime = 0;
        return;
    }
    if (c == backgroundStoreCoroutine.get() && c) {
        auto* store = backgroundStoreCoroutine.get();
        if (store->GetResult()) {
            eng::Log::Info("CloudSave: the local saves are stored in the cloud");
            // The session takes the saves that were sent, not a fresh export: the player may have
            // gone on since, and those changes must still compare as better.
            OnSendSaveToCloud(store->GetStoringSaves());
            InfoMessage("tCloudLoggedAsInfo", CloudSave_UserSession::logged_email, false);
        }
        store->Destroy();
        // Emptied before the retry below, which would otherwise find a store still running and
        // only set sendAgain once more.
        backgroundStoreCoroutine = {};
        backgroundStoreStartTime = 0;
        // The mark is cleared before the call, so one waiting change causes one retry. The delay
        // is lifted because the store just finished has set it.
        if (sendAgain) {
            sendAgain = false;
            lastStoreTimeValid = false;
            TrySendChangedLocalSave();
        }
    }
}

std::string CloudSave_Controller::ReadableText(const std::string& text) { return Readable(text); }

// The prefix depends on the untranslated text: "tCloudErrorStoreTimeout" gets it,
// "tCloudLoggedAsInfo" does not. The test is case-sensitive, so "<ERROR=" alone does not count,
// but a key with "Error" inside it does.
std::string CloudSave_Controller::StatusText(const std::string& text1, const std::string& text2) {
    std::string out = Readable(text1);
    if (!text2.empty()) out += " " + CloudSave_Utils::Printable(text2, 254);
    if (text1.find("Error") != std::string::npos) out = Readable("tCloudMainMenuMessagePrefix") + " " + out;
    return out;
}

// In a scene without a status line the text is dropped, not kept; OnSceneLoaded writes the current
// state again in the next scene.
void CloudSave_Controller::SetStatus(const std::string& text) {
    eng::GameObject* go = statusLineObject.get();
    if (!go) return;
    if (auto* tm = go->GetComponent<eng::TextMesh>()) tm->SetText(text);
}

void CloudSave_Controller::InfoMessage(const std::string& text, bool) { SetStatus(StatusText(text)); }

void CloudSave_Controller::InfoMessage(const std::string& text1, const std::string& text2, bool) {
    SetStatus(StatusText(text1, text2));
}
