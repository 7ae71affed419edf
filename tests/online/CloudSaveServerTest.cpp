// The commands against the local game server, in-process on 127.0.0.1: register, store, log in again
// with digests only, and a table of bad replies that each end in a shown failure with nothing taken.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/net/Http.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "online/CloudSave_Config.h"
#include "online/CloudSave_ServerCoroutine.h"
#include "online/CloudSave_UserSession.h"
#include "online/CloudSave_Utils.h"
#include "LocalServerTest.h"

namespace {

using Kind = CloudSave_ServerCoroutine::CoroutineType;
using Fault = zel::LocalGameServer::Fault;

// Collects what a command reports, so a test can look at it after the end. The command holds a
// plain pointer to it, so a Recorder has to stay alive until the command is done.
struct Recorder : CloudSave_CoroutineCallback {
    bool ended = false;
    std::vector<std::pair<std::string, bool>> messages;
    void OnEndCoroutine(CloudSave_ServerCoroutine*) override { ended = true; }
    void InfoMessage(const std::string& text, bool warning) override { messages.emplace_back(text, warning); }
    // Needs the exact text and the warning flag together; the same text shown as plain information
    // doesn't count.
    bool Warned(const std::string& text) const {
        for (const auto& [t, w] : messages)
            if (w && t == text) return true;
        return false;
    }
};

class CloudSaveServerTest : public LocalServerTest {
protected:
    /// Runs a command to its end (at most ~40 s of frames); false when it never ended.
    bool RunCommand(CloudSave_ServerCoroutine* c, Recorder& r) {
        // Sets the callback here too, because some tests create their commands with a null one and
        // would otherwise never see the end. The ended flag is not reset, so each command needs a
        // fresh Recorder; a used one would make the wait return at once.
        c->callback = &r;
        c->StartRoutine(c->Run());
        return RunUntil([&] { return r.ended; }, 40);
    }

    // Hands the finished command back whether the login worked or not, so the caller can read its
    // result and loaded saves. The caller must then call Destroy on it.
    CloudSave_ServerCoroutine_Login* Login(bool reg, const CloudSave_Saves& local, Recorder& r) {
        auto* c = static_cast<CloudSave_ServerCoroutine_Login*>(CloudSave_ServerCoroutine::Instantiate(Kind::Login, &r));
        c->InitParams(reg, email, CloudSave_Utils::MD5_encrypt("secret1"), false, local);
        EXPECT_TRUE(RunCommand(c, r));
        return c;
    }

    bool Store(const CloudSave_Saves& set) {
        Recorder r;
        auto* c = static_cast<CloudSave_ServerCoroutine_StoreGameSave*>(
            CloudSave_ServerCoroutine::Instantiate(Kind::StoreGameSave, &r));
        c->InitParams(set);
        EXPECT_TRUE(RunCommand(c, r));
        bool ok = c->GetResult();
        // After a success the session remembers this set as the server's copy. The next Store
        // relies on that to send digests in place of unchanged data. After a failure the
        // remembered copy stays as it was.
        if (ok) CloudSave_UserSession::cloudSaves = set;
        c->Destroy();
        return ok;
    }

    // Two blocks, the second with a property, so the tests cover properties as well as data.
    static CloudSave_Saves Career(const std::string& gameplay) {
        CloudSave_Saves s;
        s.AddSave("gameplay", gameplay);
        s.AddSave("Custom_12", "campaign", {{"active", "1"}});
        return s;
    }

};

TEST_F(CloudSaveServerTest, RegisterStoreAndLogInAgainWithDigestsOnly) {
    Recorder r1;
    auto* reg = Login(true, {}, r1);
    ASSERT_TRUE(reg->GetResult()) << (r1.messages.empty() ? "" : r1.messages.back().first);
    EXPECT_TRUE(reg->loadSaveResult && reg->loadSaveComplete);  // <NO_SAVE>: known empty
    EXPECT_EQ(reg->loadedSaves.GetSavesCount(), 0);
    EXPECT_EQ(CloudSave_UserSession::logged_account_id, 1u);
    reg->Destroy();

    LogIn();
    ASSERT_TRUE(Store(Career("{\"v\":1}")));
    auto held = server->SavesOf(email);
    ASSERT_TRUE(held && held->size() == 2);
    EXPECT_EQ((*held)[0].data, "{\"v\":1}");
    EXPECT_EQ((*held)[1].properties, (CloudSave_Properties{{"active", "1"}}));

    // The same set again travels as digests only and is still taken whole.
    ASSERT_TRUE(Store(Career("{\"v\":1}")));
    // A client whose cloud copy is stale sends a digest the server does not hold: refused, kept.
    CloudSave_UserSession::cloudSaves = Career("{\"v\":2}");
    EXPECT_FALSE(Store(Career("{\"v\":2}")));
    // The client believed the server held version 2 and sent only its digest. The server has
    // version 1, can't match the digest and keeps what it has.
    EXPECT_EQ((*server->SavesOf(email))[0].data, "{\"v\":1}");

    // A second device: its local set matches, so the blocks come back empty and are filled locally.
    CloudSave_UserSession::clearUser();
    Recorder r2;
    auto* login = Login(false, Career("{\"v\":1}"), r2);
    ASSERT_TRUE(login->GetResult());
    EXPECT_TRUE(login->loadSaveComplete);
    EXPECT_EQ(login->loadedSaves.GetSave("gameplay"), "{\"v\":1}");
    EXPECT_EQ(login->loadedSaves.GetSaveProperties("Custom_12"), (CloudSave_Properties{{"active", "1"}}));
    login->Destroy();

    // A fresh device gets the data in full.
    Recorder r3;
    auto* fresh = Login(false, {}, r3);
    ASSERT_TRUE(fresh->GetResult());
    EXPECT_EQ(fresh->loadedSaves.GetSave("gameplay"), "{\"v\":1}");
    fresh->Destroy();
}

TEST_F(CloudSaveServerTest, AccountCommands) {
    Recorder r0;
    Login(true, {}, r0)->Destroy();
    LogIn();
    // Keeps the Recorder alive for the whole run and destroys the command after reading its
    // result. A command can't be used again afterwards, which is why the second password change
    // below creates a new one.
    auto run = [&](CloudSave_ServerCoroutine* c) {
        Recorder r;
        EXPECT_TRUE(RunCommand(c, r));
        bool ok = c->GetResult();
        c->Destroy();
        return ok;
    };
    auto* news = static_cast<CloudSave_ServerCoroutine_SetNewsletter*>(CloudSave_ServerCoroutine::Instantiate(Kind::SetNewsletter, nullptr));
    news->InitParams(true);
    EXPECT_TRUE(run(news));
    auto* change = static_cast<CloudSave_ServerCoroutine_ChangePassword*>(CloudSave_ServerCoroutine::Instantiate(Kind::ChangePassword, nullptr));
    change->InitParams("wrong", "secret2");
    EXPECT_FALSE(run(change));
    change = static_cast<CloudSave_ServerCoroutine_ChangePassword*>(CloudSave_ServerCoroutine::Instantiate(Kind::ChangePassword, nullptr));
    change->InitParams("secret1", "secret2");
    EXPECT_TRUE(run(change));
    auto* reset = static_cast<CloudSave_ServerCoroutine_SendResetPassword*>(CloudSave_ServerCoroutine::Instantiate(Kind::SendResetPassword, nullptr));
    reset->InitParams("nobody@example.test");
    EXPECT_TRUE(run(reset));  // the same answer for every address
    // The account's password is now "secret2", so the session has to carry the new digest before
    // the next command runs.
    CloudSave_UserSession::logged_password = CloudSave_Utils::MD5_encrypt("secret2");
    auto* del = static_cast<CloudSave_ServerCoroutine_DeleteAccount*>(CloudSave_ServerCoroutine::Instantiate(Kind::DeleteAccount, nullptr));
    del->InitParams("secret2");
    EXPECT_TRUE(run(del));
    EXPECT_FALSE(server->SavesOf(email));
}

TEST_F(CloudSaveServerTest, BadRepliesEndInAShownFailureAndNothingIsTaken) {
    Recorder r0;
    Login(true, {}, r0)->Destroy();
    LogIn();
    ASSERT_TRUE(Store(Career("{\"v\":1}")));
    // A correct reply fetched straight from the server, from which some of the altered replies
    // below are built. It is taken after the store, so it contains the saves.
    const std::string good = server->Handle({{"Action", "LoginV2"}, {"Hash", "hash"}, {"GameName", "Zelvanith3mobile"},
                                             {"Mail", email}, {"Password", CloudSave_Utils::MD5_encrypt("secret1")}});

    zeltest::TestCa otherCa("Someone Else's CA");
    struct Case {
        const char* what;
        Fault fault;
        const char* warning;   // the warning shown
        bool loggedIn;         // the login itself counts (its saves must then be unusable)
    };
    // Starts from a default Fault and changes only what the given function sets, so each table row
    // differs from normal behaviour in one way.
    auto fault = [](auto set) {
        Fault f;
        set(f);
        return f;
    };
    // The rows fall into two groups. Where no usable answer arrives, the login fails with the
    // named warning. Where the login part is intact but the saves are damaged, the login counts
    // and the saves must be marked incomplete. A null warning means that no particular text is
    // checked.
    const Case cases[] = {
        {"cut after 200 bytes", fault([](Fault& f) { f.truncateAfter = 200; }), "tCloudServerCantBeReached", false},
        {"dropped connection", fault([](Fault& f) { f.dropConnection = true; }), "tCloudServerCantBeReached", false},
        {"upper-case digests", fault([](Fault& f) { f.upperCaseDigests = true; }), nullptr, true},
        {"no save beside a block", fault([&](Fault& f) { f.body = good + "<NO_SAVE>"; }), nullptr, true},
        {"a block cut short", fault([&](Fault& f) { f.body = good.substr(0, good.size() - 5); }), nullptr, true},
        {"a portal page", fault([](Fault& f) { f.body = "<html><body>Sign in to the hotel wifi</body></html>"; }),
         "tCloudErrorBadReply", false},
        {"HTTP 500", fault([](Fault& f) { f.status = 500; }), "tCloudServerCantBeReached", false},
        {"20 MiB", fault([](Fault& f) { f.hugeMiB = 20; }), "tCloudServerCantBeReached", false},
        {"a redirect", fault([&](Fault& f) { f.redirectTo = "https://127.0.0.1:1/elsewhere"; }), "tCloudServerCantBeReached", false},
    };
    for (const Case& c : cases) {
        server->AddFault("LoginV2", c.fault);
        Recorder r;
        // The local set is empty, so the server has to send its blocks in full and the damage
        // falls on real data.
        auto* login = Login(false, {}, r);
        if (c.warning) { EXPECT_TRUE(r.Warned(c.warning)) << c.what; }
        EXPECT_EQ(login->GetResult(), c.loggedIn) << c.what;
        // Whatever the login says, a set with anything dropped is never one to sync with.
        EXPECT_FALSE(login->loadSaveComplete && login->loadedSaves.GetSavesCount() == 0 && c.loggedIn) << c.what;
        if (c.loggedIn) { EXPECT_FALSE(login->loadSaveComplete) << c.what; }
        login->Destroy();
        // Clears whatever is left of this row's fault, so the next row meets only its own.
        server->ClearFaults();
    }
    // Nothing of that reached the server's copy.
    EXPECT_EQ((*server->SavesOf(email))[0].data, "{\"v\":1}");

    // An untrusted certificate: the cloud's own CA setting is the only one trusted.
    auto s = CloudSave_Config::Get();
    // The server's certificate does not come from this second CA, so the secure connection must
    // fail before any reply is read.
    s.caFile = otherCa.pemPath();
    CloudSave_Config::SetForTests(s);
    Recorder r;
    auto* login = Login(false, {}, r);
    EXPECT_FALSE(login->GetResult());
    EXPECT_TRUE(r.Warned("tCloudServerCantBeReached"));
    login->Destroy();
}

TEST_F(CloudSaveServerTest, ATrickleEndsAtTheTimeLimit) {
    Recorder r0;
    Login(true, {}, r0)->Destroy();
    Fault f;
    // Bytes keep arriving the whole time, so a limit on silence alone would not end this request;
    // only a limit on its total time does.
    f.trickleBytesPerSecond = 2;
    server->AddFault("LoginV2", f);
    auto start = std::chrono::steady_clock::now();
    Recorder r;
    auto* login = Login(false, {}, r);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(login->GetResult());
    EXPECT_TRUE(r.Warned("tCloudServerCantBeReached"));
    // The extra five seconds leave room for the frames around the request. RunCommand itself gives
    // up after about 40 s, so the request limit has to stay below that.
    EXPECT_LT(seconds, CloudSave_Config::requestTimeoutSeconds + 5);
    login->Destroy();
}

TEST_F(CloudSaveServerTest, NoServerConfiguredSendsNothing) {
    // Default settings name no server. The session is filled in all the same, so a missing login
    // can't be the reason why nothing is sent.
    CloudSave_Config::SetForTests(CloudSave_Config::Settings{});
    CloudSave_UserSession::logged_email = email;
    CloudSave_UserSession::logged_password = CloudSave_Utils::MD5_encrypt("secret1");
    for (Kind k : {Kind::Login, Kind::LoadGameSave, Kind::StoreGameSave, Kind::SetNewsletter}) {
        auto* c = CloudSave_ServerCoroutine::Instantiate(k, nullptr);
        if (k == Kind::Login)
            static_cast<CloudSave_ServerCoroutine_Login*>(c)->InitParams(false, email, CloudSave_UserSession::logged_password,
                                                                         false, {});
        if (k == Kind::StoreGameSave) static_cast<CloudSave_ServerCoroutine_StoreGameSave*>(c)->InitParams(Career("x"));
        Recorder r;
        // Even with nothing to send, the command must still report its end; a screen waiting for
        // it would otherwise stay busy.
        ASSERT_TRUE(RunCommand(c, r));
        EXPECT_FALSE(c->GetResult());
        EXPECT_TRUE(r.messages.empty());
        EXPECT_EQ(eng::Http::PendingCount(), 0);
        c->Destroy();
    }
    for (const char* a : {"LoginV2", "LoadGameSaveV2", "StoreGameSaveV2", "SetNewsletter"}) EXPECT_EQ(server->RequestCount(a), 0) << a;
}

TEST_F(CloudSaveServerTest, TheServerRefusesOtherAddressesAndOtherGames) {
    zel::LocalGameServer other(cert, key, {});
    eng::LogCapture log;
    EXPECT_FALSE(other.Start("0.0.0.0"));
    EXPECT_FALSE(other.Start("192.168.1.1"));
    // The action here is a valid one, so the refusal comes from the hash. The next request turns
    // this round, with a good hash and an unknown action, and gets a different error.
    EXPECT_EQ(server->Handle({{"Action", "LoginV2"}, {"Hash", "nope"}, {"GameName", "Zelvanith3mobile"}}),
              "<ERROR=tCloudErrorWrongGame>");
    EXPECT_EQ(server->Handle({{"Action", "Nope"}, {"Hash", "hash"}, {"GameName", "Zelvanith3mobile"}}),
              "<ERROR=tCloudErrorUnknownAction>");
    // "%zz" is not a valid hex escape, so the whole form is rejected. The valid form below keeps
    // its fields in the order sent, b before a, and turns %20 into a blank.
    EXPECT_FALSE(zel::LocalGameServer::ParseForm("a=%zz"));
    EXPECT_EQ(*zel::LocalGameServer::ParseForm("b=2&a=1%20x"),
              (zel::LocalGameServer::Form{{"b", "2"}, {"a", "1 x"}}));
}

}  // namespace
