// The controller's sync against the local game server: the background login at the first start, what
// moves for a better, worse, conflicting or unreadable cloud copy, one store at a time, the minimum
// delay and the time-outs. The game's side is a small career of texts the test sets.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/base/TestReset.h"
#include "engine/base/Time.h"
#include "engine/io/KeyValueStore.h"
#include "engine/net/Http.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "online/CloudSave_Config.h"
#include "online/CloudSave_Controller.h"
#include "online/CloudSave_Game.h"
#include "online/CloudSave_UserSession.h"
#include "online/CloudSave_Utils.h"
#include "LocalServerTest.h"
#include "TextCareer.h"

namespace {

using Compare = CloudSave_GameInterface::CompareSaveResult;

// The text career; the same counter twice counts as two careers.
class TestGame : public CloudSave_Game {
    ZEL_COMPONENT(TestGame, CloudSave_Game)
public:
    static inline std::string local;
    static inline int imports = 0;
    static inline int conflictBoxes = 0;
    static inline int menuLoads = 0;
    /// Whether the main menu is there to show the conflict box in.
    static inline bool inMenu = true;
    static inline eng::GameObject* status = nullptr;

    CloudSave_Saves ExportGameSaves() override { return zeltest::TextCareerSaves(local); }
    bool ImportGameSave(const CloudSave_Saves& saves) override {
        ++imports;
        local = saves.GetSave("gameplay");
        return true;
    }
    Compare CompareSave(const CloudSave_Saves& a, const CloudSave_Saves& b) override {
        return zeltest::CompareTextCareers(a, b, Compare::Conflict);
    }
    void BackToMainMenuScene() override { ++menuLoads; }
    eng::GameObject* GetCloudStatusLineObject() override { return status; }
    bool ShowCloudSavesConflictMessageBox() override { return inMenu && (++conflictBoxes, true); }
    std::string TranslateText(const std::string& text) override { return text; }
};

}  // namespace

#include "engine/scene/Reflect.h"
ZEL_REGISTER(TestGame) {}

namespace {

class CloudSaveControllerTest : public LocalServerTest {
protected:
    CloudSaveControllerTest() { minSaveDelayMinutes = 0; }
    void SetUp() override {
        LocalServerTest::SetUp();
        CloudSave_Controller::firstRun = true;
        CloudSave_ServerCoroutine_Login::firstLogin = true;
        TestGame::local.clear();
        TestGame::imports = TestGame::conflictBoxes = TestGame::menuLoads = 0;
        TestGame::inMenu = true;
        TestGame::status = eng::GameObject::Create("Cloud_Status_Text");
        TestGame::status->AddComponent<eng::TextMesh>();
        eng::GameObject::DontDestroyOnLoad(TestGame::status);
        eng::GameObject::Create("CloudSave_Game")->AddComponent<TestGame>();
        // An account holding the set "1:5", and its login stored as the login screen leaves it.
        ASSERT_NE(server->Handle(Form("RegisterV2", {{"Newsletter", "0"}})).find("<LOGIN_OK>"), std::string::npos);
        Store("1:5");
        ASSERT_TRUE(CloudSave_StoreLogin::Store(email, digest));
        eng::SecureStore::Instance().SetString(CloudSave_StoreLogin::kFirstTime, "2026-01-01T10:00:00");
    }
    void Store(const std::string& gameplay) {
        ASSERT_EQ(server->Handle(Form("StoreGameSaveV2", {{"DataMD5_gameplay", server->Digest(gameplay)},
                                                          {"SaveData_gameplay", gameplay}})),
                  "<SAVE_OK>");
    }
    std::string Held() {
        auto s = server->SavesOf(email);
        return s && !s->empty() ? (*s)[0].data : "";
    }
    static std::string Status() { return TestGame::status->GetComponent<eng::TextMesh>()->text(); }
    /// The controller, writing into the test's status line as it would into the main menu's.
    static CloudSave_Controller* Controller() {
        CloudSave_Controller* c = CloudSave_Controller::Instance();
        c->statusLineObject = TestGame::status;
        return c;
    }
    /// The first start: the controller logs in in the background and the main menu opens.
    CloudSave_Controller* StartAndLogIn() {
        CloudSave_Controller* c = Controller();
        c->StartFirstScreen();
        EXPECT_EQ(TestGame::menuLoads, 1);
        EXPECT_TRUE(c->IsLoggingIn());
        EXPECT_TRUE(RunUntil([&] { return !c->IsLoggingIn(); }));
        return c;
    }
};

TEST_F(CloudSaveControllerTest, WhatMovesAfterTheBackgroundLogin) {
    struct Case {
        const char* local;
        int imports, conflictBoxes;
        const char* localAfter;
        const char* serverAfter;
    };
    const Case cases[] = {
        {"", 1, 0, "1:5", "1:5"},        // a fresh device takes the cloud's career
        {"1:3", 1, 0, "1:5", "1:5"},     // an older local career is replaced
        {"1:9", 0, 0, "1:9", "1:9"},     // a newer local career is sent at once
        {"2:9", 0, 1, "2:9", "1:5"},     // another career: the box, and nothing moves
        {"1:5", 0, 0, "1:5", "1:5"},     // the same: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local);
        TearDown();
        SetUp();
        TestGame::local = c.local;
        CloudSave_Controller* ctl = StartAndLogIn();
        EXPECT_TRUE(CloudSave_UserSession::IsLoggedIn());
        ASSERT_TRUE(RunUntil([&] { return !ctl->backgroundStoreCoroutine; }));
        EXPECT_EQ(Status(), "tCloudLoggedAsInfo " + email);
        EXPECT_EQ(TestGame::imports, c.imports);
        EXPECT_EQ(TestGame::conflictBoxes, c.conflictBoxes);
        EXPECT_EQ(TestGame::local, c.localAfter);
        EXPECT_EQ(Held(), c.serverAfter);
    }
}

TEST_F(CloudSaveControllerTest, AConflictFoundBeforeTheMainMenuIsThereShowsWhenItIs) {
    TestGame::local = "2:9";
    TestGame::inMenu = false;
    StartAndLogIn();
    Frames(3);
    EXPECT_EQ(TestGame::conflictBoxes, 0);
    TestGame::inMenu = true;
    Frames(3);
    EXPECT_EQ(TestGame::conflictBoxes, 1) << "shown once";
    EXPECT_EQ(TestGame::imports, 0);
    EXPECT_EQ(Held(), "1:5");
}

TEST_F(CloudSaveControllerTest, AnUnreadableCloudCopyIsNeverReplaced) {
    // The server's block arrives with a digest the game cannot check: the login counts, the copy is unknown.
    zel::LocalGameServer::Fault f;
    f.upperCaseDigests = true;
    server->AddFault("LoginV2", f);
    TestGame::local = "1:9";
    CloudSave_Controller* ctl = StartAndLogIn();
    EXPECT_TRUE(CloudSave_UserSession::IsLoggedIn());
    EXPECT_FALSE(CloudSave_UserSession::cloudSaveReceived);
    EXPECT_EQ(Status(), "tCloudMainMenuMessagePrefix tCloudErrorCloudCopyUnreadable");
    ctl->TrySendChangedLocalSave();
    Frames(30);
    EXPECT_EQ(server->RequestCount("StoreGameSaveV2"), 1);  // only the set-up's own store
    EXPECT_EQ(Held(), "1:5");
    EXPECT_EQ(TestGame::imports, 0);
}

TEST_F(CloudSaveControllerTest, OneStoreAtATimeAndTheLastChangeLands) {
    TestGame::local = "1:5";
    CloudSave_Controller* ctl = StartAndLogIn();
    zel::LocalGameServer::Fault hold;
    hold.hold = true;
    server->AddFault("StoreGameSaveV2", hold);
    TestGame::local = "1:6";
    ctl->TrySendChangedLocalSave();
    ASSERT_TRUE(RunUntil([&] { return server->IsHolding(); }));
    TestGame::local = "1:7";
    CloudSave_Controller::ResetLastSendTime();
    ctl->TrySendChangedLocalSave();
    Frames(20);
    // Only the held store is on its way: it is counted once answered, beside the set-up's own.
    EXPECT_TRUE(server->IsHolding());
    EXPECT_EQ(server->RequestCount("StoreGameSaveV2"), 1);
    server->Release();
    ASSERT_TRUE(RunUntil([&] { return server->RequestCount("StoreGameSaveV2") == 3 && !ctl->backgroundStoreCoroutine; }));
    EXPECT_EQ(Held(), "1:7");
    EXPECT_EQ(CloudSave_UserSession::cloudSaves.GetSave("gameplay"), "1:7");
}

TEST_F(CloudSaveControllerTest, TheMinimumDelayHoldsBackAllButImportantChanges) {
    TestGame::local = "1:5";
    CloudSave_Controller* ctl = StartAndLogIn();
    CloudSave_UserSession::minimumDelayBetweenSavesInMinutes = 1;
    TestGame::local = "1:6";
    ctl->TrySendChangedLocalSave();
    ASSERT_TRUE(RunUntil([&] { return !ctl->backgroundStoreCoroutine && Held() == "1:6"; }));
    TestGame::local = "1:7";
    ctl->TrySendChangedLocalSave();
    Frames(30);
    EXPECT_EQ(Held(), "1:6");
    CloudSave_Controller::ResetLastSendTime();
    ctl->TrySendChangedLocalSave();
    ASSERT_TRUE(RunUntil([&] { return !ctl->backgroundStoreCoroutine && Held() == "1:7"; }));
    // A deletion with the cloud option empties the cloud copy at once, delay or not.
    TestGame::local.clear();
    ctl->TrySendDeletedSave();
    ASSERT_TRUE(RunUntil([&] { return !ctl->backgroundStoreCoroutine; }));
    EXPECT_EQ(server->SavesOf(email)->size(), 0u);
}

TEST_F(CloudSaveControllerTest, ABackgroundLoginWithoutAnAnswerTimesOut) {
    zel::LocalGameServer::Fault hold;
    hold.hold = true;
    server->AddFault("LoginV2", hold);
    CloudSave_Controller* ctl = Controller();
    ctl->StartFirstScreen();
    // The request is under way on the network thread; frames (and so the time-out's game time) wait
    // until the server holds it, however slow the machine.
    for (int i = 0; i < 2000 && !server->IsHolding(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(server->IsHolding());
    const float start = eng::Time::time();
    ASSERT_TRUE(RunUntil([&] { return !ctl->IsLoggingIn(); }, 60));
    EXPECT_GE(eng::Time::time() - start, CloudSave_Config::backgroundLoginTimeout - 0.5f);
    EXPECT_EQ(Status(), "tCloudMainMenuMessagePrefix tCloudErrorConnectionTimeout");
    EXPECT_FALSE(CloudSave_UserSession::IsLoggedIn());
    server->Release();
    Frames(30);
    EXPECT_FALSE(CloudSave_UserSession::IsLoggedIn());  // a late answer changes nothing
}

TEST_F(CloudSaveControllerTest, FirstStartChoices) {
    struct Case {
        const char* what;
        bool server, login, email;
        const char* firstTime;
        int menuLoads;
        bool loggingIn;
    };
    const Case cases[] = {
        // Without a server the run goes on to the main menu, the stored login kept untouched.
        {"no server, a stored login", false, true, true, "2026-01-01T10:00:00", 1, false},
        {"no server, a later day, nothing stored", false, false, false, "2026-01-01T10:00:00", 1, false},
        {"a fresh device", true, false, false, "", 1, false},
        {"a stored login", true, true, true, "2026-01-01T10:00:00", 1, true},
        {"a later day, nothing stored: the screens", true, false, false, "2026-01-01T10:00:00", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        if (!c.server) CloudSave_Config::SetForTests(CloudSave_Config::Settings{});
        if (!c.login) CloudSave_StoreLogin::DeletePassword();
        if (!c.email) CloudSave_StoreLogin::DeleteAll();
        eng::SecureStore::Instance().SetString(CloudSave_StoreLogin::kFirstTime, c.firstTime);
        const int before = server->RequestCount("LoginV2");
        CloudSave_Controller* ctl = CloudSave_Controller::Instance();
        ctl->StartFirstScreen();
        EXPECT_EQ(TestGame::menuLoads, c.menuLoads);
        EXPECT_EQ(ctl->IsLoggingIn(), c.loggingIn);
        RunUntil([&] { return !ctl->IsLoggingIn(); });
        EXPECT_EQ(server->RequestCount("LoginV2") - before, c.loggingIn ? 1 : 0);
        EXPECT_FALSE(eng::SecureStore::Instance().GetString(CloudSave_StoreLogin::kFirstTime).empty());
        if (!c.server && c.login) EXPECT_EQ(CloudSave_StoreLogin::GetPasswordDigest(), digest);
    }
}

TEST_F(CloudSaveControllerTest, AStoreKeepsTheServersOwnProperties) {
    CloudSave_Controller* ctl = CloudSave_Controller::Instance();
    CloudSave_UserSession::cloudSaves.AddSave("Custom_1", "c", {{"rating_avrg", "4.5"}, {"active", "0"}});
    CloudSave_Saves stored;
    stored.AddSave("custom_1", "c2", {{"active", "1"}});
    ctl->OnSendSaveToCloud(stored);
    EXPECT_EQ(CloudSave_UserSession::cloudSaves.GetSaveProperties("Custom_1"),
              (CloudSave_Properties{{"active", "1"}, {"rating_avrg", "4.5"}}));
    EXPECT_TRUE(CloudSave_UserSession::cloudSaveReceived);
}

}  // namespace
