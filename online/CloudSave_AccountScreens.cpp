/*
 * Runs the cloud account screens: the menu that compares and exchanges saves, the newsletter
 * settings, the password change, the password reset and the account deletion. ActivateScreen opens
 * a screen, StartCommand sends its server command, and OnEndCoroutine takes the answer, accepting
 * just the command held in runningCoroutine before it frees that handle and destroys the command.
 * While one runs, the click handlers that would start another refuse. Login data, consent and the
 * cloud copy are shared through CloudSave_UserSession, and moves between screens go through the
 * controller.
 */
#include "online/CloudSave_AccountScreens.h"

#include "engine/text/Utf8.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "online/CloudSave_Config.h"
#include "online/CloudSave_Controller.h"
#include "online/CloudSave_UserSession.h"
#include "online/CloudSave_Utils.h"
#include "ui/CloudSave_Checkbox.h"
#include "ui/text/MUI_InputText.h"

ZEL_REGISTER(CloudSave_Screen_Menu) {
    r.Field("infoMessage", &CloudSave_Screen::infoMessage);
    r.Field("loginInfoText", &CloudSave_Screen_Menu::loginInfoText);
    r.Field("loginInfoText2", &CloudSave_Screen_Menu::loginInfoText2);
    r.Field("previewLabelsText", &CloudSave_Screen_Menu::previewLabelsText);
    r.Field("localSavePreviewText", &CloudSave_Screen_Menu::localSavePreviewText);
    r.Field("cloudSavePreviewText", &CloudSave_Screen_Menu::cloudSavePreviewText);
    r.Field("importButton", &CloudSave_Screen_Menu::importButton);
    r.Field("exportButton", &CloudSave_Screen_Menu::exportButton);
    r.Field("importButtonDisabled", &CloudSave_Screen_Menu::importButtonDisabled);
    r.Field("exportButtonDisabled", &CloudSave_Screen_Menu::exportButtonDisabled);
    r.Field("checkboxShowEmail", &CloudSave_Screen_Menu::checkboxShowEmail);
    r.Message("OnClickExport", &CloudSave_Screen_Menu::OnClickExport);
    r.Message("OnClickImport", &CloudSave_Screen_Menu::OnClickImport);
    r.Message("OnClickBack", &CloudSave_Screen_Menu::OnClickBack);
    r.Message("OnClickSettings", &CloudSave_Screen_Menu::OnClickSettings);
    r.Message("OnSwitchShowEmail", &CloudSave_Screen_Menu::OnSwitchShowEmail);
    r.Message("OnClickSetPassword", &CloudSave_Screen_Menu::OnClickSetPassword);
    r.Message("OnClickLogout", &CloudSave_Screen_Menu::OnClickLogout);
}

ZEL_REGISTER(CloudSave_Screen_Settings) {
    r.Field("infoMessage", &CloudSave_Screen::infoMessage);
    r.Field("newsletterToggle", &CloudSave_Screen_Settings::newsletterToggle);
    r.Message("OnSwitchNewsletter", &CloudSave_Screen_Settings::OnSwitchNewsletter);
    r.Message("OnClickBack", &CloudSave_Screen_Settings::OnClickBack);
    r.Message("OnClickChangePassword", &CloudSave_Screen_Settings::OnClickChangePassword);
    r.Message("OnClickResetPassword", &CloudSave_Screen_Settings::OnClickResetPassword);
    r.Message("OnClickDeleteAccount", &CloudSave_Screen_Settings::OnClickDeleteAccount);
}

ZEL_REGISTER(CloudSave_Screen_ChangePassword) {
    r.Field("infoMessage", &CloudSave_Screen::infoMessage);
    r.Field("emailText", &CloudSave_Screen_ChangePassword::emailText);
    r.Field("oldPasswordField", &CloudSave_Screen_ChangePassword::oldPasswordField);
    r.Field("newPasswordField", &CloudSave_Screen_ChangePassword::newPasswordField);
    r.Field("repeatNewPasswordField", &CloudSave_Screen_ChangePassword::repeatNewPasswordField);
    r.Field("toggleShowOldPassword", &CloudSave_Screen_ChangePassword::toggleShowOldPassword);
    r.Field("toggleShowNewPassword", &CloudSave_Screen_ChangePassword::toggleShowNewPassword);
    r.Field("toggleShowRepeatPassword", &CloudSave_Screen_ChangePassword::toggleShowRepeatPassword);
    r.Message("OnClickChangePassword", &CloudSave_Screen_ChangePassword::OnClickChangePassword);
    r.Message("OnSwitchShowOldPassword", &CloudSave_Screen_ChangePassword::OnSwitchShowPassword);
    r.Message("OnSwitchShowNewPassword", &CloudSave_Screen_ChangePassword::OnSwitchShowPassword);
    r.Message("OnSwitchShowRepeatPassword", &CloudSave_Screen_ChangePassword::OnSwitchShowPassword);
    r.Message("OnClickBack", &CloudSave_Screen_ChangePassword::OnClickBack);
}

ZEL_REGISTER(CloudSave_Screen_ResetPassword) {
    r.Field("infoMessage", &CloudSave_Screen::infoMessage);
    r.Field("emailField", &CloudSave_Screen_ResetPassword::emailField);
    r.Message("OnClickResetPassword", &CloudSave_Screen_ResetPassword::OnClickResetPassword);
    r.Message("OnClickBack", &CloudSave_Screen_ResetPassword::OnClickBack);
}

ZEL_REGISTER(CloudSave_Screen_DeleteAccount) {
    r.Field("infoMessage", &CloudSave_Screen::infoMessage);
    r.Field("passwordField", &CloudSave_Screen_DeleteAccount::passwordField);
    r.Field("toggleShowPassword", &CloudSave_Screen_DeleteAccount::toggleShowPassword);
    r.Message("OnClickDelete", &CloudSave_Screen_DeleteAccount::OnClickDelete);
    r.Message("OnSwitchShowPassword", &CloudSave_Screen_DeleteAccount::OnSwitchShowPassword);
    r.Message("OnClickBack", &CloudSave_Screen_DeleteAccount::OnClickBack);
}

namespace {
using Kind = CloudSave_ServerCoroutine::CoroutineType;
using Result = CloudSave_GameInterface::CompareSaveResult;

CloudSave_Controller* Controller() { return CloudSave_Controller::Instance(); }
CloudSave_GameInterface* Game() { return CloudSave_GameInterface::Get(); }

void Show(eng::TextMesh* t, const std::string& value) {
    if (!t) return;
    t->SetText(value);
    t->gameObject()->SendMessage("TextChanged");
}

// A confirmation's time: never 0, which means none pending.
float Now() { return eng::Time::time() > 0 ? eng::Time::time() : 1e-6f; }

// An absent field reads as empty, so the old password and deletion checks refuse it like an empty
// entry.
std::string FieldText(const eng::Handle<MUI_InputText>& f) { return f ? f->GetText() : std::string(); }
void ClearField(const eng::Handle<MUI_InputText>& f) {
    if (f) f->SetText("");
}
}  // namespace

// ---- account menu ----

std::string CloudSave_Screen_Menu::MaskedEmail(const std::string& email) {
    const size_t at = email.find('@');
    if (at == std::string::npos || at == 0) return email;
    // Counts decoded characters, not bytes: a name of four letters, one of them two bytes long,
    // gives four bullets rather than five. The part from the @ on stays readable.
    const size_t count = eng::Utf8::Decode(email.substr(0, at)).size();
    std::string out;
    for (size_t i = 0; i < count; ++i) out += "\u2022";
    return out + email.substr(at);
}

void CloudSave_Screen_Menu::FillAccountLines() {
    const std::string& mail = CloudSave_UserSession::logged_email;
    const bool full = checkboxShowEmail && checkboxShowEmail->isCheckedVal();
    // Without the checkbox the address is shown in full, as there would be no way to unmask it
    // here.
    Show(loginInfoText.get(), !checkboxShowEmail || full ? mail : MaskedEmail(mail));
    // Update counts this down and sends AdjustToText when it reaches 0, on the second call after
    // the new text was set.
    adjustCheckboxShowEmail = 2;
    Show(loginInfoText2.get(), CloudSave_UserSession::GetPlayerCode(CloudSave_UserSession::logged_account_id));
}

void CloudSave_Screen_Menu::ShowPreview(eng::Handle<eng::TextMesh>& text, const CloudSave_Saves& saves) {
    Show(text.get(), Game()->GetSavePreview(saves));
}

void CloudSave_Screen_Menu::EnableImportExportButtons(bool import, bool exportOn) {
    // The flags are what OnClickImport and OnClickExport test, so the rule holds even if a button
    // object is absent. The disabled objects are shown exactly when their buttons are off.
    importEnabled = import;
    exportEnabled = exportOn;
    if (importButton) importButton->SendMessage("SetEnabled", import);
    if (exportButton) exportButton->SendMessage("SetEnabled", exportOn);
    if (importButtonDisabled) importButtonDisabled->SetActive(!import);
    if (exportButtonDisabled) exportButtonDisabled->SetActive(!exportOn);
}

void CloudSave_Screen_Menu::ActivateScreen() {
    gameObject()->SetActive(true);
    ClearInfoMessage();
    // Both timers go back to 0, so a confirmation begun on an earlier visit cannot be completed by
    // the first tap on this one.
    confirmImportOlderTime = confirmExportOlderTime = 0;
    FillAccountLines();
    EnableImportExportButtons(false, false);
    const std::string labels = Game()->GetSavePreviewLabels();
    std::vector<std::string> lines;
    // Splits the labels at line breaks and keeps empty lines: a text with one break gives two
    // entries, and an empty string gives one empty entry.
    for (size_t start = 0;;) {
        const size_t nl = labels.find('\n', start);
        lines.push_back(labels.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    for (size_t i = 0; i < previewLabelsText.size(); ++i) {
        eng::TextMesh* t = previewLabelsText[i].get();
        if (!t) continue;
        // Texts beyond the number of lines are switched off rather than left with old content;
        // lines beyond the number of texts are not shown.
        t->gameObject()->SetActive(i < lines.size());
        if (i < lines.size()) Show(t, lines[i]);
    }
    // This copy is what the preview shows, what Compare judges and what StartStore sends, so the
    // player decides about the same set that goes out.
    localSaves = Game()->ExportGameSaves();
    ShowPreview(localSavePreviewText, localSaves);
    // A copy that was already received is compared at once, without another download.
    if (CloudSave_UserSession::cloudSaveReceived) {
        Compare();
        return;
    }
    Show(cloudSavePreviewText.get(), "");
    StartCommand(Kind::LoadGameSave, [](CloudSave_ServerCoroutine*) {});
}

void CloudSave_Screen_Menu::DeactivateScreen() {
    DropCommand(runningCoroutine);
    confirmImportOlderTime = confirmExportOlderTime = 0;
    gameObject()->SetActive(false);
}

void CloudSave_Screen_Menu::OnStartCoroutine(CloudSave_ServerCoroutine* c) {
    if (!IsOwn(c, runningCoroutine.get())) return;
    // A new command cancels any pending confirmation, and with both buttons off no exchange can
    // start beside it.
    confirmImportOlderTime = confirmExportOlderTime = 0;
    ClearInfoMessage();
    EnableImportExportButtons(false, false);
    if (c->GetCoroutineType() == Kind::LoadGameSave) Show(cloudSavePreviewText.get(), TranslateText("tCloudDownloadingCloudSaveInfo"));
}

void CloudSave_Screen_Menu::OnEndCoroutine(CloudSave_ServerCoroutine* c) {
    if (!c || !IsOwn(c, runningCoroutine.get())) return;
    // Freed before the result is handled: Compare may call OnClickExport, which returns at once
    // while a command is held.
    runningCoroutine = {};
    switch (c->GetCoroutineType()) {
        case Kind::LoadGameSave: {
            auto* load = static_cast<CloudSave_ServerCoroutine_LoadGameSave*>(c);
            // Only a copy read whole is recorded; otherwise the buttons stay off (Compare).
            if (load->GetResult() && load->loadSaveComplete) {
                ClearInfoMessage();
                CloudSave_Saves copy(load->GetResultLoadedSaves());
                Controller()->OnReceivedCloudSave(copy, false);
            }
            // Compare may write or clear the message line, so the failure text is taken beforehand
            // and put back only when Compare has left the line empty.
            const std::string failure = InfoText();
            const bool warn = InfoIsWarning();
            Compare();
            if (!failure.empty() && InfoText().empty()) SetInfoMessageText(failure, warn);
            break;
        }
        case Kind::StoreGameSave:
            if (c->GetResult()) {
                eng::Log::Info("CloudSave: the account menu stored this device's saves");
                Controller()->OnSendSaveToCloud(localSaves);
                ClearInfoMessage();
                ShowPreview(cloudSavePreviewText, CloudSave_UserSession::cloudSaves);
                EnableImportExportButtons(false, false);
            } else {
                const std::string failure = InfoText();
                const bool warn = InfoIsWarning();
                Compare();
                if (!failure.empty()) SetInfoMessageText(failure, warn);
            }
            break;
        default: eng::Log::Error("unknown coroutine"); break;
    }
    c->Destroy();
}

// Works out which way saves may go. The cloud set is the first argument of CompareSave, so Better
// means the cloud is ahead and allows import, Worse allows export and Conflict allows both; with
// any other result both buttons stay off.
void CloudSave_Screen_Menu::Compare() {
    if (!CloudSave_UserSession::cloudSaveReceived) {
        // Nothing is exchanged with a cloud copy that could not be read.
        Show(cloudSavePreviewText.get(), "");
        EnableImportExportButtons(false, false);
        InfoMessage("tCloudErrorCloudCopyUnreadable", true);
        return;
    }
    const CloudSave_Saves& cloud = CloudSave_UserSession::cloudSaves;
    ShowPreview(cloudSavePreviewText, cloud);
    const Result r = Game()->CompareSave(cloud, localSaves);
    bool import = r == Result::Better || r == Result::Conflict;
    bool exportOn = r == Result::Worse || r == Result::Conflict;
    if (r == Result::Conflict) {
        // An owner of 0 is not treated as a mismatch. When the device's saves carry another
        // account's id, export is turned off so that they cannot replace this account's copy,
        // while import stays possible.
        const uint32_t owner = Game()->GetSaveCloudUserId();
        if (owner != 0 && owner != CloudSave_UserSession::logged_account_id) {
            exportOn = false;
            InfoMessage("tCloudMessageSavesConflictInfoCloudMenuDifferentCloudUsers", true);
        } else {
            InfoMessage("tCloudMessageSavesConflictInfoCloudMenu", true);
        }
    }
    // Must precede the call below, since OnClickExport returns while exportEnabled is false.
    EnableImportExportButtons(import, exportOn);
    // With no saves in the cloud there is nothing to overwrite, so the upload starts without
    // waiting for a tap.
    if (r == Result::Worse && cloud.saves.empty()) OnClickExport();
}

void CloudSave_Screen_Menu::OnClickExport() {
    // A pending import confirmation blocks export and the other way round, so a second tap can
    // only confirm the action it was asked for.
    if (runningCoroutine || confirmImportOlderTime != 0 || !exportEnabled) return;
    // The arguments are swapped compared with Compare, the set to be sent coming first: Worse here
    // means that the device's saves are behind the cloud's.
    const Result r = Game()->CompareSave(localSaves, CloudSave_UserSession::cloudSaves);
    // A set that replaces a better or a different career asks for a second tap.
    if ((r == Result::Worse || r == Result::Conflict) && confirmExportOlderTime == 0) {
        InfoMessage(r == Result::Worse ? "tCloudConfirmExportWorseSaveMessage" : "tCloudConfirmExportConflictMessage", false);
        // A second tap before Update resets this finds it set, skips the question and goes on to
        // StartStore.
        confirmExportOlderTime = Now();
        return;
    }
    StartStore();
}

void CloudSave_Screen_Menu::StartStore() {
    confirmExportOlderTime = 0;
    ClearInfoMessage();
    Controller()->SetLastStoreTime();
    StartCommand(Kind::StoreGameSave, [this](CloudSave_ServerCoroutine* c) {
        static_cast<CloudSave_ServerCoroutine_StoreGameSave*>(c)->InitParams(localSaves);
    });
}

void CloudSave_Screen_Menu::OnClickImport() {
    if (runningCoroutine || confirmExportOlderTime != 0 || !importEnabled) return;
    const CloudSave_Saves& cloud = CloudSave_UserSession::cloudSaves;
    // An empty cloud set is refused here whatever the comparison would say: there is nothing to
    // take over.
    if (cloud.saves.empty()) return;
    // Here the cloud set comes first, as in Compare, so Worse means that the import would replace
    // a better career on the device.
    const Result r = Game()->CompareSave(cloud, localSaves);
    if ((r == Result::Worse || r == Result::Conflict) && confirmImportOlderTime == 0) {
        InfoMessage(r == Result::Worse ? "tCloudConfirmImportWorseSaveMessage" : "tCloudConfirmImportConflictMessage", false);
        confirmImportOlderTime = Now();
        return;
    }
    Import();
}

// Works without a server command, so the outcome is known at once. If the game refuses the set,
// localSaves, its preview and the buttons stay as they were and the player can tap again.
void CloudSave_Screen_Menu::Import() {
    confirmImportOlderTime = 0;
    ClearInfoMessage();
    if (!Game()->ImportGameSave(CloudSave_UserSession::cloudSaves)) {
        InfoMessage("tCloudErrorImportFailed", true);
        return;
    }
    eng::Log::Info("CloudSave: the account menu took the cloud copy");
    // The device now holds the cloud set; copying it keeps the preview and a later comparison in
    // step, and as the two sets match, both buttons go off.
    localSaves.Copy(CloudSave_UserSession::cloudSaves);
    ShowPreview(localSavePreviewText, localSaves);
    EnableImportExportButtons(false, false);
}

void CloudSave_Screen_Menu::Update() {
    const float now = eng::Time::time();
    // 0 marks a confirmation that is not pending. One that has waited too long is dropped together
    // with its question, so the next tap asks again.
    for (float* t : {&confirmImportOlderTime, &confirmExportOlderTime})
        if (*t != 0 && now - *t > kConfirmSeconds) {
            *t = 0;
            ClearInfoMessage();
        }
    if (adjustCheckboxShowEmail > 0 && --adjustCheckboxShowEmail == 0 && checkboxShowEmail)
        checkboxShowEmail->gameObject()->SendMessage("AdjustToText");
}

void CloudSave_Screen_Menu::OnClickBack() { Controller()->On_MenuScreen_Back(); }
void CloudSave_Screen_Menu::OnClickSettings() { Controller()->On_MenuScreen_Settings(); }
// This and the logout are ignored while a command is running, whereas Back and Settings go ahead.
void CloudSave_Screen_Menu::OnClickSetPassword() {
    if (!runningCoroutine) Controller()->On_MenuScreen_SetPassword();
}
void CloudSave_Screen_Menu::OnClickLogout() {
    if (!runningCoroutine) Controller()->On_MenuScreen_Logout();
}

// ---- settings ----

void CloudSave_Screen_Settings::ActivateScreen() {
    gameObject()->SetActive(true);
    ClearInfoMessage();
    if (newsletterToggle) newsletterToggle->SetChecked(CloudSave_UserSession::newsletter_agree);
}

void CloudSave_Screen_Settings::DeactivateScreen() {
    DropCommand(runningCoroutine);
    gameObject()->SetActive(false);
}

void CloudSave_Screen_Settings::OnSwitchNewsletter(bool on) {
    if (runningCoroutine) {
        // A switch made while another change is on its way is refused, so the box goes back to the
        // consent last known.
        if (newsletterToggle) newsletterToggle->SetChecked(CloudSave_UserSession::newsletter_agree);
        return;
    }
    // Kept until the answer comes, when OnEndCoroutine writes it to the session if the server
    // agreed.
    requested_ = on;
    StartCommand(Kind::SetNewsletter, [on](CloudSave_ServerCoroutine* c) {
        static_cast<CloudSave_ServerCoroutine_SetNewsletter*>(c)->InitParams(on);
    });
}

void CloudSave_Screen_Settings::OnEndCoroutine(CloudSave_ServerCoroutine* c) {
    if (!c || !IsOwn(c, runningCoroutine.get())) return;
    runningCoroutine = {};
    // The consent shown is the one the server holds: a refused change puts the box back.
    if (c->GetResult()) CloudSave_UserSession::newsletter_agree = requested_;
    if (newsletterToggle) newsletterToggle->SetChecked(CloudSave_UserSession::newsletter_agree);
    c->Destroy();
}

void CloudSave_Screen_Settings::OnClickBack() { Controller()->On_SettingsScreen_Back(); }
void CloudSave_Screen_Settings::OnClickChangePassword() { Controller()->On_SettingsScreen_ChangePassword(); }
void CloudSave_Screen_Settings::OnClickResetPassword() { Controller()->On_SettingsScreen_ResetPassword(); }
void CloudSave_Screen_Settings::OnClickDeleteAccount() { Controller()->On_SettingsScreen_DeleteAccount(); }

// ---- change password ----

void CloudSave_Screen_ChangePassword::ActivateScreen() {
    gameObject()->SetActive(true);
    newPassword.clear();
    passwordChanged = false;
    ClearInfoMessage();
    Show(emailText.get(), CloudSave_UserSession::logged_email);
    ClearField(oldPasswordField);
    ClearField(newPasswordField);
    ClearField(repeatNewPasswordField);
    if (toggleShowOldPassword && toggleShowNewPassword && toggleShowRepeatPassword && oldPasswordField)
        SyncShowPassword({toggleShowOldPassword.get(), toggleShowNewPassword.get(), toggleShowRepeatPassword.get()},
                         {oldPasswordField.get(), newPasswordField.get(), repeatNewPasswordField.get()});
}

void CloudSave_Screen_ChangePassword::DeactivateScreen() {
    DropCommand(runningCoroutine);
    gameObject()->SetActive(false);
}

void CloudSave_Screen_ChangePassword::OnSwitchShowPassword(bool on) {
    // Whichever box was tapped, the new state is applied to the three boxes and the three fields
    // together, so they do not disagree.
    ApplyShowPassword({toggleShowOldPassword.get(), toggleShowNewPassword.get(), toggleShowRepeatPassword.get()},
                      {oldPasswordField.get(), newPasswordField.get(), repeatNewPasswordField.get()}, on);
}

void CloudSave_Screen_ChangePassword::OnClickChangePassword() {
    // After a success further taps do nothing until the screen is opened again, so the change is
    // not sent twice with an old password that no longer holds.
    if (runningCoroutine || passwordChanged) return;
    // Kept in a member because OnEndCoroutine needs it to build the new login after the server has
    // agreed.
    newPassword = FieldText(newPasswordField);
    const std::string old = FieldText(oldPasswordField);
    // The checks run from the old password to the length to the repeat; the first that fails is
    // reported and nothing is sent.
    if (old.empty()) {
        InfoMessage("tCloudOldPasswordEmptyMessage", true);
        return;
    }
    if (static_cast<int>(newPassword.size()) < CloudSave_Config::minPasswordLength) {
        ShowPasswordTooShort();
        return;
    }
    if (FieldText(repeatNewPasswordField) != newPassword) {
        InfoMessage("tCloudEnterRepeatPasswordDiffersMessage", true);
        return;
    }
    // The set-up refers to the local variable old, so StartCommand has to run it before this
    // method returns.
    StartCommand(Kind::ChangePassword, [&](CloudSave_ServerCoroutine* c) {
        static_cast<CloudSave_ServerCoroutine_ChangePassword*>(c)->InitParams(old, newPassword);
    });
}

void CloudSave_Screen_ChangePassword::OnEndCoroutine(CloudSave_ServerCoroutine* c) {
    if (!c || !IsOwn(c, runningCoroutine.get())) return;
    runningCoroutine = {};
    // The result is read before Destroy, as the command must not be touched afterwards.
    passwordChanged = c->GetResult();
    c->Destroy();
    if (!passwordChanged) return;
    InfoMessage("tCloudPasswordChangedInfo", false);
    // The session and the stored login both take the digest of the new password; otherwise they
    // would go on holding the one the server has just replaced.
    const std::string digest = CloudSave_Utils::MD5_encrypt(newPassword);
    CloudSave_UserSession::logged_password = digest;
    CloudSave_StoreLogin::Store(CloudSave_UserSession::logged_email, digest);
    // The plain text was needed only for the digest.
    newPassword.clear();
}

void CloudSave_Screen_ChangePassword::OnClickBack() { Controller()->On_ChangePasswordScreen_Back(); }

// ---- reset password ----

void CloudSave_Screen_ResetPassword::ActivateScreen() {
    gameObject()->SetActive(true);
    passwordSend = false;
    ClearInfoMessage();
    email = CloudSave_StoreLogin::GetEmail();
    if (emailField) emailField->SetText(email);
}

void CloudSave_Screen_ResetPassword::DeactivateScreen() {
    DropCommand(runningCoroutine);
    gameObject()->SetActive(false);
}

void CloudSave_Screen_ResetPassword::OnClickResetPassword() {
    // Once a request has succeeded, further taps do nothing until ActivateScreen clears
    // passwordSend.
    if (runningCoroutine || passwordSend) return;
    email = TrimmedEmail(FieldText(emailField));
    // Shows the trimmed address in the field, so that what the player sees is what is sent; the
    // field is left alone when nothing changed.
    if (emailField && emailField->GetText() != email) emailField->SetText(email);
    if (!CloudSave_Utils::TestValidEmailFormat(email)) {
        InfoMessage("tCloudEnterValidEmailMessage", true);
        return;
    }
    StartCommand(Kind::SendResetPassword, [this](CloudSave_ServerCoroutine* c) {
        static_cast<CloudSave_ServerCoroutine_SendResetPassword*>(c)->InitParams(email);
    });
}

void CloudSave_Screen_ResetPassword::OnEndCoroutine(CloudSave_ServerCoroutine* c) {
    if (!c || !IsOwn(c, runningCoroutine.get())) return;
    runningCoroutine = {};
    passwordSend = c->GetResult();
    c->Destroy();
    if (passwordSend) InfoMessage("tCloudSendResetPasswordDoneInfo", false);
}

void CloudSave_Screen_ResetPassword::OnClickBack() { Controller()->On_ResetPasswordScreen_Back(backToSettings); }

// ---- delete account ----

void CloudSave_Screen_DeleteAccount::ActivateScreen() {
    gameObject()->SetActive(true);
    ClearInfoMessage();
    ClearField(passwordField);
    SyncShowPassword({toggleShowPassword.get()}, {passwordField.get()});
}

void CloudSave_Screen_DeleteAccount::DeactivateScreen() {
    DropCommand(runningCoroutine);
    gameObject()->SetActive(false);
}

void CloudSave_Screen_DeleteAccount::OnSwitchShowPassword(bool on) {
    ApplyShowPassword({toggleShowPassword.get()}, {passwordField.get()}, on);
}

void CloudSave_Screen_DeleteAccount::OnClickDelete() {
    if (runningCoroutine) return;
    const std::string typed = FieldText(passwordField);
    // Only an empty entry is refused here; whether the password is right shows in the result of
    // the command.
    if (typed.empty()) {
        InfoMessage("tEnterPassword", true);
        return;
    }
    StartCommand(Kind::DeleteAccount, [&](CloudSave_ServerCoroutine* c) {
        static_cast<CloudSave_ServerCoroutine_DeleteAccount*>(c)->InitParams(typed);
    });
}

void CloudSave_Screen_DeleteAccount::OnEndCoroutine(CloudSave_ServerCoroutine* c) {
    if (!c || !IsOwn(c, runningCoroutine.get())) return;
    runningCoroutine = {};
    const bool ok = c->GetResult();
    c->Destroy();
    // Comes last because the controller may leave this screen. After a failure the screen stays
    // open and the player can try again.
    if (ok) Controller()->On_DeleteAccountScreen_Deleted();
}

void CloudSave_Screen_DeleteAccount::OnClickBack() { Controller()->On_DeleteAccountScreen_Back(); }
