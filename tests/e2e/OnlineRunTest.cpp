// The cloud save played through the program against the local server program: a stored login sends
// the device's career to an empty account; a wiped device gets it back byte for byte; a second device
// with another career on the account moves nothing and shows the conflict box; without a server set
// up nothing is sent and the cloud scene says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "OnlineServerRun.h"
#include "ProgramRun.h"
#include "career/Player.h"
#include "core/stores/SaveWrapper.h"
#include "engine/io/KeyValueStore.h"
#include "editor/CustomCampaignData.h"
#include "online/CloudSave_Game.h"
#include "online/ServerWWW.h"

namespace {

using zeltest::Done;
namespace fs = std::filesystem;
using Careers = std::map<std::string, std::string>;

// The quotes keep the script's path one argument on the command line when the source folder's name
// has a space in it.
std::string Script(const std::string& name) { return "\"" + std::string(ZEL_SOURCE_DIR) + "/tests/e2e/" + name + "\""; }

class OnlineRunTest : public zeltest::OnlineServerRun {
protected:
    // A test may end with the second or the wiped device's folder open. The stores are opened on
    // the game folder first, while it still exists; the base class then shuts the engine down and
    // deletes the whole tree.
    void TearDown() override {
        Open(root_ / "game");
        zeltest::OnlineServerRun::TearDown();
    }
    // The stores of a data folder, opened fresh in this process.
    static void Open(const fs::path& dir) {
        // The root changes before the resets, so that whatever is read again afterwards comes from
        // `dir` and not from the folder open before.
        eng::DataFolder::SetRoot(dir.string());
        eng::TestReset::All();
        eng::SecureStore::ResetForTests();
    }
    // Writes what this process still holds to the open folder, then forgets it. Saving and
    // flushing come before the resets, which would otherwise drop unsaved changes. Play relies on
    // this: the program is another process and sees just what is on disk.
    static void Close() {
        SaveWrapper::Save();
        eng::SecureStore::Instance().Flush();
        eng::SecureStore::ResetForTests();
        eng::TestReset::All();
    }
    // A career of nation 0 in `dir`, as an earlier run would have left it, and the login the login
    // screen stores; the folder's stores are open afterwards.
    void MakeCareer(const fs::path& dir, int gold, bool storeLogin = true) {
        // Starts from the folder's own stores, so gold and nation are not carried over from a
        // career made earlier in the same test.
        Open(dir);
        Player::SetAdvancedMode(true);
        Player::SetNation(eNation::us);
        Player::AddGold(gold);
        Player::Save();
        // The digest is of the same password that Register and Login use, so the stored login fits
        // the account. Tests that log in through the screens pass false here, and the program then
        // starts without a login.
        if (storeLogin) ASSERT_TRUE(CloudSave_StoreLogin::Store(email_, CloudSave_Utils::MD5_encrypt("secret1")));
        // Closing and opening again takes the career through the disk, so a following ExportOf or
        // CareersIn reads what was stored and not what was left in memory.
        Close();
        Open(dir);
    }
    // The raw text of each career save by its key, for comparing a device before and after a run.
    // Keys with another prefix are left out, so a run may change other settings without failing
    // the comparison. `dir` stays open afterwards.
    static Careers CareersIn(const fs::path& dir) {
        Open(dir);
        Careers out;
        for (const std::string& k : SaveWrapper::Keys())
            if (k.rfind("Save_QL_", 0) == 0) out[k] = SaveWrapper::GetString(k);
        return out;
    }
    // The career as the one text that the account holds under "gameplay", so the result can be
    // compared directly with Held or passed to Store.
    static std::string ExportOf(const fs::path& dir) {
        Open(dir);
        return Player::ExportGameplayCloudSave();
    }
    // What the account holds, read by a login of this process.
    std::string Held() {
        // The login needs the server settings, which lie in the game folder, whichever device the
        // test is looking at. That folder stays open afterwards, so a test that goes on with
        // another one has to open it again.
        Open(root_ / "game");
        CloudSave_Config::Reload();
        CloudSave_UserSession::clearUser();
        Done d;
        auto* login = Login(false, d);
        // A fatal assertion cannot be used in a function that returns a value, so a failed login
        // is recorded here and the test goes on to compare whatever was loaded.
        EXPECT_TRUE(login->GetResult() && login->loadSaveComplete);
        // Copied before Destroy, because the loaded saves belong to the login command.
        const std::string held = login->loadedSaves.GetSave("gameplay");
        login->Destroy();
        return held;
    }
    void Register() {
        Done d;
        auto* reg = Login(true, d);
        ASSERT_TRUE(reg->GetResult()) << server_->log();
        reg->Destroy();
    }
    // The game's server settings, copied from the folder the server points at.
    void CopySettings(const fs::path& to) {
        // StartServer must have run before, since the two files are there once the server has
        // pointed the game folder at itself. A device that never gets them has no server, which
        // the last test uses.
        fs::create_directories(to / "settings");
        for (const char* f : {"settings/CloudServer.json", "settings/CloudServer-ca.pem"})
            fs::copy_file(root_ / "game" / f, to / f, fs::copy_options::overwrite_existing);
    }
    zeltest::ProgramRun Play(const fs::path& dir, const std::string& script) {
        // The stores still open here, of whatever folder, are written out before the program
        // starts, so both processes never work on the same files at once. None are open after the
        // run; the helpers that read a folder open it themselves.
        Close();
        return zeltest::RunProgramIn(dir.string(), "--headless --script " + Script(script));
    }
    static void ExpectPassed(const zeltest::ProgramRun& run, const std::string& script) {
        EXPECT_EQ(run.code, 0) << run.output;
        // The exit code alone does not show that the script came to its end, so its own closing
        // line is looked for as well.
        EXPECT_NE(run.output.find(script + " passed"), std::string::npos) << run.output;
    }
};

TEST_F(OnlineRunTest, RegisterAndSendThenAWipedDeviceGetsTheCareerBackByteForByte) {
    StartServer(false);
    Register();
    MakeCareer(root_ / "game", 500);
    const auto sent = Play(root_ / "game", "online_send.zscript");
    ExpectPassed(sent, "online_send.zscript");
    // Taken after the send and not before it, so that anything the run itself writes into the
    // saves is part of what the wiped device must get back.
    const Careers before = CareersIn(root_ / "game");
    // Without this, two empty maps would count as a career restored. Nation 0 and the common save
    // must both be there.
    ASSERT_TRUE(before.count("Save_QL_0") && before.count("Save_QL_Common"));
    const std::string local = ExportOf(root_ / "game");
    EXPECT_EQ(Held(), local) << "the account holds the device's career";
    EXPECT_EQ(server_->log().find(CloudSave_Utils::MD5_encrypt("secret1")), std::string::npos) << "no password field is logged";

    // The device wiped; the player restores the server settings and logs in again.
    const fs::path keep = root_ / "kept";
    // The settings wait beside the game folder, since that folder is about to be deleted and the
    // server is not started again to write them anew.
    fs::create_directories(keep);
    CopySettings(keep);
    // The stores are closed before the folder goes, so that no later flush can write the old
    // career back into the wiped device.
    Close();
    eng::DataFolder::SetRoot("");
    fs::remove_all(root_ / "game");
    fs::create_directories(root_ / "game/settings");
    for (const char* f : {"CloudServer.json", "CloudServer-ca.pem"})
        fs::copy_file(keep / "settings" / f, root_ / "game/settings" / f);
    Open(root_ / "game");
    // Proves that the wipe reached the disk and this process's memory; otherwise the restore below
    // could pass with nothing downloaded.
    ASSERT_TRUE(CareersIn(root_ / "game").empty());
    // Goes into the freshly opened stores; Play flushes it to disk before the program starts and
    // reads it.
    ASSERT_TRUE(CloudSave_StoreLogin::Store(email_, CloudSave_Utils::MD5_encrypt("secret1")));
    const auto restored = Play(root_ / "game", "online_restore.zscript");
    ExpectPassed(restored, "online_restore.zscript");
    EXPECT_EQ(CareersIn(root_ / "game"), before);
    EXPECT_EQ(Held(), local);
}

TEST_F(OnlineRunTest, AConflictBetweenTwoDataFoldersMovesNothing) {
    StartServer(false);
    Register();
    MakeCareer(root_ / "game", 100);
    const std::string first = ExportOf(root_ / "game");
    CloudSave_Config::Reload();
    // Store sends with the session's login, and no login command has run here, so the session is
    // filled in by hand.
    CloudSave_UserSession::logged_email = email_;
    CloudSave_UserSession::logged_password = CloudSave_Utils::MD5_encrypt("secret1");
    ASSERT_TRUE(Store(first));

    const fs::path second = root_ / "second";
    CopySettings(second);
    MakeCareer(second, 900);
    const std::string other = ExportOf(second);
    CloudSave_Saves a, b;
    a.AddSave("gameplay", first);
    b.AddSave("gameplay", other);
    // Makes sure that the two careers really conflict by the game's own comparison. If one counted
    // as newer or equal, the run below would be testing another case.
    ASSERT_EQ(Player::CompareSave(a, b), static_cast<int>(CloudSave_GameInterface::CompareSaveResult::Conflict))
        << "two careers of their own\n" << first << "\n" << other;
    const Careers before = CareersIn(second);
    // The first career was sent through the same server, so its store request may be in the log
    // already. Just the part written after this point is searched.
    const size_t logBefore = server_->log().size();
    const auto run = Play(second, "online_conflict.zscript");
    ExpectPassed(run, "online_conflict.zscript");
    EXPECT_EQ(CareersIn(second), before);
    EXPECT_EQ(Held(), first);
    const std::string during = server_->log().substr(logBefore);
    // The login must show up in the log, or the missing store request would prove nothing: a run
    // that never reached the server would pass too.
    EXPECT_NE(during.find("LoginV2"), std::string::npos) << during;
    EXPECT_EQ(during.find("StoreGameSaveV2"), std::string::npos) << during;
}

TEST_F(OnlineRunTest, RegisterThroughTheScreensThenAWipedDeviceLogsInThroughThemAndGetsTheCareer) {
    StartServer(false);
    // No login is stored and no account exists yet; the script has to create both through the
    // screens.
    MakeCareer(root_ / "game", 700, false);
    const std::string local = ExportOf(root_ / "game");
    const auto reg = Play(root_ / "game", "online_register_screens.zscript");
    ExpectPassed(reg, "online_register_screens.zscript");
    EXPECT_EQ(Held(), local) << "the new account holds the device's career";
    // The career now records the account it belongs to.
    Careers before = CareersIn(root_ / "game");
    Open(root_ / "game");
    // The screens must leave the same login that MakeCareer would have stored: the address and the
    // digest, not the password itself.
    EXPECT_EQ(CloudSave_StoreLogin::GetEmail(), email_);
    EXPECT_EQ(CloudSave_StoreLogin::GetPasswordDigest(), CloudSave_Utils::MD5_encrypt("secret1"));
    EXPECT_EQ(server_->log().find(CloudSave_Utils::MD5_encrypt("secret1")), std::string::npos) << "no password field is logged";

    const fs::path keep = root_ / "kept";
    CopySettings(keep);
    Close();
    eng::DataFolder::SetRoot("");
    fs::remove_all(root_ / "game");
    fs::create_directories(root_ / "game/settings");
    for (const char* f : {"CloudServer.json", "CloudServer-ca.pem"})
        fs::copy_file(keep / "settings" / f, root_ / "game/settings" / f);
    const auto login = Play(root_ / "game", "online_login_screens.zscript");
    ExpectPassed(login, "online_login_screens.zscript");
    // The nation saves come back byte for byte. The common save keeps its identity and change counter;
    // it now records the account it came from, which the registering device's copy was sent without.
    Careers after = CareersIn(root_ / "game");
    // The common save is compared field by field, because its account number differs between the
    // two devices: zero in the copy from before, set in the one logged in.
    CommonSaveData was, now;
    ASSERT_TRUE(Player::LoadCommon(before.at("Save_QL_Common"), was));
    ASSERT_TRUE(Player::LoadCommon(after.at("Save_QL_Common"), now));
    EXPECT_EQ(now.saveUID, was.saveUID);
    EXPECT_EQ(now.changesCounter, was.changesCounter) << login.output;
    EXPECT_EQ(was.cloudUserID, 0u);
    EXPECT_NE(now.cloudUserID, 0u);
    // With the common save out of both maps, what remains are the nation saves, and these must
    // match exactly.
    after.erase("Save_QL_Common");
    before.erase("Save_QL_Common");
    EXPECT_EQ(after, before);
    EXPECT_EQ(Held(), local);

    // The device's career and the account's copy are one career at one change: the next start with the
    // stored login finds them equal and sends nothing.
    const size_t logBefore = server_->log().size();
    const auto again = Play(root_ / "game", "online_login_again.zscript");
    ExpectPassed(again, "online_login_again.zscript");
    // The search begins at the old end of the log, so the store request of the registration does
    // not count.
    EXPECT_EQ(server_->log().find("StoreGameSaveV2", logBefore), std::string::npos) << server_->log().substr(logBefore);
    EXPECT_EQ(Held(), local);
}

TEST_F(OnlineRunTest, AConflictIsImportedOnlyAfterTheSecondTap) {
    StartServer(false);
    Register();
    MakeCareer(root_ / "game", 100);
    const std::string first = ExportOf(root_ / "game");
    CloudSave_Config::Reload();
    CloudSave_UserSession::logged_email = email_;
    CloudSave_UserSession::logged_password = CloudSave_Utils::MD5_encrypt("secret1");
    ASSERT_TRUE(Store(first));

    const fs::path second = root_ / "second";
    CopySettings(second);
    // The second device has the server but no login, so the script must log in through the screens
    // before it meets the conflict.
    MakeCareer(second, 900, false);
    const auto run = Play(second, "online_conflict_screens.zscript");
    ExpectPassed(run, "online_conflict_screens.zscript");
    // The device began with its own career of 900 gold; equality with the first export, of 100
    // gold, shows that it was replaced whole.
    EXPECT_EQ(ExportOf(second), first) << "after the second tap the device holds the cloud's career";
    EXPECT_EQ(Held(), first) << "nothing was sent";
}

TEST_F(OnlineRunTest, TheCommunityListOverThirteenCampaigns) {
    StartServer(false);
    Open(root_ / "game");
    CloudSave_Config::Reload();
    // The community requests go through the game's side of the kit.
    CloudSave_GameInterface::Get();
    // Three accounts with 6, 4 and 3 campaigns make the thirteen of the test's name, each account
    // with a nation of its own.
    struct Author {
        const char *mail, *name;
        int count;
        eNation nation;
    } authors[] = {{"a@example.test", "Hawk", 6, eNation::us}, {"b@example.test", "Falcon", 4, eNation::en},
                   {"c@example.test", "Osprey", 3, eNation::rus}};
    for (const Author& a : authors) {
        Done reg;
        // Login always uses the fixture's one address, so each author is registered through Run
        // directly.
        auto* login = Run<CloudSave_ServerCoroutine_Login>(zeltest::Kind::Login, [&](auto* c) {
            c->InitParams(true, a.mail, CloudSave_Utils::MD5_encrypt("secret1"), false, {});
        }, reg);
        ASSERT_TRUE(login->GetResult()) << server_->log();
        login->Destroy();
        CloudSave_UserSession::logged_email = a.mail;
        CloudSave_UserSession::logged_password = CloudSave_Utils::MD5_encrypt("secret1");
        CloudSave_Saves set;
        // The numbers start at 1 for each author, so campaign 1 exists on all three accounts. The
        // names tell them apart: "Hawk 1" to "Hawk 6", "Falcon 1" to "Falcon 4", "Osprey 1" to
        // "Osprey 3".
        for (int i = 1; i <= a.count; ++i) {
            CustomCampaignData c;
            c.campaignUID = i;
            c.nation = a.nation;
            c.active = true;
            c.campaignName = CustomMissionTranslatedText(std::string(a.name) + " " + std::to_string(i));
            c.missions.push_back(std::make_shared<CustomMissionData>());
            const std::string text = c.StoreToString();
            CloudSave_Properties props;
            // The properties are worked out from the stored text itself, so they agree with the
            // campaign they are sent with.
            for (auto& p : CustomCampaignData::GetSaveCloudProperties(text)) props.push_back(p);
            set.AddSave(CustomCampaignData::SaveKey(i), text, props);
        }
        Done d;
        auto* store = Run<CloudSave_ServerCoroutine_StoreGameSave>(zeltest::Kind::StoreGameSave, [&](auto* s) { s->InitParams(set); }, d);
        ASSERT_TRUE(store->GetResult()) << server_->log();
        store->Destroy();
        // Empty means no answer yet, which is different from a refusal. The loop runs frames until
        // one of the callbacks fills it, up to 4000 frames with 2 ms of sleep each, so at least 8
        // s; no answer by then counts as a failure.
        std::optional<bool> named;
        ServerWWW::ChangePlayerName(a.name, [&](bool ok) { named = ok; }, [&](ServerWWWErrorCode) { named = false; });
        for (int f = 0; f < 4000 && !named; ++f) {
            eng::Engine::RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(named.value_or(false));
    }
    // The last author's login must not stay in this process's session once all three are set up.
    CloudSave_UserSession::clearUserAndSession();
    const auto run = Play(root_ / "game", "community_list.zscript");
    ExpectPassed(run, "community_list.zscript");
    EXPECT_NE(server_->log().find("GetGameSaveV2"), std::string::npos) << "the row's campaign was downloaded";
}

TEST_F(OnlineRunTest, NoServerConfiguredSendsNothing) {
    // A server runs, but this device has none set up: it never hears from it.
    StartServer(false);
    const fs::path device = root_ / "device";
    // The login is stored although there is no server, so the missing settings are all that keeps
    // the program from logging in.
    MakeCareer(device, 300);
    const Careers before = CareersIn(device);
    Open(device);
    const std::string login = eng::SecureStore::Instance().GetString(CloudSave_StoreLogin::kPassword);
    // The whole log is kept and compared, which is stricter than looking for single requests: any
    // line the run caused would fail the test.
    const std::string serverLog = server_->log();
    const auto run = Play(device, "online_no_server.zscript");
    ExpectPassed(run, "online_no_server.zscript");
    EXPECT_EQ(run.output.find("CloudSave - "), std::string::npos) << run.output;
    EXPECT_EQ(server_->log(), serverLog);
    EXPECT_EQ(CareersIn(device), before);
    Open(device);
    EXPECT_EQ(eng::SecureStore::Instance().GetString(CloudSave_StoreLogin::kPassword), login) << "the stored login is kept";
    // The run must not have made up server settings of its own either.
    EXPECT_FALSE(fs::exists(device / "settings/CloudServer.json"));
}

}  // namespace
