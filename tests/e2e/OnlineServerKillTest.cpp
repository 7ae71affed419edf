// The local game server program as its own process: it points a data folder at itself, takes an
// account and a store, and, killed by its pid while it holds the next store, loses nothing: the
// client reports the failure, and the restarted server holds the old set whole and takes the next.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/base/TestReset.h"
#include "engine/io/DataFolder.h"
#include "engine/net/Http.h"
#include "engine/scene/Engine.h"
#include "online/CloudSave_Config.h"
#include "online/CloudSave_ServerCoroutine.h"
#include "online/CloudSave_UserSession.h"
#include "online/CloudSave_Utils.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Kind = CloudSave_ServerCoroutine::CoroutineType;

int FreePort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Done : CloudSave_CoroutineCallback {
    bool ended = false;
    std::vector<std::string> warnings;
    void OnEndCoroutine(CloudSave_ServerCoroutine*) override { ended = true; }
    void InfoMessage(const std::string& t, bool warning) override {
        if (warning) warnings.push_back(t);
    }
};

class OnlineServerKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        char dir[] = "/tmp/zel-online-XXXXXX";
        ASSERT_TRUE(mkdtemp(dir));
        root_ = dir;
        fs::create_directories(root_ / "server");
        fs::create_directories(root_ / "game");
        port_ = FreePort();
        eng::EngineOptions o;
        o.headless = true;
        o.fixedFrameLength = 1.0f / 60.0f;
        eng::Engine::Init(o);
        eng::TestReset::All();
        eng::DataFolder::SetRoot((root_ / "game").string());
    }
    void TearDown() override {
        Kill();
        CloudSave_UserSession::clearUserAndSession();
        CloudSave_Config::SetForTests(std::nullopt);
        CloudSave_Config::Reload();
        eng::Http::Shutdown();
        eng::Engine::Shutdown();
        eng::TestReset::All();
        eng::DataFolder::SetRoot("");
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    void StartServer(bool holdStores) {
        std::vector<std::string> args = {ZEL_LOCALSERVER, "--port", std::to_string(port_), "--data", (root_ / "server").string(),
                                         "--game-data", (root_ / "game").string()};
        if (holdStores) args.insert(args.end(), {"--hold", "StoreGameSaveV2"});
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        const std::string log = (root_ / "server.log").string();
        posix_spawn_file_actions_addopen(&fa, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        ASSERT_EQ(posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&fa);
        // Ready once it has pointed the game at itself and answers.
        for (int i = 0; i < 200; ++i) {
            if (fs::exists(root_ / "game/settings/CloudServer.json")) {
                int s = socket(AF_INET, SOCK_STREAM, 0);
                sockaddr_in a{};
                a.sin_family = AF_INET;
                a.sin_port = htons(static_cast<uint16_t>(port_));
                a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                const bool up = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
                close(s);
                if (up) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        CloudSave_Config::Reload();
    }
    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        fs::remove(root_ / "game/settings/CloudServer.json");
    }

    template <class T>
    T* Run(Kind k, const std::function<void(T*)>& init, Done& d, const std::function<void()>& meanwhile = {}) {
        auto* c = static_cast<T*>(CloudSave_ServerCoroutine::Instantiate(k, &d));
        init(c);
        c->StartRoutine(c->Run());
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(40);
        while (!d.ended && std::chrono::steady_clock::now() < until) {
            eng::Engine::RunFrame();
            if (meanwhile) meanwhile();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(d.ended);
        return c;
    }
    CloudSave_ServerCoroutine_Login* Login(bool reg, Done& d) {
        return Run<CloudSave_ServerCoroutine_Login>(Kind::Login, [&](auto* c) {
            c->InitParams(reg, email_, CloudSave_Utils::MD5_encrypt("secret1"), false, {});
        }, d);
    }
    bool Store(const std::string& gameplay, const std::function<void()>& meanwhile = {}) {
        CloudSave_Saves set;
        set.AddSave("gameplay", gameplay);
        Done d;
        auto* c = Run<CloudSave_ServerCoroutine_StoreGameSave>(Kind::StoreGameSave, [&](auto* s) { s->InitParams(set); }, d,
                                                               meanwhile);
        const bool ok = c->GetResult();
        if (ok) CloudSave_UserSession::cloudSaves = set;
        c->Destroy();
        return ok;
    }

    fs::path root_;
    int port_ = 0;
    pid_t pid_ = -1;
    const std::string email_ = "pilot@example.test";
};

TEST_F(OnlineServerKillTest, AServerKilledInTheMiddleOfAStoreLosesNothing) {
    StartServer(false);
    ASSERT_TRUE(CloudSave_Config::HasServer()) << ReadAll(root_ / "server.log");
    EXPECT_EQ(CloudSave_Config::Get().URLtoServer, "https://127.0.0.1:" + std::to_string(port_) + "/Game/Server.php");
    Done reg;
    ASSERT_TRUE(Login(true, reg)->GetResult()) << ReadAll(root_ / "server.log");
    CloudSave_UserSession::logged_email = email_;
    CloudSave_UserSession::logged_password = CloudSave_Utils::MD5_encrypt("secret1");
    ASSERT_TRUE(Store(R"({"v":1})"));

    // The next store is held; the server is killed while it holds it.
    Kill();
    StartServer(true);
    bool killed = false;
    EXPECT_FALSE(Store(R"({"v":2})", [&] {
        if (!killed && ReadAll(root_ / "server.log").find("holding StoreGameSaveV2") != std::string::npos) {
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
    const std::string log = ReadAll(root_ / "server.log");
    EXPECT_EQ(log.find("secret1"), std::string::npos);
    EXPECT_EQ(log.find(CloudSave_Utils::MD5_encrypt("secret1")), std::string::npos) << "no password field is logged";
}

TEST_F(OnlineServerKillTest, AConfiguredServerThatIsDownCannotBeReachedAtOnce) {
    StartServer(false);
    Kill();
    // The settings stay as a player would have them, with nothing listening.
    std::ofstream(root_ / "game/settings/CloudServer.json")
        << R"({"url":"https://127.0.0.1:)" << port_ << R"(/Game/Server.php","gameHashCode":"h","md5salt":"s"})";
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
