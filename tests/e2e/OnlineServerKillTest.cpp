// The local game server program as its own process: it points a data folder at itself, takes an
// account and a store, and, killed by its pid while it holds the next store, loses nothing: the
// client reports the failure, and the restarted server holds the old set whole and takes the next.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "OnlineServerRun.h"

namespace {

using zeltest::Done;

using OnlineServerKillTest = zeltest::OnlineServerRun;

TEST_F(OnlineServerKillTest, AServerKilledInTheMiddleOfAStoreLosesNothing) {
    StartServer(false);
    ASSERT_TRUE(CloudSave_Config::HasServer()) << server_->log();
    EXPECT_EQ(CloudSave_Config::Get().URLtoServer, "https://127.0.0.1:" + std::to_string(server_->port()) + "/Game/Server.php");
    Done reg;
    ASSERT_TRUE(Login(true, reg)->GetResult()) << server_->log();
    CloudSave_UserSession::logged_email = email_;
    CloudSave_UserSession::logged_password = CloudSave_Utils::MD5_encrypt("secret1");
    ASSERT_TRUE(Store(R"({"v":1})"));

    // The next store is held; the server is killed while it holds it.
    Kill();
    StartServer(true);
    bool killed = false;
    EXPECT_FALSE(Store(R"({"v":2})", [&] {
        if (!killed && server_->log().find("holding StoreGameSaveV2") != std::string::npos) {
            Kill();
            killed = true;
        }
    }));
    EXPECT_TRUE(killed);
    EXPECT_EQ(CloudSave_UserSession::cloudSaves.GetSave("gameplay"), R"({"v":1})");

    // Restarted, it holds the old set whole; the next store goes through.
    StartServer(false);
    CloudSave_UserSession::clearUser();
    Done again;
    auto* login = Login(false, again);
    ASSERT_TRUE(login->GetResult());
    EXPECT_TRUE(login->loadSaveComplete);
    EXPECT_EQ(login->loadedSaves.GetSave("gameplay"), R"({"v":1})");
    CloudSave_UserSession::logged_email = email_;
    CloudSave_UserSession::logged_password = CloudSave_Utils::MD5_encrypt("secret1");
    CloudSave_UserSession::cloudSaves = login->loadedSaves;
    ASSERT_TRUE(Store(R"({"v":2})"));
    const std::string log = server_->log();
    EXPECT_EQ(log.find("secret1"), std::string::npos);
    EXPECT_EQ(log.find(CloudSave_Utils::MD5_encrypt("secret1")), std::string::npos) << "no password field is logged";
}

TEST_F(OnlineServerKillTest, AConfiguredServerThatIsDownCannotBeReachedAtOnce) {
    StartServer(false);
    Kill();
    // The settings stay as a player would have them, with nothing listening.
    std::ofstream(root_ / "game/settings/CloudServer.json")
        << R"({"url":"https://127.0.0.1:)" << server_->port() << R"(/Game/Server.php","gameHashCode":"h","md5salt":"s"})";
    CloudSave_Config::Reload();
    ASSERT_TRUE(CloudSave_Config::HasServer());
    const auto start = std::chrono::steady_clock::now();
    Done d;
    auto* login = Login(false, d);
    EXPECT_FALSE(login->GetResult());
    EXPECT_EQ(d.warnings, (std::vector<std::string>{"tCloudServerCantBeReached"}));
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 3.0);
}

}  // namespace
