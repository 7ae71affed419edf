// The cloud-save screens of a logged-in player: the account menu with the two save previews and the
// manual export and import, the settings with the newsletter switch, and the password change, the
// password reset and the account deletion.
#pragma once
#include <string>
#include <vector>

#include "online/CloudSave_GameInterface.h"
#include "online/CloudSave_Saves.h"
#include "online/CloudSave_Screen.h"

// Account menu with both save previews, import and export. Like the four screens below, it
// overrides ActivateScreen, DeactivateScreen and OnEndCoroutine, and
// CloudSave_Controller::ShowScreen deactivates the screen being left before it activates the next
// one.
class CloudSave_Screen_Menu : public CloudSave_Screen {
    ZEL_COMPONENT(CloudSave_Screen_Menu, CloudSave_Screen)
public:
    static constexpr float kConfirmSeconds = 5;

    eng::Handle<eng::TextMesh> loginInfoText, loginInfoText2;
    std::vector<eng::Handle<eng::TextMesh>> previewLabelsText;
    eng::Handle<eng::TextMesh> localSavePreviewText, cloudSavePreviewText;
    eng::Handle<eng::GameObject> importButton, exportButton, importButtonDisabled, exportButtonDisabled;
    eng::Handle<CloudSave_Checkbox> checkboxShowEmail;
    CloudSave_Saves localSaves;
    float confirmImportOlderTime = 0, confirmExportOlderTime = 0;
    int adjustCheckboxShowEmail = 0;
    bool importEnabled = false, exportEnabled = false;

    void ActivateScreen() override;
    void DeactivateScreen() override;
    void OnStartCoroutine(CloudSave_ServerCoroutine* c) override;
    void OnEndCoroutine(CloudSave_ServerCoroutine* c) override;
    void Update() override;

    void OnClickExport();
    void OnClickImport();
    void OnClickBack();
    void OnClickSettings();
    // The switch's new state is not passed on, so FillAccountLines has to find out for itself
    // whether the address is shown in full.
    void OnSwitchShowEmail(bool) { FillAccountLines(); }
    void OnClickSetPassword();
    void OnClickLogout();
    void EnableImportExportButtons(bool import, bool exportOn);
    // True while the runningCoroutine handle refers to a request; it tells nothing about how an
    // earlier request ended.
    bool IsRunning() const { return static_cast<bool>(runningCoroutine); }

    /// The e-mail as the account line shows it: the part before "@" as bullets unless shown in full.
    static std::string MaskedEmail(const std::string& email);

private:
    void FillAccountLines();
    void ShowPreview(eng::Handle<eng::TextMesh>& text, const CloudSave_Saves& saves);
    void Compare();
    void StartStore();
    void Import();
};

// Opened from the account menu. The controller's On_SettingsScreen_Back returns there, while the
// password and deletion screens come back here.
class CloudSave_Screen_Settings : public CloudSave_Screen {
    ZEL_COMPONENT(CloudSave_Screen_Settings, CloudSave_Screen)
public:
    eng::Handle<CloudSave_Checkbox> newsletterToggle;

    void ActivateScreen() override;
    void DeactivateScreen() override;
    void OnEndCoroutine(CloudSave_ServerCoroutine* c) override;
    void OnSwitchNewsletter(bool on);
    void OnClickBack();
    void OnClickChangePassword();
    void OnClickResetPassword();
    void OnClickDeleteAccount();
    bool IsRunning() const { return static_cast<bool>(runningCoroutine); }

private:
    bool requested_ = false;
};

// Reached from the account menu as well as from the settings; the controller's
// On_ChangePasswordScreen_Back leads to the settings in both cases.
class CloudSave_Screen_ChangePassword : public CloudSave_Screen {
    ZEL_COMPONENT(CloudSave_Screen_ChangePassword, CloudSave_Screen)
public:
    eng::Handle<eng::TextMesh> emailText;
    eng::Handle<MUI_InputText> oldPasswordField, newPasswordField, repeatNewPasswordField;
    eng::Handle<CloudSave_Checkbox> toggleShowOldPassword, toggleShowNewPassword, toggleShowRepeatPassword;
    std::string newPassword;
    bool passwordChanged = false;

    void ActivateScreen() override;
    void DeactivateScreen() override;
    void OnEndCoroutine(CloudSave_ServerCoroutine* c) override;
    void OnClickChangePassword();
    void OnSwitchShowPassword(bool on);
    void OnClickBack();
    bool IsRunning() const { return static_cast<bool>(runningCoroutine); }
};

// Reached from the login screen and from the settings, so this screen must also work when no
// player is logged in.
class CloudSave_Screen_ResetPassword : public CloudSave_Screen {
    ZEL_COMPONENT(CloudSave_Screen_ResetPassword, CloudSave_Screen)
public:
    eng::Handle<MUI_InputText> emailField;
    std::string email;
    bool passwordSend = false;
    // Keeps its value between openings, so each opening has to set it again through Init.
    bool backToSettings = false;

    // The controller calls this before ShowScreen, with false from the login screen and true from
    // the settings. ActivateScreen runs afterwards and must not reset the value.
    void Init(bool toSettings) { backToSettings = toSettings; }
    void ActivateScreen() override;
    void DeactivateScreen() override;
    void OnEndCoroutine(CloudSave_ServerCoroutine* c) override;
    void OnClickResetPassword();
    void OnClickBack();
    bool IsRunning() const { return static_cast<bool>(runningCoroutine); }
};

// After a deletion the controller's On_DeleteAccountScreen_Deleted clears the session and the
// stored login, so it may be called only once the account is really gone.
class CloudSave_Screen_DeleteAccount : public CloudSave_Screen {
    ZEL_COMPONENT(CloudSave_Screen_DeleteAccount, CloudSave_Screen)
public:
    eng::Handle<MUI_InputText> passwordField;
    eng::Handle<CloudSave_Checkbox> toggleShowPassword;

    void ActivateScreen() override;
    void DeactivateScreen() override;
    void OnEndCoroutine(CloudSave_ServerCoroutine* c) override;
    void OnClickDelete();
    void OnSwitchShowPassword(bool on);
    void OnClickBack();
    bool IsRunning() const { return static_cast<bool>(runningCoroutine); }
};
