// The account screens of the cloud-save scene: the base every screen shares (one command at a time,
// the information line, the show-password boxes), the message screen, the cloud-information screen,
// the login and registration screen and the terms of use. The controller shows one at a time.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "online/CloudSave_ServerCoroutine.h"

namespace eng {
class TextMesh;
}
class MUI_InputText;
class CloudSave_Checkbox;

/// A screen's information line: hidden while empty; warnings in their own colour, with the icon.
class CloudSave_InfoMessage : public eng::Component {
    ZEL_COMPONENT(CloudSave_InfoMessage, eng::Component)
public:
    eng::Handle<eng::TextMesh> text;
    eng::Color textColorInfo = eng::Color(1, 1, 1, 1);
    eng::Color textColorWarning = eng::Color(0.8f, 0, 0, 1);
    eng::Handle<eng::GameObject> warningIcon;
    bool isWarning = false;

    void ShowText(const std::string& value, bool warning);
    std::string GetText() const;
    bool IsWarning() const { return isWarning; }
    void Start() override;
};

class CloudSave_Screen : public eng::Component, public CloudSave_CoroutineCallback {
    ZEL_COMPONENT(CloudSave_Screen, eng::Component)
public:
    eng::Handle<CloudSave_InfoMessage> infoMessage;

    virtual void ActivateScreen() { gameObject()->SetActive(true); }
    virtual void DeactivateScreen() { gameObject()->SetActive(false); }
    void InfoMessage(const std::string& text, bool warning) override;
    void InfoMessage(const std::string& text1, const std::string& text2, bool warning) override;
    virtual void SetInfoMessageText(const std::string& text, bool warning);
    void ClearInfoMessage() { SetInfoMessageText("", false); }
    std::string InfoText() const;
    bool InfoIsWarning() const;

    static std::string TranslateText(const std::string& key);
    /// A command's message made readable: an error reply's key translated with its extension, else the
    /// whole text as a key.
    static std::string TranslateTextWithErrorParse(const std::string& text);
    /// "tCloudPasswordTooShortMessage" with the minimum length in place of "%d" and "{0}".
    void ShowPasswordTooShort();
    /// The typed e-mail as it is checked, sent and stored: without blanks at either end.
    static std::string TrimmedEmail(const std::string& typed);

protected:
    /// Whether a command that reports is this screen's own; a foreign one is logged.
    bool IsOwn(CloudSave_ServerCoroutine* c, CloudSave_ServerCoroutine* own) const;
    /// Removes the running command without a result.
    static void DropCommand(eng::Handle<CloudSave_ServerCoroutine>& c);
    /// Creates a command with this screen as its callback and starts it.
    CloudSave_ServerCoroutine* StartCommand(CloudSave_ServerCoroutine::CoroutineType kind,
                                            const std::function<void(CloudSave_ServerCoroutine*)>& init);
    /// All boxes take `show`; every password field shows its text in the clear or masked.
    static void ApplyShowPassword(const std::vector<CloudSave_Checkbox*>& boxes,
                                  const std::vector<MUI_InputText*>& fields, bool show);
    /// The boxes as the first field's masking says.
    static void SyncShowPassword(const std::vector<CloudSave_Checkbox*>& boxes,
                                 const std::vector<MUI_InputText*>& fields);
    eng::Handle<CloudSave_ServerCoroutine> runningCoroutine;
};

class CloudSave_Screen_Message : public CloudSave_Screen {
    ZEL_COMPONENT(CloudSave_Screen_Message, CloudSave_Screen)
public:
    eng::Handle<eng::TextMesh> messageText;
    eng::Handle<eng::GameObject> textWarning, buttonOK, buttonCancel, buttonClose;
    eng::Handle<CloudSave_Screen> backToScreen;
    std::function<void(bool)> resultCallback;

    void Init(const std::string& text, bool okcancel, bool warning, CloudSave_Screen* back,
              std::function<void(bool)> callback);
    void OnClickOK() { Close(true); }
    void OnClickClose() { Close(true); }
    void OnClickCancel() { Close(false); }
    std::string Text() const;

private:
    void Close(bool result);
};

class CloudSave_Screen_CloudInfo : public CloudSave_Screen {
    ZEL_COMPONENT(CloudSave_Screen_CloudInfo, CloudSave_Screen)
public:
    std::vector<eng::Handle<eng::GameObject>> animDots;
    eng::Handle<eng::GameObject> animDotBig;
    float animSpeed = 0.25f;
    eng::Vector3 scaleDot{1, 1, 1}, scaleDotBig{1, 1, 1};

    void OnClickYes();
    void OnClickCloseToLogin();
    void OnClickNo();
    void OnClickBack();
    void Awake() override;
    void OnEnable() override;

private:
    eng::Routine AnimateDots();
};

class CloudSave_Screen_Login : public CloudSave_Screen {
    ZEL_COMPONENT(CloudSave_Screen_Login, CloudSave_Screen)
public:
    enum class Mode { Register = 0, Login = 1 };

    eng::Handle<CloudSave_Checkbox> switchLoginButtonCheckbox, switchRegisterButtonCheckbox;
    eng::Handle<eng::TextMesh> loginButtonText;
    eng::Handle<MUI_InputText> emailField, passwordField, repeatPasswordField;
    eng::Handle<CloudSave_Checkbox> toggleShowPassword1, toggleShowPassword2, newsletterToggle;
    eng::Handle<eng::GameObject> newsletterInfoButton;
    bool isAutoLogin = false;
    Mode mode = Mode::Register;
    std::string email;
    /// The password's digest: what the server takes and the stored login keeps.
    std::string password;
    std::string confirmRegisterEmail, confirmRegisterPassword;
    bool confirmNewsletter = false;
    /// Registration asked to delete a career tied to another account: it goes only once the server
    /// has made the new account.
    bool deleteLocalSaveAfterRegister = false;

    void ActivateScreen() override;
    void DeactivateScreen() override;
    void OnStartCoroutine(CloudSave_ServerCoroutine* c) override;
    void OnEndCoroutine(CloudSave_ServerCoroutine* c) override;
    void OnEndCoroutine(CloudSave_ServerCoroutine* c, bool fromTerms);

    void OnClickLogin() { OnLogin(false); }
    void OnClickSwitchRegister();
    void OnClickSwitchLogin();
    void SetMode(Mode m);
    void OnClickBack();
    void OnClickShowInfo();
    void OnClickResetPassword();
    void OnSwitchShowPassword(bool on);
    void OnLogin(bool deleteConfirmed);
    void DeleteSaveOnRegisterCallback(bool ok);
    void DeleteSaveOnLoginToEmptyCallback(bool ok);
    /// Register mode with the typed data back in the fields (the password as typed).
    void OnBackFromTermsOfUse(const std::string& mail, const std::string& typedPassword, bool newsletter);
    bool IsRunning() const { return static_cast<bool>(runningCoroutine); }
    void Awake() override;

private:
    void RedrawMode();
    bool Newsletter() const;
    std::string typedPassword_;
};

class CloudSave_Screen_TermsOfUse : public CloudSave_Screen {
    ZEL_COMPONENT(CloudSave_Screen_TermsOfUse, CloudSave_Screen)
public:
    std::string email;
    /// As typed: the login screen refills its fields with it when the player comes back.
    std::string password;
    bool newsletter = false;
    bool deleteLocalSaveAfterRegister = false;
    std::string infoMsg1, infoMsg2;
    bool infoMsgWarning = false;

    void Init(const std::string& mail, const std::string& typedPassword, bool news, bool deleteLocal);
    void OnClickYes();
    void OnClickNo();
    void OnEndCoroutine(CloudSave_ServerCoroutine* c) override;
    void InfoMessage(const std::string& text, bool warning) override;
    void InfoMessage(const std::string& text1, const std::string& text2, bool warning) override;
    void DeactivateScreen() override;
    bool IsRunning() const { return static_cast<bool>(runningCoroutine); }
};
