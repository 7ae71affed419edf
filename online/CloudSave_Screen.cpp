/*
 * Turns clicks on the account screens into server commands and carries the results to the
 * controller, the user session and the stored login. A screen starts its command through
 * StartCommand and keeps it in runningCoroutine, which blocks a second login or registration until
 * the command ends or the screen is deactivated. A login goes straight from OnLogin to a command.
 * A registration first passes the typed data to the terms screen, which runs the command and hands
 * it to the login screen when it ends. There the results are copied out before the command is
 * destroyed, and only a success changes the session or the local save.
 */
#include "online/CloudSave_Screen.h"

#include "core/localization/Trl.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "online/CloudSave_Config.h"
#include "online/CloudSave_Controller.h"
#include "online/CloudSave_GameInterface.h"
#include "online/CloudSave_UserSession.h"
#include "online/CloudSave_Utils.h"
#include "ui/CloudSave_Checkbox.h"
#include "ui/text/MUI_InputText.h"

using eng::operator co_await;

ZEL_REGISTER(CloudSave_InfoMessage) {
    r.Field("text", &CloudSave_InfoMessage::text);
    r.Field("textColorInfo", &CloudSave_InfoMessage::textColorInfo);
    r.Field("textColorWarning", &CloudSave_InfoMessage::textColorWarning);
    r.Field("warningIcon", &CloudSave_InfoMessage::warningIcon);
}

ZEL_REGISTER(CloudSave_Screen) { r.Field("infoMessage", &CloudSave_Screen::infoMessage); }

ZEL_REGISTER(CloudSave_Screen_Message) {
    // The base's infoMessage is registered again by each derived screen next to its own fields.
    r.Field("infoMessage", &CloudSave_Screen::infoMessage);
    r.Field("messageText", &CloudSave_Screen_Message::messageText);
    r.Field("textWarning", &CloudSave_Screen_Message::textWarning);
    r.Field("buttonOK", &CloudSave_Screen_Message::buttonOK);
    r.Field("buttonCancel", &CloudSave_Screen_Message::buttonCancel);
    r.Field("buttonClose", &CloudSave_Screen_Message::buttonClose);
    r.Message("OnClickOK", &CloudSave_Screen_Message::OnClickOK);
    r.Message("OnClickCancel", &CloudSave_Screen_Message::OnClickCancel);
    r.Message("OnClickClose", &CloudSave_Screen_Message::OnClickClose);
}

ZEL_REGISTER(CloudSave_Screen_CloudInfo) {
    r.Field("infoMessage", &CloudSave_Screen::infoMessage);
    r.Field("animDots", &CloudSave_Screen_CloudInfo::animDots);
    r.Field("animDotBig", &CloudSave_Screen_CloudInfo::animDotBig);
    r.Field("animSpeed", &CloudSave_Screen_CloudInfo::animSpeed);
    r.Message("OnClickYes", &CloudSave_Screen_CloudInfo::OnClickYes);
    r.Message("OnClickNo", &CloudSave_Screen_CloudInfo::OnClickNo);
    r.Message("OnClickBack", &CloudSave_Screen_CloudInfo::OnClickBack);
    r.Message("OnClickCloseToLogin", &CloudSave_Screen_CloudInfo::OnClickCloseToLogin);
}

ZEL_REGISTER(CloudSave_Screen_Login) {
    r.Field("infoMessage", &CloudSave_Screen::infoMessage);
    r.Field("switchLoginButtonCheckbox", &CloudSave_Screen_Login::switchLoginButtonCheckbox);
    r.Field("switchRegisterButtonCheckbox", &CloudSave_Screen_Login::switchRegisterButtonCheckbox);
    r.Field("loginButtonText", &CloudSave_Screen_Login::loginButtonText);
    r.Field("emailField", &CloudSave_Screen_Login::emailField);
    r.Field("passwordField", &CloudSave_Screen_Login::passwordField);
    r.Field("repeatPasswordField", &CloudSave_Screen_Login::repeatPasswordField);
    r.Field("toggleShowPassword1", &CloudSave_Screen_Login::toggleShowPassword1);
    r.Field("toggleShowPassword2", &CloudSave_Screen_Login::toggleShowPassword2);
    r.Field("newsletterToggle", &CloudSave_Screen_Login::newsletterToggle);
    r.Field("newsletterInfoButton", &CloudSave_Screen_Login::newsletterInfoButton);
    r.Message("OnClickLogin", &CloudSave_Screen_Login::OnClickLogin);
    r.Message("OnClickSwitchRegister", &CloudSave_Screen_Login::OnClickSwitchRegister);
    r.Message("OnClickSwitchLogin", &CloudSave_Screen_Login::OnClickSwitchLogin);
    r.Message("OnClickBack", &CloudSave_Screen_Login::OnClickBack);
    r.Message("OnClickShowInfo", &CloudSave_Screen_Login::OnClickShowInfo);
    r.Message("OnClickResetPassword", &CloudSave_Screen_Login::OnClickResetPassword);
    // Both boxes share one handler, since a switch of either unmasks or masks both password
    // fields.
    r.Message("OnSwitchShowPassword1", &CloudSave_Screen_Login::OnSwitchShowPassword);
    r.Message("OnSwitchShowPassword2", &CloudSave_Screen_Login::OnSwitchShowPassword);
}

ZEL_REGISTER(CloudSave_Screen_TermsOfUse) {
    r.Field("infoMessage", &CloudSave_Screen::infoMessage);
    r.Message("OnClickYes", &CloudSave_Screen_TermsOfUse::OnClickYes);
    r.Message("OnClickNo", &CloudSave_Screen_TermsOfUse::OnClickNo);
}

namespace {
using Kind = CloudSave_ServerCoroutine::CoroutineType;

CloudSave_Controller* Controller() { return CloudSave_Controller::Instance(); }

void SendTextChanged(eng::TextMesh* t) {
    if (t) t->gameObject()->SendMessage("TextChanged");
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, because an empty one is found at every
// position.
void ReplaceAll(std::string& s, const std::string& what, const std::string& with) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

// A field the scene does not have reads as if nothing had been typed.
std::string FieldText(const eng::Handle<MUI_InputText>& f) { return f ? f->GetText() : std::string(); }
void SetField(const eng::Handle<MUI_InputText>& f, const std::string& t) {
    if (f) f->SetText(t);
}
}  // namespace

// ---- information line ----

void CloudSave_InfoMessage::Start() {
    // A text shown before Start runs is kept; the line hides itself only when it is still empty.
    if (GetText().empty()) ShowText("", false);
}

void CloudSave_InfoMessage::ShowText(const std::string& value, bool warning) {
    eng::TextMesh* t = text.get();
    if (value.empty()) {
        if (t) t->SetText("");
        // An empty text switches the whole object off, so the next text has to switch it on again
        // before anything is visible.
        gameObject()->SetActive(false);
        isWarning = false;
        return;
    }
    gameObject()->SetActive(true);
    if (t) {
        t->SetText(value);
        t->SetColor(warning ? textColorWarning : textColorInfo);
        SendTextChanged(t);
    }
    if (eng::GameObject* icon = warningIcon.get()) icon->SetActive(warning);
    isWarning = warning;
}

std::string CloudSave_InfoMessage::GetText() const { return text ? text->text() : std::string(); }

// ---- base ----

std::string CloudSave_Screen::TranslateText(const std::string& key) {
    CloudSave_GameInterface* gi = CloudSave_GameInterface::Get();
    // With no game interface the key itself is returned, so there is still something to show.
    return gi ? gi->TranslateText(key) : key;
}

std::string CloudSave_Screen::TranslateTextWithErrorParse(const std::string& text) {
    return CloudSave_Controller::ReadableText(text);
}

void CloudSave_Screen::InfoMessage(const std::string& text, bool warning) {
    SetInfoMessageText(TranslateTextWithErrorParse(text), warning);
}

void CloudSave_Screen::InfoMessage(const std::string& text1, const std::string& text2, bool warning) {
    // Each part is parsed by itself, because each may be its own key or error reply; the joined
    // text would match neither.
    SetInfoMessageText(TranslateTextWithErrorParse(text1) + " " + TranslateTextWithErrorParse(text2), warning);
}

void CloudSave_Screen::SetInfoMessageText(const std::string& text, bool warning) {
    if (CloudSave_InfoMessage* m = infoMessage.get()) m->ShowText(text, warning);
}

std::string CloudSave_Screen::InfoText() const { return infoMessage ? infoMessage->GetText() : std::string(); }
bool CloudSave_Screen::InfoIsWarning() const { return infoMessage && infoMessage->IsWarning(); }

// The numbers go in after the translation, since the placeholder is part of the translated text:
// with a minimum of 8, "at least %d" becomes "at least 8". The result goes to SetInfoMessageText
// directly, as InfoMessage would treat the finished sentence as a key again.
void CloudSave_Screen::ShowPasswordTooShort() {
    std::string shown = TranslateText("tCloudPasswordTooShortMessage");
    const std::string min = std::to_string(CloudSave_Config::minPasswordLength);
    ReplaceAll(shown, "%d", min);
    ReplaceAll(shown, "{0}", min);
    SetInfoMessageText(shown, true);
}

std::string CloudSave_Screen::TrimmedEmail(const std::string& typed) {
    const char* blanks = " \t\r\n";
    const size_t first = typed.find_first_not_of(blanks);
    // Text of blanks alone has to leave here, because substr throws for a start of npos. Otherwise
    // both ends count: " ab " gives first 1 and last 2, so two characters are taken.
    if (first == std::string::npos) return "";
    return typed.substr(first, typed.find_last_not_of(blanks) - first + 1);
}

// Two nulls count as a match, so a caller that goes on to use the command must test it for null
// first, as both OnEndCoroutine overrides do.
bool CloudSave_Screen::IsOwn(CloudSave_ServerCoroutine* c, CloudSave_ServerCoroutine* own) const {
    if (c == own) return true;
    eng::Log::Error("coroutine != runningCoroutine");
    return false;
}

void CloudSave_Screen::DropCommand(eng::Handle<CloudSave_ServerCoroutine>& c) {
    if (CloudSave_ServerCoroutine* running = c.get()) running->Destroy();
    // With the handle empty the screen accepts new commands, and a late report from the dropped
    // one no longer passes IsOwn.
    c = {};
}

CloudSave_ServerCoroutine* CloudSave_Screen::StartCommand(Kind kind,
                                                          const std::function<void(CloudSave_ServerCoroutine*)>& init) {
    CloudSave_ServerCoroutine* c = CloudSave_ServerCoroutine::Instantiate(kind, this);
    if (!c) return nullptr;
    // Called at once, before the routine starts: the parameters are in place for Run, and the
    // callers' lambdas may capture their locals by reference.
    init(c);
    // Set before the routine starts, so that a report made during the start already passes IsOwn.
    runningCoroutine = c;
    c->StartRoutine(c->Run());
    return c;
}

void CloudSave_Screen::ApplyShowPassword(const std::vector<CloudSave_Checkbox*>& boxes,
                                         const std::vector<MUI_InputText*>& fields, bool show) {
    for (CloudSave_Checkbox* b : boxes)
        if (b) b->SetChecked(show);
    for (MUI_InputText* f : fields) {
        if (!f) continue;
        f->passwordInput = !show;
        // Setting the same text again makes the field show it under the new masking flag.
        f->SetText(f->GetText());
    }
}

void CloudSave_Screen::SyncShowPassword(const std::vector<CloudSave_Checkbox*>& boxes,
                                        const std::vector<MUI_InputText*>& fields) {
    // The first field decides for all boxes; without it they stay as they are.
    if (fields.empty() || !fields[0]) return;
    for (CloudSave_Checkbox* b : boxes)
        if (b) b->SetChecked(!fields[0]->passwordInput);
}

// ---- message screen ----

void CloudSave_Screen_Message::Init(const std::string& text, bool okcancel, bool warning, CloudSave_Screen* back,
                                    std::function<void(bool)> callback) {
    if (eng::TextMesh* t = messageText.get()) {
        t->SetText(text);
        SendTextChanged(t);
    }
    // Either the OK and Cancel pair or the single Close button is visible. Close answers true,
    // just like OK.
    if (buttonOK) buttonOK->SetActive(okcancel);
    if (buttonCancel) buttonCancel->SetActive(okcancel);
    if (buttonClose) buttonClose->SetActive(!okcancel);
    if (textWarning) textWarning->SetActive(warning);
    backToScreen = back;
    // A callback still waiting from an earlier message is replaced without being called.
    resultCallback = std::move(callback);
}

std::string CloudSave_Screen_Message::Text() const { return messageText ? messageText->text() : std::string(); }

void CloudSave_Screen_Message::Close(bool result) {
    // The callback may show another message: take it before the screen changes.
    auto callback = std::move(resultCallback);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly and a
    // second click finds nothing to call.
    resultCallback = nullptr;
    // The return screen is shown before the callback runs, so that a screen opened by the callback
    // is not replaced by it.
    Controller()->ShowScreen(backToScreen.get());
    if (callback) callback(result);
}

// ---- cloud information ----

void CloudSave_Screen_CloudInfo::Awake() {
    if (!animDots.empty() && animDots[0]) scaleDot = animDots[0]->transform()->localScale();
    if (eng::GameObject* big = animDotBig.get()) {
        // The big dot only supplies the scale that the others grow to, and is then hidden.
        scaleDotBig = big->transform()->localScale();
        big->SetActive(false);
    }
}

void CloudSave_Screen_CloudInfo::OnEnable() { StartRoutine(AnimateDots()); }

// Pulses one dot after another without end: phase 0 grows it from scaleDot to scaleDotBig, phase 1
// shrinks it back. With a step of 0.25 seconds, 0.1 seconds into a phase gives f = 0.4, so the dot
// is 40% of the way up in phase 0 and still 60% up in phase 1.
eng::Routine CloudSave_Screen_CloudInfo::AnimateDots() {
    if (animDots.empty()) co_return;
    // A run that stopped midway leaves its dot enlarged, so each new run starts with all dots at
    // rest.
    for (auto& d : animDots)
        if (d) d->transform()->SetLocalScale(scaleDot);
    // The step is a divisor below and has to be above zero.
    const float step = animSpeed > 0 ? animSpeed : 0.25f;
    for (size_t i = 0;; i = (i + 1) % animDots.size()) {
        eng::GameObject* dot = animDots[i].get();
        for (int phase = 0; phase < 2 && dot; ++phase) {
            const float start = eng::Time::time();
            for (float f = 0; f < 1; f = (eng::Time::time() - start) / step) {
                const float k = phase == 0 ? f : 1 - f;
                dot->transform()->SetLocalScale(scaleDot + (scaleDotBig - scaleDot) * k);
                co_await eng::NextFrame();
            }
        }
        // The last frame of phase 1 is drawn with f still under 1, so the resting scale is set
        // exactly here. A missing dot skips both phases and must wait a frame instead, or a list
        // of missing dots would loop without ever yielding.
        if (dot) dot->transform()->SetLocalScale(scaleDot);
        else co_await eng::NextFrame();
    }
}

void CloudSave_Screen_CloudInfo::OnClickYes() { Controller()->On_CloudInfo_Yes(); }
void CloudSave_Screen_CloudInfo::OnClickCloseToLogin() { Controller()->On_CloudInfo_CloseToLogin(); }
void CloudSave_Screen_CloudInfo::OnClickNo() { Controller()->On_CloudInfo_Back(); }
void CloudSave_Screen_CloudInfo::OnClickBack() { Controller()->On_CloudInfo_Back(); }

// ---- login and registration ----

void CloudSave_Screen_Login::Awake() { isAutoLogin = !loginButtonText; }

// A missing checkbox counts as no, and an automatic login never asks for the newsletter.
bool CloudSave_Screen_Login::Newsletter() const {
    return !isAutoLogin && newsletterToggle && newsletterToggle->isCheckedVal();
}

void CloudSave_Screen_Login::ActivateScreen() {
    gameObject()->SetActive(true);
    // A login screen without a login button text is the automatic one: it has no form to read and
    // logs in by itself with the stored data.
    isAutoLogin = !loginButtonText;
    SetField(passwordField, "");
    SetField(repeatPasswordField, "");
    SyncShowPassword({toggleShowPassword1.get(), toggleShowPassword2.get()},
                     {passwordField.get(), repeatPasswordField.get()});
    ClearInfoMessage();
    email = CloudSave_StoreLogin::GetEmail();
    password = CloudSave_StoreLogin::GetPasswordDigest();
    // The manual form never shows the stored login's password: the store keeps only its digest,
    // which is no password the player could type.
    if (!isAutoLogin) SetField(emailField, email);
    // With no stored password the automatic login falls back on the digest of the current session.
    // It has to be read before clearUser below.
    if (isAutoLogin && password.empty() && CloudSave_UserSession::IsLoggedIn())
        password = CloudSave_UserSession::logged_password;
    CloudSave_UserSession::clearUser();
    // The manual form opens in Register mode only when no e-mail is stored.
    mode = isAutoLogin || !email.empty() ? Mode::Login : Mode::Register;
    RedrawMode();
    // The automatic login sends its command straight away. The manual form takes the keyboard only
    // where no touch keyboard would pop up over it.
    if (isAutoLogin) OnLogin(false);
    else if (emailField && !MUI_InputText::TouchScreenKeyboardSupported() && gameObject()->activeInHierarchy())
        emailField->SetKeyboardInputActive(true);
}

void CloudSave_Screen_Login::DeactivateScreen() {
    // A login still under way is abandoned here, and its result never reaches OnEndCoroutine.
    DropCommand(runningCoroutine);
    if (emailField) emailField->SetKeyboardInputActive(false);
    gameObject()->SetActive(false);
}

void CloudSave_Screen_Login::RedrawMode() {
    // The automatic screen has no form to redraw.
    if (isAutoLogin) return;
    const bool reg = mode == Mode::Register;
    if (switchLoginButtonCheckbox) switchLoginButtonCheckbox->SetChecked(!reg);
    if (switchRegisterButtonCheckbox) switchRegisterButtonCheckbox->SetChecked(reg);
    if (repeatPasswordField) repeatPasswordField->gameObject()->SetActive(reg);
    if (toggleShowPassword2) toggleShowPassword2->gameObject()->SetActive(reg);
    if (eng::TextMesh* t = loginButtonText.get()) {
        t->SetText(TranslateText(reg ? "tCloudButtonRegister" : "tCloudButtonLogin"));
        SendTextChanged(t);
    }
    if (newsletterToggle) newsletterToggle->gameObject()->SetActive(reg);
    if (newsletterInfoButton) newsletterInfoButton->SetActive(reg);
}

void CloudSave_Screen_Login::SetMode(Mode m) {
    mode = m;
    RedrawMode();
}

void CloudSave_Screen_Login::OnClickSwitchRegister() {
    if (!runningCoroutine) SetMode(Mode::Register);
    else RedrawMode();
}

void CloudSave_Screen_Login::OnClickSwitchLogin() {
    if (!runningCoroutine) SetMode(Mode::Login);
    else RedrawMode();
}

void CloudSave_Screen_Login::OnClickBack() { Controller()->On_LoginScreen_Back(); }
void CloudSave_Screen_Login::OnClickShowInfo() { Controller()->On_LoginScreen_ShowInfo(); }

void CloudSave_Screen_Login::OnClickResetPassword() {
    if (!runningCoroutine) Controller()->On_LoginScreen_ResetPassword();
}

void CloudSave_Screen_Login::OnSwitchShowPassword(bool on) {
    ApplyShowPassword({toggleShowPassword1.get(), toggleShowPassword2.get()},
                      {passwordField.get(), repeatPasswordField.get()}, on);
}

void CloudSave_Screen_Login::OnStartCoroutine(CloudSave_ServerCoroutine* c) {
    if (IsOwn(c, runningCoroutine.get())) ClearInfoMessage();
}

// Checks the form, then either starts a login or opens the terms of use. A registration that would
// replace a tied local save passes through here twice: first with false, which asks the player,
// then with true from DeleteSaveOnRegisterCallback.
void CloudSave_Screen_Login::OnLogin(bool deleteConfirmed) {
    if (runningCoroutine) return;
    bool newsletter = false;
    if (!isAutoLogin) {
        email = TrimmedEmail(FieldText(emailField));
        // The trimmed address is written back, so the player sees what is actually checked and
        // sent.
        if (emailField && email != emailField->GetText()) emailField->SetText(email);
        typedPassword_ = FieldText(passwordField);
        newsletter = Newsletter();
        if (!CloudSave_Utils::TestValidEmailFormat(email)) {
            InfoMessage("tCloudEnterValidEmailMessage", true);
            return;
        }
        if (static_cast<int>(typedPassword_.size()) < CloudSave_Config::minPasswordLength) {
            ShowPasswordTooShort();
            return;
        }
        // The repeat field is hidden in Login mode, so it is compared only when registering.
        if (mode == Mode::Register && FieldText(repeatPasswordField) != typedPassword_) {
            InfoMessage("tCloudEnterRepeatPasswordDiffersMessage", true);
            return;
        }
        // Only a typed password is digested. The automatic login skips this block because its
        // password is a digest already.
        password = CloudSave_Utils::MD5_encrypt(typedPassword_);
    }
    CloudSave_GameInterface* gi = CloudSave_GameInterface::Get();
    if (mode == Mode::Register && !isAutoLogin) {
        // An id other than 0 means the local save belongs to a cloud account. It is asked again on
        // the confirmed pass, so the deletion is requested only if the save is still tied then.
        const bool tied = gi->GetSaveCloudUserId() != 0;
        if (tied && !deleteConfirmed) {
            // Kept aside because ActivateScreen empties the password fields when this screen is
            // shown again after the message.
            confirmRegisterEmail = email;
            confirmRegisterPassword = typedPassword_;
            confirmNewsletter = newsletter;
            Controller()->ShowMessageScreen(TranslateText("tCloudMessageDeleteLocalSaveOnRegister"), true, this,
                                            [this](bool ok) { DeleteSaveOnRegisterCallback(ok); });
            return;
        }
        // The career goes only once the new account exists.
        Controller()->ShowTermsOfUseScreen(email, typedPassword_, newsletter, tied && deleteConfirmed);
        return;
    }
    // InitParams gets false for a login and true for a registration. A login sends the local saves
    // along; the registration in the terms screen sends an empty set.
    StartCommand(Kind::Login, [&](CloudSave_ServerCoroutine* c) {
        static_cast<CloudSave_ServerCoroutine_Login*>(c)->InitParams(false, email, password, newsletter,
                                                                     gi->ExportGameSaves());
    });
}

void CloudSave_Screen_Login::DeleteSaveOnRegisterCallback(bool ok) {
    // ActivateScreen chooses Login mode when an e-mail is stored, so Register has to be set again.
    // The fields are refilled for either answer, and a refusal loses nothing that was typed.
    SetMode(Mode::Register);
    SetField(emailField, confirmRegisterEmail);
    SetField(passwordField, confirmRegisterPassword);
    SetField(repeatPasswordField, confirmRegisterPassword);
    if (newsletterToggle) newsletterToggle->SetChecked(confirmNewsletter);
    // Emptied before OnLogin, which reads everything from the refilled fields again; the repeat
    // field holds the same password and passes the comparison.
    confirmRegisterEmail.clear();
    confirmRegisterPassword.clear();
    confirmNewsletter = false;
    if (ok) OnLogin(true);
}

void CloudSave_Screen_Login::OnBackFromTermsOfUse(const std::string& mail, const std::string& typed, bool newsletter) {
    SetMode(Mode::Register);
    // ActivateScreen loads the stored login into these members, so the registration's own data is
    // put back. OnEndCoroutine later saves exactly these two as session and stored login, which is
    // why the digest must be made the same way as the one sent.
    email = mail;
    password = typed.empty() ? std::string() : CloudSave_Utils::MD5_encrypt(typed);
    SetField(emailField, mail);
    SetField(passwordField, typed);
    SetField(repeatPasswordField, typed);
    if (newsletterToggle) newsletterToggle->SetChecked(newsletter);
}

void CloudSave_Screen_Login::OnEndCoroutine(CloudSave_ServerCoroutine* c) {
    if (!c) return;
    if (!IsOwn(c, runningCoroutine.get())) return;
    // Released first, so that whatever the result sets off can start a command of its own.
    runningCoroutine = {};
    OnEndCoroutine(c, false);
}

// Finishes a login or a registration. It makes no IsOwn check, because with fromTerms the command
// belonged to the terms screen. Everything needed is copied out before Destroy, and nothing reads
// the command after it.
void CloudSave_Screen_Login::OnEndCoroutine(CloudSave_ServerCoroutine* c, bool fromTerms) {
    auto* login = dynamic_cast<CloudSave_ServerCoroutine_Login*>(c);
    if (!login) return;
    const bool ok = login->GetResult();
    const bool withSaves = login->GetLoadSaveResult() && login->loadSaveComplete;
    CloudSave_Saves received;
    if (withSaves) received.Copy(login->GetLoadedSaves());
    const bool deleteLocal = fromTerms && deleteLocalSaveAfterRegister;
    // Reset whatever the outcome, so that a failed registration leaves no deletion behind for a
    // later attempt.
    deleteLocalSaveAfterRegister = false;
    login->Destroy();
    if (!ok) {
        // Only the automatic login reports a failure to the controller. The manual form stays open
        // with the message still in its information line, which is cleared only on success.
        if (isAutoLogin) Controller()->On_LoginScreen_FailedAutoLogin();
        return;
    }
    ClearInfoMessage();
    CloudSave_UserSession::logged_email = email;
    CloudSave_UserSession::logged_password = password;
    if (!isAutoLogin) CloudSave_StoreLogin::Store(email, password);
    CloudSave_GameInterface* gi = CloudSave_GameInterface::Get();
    // Done before the id is asked for below, so that the check sees the state after the deletion.
    if (deleteLocal) gi->DeleteLocalSaveOnRegister();
    if (withSaves) {
        // The account holds no saves, yet the local one is tied to an account, so the player
        // decides first. For example, id 42 with an empty set asks, while id 0 with an empty set
        // goes on below. The return leaves the login unfinished until the callback answers.
        if (gi->GetSaveCloudUserId() != 0 && received.saves.empty()) {
            Controller()->OnReceivedCloudSave(received, false);
            Controller()->ShowMessageScreen(TranslateText("tCloudMessageDeleteLocalSaveOnRegister"), true, nullptr,
                                            [this](bool yes) { DeleteSaveOnLoginToEmptyCallback(yes); });
            return;
        }
        Controller()->OnReceivedCloudSave(received, true, this == Controller()->loginScreen.get());
    } else {
        // Logged in, but the cloud copy could not be read: nothing moves until it can be.
        eng::Log::Info("CloudSave: logged in; the cloud copy could not be read");
    }
    Controller()->On_LoginScreen_LoggedIn();
}

// Agreeing deletes the local save and finishes the login. Refusing keeps the save, ends the
// session that was just opened and goes back to the login choice.
void CloudSave_Screen_Login::DeleteSaveOnLoginToEmptyCallback(bool ok) {
    if (ok) {
        CloudSave_GameInterface::Get()->DeleteLocalSaveOnRegister();
        Controller()->On_LoginScreen_LoggedIn();
        return;
    }
    CloudSave_UserSession::clearUser();
    Controller()->OnSelectScreen_ShowLogin(false);
}

// ---- terms of use ----

void CloudSave_Screen_TermsOfUse::Init(const std::string& mail, const std::string& typed, bool news, bool deleteLocal) {
    email = mail;
    password = typed;
    newsletter = news;
    deleteLocalSaveAfterRegister = deleteLocal;
    // Messages left from an earlier registration must not be passed on with the result of this
    // one.
    infoMsg1.clear();
    infoMsg2.clear();
    infoMsgWarning = false;
}

void CloudSave_Screen_TermsOfUse::OnClickYes() {
    // A second click while the registration runs would otherwise create a second command.
    if (runningCoroutine) return;
    StartCommand(Kind::Login, [&](CloudSave_ServerCoroutine* c) {
        static_cast<CloudSave_ServerCoroutine_Login*>(c)->InitParams(true, email, CloudSave_Utils::MD5_encrypt(password),
                                                                     newsletter, CloudSave_Saves());
    });
}

void CloudSave_Screen_TermsOfUse::OnClickNo() {
    CloudSave_Controller* ctl = Controller();
    // The controller goes first: showing the login screen runs ActivateScreen, which empties the
    // password fields, so the refill has to follow it.
    ctl->On_TermsOfUseScreen_No();
    if (CloudSave_Screen_Login* login = ctl->loginScreen.get()) login->OnBackFromTermsOfUse(email, password, newsletter);
}

void CloudSave_Screen_TermsOfUse::DeactivateScreen() {
    // The registration's end reads the command after this screen is gone; its removal is deferred.
    DropCommand(runningCoroutine);
    gameObject()->SetActive(false);
}

// Messages are kept untranslated instead of shown, because this screen closes when the command
// ends; the login screen translates and shows them. Clearing the second part marks a message of
// one part.
void CloudSave_Screen_TermsOfUse::InfoMessage(const std::string& text, bool warning) {
    infoMsg1 = text;
    infoMsg2.clear();
    infoMsgWarning = warning;
}

void CloudSave_Screen_TermsOfUse::InfoMessage(const std::string& text1, const std::string& text2, bool warning) {
    infoMsg1 = text1;
    infoMsg2 = text2;
    infoMsgWarning = warning;
}

void CloudSave_Screen_TermsOfUse::OnEndCoroutine(CloudSave_ServerCoroutine* c) {
    if (!c || !IsOwn(c, runningCoroutine.get())) return;
    // Emptied before the controller changes screens: DeactivateScreen drops whatever the handle
    // still holds, and the login screen has yet to read this command.
    runningCoroutine = {};
    const std::string m1 = infoMsg1, m2 = infoMsg2;
    const bool warn = infoMsgWarning;
    infoMsg1.clear();
    infoMsg2.clear();
    infoMsgWarning = false;
    CloudSave_Controller* ctl = Controller();
    ctl->On_TermsOfUseScreen_Completed();
    CloudSave_Screen_Login* login = ctl->loginScreen.get();
    if (!login) {
        // With no login screen to take the command over, it is destroyed here.
        c->Destroy();
        return;
    }
    // Shown only now, since ActivateScreen clears the information line. A failure leaves the text
    // standing, while a success clears it in OnEndCoroutine.
    if (!m1.empty() && !m2.empty()) login->InfoMessage(m1, m2, warn);
    else if (!m1.empty()) login->InfoMessage(m1, warn);
    // Has to come before OnEndCoroutine, which stores the e-mail and digest set here.
    login->OnBackFromTermsOfUse(email, password, newsletter);
    // The confirmed deletion moves to the login screen, which carries it out only if the
    // registration succeeded.
    login->deleteLocalSaveAfterRegister = deleteLocalSaveAfterRegister;
    deleteLocalSaveAfterRegister = false;
    login->OnEndCoroutine(c, true);
}
