// A headless engine, a data folder of its own and the local game server in-process on 127.0.0.1, with
// the cloud settings pointing at it: the base of the tests that talk to a server.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/base/TestReset.h"
#include "engine/net/Http.h"
#include "engine/scene/Engine.h"
#include "online/CloudSave_Config.h"
#include "online/CloudSave_UserSession.h"
#include "online/CloudSave_Utils.h"
#include "support/TempDataFolder.h"
#include "support/TestHttpsServer.h"
#include "tools/localserver/LocalGameServer.h"

class LocalServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ca = new zeltest::TestCa("Zelvanith Online Test CA");
        key = EVP_EC_gen("P-256");
        cert = ca->Issue(key).release();
    }
    static void TearDownTestSuite() {
        eng::Http::Shutdown();
        X509_free(cert);
        EVP_PKEY_free(key);
        delete ca;
    }
    void SetUp() override {
        eng::EngineOptions o;
        o.headless = true;
        o.fixedFrameLength = 1.0f / 60.0f;
        eng::Engine::Init(o);
        zel::LocalGameServer::Settings s;
        s.gameHashCode = "hash";
        s.md5salt = "saltsaltsaltsaltsaltsaltsaltsalt";
        s.passwordRounds = 1000;
        s.minSaveDelayMinutes = minSaveDelayMinutes;
        s.outboxPath = outboxPath;
        server = std::make_unique<zel::LocalGameServer>(cert, key, s);
        ASSERT_TRUE(server->Start());
        CloudSave_Config::Settings c{server->Url(), s.gameHashCode, s.md5salt, ca->pemPath()};
        CloudSave_Config::SetForTests(c);
        CloudSave_UserSession::clearUserAndSession();
    }
    void TearDown() override {
        server.reset();
        CloudSave_UserSession::clearUserAndSession();
        CloudSave_Config::SetForTests(std::nullopt);
        eng::Engine::Shutdown();
        eng::TestReset::All();
    }

    /// A form as the game sends it, logged in as the test's account.
    zel::LocalGameServer::Form Form(const std::string& action, zel::LocalGameServer::Form more = {}) const {
        zel::LocalGameServer::Form f = {{"Action", action}, {"Hash", "hash"}, {"GameName", "Zelvanith3mobile"},
                                        {"Mail", email}, {"Password", digest}};
        for (auto& m : more) f.push_back(m);
        return f;
    }
    /// The session logged in as the test's account.
    void LogIn() const {
        CloudSave_UserSession::logged_email = email;
        CloudSave_UserSession::logged_password = digest;
    }
    /// Runs frames until `cond` holds or the time is up; whether it holds.
    template <class F>
    static bool RunUntil(F cond, double seconds = 20) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!cond() && std::chrono::steady_clock::now() < until) {
            eng::Engine::RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return cond();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) eng::Engine::RunFrame();
    }

    static zel::LocalGameServer::Fault Body(std::string body) {
        zel::LocalGameServer::Fault f;
        f.body = std::move(body);
        return f;
    }
    static zel::LocalGameServer::Fault Status(int status, double delaySeconds = 0) {
        zel::LocalGameServer::Fault f;
        f.status = status;
        f.delaySeconds = delaySeconds;
        return f;
    }
    static zel::LocalGameServer::Fault HoldFault() {
        zel::LocalGameServer::Fault f;
        f.hold = true;
        return f;
    }

    int minSaveDelayMinutes = 1;
    /// Where the server writes its reset mails; empty: none.
    std::string outboxPath;
    zeltest::TempDataFolder data_;
    static inline zeltest::TestCa* ca = nullptr;
    static inline EVP_PKEY* key = nullptr;
    static inline X509* cert = nullptr;
    std::unique_ptr<zel::LocalGameServer> server;
    const std::string email = "pilot@example.test";
    const std::string digest = CloudSave_Utils::MD5_encrypt("secret1");
};
