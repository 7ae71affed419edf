// The program zelvanith-localserver as its own process for end-to-end tests: started on a free port
// with its accounts in a folder of its own, pointing one game data folder at itself; killed by its pid.
#pragma once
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
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace zeltest {

inline int FreePort() {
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

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class LocalServerProcess {
public:
    /// Accounts in `dataDir`, its log in `logPath`; the game in `gameDir` is pointed at it.
    LocalServerProcess(std::filesystem::path dataDir, std::filesystem::path gameDir, std::filesystem::path logPath)
        : data_(std::move(dataDir)), game_(std::move(gameDir)), log_(std::move(logPath)), port_(FreePort()) {}
    ~LocalServerProcess() { Kill(); }
    LocalServerProcess(const LocalServerProcess&) = delete;
    LocalServerProcess& operator=(const LocalServerProcess&) = delete;

    /// Starts it (holding every request of `holdAction` when given) and waits until it answers; false
    /// when it could not be started.
    bool Start(const std::string& holdAction = "") {
        std::vector<std::string> args = {ZEL_LOCALSERVER, "--port", std::to_string(port_), "--data", data_.string(),
                                         "--game-data", game_.string()};
        if (!holdAction.empty()) args.insert(args.end(), {"--hold", holdAction});
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 2, log_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        if (rc != 0) return false;
        // Ready once it has pointed the game at itself and answers.
        for (int i = 0; i < 200; ++i) {
            if (std::filesystem::exists(game_ / "settings/CloudServer.json") && Answers()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    /// Kills it by its pid; the game's server settings go with it unless `keepSettings`.
    void Kill(bool keepSettings = false) {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        if (!keepSettings) std::filesystem::remove(game_ / "settings/CloudServer.json");
    }
    int port() const { return port_; }
    std::string log() const { return ReadAll(log_); }

private:
    bool Answers() const {
        int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port_));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool up = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        close(s);
        return up;
    }

    std::filesystem::path data_, game_, log_;
    int port_;
    pid_t pid_ = -1;
};

}  // namespace zeltest
