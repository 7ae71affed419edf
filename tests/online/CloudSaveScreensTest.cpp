// The account screens of the cloud-save scene, loaded from the scene file and tapped through against
// the local game server: registration through the terms, the input checks, the login form, the
// account menu's comparison with its second taps, the password change, reset and account deletion.
// The game's side is a small career of texts the test sets.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "LocalServerTest.h"
#include "TextCareer.h"
#include "engine/base/Time.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Resources.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "online/CloudSave_AccountScreens.h"
#include "online/CloudSave_Controller.h"
#include "online/CloudSave_Game.h"
#include "ui/CloudSave_Checkbox.h"
#include "ui/text/MUI_InputText.h"

namespace {

using Compare = CloudSave_GameInterface::CompareSaveResult;

// The text career, tied to an account the test sets.
class ScreensGame : public CloudSave_Game {
    ZEL_COMPONENT(ScreensGame, CloudSave_Game)
public:
    // These are static, so a test can set the career and its owner before the scene is opened and
    // needs no pointer to the component. They outlive a single test for the same reason, and SetUp
    // gives them fresh values each time.
    static inline std::string local;
    static inline uint32_t owner = 0;
    static inline int deletions = 0, menuLoads = 0;

    CloudSave_Saves ExportGameSaves() override { return zeltest::TextCareerSaves(local); }
    // Takes only the "gameplay" block and leaves the owner as it was. A test that imports another
    // account's career still has the old owner afterwards, unless it sets a new one.
    bool ImportGameSave(const CloudSave_Saves& saves) override {
        local = saves.GetSave("gameplay");
        return true;
    }
    // Counts its calls as well as clearing the career, so a test can tell "not deleted yet" from
    // "deleted once". Clearing the owner matters too: the career is then no longer tied to any
    // earlier account.
    void DeleteLocalSaveOnRegister() override {
        ++deletions;
        local.clear();
        owner = 0;
    }
    uint32_t GetSaveCloudUserId() override { return owner; }
    std::string GetSavePreviewLabels() override { return "Career"; }
    // An empty set gives "-", otherwise the raw career text comes back. A preview label on screen
    // can therefore be compared directly with a career such as "1:5".
    std::string GetSavePreview(const CloudSave_Saves& s) override { return s.saves.empty() ? "-" : s.GetSave("gameplay"); }
    Compare CompareSave(const CloudSave_Saves& a, const CloudSave_Saves& b) override {
        return zeltest::CompareTextCareers(a, b, Compare::Equal);
    }
    void BackToMainMenuScene() override { ++menuLoads; }
    eng::GameObject* GetCloudStatusLineObject() override { return nullptr; }
    bool ShowCloudSavesConflictMessageBox() override { return true; }
    // Returns the key itself, so the tests compare messages by key and don't depend on any
    // translation. The password-length text is the exception: it holds both placeholder styles,
    // {0} and %d, and a minimum of 4 must turn it into "at least 4 (4)". If either style were left
    // unfilled, the comparison would fail.
    std::string TranslateText(const std::string& text) override {
        if (text == "tCloudPasswordTooShortMessage") return "at least {0} (%d)";
        return text;
    }
};

}  // namespace

#include "engine/scene/Reflect.h"
ZEL_REGISTER(ScreensGame) {}

namespace {

// Drives the real screens through their scene objects: a test puts an account on the server, opens
// the scene, types and taps by object path, then checks the screen, the stored login, the session
// and the server's copy. Short waits are single frames; whatever needs a server reply is polled
// with RunUntil or WaitIdle.
class CloudSaveScreensTest : public LocalServerTest {
protected:
    // Set in the constructor because gtest runs it before SetUp, so both values are already in
    // place when the base class's SetUp runs.
    CloudSaveScreensTest() {
        minSaveDelayMinutes = 0;
        outboxPath = data_.File("outbox.txt");
    }
    // The base SetUp has to come first, since the last line here uses its server. The game
    // component is created before any test calls Open, so it is there when the cloud scene loads.
    void SetUp() override {
        LocalServerTest::SetUp();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
        ScreensGame::local = "1:5";
        ScreensGame::owner = 0;
        ScreensGame::deletions = ScreensGame::menuLoads = 0;
        CloudSave_ServerCoroutine_Login::firstLogin = true;
        eng::GameObject::Create("CloudSave_Game")->AddComponent<ScreensGame>();
        server->SetRequestLog(true);
    }
    /// The cloud scene opened from the main menu, later in the run.
    CloudSave_Controller* Open() {
        // Must be set before the scene loads. The three frames after the load give the controller
        // time to appear before its instance is read. The check below is an EXPECT because ASSERT
        // can't be used in a function that returns a value.
        CloudSave_Controller::firstRun = false;
        eng::SceneManager::LoadScene("CloudSave");
        Frames(3);
        CloudSave_Controller* c = CloudSave_Controller::instance.get();
        EXPECT_TRUE(c && c->loginScreen);
        return c;
    }
    // Paths are relative to the scene's "CloudSave" root. Hidden objects are found as well, which
    // lets a test ask whether "Login/Repeat" is switched off. A missing object fails the test with
    // its path and gives null.
    static eng::GameObject* At(const std::string& path) {
        eng::GameObject* root = eng::GameObject::Find("CloudSave");
        eng::Transform* t = root ? root->transform()->Find(path) : nullptr;
        EXPECT_TRUE(t) << path;
        return t ? t->gameObject() : nullptr;
    }
    // Sends the click and runs one frame. That is enough for input checks and screen changes made
    // on the spot, but a tap that starts a server command needs a wait afterwards.
    static void Tap(const std::string& path) {
        if (eng::GameObject* g = At(path)) g->SendMessage("Click");
        Frames(1);
    }
    static void Type(const std::string& path, const std::string& value) { At(path)->GetComponent<MUI_InputText>()->SetText(value); }
    static std::string Field(const std::string& path) { return At(path)->GetComponent<MUI_InputText>()->GetText(); }
    static std::string Text(const std::string& path) { return At(path)->GetComponent<eng::TextMesh>()->text(); }
    static CloudSave_Screen* Current() { return CloudSave_Controller::instance->currentScreen.get(); }
    static std::string Info(CloudSave_Screen* s) { return s->InfoText(); }
    // Ends when any one of three things happens: another screen has become current, this one was
    // hidden, or its command has finished. A true result therefore says nothing about success, and
    // callers check the message or the state next.
    bool WaitIdle(CloudSave_Screen* s) {
        return RunUntil([&] { return Current() != s || !s->gameObject()->activeSelf() || !Running(s); });
    }
    // Asks each screen type that runs commands through its own IsRunning. Any other type, such as
    // the message screen, counts as idle. A new screen with a command has to be added here, or
    // WaitIdle would return at once while its command is still under way.
    static bool Running(CloudSave_Screen* s) {
        if (auto* l = dynamic_cast<CloudSave_Screen_Login*>(s)) return l->IsRunning();
        if (auto* t = dynamic_cast<CloudSave_Screen_TermsOfUse*>(s)) return t->IsRunning();
        if (auto* m = dynamic_cast<CloudSave_Screen_Menu*>(s)) return m->IsRunning();
        if (auto* c = dynamic_cast<CloudSave_Screen_ChangePassword*>(s)) return c->IsRunning();
        if (auto* r = dynamic_cast<CloudSave_Screen_ResetPassword*>(s)) return r->IsRunning();
        if (auto* d = dynamic_cast<CloudSave_Screen_DeleteAccount*>(s)) return d->IsRunning();
        if (auto* g = dynamic_cast<CloudSave_Screen_Settings*>(s)) return g->IsRunning();
        return false;
    }
    // Talks to the server object directly, so the account exists without the device having a
    // stored login or a session. An empty argument leaves the account without a save. These direct
    // calls show up in RequestCount too, which tests that count stores must allow for. A failed
    // ASSERT leaves only this helper, not the calling test.
    void RegisterAccount(const std::string& gameplay) {
        ASSERT_NE(server->Handle(Form("RegisterV2", {{"Newsletter", "0"}})).find("<LOGIN_OK>"), std::string::npos);
        if (gameplay.empty()) return;
        ASSERT_EQ(server->Handle(Form("StoreGameSaveV2", {{"DataMD5_gameplay", server->Digest(gameplay)},
                                                          {"SaveData_gameplay", gameplay}})),
                  "<SAVE_OK>");
    }
    // Gives the first block's data. An unknown account and an account without saves both give an
    // empty string, so this can't tell the two apart.
    std::string Held() {
        auto s = server->SavesOf(email);
        return s && !s->empty() ? (*s)[0].data : "";
    }
    /// Logs in on the manual form; the account menu follows.
    CloudSave_Screen_Menu* LogInThroughTheForm(CloudSave_Controller* c, const std::string& typed = "secret1") {
        EXPECT_EQ(Current(), c->loginScreen.get());
        // Without a stored e-mail the form opens on the registration tab, so the mode is set
        // explicitly before the fields are filled.
        c->loginScreen->SetMode(CloudSave_Screen_Login::Mode::Login);
        Type("Login/Email", email);
        Type("Login/Password", typed);
        Tap("Login/ConfirmButton");
        // Two waits are needed: the first for the login to bring up the menu, the second for any
        // command the menu itself runs. Without the second, a test could read previews and buttons
        // before they are settled.
        EXPECT_TRUE(RunUntil([&] { return Current() == c->menuScreen.get(); })) << Info(c->loginScreen.get());
        EXPECT_TRUE(WaitIdle(c->menuScreen.get()));
        return c->menuScreen.get();
    }
};

TEST_F(CloudSaveScreensTest, RegistrationChecksTheInputThenGoesThroughTheTermsAndSendsTheCareerToTheEmptyAccount) {
    CloudSave_Controller* c = Open();
    CloudSave_Screen_Login* login = c->loginScreen.get();
    ASSERT_EQ(Current(), login);
    EXPECT_EQ(login->mode, CloudSave_Screen_Login::Mode::Register) << "no e-mail stored: the registration tab";
    EXPECT_TRUE(At("Login/Repeat")->activeSelf());
    EXPECT_EQ(Text("Login/ConfirmButton/Label"), "tCloudButtonRegister");

    // Each row breaks one rule and keeps the others: no dot after the @, a dot with nothing behind
    // it, a password of three characters where four are needed, and a repeat that differs. The
    // short password is repeated correctly, so only its length can be the cause of the message.
    struct Case {
        const char *mail, *password, *repeat, *message;
    } cases[] = {
        {"pilot@example", "secret1", "secret1", "tCloudEnterValidEmailMessage"},
        {"pilot@example.", "secret1", "secret1", "tCloudEnterValidEmailMessage"},
        {"pilot@example.test", "abc", "abc", "at least 4 (4)"},
        {"pilot@example.test", "secret1", "secret2", "tCloudEnterRepeatPasswordDiffersMessage"},
    };
    for (const Case& k : cases) {
        Type("Login/Email", k.mail);
        Type("Login/Password", k.password);
        Type("Login/Repeat", k.repeat);
        Tap("Login/ConfirmButton");
        EXPECT_EQ(Current(), login) << k.mail;
        EXPECT_EQ(Info(login), k.message) << k.mail << " " << k.password;
        EXPECT_TRUE(login->InfoIsWarning());
    }
    EXPECT_EQ(server->RequestCount(""), 0) << "wrong input sends nothing";

    // The e-mail goes without the blanks the player cannot see.
    Type("Login/Email", "  " + email + " ");
    Type("Login/Password", "secret1");
    Type("Login/Repeat", "secret1");
    Tap("Login/ShowPassword1");
    EXPECT_TRUE(At("Login/ShowPassword2")->GetComponent<CloudSave_Checkbox>()->isCheckedVal());
    EXPECT_FALSE(At("Login/Repeat")->GetComponent<MUI_InputText>()->passwordInput) << "one box unmasks both fields";
    Tap("Login/ConfirmButton");
    ASSERT_EQ(Current(), c->termsOfUseScreen.get());
    EXPECT_EQ(server->RequestCount(""), 0) << "nothing is sent before the terms are accepted";
    Tap("Terms/YesButton");
    ASSERT_TRUE(RunUntil([&] { return Current() == c->menuScreen.get(); })) << Info(login);
    CloudSave_Screen_Menu* menu = c->menuScreen.get();
    // Polls the server's copy and not the screen, because the menu is already showing while the
    // career is still on its way.
    ASSERT_TRUE(RunUntil([&] { return Held() == "1:5"; })) << "the known empty copy takes the device's career";
    EXPECT_EQ(CloudSave_StoreLogin::GetEmail(), email);
    EXPECT_EQ(CloudSave_StoreLogin::GetPasswordDigest(), digest);
    // The address is masked until asked for, with bullets in place of the part before the @, and
    // the domain stays readable.
    EXPECT_EQ(Text("Menu/Email"), "\u2022\u2022\u2022\u2022\u2022@example.test");
    Tap("Menu/ShowEmail");
    EXPECT_EQ(Text("Menu/Email"), email);
    EXPECT_EQ(Text("Menu/Code"), CloudSave_UserSession::GetPlayerCode(CloudSave_UserSession::logged_account_id));
    EXPECT_EQ(Text("Menu/Code").size(), 7u);
    ASSERT_TRUE(WaitIdle(menu));
    EXPECT_EQ(Text("Menu/CloudPreview"), "1:5");
    EXPECT_FALSE(menu->importEnabled || menu->exportEnabled) << "equal after the store";
}

TEST_F(CloudSaveScreensTest, ACareerTiedToAnotherAccountGoesOnlyOnceTheNewAccountExists) {
    // The local server gives its first account the id 1, so 77 matches no account created in this
    // test and the career counts as someone else's.
    ScreensGame::owner = 77;
    // Another account already holds the e-mail: the first registration fails.
    RegisterAccount("");
    CloudSave_Controller* c = Open();
    Type("Login/Email", email);
    Type("Login/Password", "secret1");
    Type("Login/Repeat", "secret1");
    Tap("Login/ConfirmButton");
    ASSERT_EQ(Current(), c->messageScreen.get());
    EXPECT_EQ(c->messageScreen->Text(), "tCloudMessageDeleteLocalSaveOnRegister");
    Tap("Message/CancelButton");
    ASSERT_EQ(Current(), c->loginScreen.get());
    EXPECT_EQ(Field("Login/Email"), email) << "Cancel returns to the filled form";
    EXPECT_EQ(Field("Login/Repeat"), "secret1");

    // The form kept its data after Cancel, so confirming again without typing leads straight back
    // to the question about the local career.
    Tap("Login/ConfirmButton");
    Tap("Message/OKButton");
    ASSERT_EQ(Current(), c->termsOfUseScreen.get());
    EXPECT_EQ(ScreensGame::deletions, 0) << "OK alone deletes nothing";
    Tap("Terms/NoButton");
    ASSERT_EQ(Current(), c->loginScreen.get());
    EXPECT_EQ(Field("Login/Password"), "secret1");
    EXPECT_EQ(ScreensGame::local, "1:5");

    Tap("Login/ConfirmButton");
    Tap("Message/OKButton");
    Tap("Terms/YesButton");
    // Waits for a message as well as for the screen, since the form alone would not show that the
    // server has answered.
    ASSERT_TRUE(RunUntil([&] { return Current() == c->loginScreen.get() && !Info(c->loginScreen.get()).empty(); }));
    EXPECT_EQ(Info(c->loginScreen.get()), "tCloudErrorEmailTaken");
    EXPECT_EQ(c->loginScreen->mode, CloudSave_Screen_Login::Mode::Register) << "back in Register mode with the typed data";
    EXPECT_EQ(Field("Login/Email"), email);
    EXPECT_EQ(ScreensGame::deletions, 0) << "a refused registration keeps the career";
    EXPECT_EQ(ScreensGame::local, "1:5");

    // Only the e-mail is typed anew; both password fields still hold "secret1" from before. The
    // owner is still 77, so the question about the local career comes up again.
    Type("Login/Email", "second@example.test");
    Tap("Login/ConfirmButton");
    Tap("Message/OKButton");
    Tap("Terms/YesButton");
    ASSERT_TRUE(RunUntil([&] { return Current() == c->menuScreen.get(); })) << Info(c->loginScreen.get());
    // The question was answered with OK three times in all, yet only the registration the server
    // accepted deletes the career, so the count is exactly 1.
    EXPECT_EQ(ScreensGame::deletions, 1);
    EXPECT_EQ(ScreensGame::local, "");
}

TEST_F(CloudSaveScreensTest, TheManualFormNeverShowsTheStoredPasswordAndTheAutomaticScreenLogsIn) {
    RegisterAccount("1:5");
    // Stored before Open, because the stored login is what makes the scene log in by itself and
    // not wait at the form.
    ASSERT_TRUE(CloudSave_StoreLogin::Store(email, digest));
    // A stored login: the automatic screen logs in and the account menu follows.
    CloudSave_Controller* c = Open();
    ASSERT_TRUE(RunUntil([&] { return Current() == c->menuScreen.get(); }));
    EXPECT_EQ(CloudSave_UserSession::logged_email, email);
    // Log out: the manual form has the e-mail, an empty password, and Login mode.
    ASSERT_TRUE(WaitIdle(c->menuScreen.get()));
    Tap("Menu/LogoutButton");
    ASSERT_EQ(Current(), c->loginScreen.get());
    EXPECT_FALSE(CloudSave_UserSession::IsLoggedIn());
    // Logging out drops the digest but keeps the e-mail, which is why the form comes back filled
    // in and in Login mode.
    EXPECT_EQ(CloudSave_StoreLogin::GetPasswordDigest(), "");
    EXPECT_EQ(Field("Login/Email"), email);
    EXPECT_EQ(Field("Login/Password"), "");
    EXPECT_EQ(c->loginScreen->mode, CloudSave_Screen_Login::Mode::Login);
    EXPECT_FALSE(At("Login/Repeat")->activeSelf());
    // Even a complete stored login never reaches the field.
    ASSERT_TRUE(CloudSave_StoreLogin::Store(email, digest));
    c->ShowScreen(c->loginScreen.get());
    EXPECT_EQ(Field("Login/Password"), "");
    // A wrong password stays on the form with the server's message.
    Type("Login/Password", "wrong1");
    // "wrong1" is six characters long, above the minimum of four, so the refusal comes from the
    // server and not from the length check.
    Tap("Login/ConfirmButton");
    ASSERT_TRUE(WaitIdle(c->loginScreen.get()));
    EXPECT_EQ(Current(), c->loginScreen.get());
    EXPECT_EQ(Info(c->loginScreen.get()), "tCloudErrorWrongPassword");
    EXPECT_FALSE(CloudSave_UserSession::IsLoggedIn());
    LogInThroughTheForm(c);
    EXPECT_EQ(ScreensGame::local, "1:5");
}

// The server holds "2:3" and the device "1:5", which compares as a conflict. The test follows one
// import question through its whole life: asked, blocking the other button, lapsed, asked again
// and confirmed.
TEST_F(CloudSaveScreensTest, TheMenuMovesADifferentCareerOnlyAfterASecondTapWithinFiveSeconds) {
    RegisterAccount("2:3");
    CloudSave_Controller* c = Open();
    // A login that finds a conflict moves nothing.
    CloudSave_Screen_Menu* menu = LogInThroughTheForm(c);
    EXPECT_EQ(ScreensGame::local, "1:5");
    EXPECT_EQ(Info(menu), "tCloudMessageSavesConflictInfoCloudMenu");
    ASSERT_TRUE(menu->importEnabled && menu->exportEnabled);

    Tap("Menu/ImportButton");
    EXPECT_EQ(Info(menu), "tCloudConfirmImportConflictMessage");
    EXPECT_EQ(ScreensGame::local, "1:5") << "the first tap only asks";
    Tap("Menu/ExportButton");
    EXPECT_EQ(Held(), "2:3") << "a pending import question blocks the export";
    // The question lapses after 5 s of game time; the next tap asks again.
    const float asked = eng::Time::time();
    // Measured in game time, like the question itself. The limit of 5.1 s lies just past the 5 s,
    // and the 30 bounds the wait should the clock not advance.
    ASSERT_TRUE(RunUntil([&] { return eng::Time::time() - asked > 5.1f; }, 30));
    EXPECT_EQ(Info(menu), "");
    // This tap would import if the old question were still open. The career staying at "1:5"
    // proves that the lapse really reset it, and the next tap, a frame later, is the one that
    // confirms.
    Tap("Menu/ImportButton");
    EXPECT_EQ(ScreensGame::local, "1:5");
    Tap("Menu/ImportButton");
    EXPECT_EQ(ScreensGame::local, "2:3") << "the second tap within 5 s imports";
    EXPECT_FALSE(menu->importEnabled || menu->exportEnabled);
    EXPECT_EQ(Text("Menu/LocalPreview"), "2:3");
    EXPECT_EQ(server->RequestCount("StoreGameSaveV2"), 1) << "only the test's own store";
}

TEST_F(CloudSaveScreensTest, ACareerTiedToAnotherAccountMayOnlyTakeTheCloudCopy) {
    RegisterAccount("2:3");
    ScreensGame::owner = 77;
    CloudSave_Screen_Menu* menu = LogInThroughTheForm(Open());
    EXPECT_EQ(Info(menu), "tCloudMessageSavesConflictInfoCloudMenuDifferentCloudUsers");
    EXPECT_TRUE(menu->importEnabled);
    EXPECT_FALSE(menu->exportEnabled);
    // Tapped twice because one tap on an active button would only ask for confirmation. After two
    // taps an unchanged server copy shows that the button is truly off.
    Tap("Menu/ExportButton");
    Tap("Menu/ExportButton");
    EXPECT_EQ(Held(), "2:3");
}

TEST_F(CloudSaveScreensTest, AnUnreadableCloudCopyLeavesBothButtonsOff) {
    RegisterAccount("1:3");
    CloudSave_Controller* c = Open();
    // The login reply carries saves as well as the load reply, so both are replaced; a good copy
    // in either one could otherwise make the buttons usable. The login itself still succeeds,
    // since its reply begins with <LOGIN_OK>.
    server->AddFault("LoadGameSaveV2", Body("<##SAVE_gameplay>broken"));
    server->AddFault("LoginV2", Body("<LOGIN_OK><ACCOUNT_ID=5><##SAVE_gameplay>cut"));
    CloudSave_Screen_Menu* menu = LogInThroughTheForm(c);
    EXPECT_FALSE(menu->importEnabled || menu->exportEnabled);
    EXPECT_EQ(Info(menu), "tCloudErrorCloudCopyUnreadable");
    EXPECT_EQ(Held(), "1:3") << "nothing is sent over a copy that could not be read";
}

TEST_F(CloudSaveScreensTest, PasswordChangeResetAndAccountDeletion) {
    RegisterAccount("1:5");
    CloudSave_Controller* c = Open();
    LogInThroughTheForm(c);
    Tap("Menu/SettingsButton");
    Tap("Settings/ChangeButton");
    CloudSave_Screen* change = c->changePasswordScreen.get();
    ASSERT_EQ(Current(), change);
    EXPECT_EQ(Text("ChangePassword/Email"), email);
    // Again one broken rule per row. The first row has a valid new password and repeat, so the
    // empty old password alone must stop it.
    struct Case {
        const char *old, *fresh, *repeat, *message;
    } cases[] = {
        {"", "secret2", "secret2", "tCloudOldPasswordEmptyMessage"},
        {"secret1", "abc", "abc", "at least 4 (4)"},
        {"secret1", "secret2", "secret3", "tCloudEnterRepeatPasswordDiffersMessage"},
    };
    for (const Case& k : cases) {
        Type("ChangePassword/Old", k.old);
        Type("ChangePassword/New", k.fresh);
        Type("ChangePassword/Repeat", k.repeat);
        Tap("ChangePassword/ChangeButton");
        EXPECT_EQ(Info(change), k.message);
    }
    EXPECT_EQ(server->RequestCount("ChangePassword"), 0);
    Type("ChangePassword/Old", "secret1");
    Type("ChangePassword/New", "secret2");
    Type("ChangePassword/Repeat", "secret2");
    Tap("ChangePassword/ChangeButton");
    ASSERT_TRUE(WaitIdle(change));
    EXPECT_EQ(Info(change), "tCloudPasswordChangedInfo");
    const std::string newDigest = CloudSave_Utils::MD5_encrypt("secret2");
    // The stored login and the running session each keep their own digest, so both have to move to
    // the new password.
    EXPECT_EQ(CloudSave_StoreLogin::GetPasswordDigest(), newDigest);
    EXPECT_EQ(CloudSave_UserSession::logged_password, newDigest);
    // The request count stays at 1, so the tap sent no second change.
    Tap("ChangePassword/ChangeButton");
    EXPECT_EQ(server->RequestCount("ChangePassword"), 1) << "after a change the button waits for the next showing";

    // Log out and in with the new password.
    Tap("ChangePassword/BackButton");
    // Leaves the way it came in, one screen at a time: password change, settings, then the menu
    // with its logout button.
    Tap("Settings/BackButton");
    Tap("Menu/LogoutButton");
    LogInThroughTheForm(c, "secret2");

    // Reset from the login form: the server's outbox holds the mail.
    Tap("Menu/LogoutButton");
    Tap("Login/ResetButton");
    ASSERT_EQ(Current(), c->resetPasswordScreen.get());
    EXPECT_EQ(Field("ResetPassword/Email"), email);
    Type("ResetPassword/Email", "nobody");
    Tap("ResetPassword/SendButton");
    EXPECT_EQ(Info(c->resetPasswordScreen.get()), "tCloudEnterValidEmailMessage");
    Type("ResetPassword/Email", email);
    Tap("ResetPassword/SendButton");
    ASSERT_TRUE(WaitIdle(c->resetPasswordScreen.get()));
    EXPECT_EQ(Info(c->resetPasswordScreen.get()), "tCloudSendResetPasswordDoneInfo");
    std::stringstream mail;
    mail << std::ifstream(outboxPath).rdbuf();
    const std::string prefix = email + ": one-time password ";
    const size_t at = mail.str().find(prefix);
    ASSERT_NE(at, std::string::npos) << mail.str();
    // Cuts out the text between the prefix and the end of that line. With a match at 0, a prefix
    // of 40 characters and the line end at 48, the length is 48 - 0 - 40 = 8. The line end is
    // searched from the match onwards, so earlier mails in the file don't disturb it.
    const std::string once = mail.str().substr(at + prefix.size(), mail.str().find('\n', at) - at - prefix.size());
    Tap("ResetPassword/BackButton");
    ASSERT_EQ(Current(), c->loginScreen.get()) << "back where the reset was opened";

    // Log in with the mailed password, then delete the account.
    LogInThroughTheForm(c, once);
    Tap("Menu/SettingsButton");
    Tap("Settings/DeleteButton");
    ASSERT_EQ(Current(), c->deleteAccountScreen.get());
    // The field is still empty, so this tap only asks for the password. The account is still there
    // for the second tap, which has the password typed in.
    Tap("DeleteAccount/DeleteButton");
    EXPECT_EQ(Info(c->deleteAccountScreen.get()), "tEnterPassword");
    Type("DeleteAccount/Password", once);
    Tap("DeleteAccount/DeleteButton");
    ASSERT_TRUE(RunUntil([&] { return Current() == c->messageScreen.get(); }));
    EXPECT_EQ(c->messageScreen->Text(), "tCloudInfoAccountDeleted");
    EXPECT_FALSE(At("Message/OKButton")->activeSelf());
    // Deletion clears the e-mail as well, unlike a logout, which keeps it for the form.
    EXPECT_EQ(CloudSave_StoreLogin::GetEmail(), "");
    EXPECT_FALSE(CloudSave_UserSession::IsLoggedIn());
    EXPECT_FALSE(server->SavesOf(email).has_value()) << "the server no longer knows the e-mail";
    Tap("Message/CloseButton");
    EXPECT_EQ(Current(), c->loginScreen.get());
}

TEST_F(CloudSaveScreensTest, TheNewsletterBoxShowsWhatTheServerHolds) {
    RegisterAccount("1:5");
    CloudSave_Controller* c = Open();
    LogInThroughTheForm(c);
    Tap("Menu/SettingsButton");
    CloudSave_Checkbox* box = At("Settings/Newsletter")->GetComponent<CloudSave_Checkbox>();
    // RegisterAccount registers with Newsletter set to 0, so the box must start unchecked.
    ASSERT_FALSE(box->isCheckedVal());
    Tap("Settings/Newsletter");
    ASSERT_TRUE(WaitIdle(c->settingsScreen.get()));
    EXPECT_TRUE(CloudSave_UserSession::newsletter_agree);
    EXPECT_TRUE(box->isCheckedVal());
    server->AddFault("SetNewsletter", Status(500, 2));
    // The box starts checked and three plain toggles would leave it unchecked. It must read
    // checked, because the first tap starts the command and the later ones are taken back while it
    // runs. The refused command then leaves the session's value at true as well.
    Tap("Settings/Newsletter");
    Tap("Settings/Newsletter");
    Tap("Settings/Newsletter");
    EXPECT_TRUE(box->isCheckedVal()) << "a switch while the command runs is undone";
    ASSERT_TRUE(WaitIdle(c->settingsScreen.get()));
    EXPECT_TRUE(CloudSave_UserSession::newsletter_agree) << "a refused change keeps the server's state";
    EXPECT_TRUE(box->isCheckedVal());
    EXPECT_FALSE(Info(c->settingsScreen.get()).empty());
}

}  // namespace
