// Peak memory of a cloud login whose reply is bad (20 MiB of junk, a body cut short, a portal page)
// against the baseline of a good reply carrying the account's 256 KiB career, each from the local
// game server in-process. The peak is reset before each benchmark, so "peakDeltaMB" is what that
// kind of reply costs on top of what the process held before it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "TempDataFolder.h"
#include "TestHttpsServer.h"
#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/scene/Engine.h"
#include "online/CloudSave_Config.h"
#include "online/CloudSave_ServerCoroutine.h"
#include "online/CloudSave_UserSession.h"
#include "online/CloudSave_Utils.h"
#include "tools/localserver/LocalGameServer.h"

namespace {

using Fault = zel::LocalGameServer::Fault;

// Finds the line that starts with the field's name and a colon. In "VmHWM:   5120 kB" stol skips
// the blanks and stops at the unit, giving 5120. Returns 0 when no line matches or the file cannot
// be opened.
long StatusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    return 0;
}

// Lets the next peak be measured from now (Linux: writing 5 resets the peak resident size).
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Receives the end of a coroutine as a flag that Login polls between frames.
struct Ended : CloudSave_CoroutineCallback {
    bool ended = false;
    void OnEndCoroutine(CloudSave_ServerCoroutine*) override { ended = true; }
};

// Holds the engine, a temporary data folder and a TLS game server with one registered account and
// its stored career, all in this process. The constructor points the cloud client at that server,
// and Login then runs complete logins against it.
class Server {
public:
    Server() : ca_("Zelvanith Bench CA"), key_(EVP_EC_gen("P-256")) {
        eng::Log::SetEcho(false);
        eng::EngineOptions o;
        o.headless = true;
        o.fixedFrameLength = 1.0f / 60.0f;
        eng::Engine::Init(o);
        data_ = std::make_unique<zeltest::TempDataFolder>();
        zel::LocalGameServer::Settings s{"hash", "saltsaltsaltsaltsaltsaltsaltsalt", "", "", 1, 1000};
        cert_ = ca_.Issue(key_.get());
        server_ = std::make_unique<zel::LocalGameServer>(cert_.get(), key_.get(), s);
        server_->Start();
        // Follows Start because it asks the running server for its address. The client gets the
        // server's own hash and salt, so both sides compute alike, and the test authority's
        // certificate file, by which it can verify the server.
        CloudSave_Config::SetForTests(CloudSave_Config::Settings{server_->Url(), s.gameHashCode, s.md5salt, ca_.pemPath()});
        const zel::LocalGameServer::Form account = {{"Action", "RegisterV2"}, {"Hash", "hash"}, {"GameName", "Zelvanith3mobile"},
                                                    {"Mail", kEmail}, {"Password", Digest()}, {"Newsletter", "0"}};
        server_->Handle(account);
        const std::string career(256 * 1024, 'c');
        // Reuses the registration form by position: field 0 is the action and the last is the
        // newsletter choice, which is dropped. Reordering the form above would break this.
        auto store = account;
        store[0].second = "StoreGameSaveV2";
        store.pop_back();
        store.push_back({"DataMD5_gameplay", server_->Digest(career)});
        store.push_back({"SaveData_gameplay", career});
        server_->Handle(store);
    }
    // The server stops first, and HTTP shuts down while the data folder and the engine still
    // exist.
    ~Server() {
        server_.reset();
        CloudSave_Config::SetForTests(std::nullopt);
        eng::Http::Shutdown();
        data_.reset();
        eng::Engine::Shutdown();
    }
    // Registration and login must send the same digest, so both take it from here.
    static std::string Digest() { return CloudSave_Utils::MD5_encrypt("secret1"); }

    /// One login against the server, which answers with `fault` when given; whether it logged in.
    bool Login(const Fault* fault) {
        if (fault) server_->AddFault("LoginV2", *fault);
        Ended e;
        auto* c = static_cast<CloudSave_ServerCoroutine_Login*>(
            CloudSave_ServerCoroutine::Instantiate(CloudSave_ServerCoroutine::CoroutineType::Login, &e));
        c->InitParams(false, kEmail, Digest(), false, {});
        c->StartRoutine(c->Run());
        // The coroutine advances only as frames run, so this loop drives it. The time limit keeps
        // a login that never ends from hanging the benchmark, and the short sleep leaves time for
        // other threads.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(40);
        while (!e.ended && std::chrono::steady_clock::now() < until) {
            eng::Engine::RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The result is read before Destroy, and one more frame runs while `e`, which the
        // coroutine was given, is still in scope.
        const bool ok = c->GetResult();
        c->Destroy();
        eng::Engine::RunFrame();
        // Drops a fault that this login did not use, so that it cannot spoil the next one.
        server_->ClearFaults();
        return ok;
    }

private:
    static constexpr const char* kEmail = "pilot@example.test";
    // The certificate and key are declared before the server, which is given raw pointers to them.
    zeltest::TestCa ca_;
    zeltest::KeyPtr key_;
    zeltest::CertPtr cert_;
    std::unique_ptr<zeltest::TempDataFolder> data_;
    std::unique_ptr<zel::LocalGameServer> server_;
};

// Built on first use and shared by the benchmarks, so the account and its career are set up once.
Server& TheServer() {
    static Server s;
    return s;
}

// An empty `make` stands for the good reply, where each login must succeed; otherwise each pass
// makes a new fault and the outcome must equal `wantLogin`.
void Measure(benchmark::State& state, const std::function<Fault()>& make, bool wantLogin) {
    Server& server = TheServer();
    server.Login(nullptr);  // warm: the connection pool, the TLS session
    const long before = StatusKb("VmRSS");
    ResetPeak();
    int wrong = 0;
    for (auto _ : state) {
        if (make) {
            const Fault f = make();
            wrong += server.Login(&f) != wantLogin;
        } else {
            wrong += !server.Login(nullptr);
        }
    }
    // Both readings are in KiB: 51200 before and a peak of 81920 give 30. The peak is the highest
    // point over all passes, not their sum, and it covers the whole process, including the
    // server's share.
    state.counters["peakDeltaMB"] = static_cast<double>(StatusKb("VmHWM") - before) / 1024.0;
    if (wrong) state.SkipWithError("a login ended other than expected");
}

void BM_CloudLoginGoodReply(benchmark::State& state) { Measure(state, {}, true); }

void BM_CloudLoginReply20MiB(benchmark::State& state) {
    Measure(state, [] {
        Fault f;
        f.hugeMiB = 20;
        return f;
    }, false);
}

void BM_CloudLoginReplyCutShort(benchmark::State& state) {
    Measure(state, [] {
        Fault f;
        // 102400 bytes, less than half of the 262144-byte career, so the body ends well inside it.
        f.truncateAfter = 100 * 1024;
        return f;
    }, false);
}

void BM_CloudLoginPortalPage(benchmark::State& state) {
    Measure(state, [] {
        Fault f;
        // The filler alone is twice as long as the career, so this reply is wrong in kind and not
        // merely too short.
        f.body = "<html><body>" + std::string(512 * 1024, 'x') + "</body></html>";
        return f;
    }, false);
}

}  // namespace

// A fixed count keeps the library from calling the function repeatedly to find one, so the warm-up
// and the peak reset happen once per report.
BENCHMARK(BM_CloudLoginGoodReply)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CloudLoginReply20MiB)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CloudLoginReplyCutShort)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CloudLoginPortalPage)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
