// The local server program as its own process, and the cloud commands run by the test process against
// it, for the end-to-end tests of the online services.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LocalServerProcess.h"
#include "engine/base/TestReset.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "engine/net/Http.h"
#include "engine/scene/Engine.h"
#include "online/CloudSave_Config.h"
#include "online/CloudSave_ServerCoroutine.h"
#include "online/CloudSave_UserSession.h"
#include "online/CloudSave_Utils.h"

namespace zeltest {

namespace fs = std::filesystem;
using Kind = CloudSave_ServerCoroutine::CoroutineType;

// Records how a cloud command ends, for Run to wait on. Plain messages are dropped and warnings
// kept in order. The command holds a pointer to it, so it has to outlive the command's run.
struct Done : CloudSave_CoroutineCallback {
    bool ended = false;
    std::vector<std::string> warnings;
    void OnEndCoroutine(CloudSave_ServerCoroutine*) override { ended = true; }
    void InfoMessage(const std::string& t, bool warning) override {
        if (warning) warnings.push_back(t);
    }
};

/// The local server program and a game data folder ("game") pointed at it; the test process runs the
/// cloud commands itself, as the game would.
class OnlineServerRun : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X's, so this must be a writable array. A folder
        // per test also gives each one an empty server.
        char dir[] = "/tmp/zel-online-XXXXXX";
        ASSERT_TRUE(mkdtemp(dir));
        root_ = dir;
        fs::create_directories(root_ / "server");
        fs::create_directories(root_ / "game");
        server_ = std::make_unique<zeltest::LocalServerProcess>(root_ / "server", root_ / "game", root_ / "server.log");
        eng::EngineOptions o;
        o.headless = true;
        // Game time moves by 1/60 s a frame, however long the frame takes in real time.
        o.fixedFrameLength = 1.0f / 60.0f;
        eng::Engine::Init(o);
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
        eng::TestReset::All();
        eng::DataFolder::SetRoot((root_ / "game").string());
    }
    void TearDown() override {
        // The server is stopped first, so that it no longer writes into the tree deleted at the
        // end.
        Kill();
        CloudSave_UserSession::clearUserAndSession();
        CloudSave_Config::SetForTests(std::nullopt);
        CloudSave_Config::Reload();
        eng::Http::Shutdown();
        eng::Engine::Shutdown();
        eng::TestReset::All();
        eng::DataFolder::SetRoot("");
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    void StartServer(bool holdStores) {
        ASSERT_TRUE(server_->Start(holdStores ? "StoreGameSaveV2" : "")) << server_->log();
        // The server has just written its settings into the game folder; a configuration read
        // earlier would not have them.
        CloudSave_Config::Reload();
    }
    // May be called again after a test has killed the server itself, as TearDown does.
    void Kill() { server_->Kill(); }

    template <class T>
    T* Run(Kind k, const std::function<void(T*)>& init, Done& d, const std::function<void()>& meanwhile = {}) {
        // The cast is unchecked: `k` must be the kind that creates a T.
        auto* c = static_cast<T*>(CloudSave_ServerCoroutine::Instantiate(k, &d));
        init(c);
        c->StartRoutine(c->Run());
        // The limit is 40 s of real time, since the answer comes from another process. `meanwhile`
        // runs after each frame, which lets a test kill the server in the middle of a request.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(40);
        while (!d.ended && std::chrono::steady_clock::now() < until) {
            eng::Engine::RunFrame();
            if (meanwhile) meanwhile();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(d.ended);
        // Returned even after a timeout, for the caller to read its results and then destroy it.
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
        // The session takes the new set just on success, as a failed store leaves the account with
        // the old one: after {"v":1} went through and {"v":2} failed, it still holds {"v":1}.
        if (ok) CloudSave_UserSession::cloudSaves = set;
        c->Destroy();
        return ok;
    }

    fs::path root_;
    std::unique_ptr<zeltest::LocalServerProcess> server_;
    // The same address serves every test, because each starts with a new server folder and so
    // without accounts.
    const std::string email_ = "pilot@example.test";
};

}  // namespace zeltest
