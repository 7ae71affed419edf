// A local game server that speaks the cloud-save protocol, on 127.0.0.1 only. Tests run it in-process
// with a fault script; the program zelvanith-localserver runs it by hand. Accounts and saves live in
// SQLite: each store is one transaction, so a killed server holds the old set or the new one.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct sqlite3;
typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace zel {

class LocalGameServer {
public:
    /// Form fields in the order sent.
    using Form = std::vector<std::pair<std::string, std::string>>;
    /// A form body read as sent; none when an escape is malformed.
    static std::optional<Form> ParseForm(const std::string& body);

    struct Settings {
        std::string gameHashCode;
        std::string md5salt;
        /// SQLite file of the accounts; empty: in memory.
        std::string databasePath;
        /// File that receives the one-time passwords of reset requests; empty: none written.
        std::string outboxPath;
        int minSaveDelayMinutes = 1;
        /// PBKDF2 rounds over the received password digest.
        int passwordRounds = 20000;
    };

    /// What the server does to the next requests of an action ("" = any action).
    struct Fault {
        double delaySeconds = 0;
        int status = 0;                       // answer with this HTTP status
        std::optional<std::string> body;      // answer with this body instead
        size_t truncateAfter = SIZE_MAX;      // send only this many bytes of the body, then close
        bool dropConnection = false;          // close without an answer
        bool upperCaseDigests = false;        // digests of the reply's blocks in upper case
        size_t hugeMiB = 0;                   // a body of this many MiB
        double trickleBytesPerSecond = 0;     // send the body this slowly
        bool hold = false;                    // wait until Release() before answering
        std::string redirectTo;               // answer 307 to this address
    };

    /// The server key and certificate (PEM files) it presents.
    LocalGameServer(const std::string& certPemPath, const std::string& keyPemPath, Settings settings);
    LocalGameServer(X509* cert, EVP_PKEY* key, Settings settings);
    ~LocalGameServer();
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    /// Binds to 127.0.0.1 (or ::1) and serves in the background; any other address is refused.
    /// Port 0 takes a free port. False with the reason logged when it cannot start.
    bool Start(const std::string& host = "127.0.0.1", int port = 0);
    /// Waits until the server stops (the program).
    void Wait();
    /// Stops taking requests; safe from a signal handler.
    void StopListening();
    void Stop();
    int port() const { return port_; }
    std::string Url() const;

    void AddFault(const std::string& action, Fault fault, int count = 1);
    void ClearFaults();
    /// Lets every held request answer.
    void Release();
    /// Requests that reached the server, per action.
    int RequestCount(const std::string& action) const;
    /// A request of the action is held now.
    bool IsHolding() const { return holding_ > 0; }

    /// The reply to a form (the protocol without the transport).
    std::string Handle(const Form& form);

    /// What the server holds, for checks: the account's saves in order (name, data, properties).
    struct StoredSave {
        std::string name, data;
        std::vector<std::pair<std::string, std::string>> properties;
    };
    std::optional<std::vector<StoredSave>> SavesOf(const std::string& email);
    std::string Digest(const std::string& data) const;

    /// One line per request (action, e-mail, outcome; never a password field).
    void SetRequestLog(bool on) { logRequests_ = on; }

private:
    struct Account;
    bool Open();
    bool Exec(const char* sql);
    std::optional<Account> FindAccount(const std::string& email);
    bool CheckPassword(const Account& a, const std::string& digest) const;
    std::pair<std::string, std::string> HashPassword(const std::string& digest) const;
    std::string LoginReply(const Account& a, const Form& form);
    std::string SaveBlocks(int64_t account, const Form* form);
    std::string Store(const Account& a, const Form& form);
    std::optional<Fault> TakeFault(const std::string& action);
    void Setup();

    // The community side (LocalGameServerCommunity.cpp).
    struct Campaign;
    bool OpenCommunity();
    /// The reply to a community action; none for other actions.
    std::optional<std::string> HandleCommunity(const std::string& action, const Form& form);
    std::vector<Campaign> PublishedCampaigns();
    std::string Record(const Campaign& c) const;
    /// The statistics the server keeps of an account's campaign save, as save properties.
    std::vector<std::pair<std::string, std::string>> StatisticsOf(int64_t account, const std::string& name);
    void DeleteCommunityData(int64_t account);
    std::optional<Account> LoggedAccount(const Form& form);
    std::vector<int64_t> randomOrder_;

    struct Impl;
    std::unique_ptr<Impl> impl_;
    Settings settings_;
    sqlite3* db_ = nullptr;
    std::mutex dbMutex_;
    mutable std::mutex faultMutex_;
    std::vector<std::pair<std::string, std::pair<Fault, int>>> faults_;
    std::map<std::string, int> counts_;
    std::condition_variable releaseCv_;
    uint64_t releaseGeneration_ = 0;
    std::atomic<int> holding_{0};
    std::thread thread_;
    int port_ = 0;
    std::string host_ = "127.0.0.1";
    bool logRequests_ = false;
};

}  // namespace zel
