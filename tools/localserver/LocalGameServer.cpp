/*
 * Answers a game's cloud-save and community requests over HTTPS on the loopback interface, keeping
 * accounts, saves, votes and scores in SQLite. A POST passes through ParseForm, then TakeFault,
 * which may hold or delay it, then Handle, which picks the action; the finished reply is sent as
 * it is or distorted by the fault. Handle holds dbMutex_ for the whole action and the database
 * helpers rely on that, while faultMutex_ guards faults, counters and holds. The constructor opens
 * the database and registers the routes, Start binds and runs the listening thread, and Stop frees
 * held requests before joining it.
 */
#include "tools/localserver/LocalGameServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <set>

namespace zel {

namespace {
// 16 MiB, handed to the HTTP server as its limit for a request body.
constexpr size_t kMaxBody = 16u << 20;
constexpr int kMaxSaves = 256;
// Limit per save in one store request: indices 0 to 63 are accepted, and a 65th property refuses
// the whole request.
constexpr int kMaxProperties = 64;

// Writes two lower-case digits per byte, high half first, so 0xAF becomes "af". Digests and
// password hashes are compared as text, so the case matters.
std::string Hex(const unsigned char* p, size_t n) {
    static const char* d = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        out += d[p[i] >> 4];
        out += d[p[i] & 15];
    }
    return out;
}

// Gives 32 hex characters, the length that the password checks in Handle ask for.
std::string Md5Hex(const std::string& s) {
    unsigned char out[16];
    unsigned int len = 0;
    EVP_Digest(s.data(), s.size(), out, &len, EVP_md5(), nullptr);
    return Hex(out, len);
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Save names become part of form keys and reply tags, so signs such as '=', '>' and spaces have to
// stay out. The length must be 1 to 64.
bool ValidName(const std::string& n) {
    if (n.empty() || n.size() > 64) return false;
    return std::all_of(n.begin(), n.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// Returns the first field of that name, so a later duplicate is ignored. Null tells a missing
// field from an empty one. The pointer leads into the form and holds while the form lives
// unchanged.
const std::string* Field(const LocalGameServer::Form& f, const std::string& name) {
    for (const auto& [k, v] : f)
        if (k == name) return &v;
    return nullptr;
}

// For callers to whom a missing field and an empty one mean the same; the others use Field.
std::string FieldOr(const LocalGameServer::Form& f, const std::string& name) {
    const std::string* v = Field(f, name);
    return v ? *v : std::string();
}

// Compares the literal text without resolving names, so "localhost" is refused too.
bool IsLoopback(const std::string& host) { return host == "127.0.0.1" || host == "::1"; }

std::string Base64(const std::string& s) {
    // EVP_EncodeBlock ends its output with a zero byte, hence the extra place, which the resize
    // below drops. Four input bytes need 4 * 2 + 1 = 9 places and leave 8 characters.
    std::string out(4 * ((s.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(s.data()),
                            static_cast<int>(s.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::string> Unbase64(const std::string& s) {
    if (s.size() % 4 != 0) return std::nullopt;
    std::string out(s.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(s.data()),
                            static_cast<int>(s.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts the bytes that padding stands for. Eight characters ending in two '='
    // decode to 6 bytes, of which the last 2 are cut off here.
    size_t pad = s.size() >= 2 && s[s.size() - 1] == '=' ? (s[s.size() - 2] == '=' ? 2 : 1) : 0;
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

// Strict decimal reader: empty text, a lone '-', a leading '+', spaces or more than 19 characters
// give nullopt, not a partial value. "-12" gives -12.
std::optional<int64_t> Int(const std::string& s) {
    if (s.empty() || s.size() > 19) return std::nullopt;
    size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return std::nullopt;
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        v = v * 10 + (s[i] - '0');
    }
    return s[0] == '-' ? -v : v;
}

void LogLine(const std::string& s) { std::fprintf(stderr, "localserver: %s\n", s.c_str()); }
}  // namespace

struct LocalGameServer::Account {
    int64_t id = 0;
    // hash is the PBKDF2 result over the digest a client sends, and salt the text that went into
    // it; both are hex as stored.
    std::string email, salt, hash, playerName;
    bool newsletter = false;
};

// Holds the httplib server behind a pointer, so its type is needed in this source alone.
struct LocalGameServer::Impl {
    std::unique_ptr<httplib::SSLServer> server;
};

LocalGameServer::LocalGameServer(const std::string& certPemPath, const std::string& keyPemPath, Settings settings)
    : impl_(new Impl), settings_(std::move(settings)) {
    // A certificate or key that cannot be used does not stop construction; Start finds out through
    // is_valid and returns false.
    impl_->server = std::make_unique<httplib::SSLServer>(certPemPath.c_str(), keyPemPath.c_str());
    Setup();
}

LocalGameServer::LocalGameServer(X509* cert, EVP_PKEY* key, Settings settings)
    : impl_(new Impl), settings_(std::move(settings)) {
    impl_->server = std::make_unique<httplib::SSLServer>(cert, key);
    Setup();
}

LocalGameServer::~LocalGameServer() {
    // The listening thread has to end before the database closes, because its handlers use db_.
    Stop();
    if (db_) sqlite3_close(db_);
}

void LocalGameServer::Setup() {
    Open();
    auto& s = *impl_->server;
    // One request per connection, so a client connects anew for the next one.
    s.set_keep_alive_max_count(1);
    s.set_payload_max_length(kMaxBody);
    s.set_read_timeout(30, 0);
    // A fault changes what the client receives, not what the server does: Handle runs in full
    // first, so a store whose answer is redirected, cut or dropped has still been carried out. The
    // handler captures this, so the server object must outlive its requests.
    s.Post("/Game/Server.php", [this](const httplib::Request& req, httplib::Response& res) {
        auto form = ParseForm(req.body);
        if (!form) {
            res.status = 400;
            res.set_content("<ERROR=tCloudErrorBadRequest>", "text/plain");
            return;
        }
        const std::string action = FieldOr(*form, "Action");
        // Takes the fault before any work, which uses up one of its counts.
        auto fault = TakeFault(action);
        if (fault && fault->hold) {
            // The generation is read under the lock, so a Release before this point does not count
            // and one after it does; comparing generations also ignores spurious wake-ups. wait
            // gives the mutex up while blocked. The block must end before Handle runs, since
            // Handle locks faultMutex_ itself.
            std::unique_lock lock(faultMutex_);
            uint64_t gen = releaseGeneration_;
            ++holding_;
            if (logRequests_) LogLine("holding " + action + " until released");
            releaseCv_.wait(lock, [&] { return releaseGeneration_ != gen; });
            --holding_;
        }
        if (fault && fault->delaySeconds > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(fault->delaySeconds));
        std::string reply = Handle(*form);
        if (logRequests_)
            LogLine(action + " " + FieldOr(*form, "Mail") + " -> " + reply.substr(0, std::min<size_t>(reply.find('>') + 1, 60)));
        if (!fault) {
            res.set_content(reply, "text/plain");
            return;
        }
        // A redirect wins over the other distortions below. 307 makes the client repeat the POST
        // with its body at the new address.
        if (!fault->redirectTo.empty()) {
            res.set_redirect(fault->redirectTo, 307);
            return;
        }
        // Status and body are not final answers: a replaced body still passes through the steps
        // below, so it can be cut or slowed as well.
        if (fault->status) res.status = fault->status;
        if (fault->body) reply = *fault->body;
        if (fault->hugeMiB) {
            // Made as it is sent, so the server holds none of it.
            const size_t total = fault->hugeMiB << 20;
            // The provider is called repeatedly with the offset reached so far and hands out up to
            // 64 KiB a time; min shortens the last piece to what remains. The reply built by
            // Handle is not sent.
            res.set_content_provider(total, "text/plain", [total](size_t offset, size_t, httplib::DataSink& sink) {
                static const std::string chunk(64 * 1024, 'x');
                sink.write(chunk.data(), std::min(chunk.size(), total - offset));
                return true;
            });
            return;
        }
        if (fault->upperCaseDigests) {
            // Upper-cases the 32 characters after the '=' of each save tag, which is where
            // SaveBlocks puts the digest. The digest stays the same number, but a case-sensitive
            // comparison of it fails.
            for (size_t p = reply.find("<##SAVE_"); p != std::string::npos; p = reply.find("<##SAVE_", p + 1)) {
                size_t eq = reply.find('=', p);
                for (size_t i = eq + 1; eq != std::string::npos && i < reply.size() && i < eq + 33; ++i)
                    reply[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(reply[i])));
            }
        }
        if (fault->dropConnection) {
            // Announces a body one byte longer than the reply and then fails at the first call, so
            // the client gets headers but no content.
            res.set_content_provider(reply.size() + 1, "text/plain",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        const size_t cut = std::min(fault->truncateAfter, reply.size());
        const double rate = fault->trickleBytesPerSecond;
        // The provider runs after this handler has returned, so it shares ownership of the text
        // instead of referring to the local string.
        auto body = std::make_shared<std::string>(std::move(reply));
        // The full length is announced even when the body is to be cut: with 100 bytes and
        // truncateAfter 40, the client is promised 100 and gets 40. A positive rate sends single
        // bytes with a pause between them, so 50 per second means 20 ms each.
        res.set_content_provider(body->size(), "text/plain", [body, cut, rate](size_t offset, size_t, httplib::DataSink& sink) {
            if (offset >= cut) return false;  // the connection closes mid-answer
            size_t n = std::min<size_t>(cut - offset, rate > 0 ? 1 : 64 * 1024);
            if (rate > 0) std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / rate));
            sink.write(body->data() + offset, n);
            return true;
        });
    });
    s.Get(".*", [](const httplib::Request&, httplib::Response& res) { res.status = 405; });
}

// Runs SQL without parameters, several statements in a row if need be, and stops at the first that
// fails. SQLite allocates the message, so sqlite3_free has to release it.
bool LocalGameServer::Exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        LogLine(std::string("database: ") + (err ? err : "?"));
        sqlite3_free(err);
        return false;
    }
    return true;
}

bool LocalGameServer::Open() {
    // Without a path the database lives in memory and is gone when the connection closes.
    const std::string path = settings_.databasePath.empty() ? ":memory:" : settings_.databasePath;
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
        LogLine("cannot open the database " + path);
        return false;
    }
    // Waits up to 5 seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 5000);
    // IF NOT EXISTS keeps the data of an existing file. E-mail addresses are unique without regard
    // to ASCII case, which also makes FindAccount ignore it. The tables declare no foreign keys,
    // so the code itself must delete the rows that belong to an account.
    return Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                "CREATE TABLE IF NOT EXISTS accounts(id INTEGER PRIMARY KEY, email TEXT UNIQUE COLLATE NOCASE,"
                " salt TEXT, hash TEXT, newsletter INTEGER, player_name TEXT);"
                "CREATE TABLE IF NOT EXISTS saves(account INTEGER, pos INTEGER, name TEXT, data TEXT);"
                "CREATE TABLE IF NOT EXISTS props(account INTEGER, name TEXT, pos INTEGER, key TEXT, value TEXT);") &&
           OpenCommunity();
}

// Splits a URL-encoded body into pairs, keeping their order and duplicates; Store relies on the
// order. Empty pieces are skipped, so "a=1&&b" gives a = "1" and b = "". An empty body is a valid
// empty form, while one bad escape fails the whole body.
std::optional<LocalGameServer::Form> LocalGameServer::ParseForm(const std::string& body) {
    auto decode = [](const std::string& s) -> std::optional<std::string> {
        std::string out;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '+') out += ' ';
            else if (s[i] != '%') out += s[i];
            else {
                // An escape needs two hex digits inside the string: "%41" passes and "%4" does
                // not. The test also keeps std::stoi from throwing below.
                if (i + 2 >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[i + 1])) ||
                    !std::isxdigit(static_cast<unsigned char>(s[i + 2])))
                    return std::nullopt;
                out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
                i += 2;
            }
        }
        return out;
    };
    Form f;
    size_t pos = 0;
    while (pos <= body.size() && !body.empty()) {
        size_t amp = body.find('&', pos);
        if (amp == std::string::npos) amp = body.size();
        std::string item = body.substr(pos, amp - pos);
        // After the last item this is size + 1, which ends the loop.
        pos = amp + 1;
        if (item.empty()) continue;
        // The first '=' splits, so a value may contain more of them. Without one the whole item is
        // the name and its value is empty.
        size_t eq = item.find('=');
        auto k = decode(item.substr(0, eq));
        auto v = decode(eq == std::string::npos ? "" : item.substr(eq + 1));
        if (!k || !v) return std::nullopt;
        f.emplace_back(std::move(*k), std::move(*v));
        if (f.size() > 100000) return std::nullopt;
    }
    return f;
}

// The salt is appended to the data, and both sides must use the same one. Store compares the
// result with the digests a client sends, and SaveBlocks writes it into replies.
std::string LocalGameServer::Digest(const std::string& data) const { return Md5Hex(data + settings_.md5salt); }

// Takes the 32-character digest a client sends, not the plain password. The salt is 16 random
// bytes, and it is their hex text that goes into PBKDF2, so CheckPassword can use the stored
// column as it stands. Returns salt and hash as 32 and 64 hex characters.
std::pair<std::string, std::string> LocalGameServer::HashPassword(const std::string& digest) const {
    unsigned char salt[16];
    RAND_bytes(salt, sizeof salt);
    std::string s = Hex(salt, sizeof salt);
    unsigned char out[32];
    PKCS5_PBKDF2_HMAC(digest.data(), static_cast<int>(digest.size()), reinterpret_cast<const unsigned char*>(s.data()),
                      static_cast<int>(s.size()), settings_.passwordRounds, EVP_sha256(), sizeof out, out);
    return {s, Hex(out, sizeof out)};
}

// Repeats the derivation with the stored salt and the current passwordRounds. The round count is
// not stored with the account, so changing that setting makes existing passwords fail.
bool LocalGameServer::CheckPassword(const Account& a, const std::string& digest) const {
    unsigned char out[32];
    PKCS5_PBKDF2_HMAC(digest.data(), static_cast<int>(digest.size()), reinterpret_cast<const unsigned char*>(a.salt.data()),
                      static_cast<int>(a.salt.size()), settings_.passwordRounds, EVP_sha256(), sizeof out, out);
    return Hex(out, sizeof out) == a.hash;
}

// The caller must hold dbMutex_. SQL NULL in a text column comes back as an empty string, and no
// matching row as nullopt.
std::optional<LocalGameServer::Account> LocalGameServer::FindAccount(const std::string& email) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db_, "SELECT id, email, salt, hash, newsletter, player_name FROM accounts WHERE email = ?1", -1, &st,
                       nullptr);
    sqlite3_bind_text(st, 1, email.c_str(), -1, SQLITE_TRANSIENT);
    std::optional<Account> a;
    if (sqlite3_step(st) == SQLITE_ROW) {
        a = Account{};
        a->id = sqlite3_column_int64(st, 0);
        auto text = [&](int i) {
            const unsigned char* t = sqlite3_column_text(st, i);
            return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
        };
        a->email = text(1);
        a->salt = text(2);
        a->hash = text(3);
        a->newsletter = sqlite3_column_int(st, 4) != 0;
        a->playerName = text(5);
    }
    sqlite3_finalize(st);
    return a;
}

// Locks dbMutex_ itself, unlike SaveBlocks, whose caller already holds it. An unknown account
// gives nullopt, an account without saves an empty list.
std::optional<std::vector<LocalGameServer::StoredSave>> LocalGameServer::SavesOf(const std::string& email) {
    std::lock_guard lock(dbMutex_);
    auto a = FindAccount(Trim(email));
    if (!a) return std::nullopt;
    std::vector<StoredSave> out;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db_, "SELECT name, data FROM saves WHERE account = ?1 ORDER BY pos", -1, &st, nullptr);
    sqlite3_bind_int64(st, 1, a->id);
    while (sqlite3_step(st) == SQLITE_ROW) {
        StoredSave s;
        s.name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const unsigned char* d = sqlite3_column_text(st, 1);
        s.data = d ? reinterpret_cast<const char*>(d) : "";
        out.push_back(std::move(s));
    }
    sqlite3_finalize(st);
    // Properties are read in a second pass, after the first query is finalized, so st can be used
    // again.
    for (auto& s : out) {
        sqlite3_prepare_v2(db_, "SELECT key, value FROM props WHERE account = ?1 AND name = ?2 ORDER BY pos", -1, &st,
                           nullptr);
        sqlite3_bind_int64(st, 1, a->id);
        sqlite3_bind_text(st, 2, s.name.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW)
            s.properties.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                      reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        sqlite3_finalize(st);
    }
    return out;
}

// Writes an account's saves as tagged blocks in stored order, with the digest and properties in
// the opening tag. Given a form, it leaves the data out of a save whose DataMD5_ field matches the
// stored digest, because the client holds it already; with a null form the data is sent.
std::string LocalGameServer::SaveBlocks(int64_t account, const Form* form) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db_, "SELECT name, data FROM saves WHERE account = ?1 ORDER BY pos", -1, &st, nullptr);
    sqlite3_bind_int64(st, 1, account);
    std::string out;
    int n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++n;
        std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const unsigned char* d = sqlite3_column_text(st, 1);
        std::string data = d ? reinterpret_cast<const char*>(d) : "";
        std::string digest = Digest(data);
        std::string props;
        sqlite3_stmt* ps = nullptr;
        sqlite3_prepare_v2(db_, "SELECT key, value FROM props WHERE account = ?1 AND name = ?2 ORDER BY pos", -1, &ps,
                           nullptr);
        sqlite3_bind_int64(ps, 1, account);
        sqlite3_bind_text(ps, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        // Saves with the prefix Custom_ carry vote and play counts from the stats table; for other
        // saves the list stays empty and their properties pass unchanged.
        const auto stats = name.rfind("Custom_", 0) == 0 ? StatisticsOf(account, name)
                                                          : std::vector<std::pair<std::string, std::string>>{};
        while (sqlite3_step(ps) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(ps, 0));
            // The server's own statistics replace what a client sent back of them.
            if (std::any_of(stats.begin(), stats.end(), [&](const auto& p) { return p.first == key; })) continue;
            props += " " + key + "=" + reinterpret_cast<const char*>(sqlite3_column_text(ps, 1));
        }
        sqlite3_finalize(ps);
        for (const auto& [k, v] : stats) props += " " + k + "=" + v;
        const bool same = form && FieldOr(*form, "DataMD5_" + name) == digest;
        out += "<##SAVE_" + name + "=" + digest + props + ">" + (same ? "" : data) + "</##SAVE>";
    }
    sqlite3_finalize(st);
    return n ? out : "<NO_SAVE>";
}

// The player name travels as Base64, since it may hold '<', '>' and '=', which would break the
// tags. The form goes along so that unchanged saves are sent without their data.
std::string LocalGameServer::LoginReply(const Account& a, const Form& form) {
    return "<LOGIN_OK><MIN_SAVE_DELAY=" + std::to_string(settings_.minSaveDelayMinutes) + "><EVERY_ENTER_LOGINS=0>" +
           "<ACCOUNT_ID=" + std::to_string(a.id) + "><NEWSLETTER=" + (a.newsletter ? "1" : "0") + "><PLAYER_NAME=" +
           Base64(a.playerName) + ">" + SaveBlocks(a.id, &form);
}

// Replaces the account's whole set of saves by the one the form describes. Stored saves the form
// does not name are removed, and a form without DataMD5_ fields leaves none. The complete set is
// checked and gathered in memory first, so a refused request changes nothing.
std::string LocalGameServer::Store(const Account& a, const Form& form) {
    struct New {
        std::string name, data;
        std::vector<std::pair<std::string, std::string>> props;
    };
    std::vector<New> set;
    // The DataMD5_ fields list the set, and their order in the form becomes the stored position.
    // The name follows the 8-character prefix: DataMD5_slot1 stands for slot1.
    for (const auto& [k, digest] : form) {
        if (k.rfind("DataMD5_", 0) != 0) continue;
        New n;
        n.name = k.substr(8);
        if (!ValidName(n.name) || static_cast<int>(set.size()) >= kMaxSaves) return "<ERROR=tCloudErrorBadSaveSet>";
        if (const std::string* data = Field(form, "SaveData_" + n.name)) {
            if (Digest(*data) != digest) return "<ERROR=tCloudErrorDigestMismatch#" + n.name + ">";
            n.data = *data;
            // Reads properties from index 0 up to the first gap: with prop_0, prop_1 and prop_3
            // present, the first two are taken.
            for (int i = 0;; ++i) {
                const std::string p = "SaveData_" + n.name + "_prop_" + std::to_string(i);
                const std::string* pn = Field(form, p + "_name");
                const std::string* pv = Field(form, p + "_value");
                if (!pn || !pv) break;
                if (i >= kMaxProperties) return "<ERROR=tCloudErrorBadSaveSet>";
                n.props.emplace_back(*pn, *pv);
            }
        } else {
            // Unchanged saves travel as their digest: the server must hold exactly that save.
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db_, "SELECT data FROM saves WHERE account = ?1 AND name = ?2", -1, &st, nullptr);
            sqlite3_bind_int64(st, 1, a.id);
            sqlite3_bind_text(st, 2, n.name.c_str(), -1, SQLITE_TRANSIENT);
            bool held = false;
            if (sqlite3_step(st) == SQLITE_ROW) {
                const unsigned char* d = sqlite3_column_text(st, 0);
                n.data = d ? reinterpret_cast<const char*>(d) : "";
                held = Digest(n.data) == digest;
            }
            sqlite3_finalize(st);
            if (!held) return "<ERROR=tCloudErrorStoreMissingData#" + n.name + ">";
            // The stored properties have to be read back now, because the DELETE statements below
            // remove them along with the old set.
            sqlite3_prepare_v2(db_, "SELECT key, value FROM props WHERE account = ?1 AND name = ?2 ORDER BY pos", -1, &st,
                               nullptr);
            sqlite3_bind_int64(st, 1, a.id);
            sqlite3_bind_text(st, 2, n.name.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(st) == SQLITE_ROW)
                n.props.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                     reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
            sqlite3_finalize(st);
        }
        // Two names that differ in case alone are refused as duplicates, so Slot1 and slot1 cannot
        // be in one set.
        for (const New& o : set)
            if (Lower(o.name) == Lower(n.name)) return "<ERROR=tCloudErrorBadSaveSet>";
        set.push_back(std::move(n));
    }
    // Takes the write lock at the start, so a rival writer shows up here and not halfway through
    // the replacement.
    if (!Exec("BEGIN IMMEDIATE")) return "<ERROR=tCloudErrorServer>";
    bool ok = true;
    // Once a statement has failed, ok stays false and later calls do nothing, so the result needs
    // testing just once, after the loop. Finalizing a null statement is harmless.
    auto run = [&](const char* sql, auto bind) {
        sqlite3_stmt* st = nullptr;
        ok = ok && sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) == SQLITE_OK;
        if (ok) {
            bind(st);
            ok = sqlite3_step(st) == SQLITE_DONE;
        }
        sqlite3_finalize(st);
    };
    run("DELETE FROM saves WHERE account = ?1", [&](sqlite3_stmt* st) { sqlite3_bind_int64(st, 1, a.id); });
    run("DELETE FROM props WHERE account = ?1", [&](sqlite3_stmt* st) { sqlite3_bind_int64(st, 1, a.id); });
    for (size_t i = 0; i < set.size(); ++i) {
        run("INSERT INTO saves(account, pos, name, data) VALUES(?1, ?2, ?3, ?4)", [&](sqlite3_stmt* st) {
            sqlite3_bind_int64(st, 1, a.id);
            // The saves are read back with ORDER BY pos, so this keeps the client's order.
            sqlite3_bind_int64(st, 2, static_cast<int64_t>(i));
            sqlite3_bind_text(st, 3, set[i].name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 4, set[i].data.c_str(), static_cast<int>(set[i].data.size()), SQLITE_TRANSIENT);
        });
        for (size_t j = 0; j < set[i].props.size(); ++j)
            run("INSERT INTO props(account, name, pos, key, value) VALUES(?1, ?2, ?3, ?4, ?5)", [&](sqlite3_stmt* st) {
                sqlite3_bind_int64(st, 1, a.id);
                sqlite3_bind_text(st, 2, set[i].name.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int64(st, 3, static_cast<int64_t>(j));
                sqlite3_bind_text(st, 4, set[i].props[j].first.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(st, 5, set[i].props[j].second.c_str(), -1, SQLITE_TRANSIENT);
            });
    }
    // Undoes the deletes as well, so the earlier set survives a failed insert.
    if (!ok) {
        Exec("ROLLBACK");
        return "<ERROR=tCloudErrorServer>";
    }
    return Exec("COMMIT") ? "<SAVE_OK>" : "<ERROR=tCloudErrorServer>";
}

// Runs one action and returns its reply. The order of the checks matters: game identity first,
// then the actions that work without a login, then the community actions, which check logins
// themselves, and last those that need the account's password.
std::string LocalGameServer::Handle(const Form& form) {
    const std::string action = FieldOr(form, "Action");
    {
        // The inner block frees faultMutex_ before dbMutex_ is taken, so the two are not held
        // together here. Counting comes before the game check, so refused requests count too.
        std::lock_guard lock(faultMutex_);
        ++counts_[action];
    }
    if (FieldOr(form, "Hash") != settings_.gameHashCode || FieldOr(form, "GameName") != "Zelvanith3mobile")
        return "<ERROR=tCloudErrorWrongGame>";
    // Held until the reply is ready. The helpers called below count on it, and so do
    // read-then-write sequences such as the vote update.
    std::lock_guard lock(dbMutex_);
    const std::string email = Trim(FieldOr(form, "Mail"));
    const std::string password = FieldOr(form, "Password");
    // The answer is the same whether or not the account exists. Without an outbox path the
    // password stays as it was, as nobody could read the new one.
    if (action == "SendResetPassword") {
        if (auto a = FindAccount(email); a && !settings_.outboxPath.empty()) {
            unsigned char r[6];
            RAND_bytes(r, sizeof r);
            const std::string once = Hex(r, sizeof r);
            // Logins are checked against a digest, not the plain password, so the one-time
            // password is passed through Md5Hex before it is hashed for storage.
            auto [salt, hash] = HashPassword(Md5Hex(once));
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db_, "UPDATE accounts SET salt = ?1, hash = ?2 WHERE id = ?3", -1, &st, nullptr);
            sqlite3_bind_text(st, 1, salt.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, hash.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(st, 3, a->id);
            sqlite3_step(st);
            sqlite3_finalize(st);
            std::ofstream(settings_.outboxPath, std::ios::app) << a->email << ": one-time password " << once << "\n";
        }
        return "<SEND_RESETPASSWORD_OK>";
    }
    if (action == "RegisterV2") {
        if (email.empty() || email.size() > 254 || password.size() != 32) return "<ERROR=tCloudErrorBadRequest>";
        // Asked beforehand so that a taken address gets its own answer; the UNIQUE column would
        // merely make the insert fail, which is reported as a server error.
        if (FindAccount(email)) return "<ERROR=tCloudErrorEmailTaken>";
        auto [salt, hash] = HashPassword(password);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO accounts(email, salt, hash, newsletter, player_name) VALUES(?1, ?2, ?3, ?4, '')",
                           -1, &st, nullptr);
        sqlite3_bind_text(st, 1, email.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, salt.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, hash.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 4, FieldOr(form, "Newsletter") == "1" ? 1 : 0);
        const bool ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_finalize(st);
        if (!ok) return "<ERROR=tCloudErrorServer>";
        // The account is read back to learn the id that SQLite gave it.
        return LoginReply(*FindAccount(email), form);
    }
    if (auto reply = HandleCommunity(action, form)) return *reply;
    // An action added here needs its own branch below, because whatever matches none of them runs
    // on into the account deletion at the end. The list is tested before the password, so an
    // unknown action is told apart from a failed login.
    const std::string known[] = {"LoginV2", "LoadGameSaveV2", "StoreGameSaveV2", "ChangePassword", "DeleteAccount",
                                 "SetNewsletter"};
    if (std::find(std::begin(known), std::end(known), action) == std::end(known)) return "<ERROR=tCloudErrorUnknownAction>";
    auto a = FindAccount(email);
    // An unknown address and a wrong password get the same answer.
    if (!a || !CheckPassword(*a, password)) return "<ERROR=tCloudErrorWrongPassword>";
    // Login passes the form and can skip data the client already has; LoadGameSaveV2 passes null
    // and sends the data in full.
    if (action == "LoginV2") return LoginReply(*a, form);
    if (action == "LoadGameSaveV2") return SaveBlocks(a->id, nullptr);
    if (action == "StoreGameSaveV2") return Store(*a, form);
    sqlite3_stmt* st = nullptr;
    if (action == "ChangePassword") {
        const std::string np = FieldOr(form, "NewPassword");
        if (np.size() != 32) return "<ERROR=tCloudErrorBadRequest>";
        // Hashing again also draws a new salt, so both columns have to be written together.
        auto [salt, hash] = HashPassword(np);
        sqlite3_prepare_v2(db_, "UPDATE accounts SET salt = ?1, hash = ?2 WHERE id = ?3", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, salt.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, hash.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 3, a->id);
        sqlite3_step(st);
        sqlite3_finalize(st);
        return "<CHANGE_OK>";
    }
    if (action == "SetNewsletter") {
        sqlite3_prepare_v2(db_, "UPDATE accounts SET newsletter = ?1 WHERE id = ?2", -1, &st, nullptr);
        sqlite3_bind_int(st, 1, FieldOr(form, "Newsletter") == "1" ? 1 : 0);
        sqlite3_bind_int64(st, 2, a->id);
        sqlite3_step(st);
        sqlite3_finalize(st);
        return "<OK>";
    }
    // DeleteAccount: its saves, published campaigns and scores go with it.
    if (!Exec("BEGIN IMMEDIATE")) return "<ERROR=tCloudErrorServer>";
    // Runs inside the transaction opened above. The account row goes last, after the rows that
    // refer to its id.
    DeleteCommunityData(a->id);
    for (const char* sql : {"DELETE FROM props WHERE account = ?1", "DELETE FROM saves WHERE account = ?1",
                            "DELETE FROM accounts WHERE id = ?1"}) {
        sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
        sqlite3_bind_int64(st, 1, a->id);
        sqlite3_step(st);
        sqlite3_finalize(st);
    }
    return Exec("COMMIT") ? "<OK>" : "<ERROR=tCloudErrorServer>";
}

// ---- community ----

struct LocalGameServer::Campaign {
    int64_t id = 0, account = 0, created = 0;
    std::string name, data, playerName, title;
    int authorDifficulty = 0, missions = 0, nation = 0;
    double ratingSum = 0, difficultySum = 0;
    int64_t ratingCount = 0, difficultyCount = 0, games = 0, games2 = 0;
    // Without votes the average is 0, which also avoids dividing by zero.
    double Rating() const { return ratingCount ? ratingSum / static_cast<double>(ratingCount) : 0; }
    double Difficulty() const { return difficultyCount ? difficultySum / static_cast<double>(difficultyCount) : 0; }
    // Players' votes outweigh the author's own figure as soon as there is one. Votes of 2 and 3
    // average 2.5, which rounds to 3. A result outside 1 to 3 becomes 0.
    int DifficultyLevel() const {
        const int lvl = difficultyCount ? static_cast<int>(std::lround(Difficulty())) : authorDifficulty;
        return lvl >= 1 && lvl <= 3 ? lvl : 0;
    }
};

namespace {
// Serves as both the default and the upper bound of MaxCount.
constexpr int kMaxListCount = 50;
constexpr int kLeaderboardRows = 50;

// Fixed two decimals, so votes adding up to 7 over 3 voters are shown as 2.33.
std::string Number(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

// The characters a player name may hold: ASCII letters, digits and these signs.
bool AllowedNameCharacter(char c) {
    // The set includes ',', '=', '<' and '>', which are separators in replies; this is why names
    // are sent as Base64.
    static const std::string signs = " !@#$%^&*|_-<>,.\"'?`~/\\=";
    return std::isalnum(static_cast<unsigned char>(c)) || signs.find(c) != std::string::npos;
}
}  // namespace

// The key over account and name lets PublishedCampaigns insert a row just once. The key on scores
// gives an account a single row, which the upsert for a finished challenge depends on.
bool LocalGameServer::OpenCommunity() {
    return Exec("CREATE TABLE IF NOT EXISTS stats(account INTEGER, name TEXT, created INTEGER, rating_sum REAL DEFAULT 0,"
                " rating_cnt INTEGER DEFAULT 0, difficulty_sum REAL DEFAULT 0, difficulty_cnt INTEGER DEFAULT 0,"
                " games INTEGER DEFAULT 0, games2 INTEGER DEFAULT 0, PRIMARY KEY(account, name));"
                "CREATE TABLE IF NOT EXISTS scores(account INTEGER PRIMARY KEY, points INTEGER, games INTEGER);");
}

// Opens no transaction of its own; the account deletion that calls it has already begun one.
void LocalGameServer::DeleteCommunityData(int64_t account) {
    for (const char* sql : {"DELETE FROM stats WHERE account = ?1", "DELETE FROM scores WHERE account = ?1"}) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
        sqlite3_bind_int64(st, 1, account);
        sqlite3_step(st);
        sqlite3_finalize(st);
    }
}

// Returns the counters in the form of save properties. The list is empty until PublishedCampaigns
// has made a stats row for the save, and SaveBlocks then adds nothing.
std::vector<std::pair<std::string, std::string>> LocalGameServer::StatisticsOf(int64_t account, const std::string& name) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db_, "SELECT rating_sum, rating_cnt, difficulty_sum, difficulty_cnt, games, games2 FROM stats"
                       " WHERE account = ?1 AND name = ?2", -1, &st, nullptr);
    sqlite3_bind_int64(st, 1, account);
    sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    std::vector<std::pair<std::string, std::string>> out;
    if (sqlite3_step(st) == SQLITE_ROW) {
        Campaign c;
        c.ratingSum = sqlite3_column_double(st, 0);
        c.ratingCount = sqlite3_column_int64(st, 1);
        c.difficultySum = sqlite3_column_double(st, 2);
        c.difficultyCount = sqlite3_column_int64(st, 3);
        out = {{"rating_avrg", Number(c.Rating())}, {"rating_cnt", std::to_string(c.ratingCount)},
               {"difficulty_avrg", Number(c.Difficulty())}, {"difficulty_cnt", std::to_string(c.difficultyCount)},
               {"totalgames_cnt", std::to_string(sqlite3_column_int64(st, 4))},
               {"totalgames2_cnt", std::to_string(sqlite3_column_int64(st, 5))}};
    }
    sqlite3_finalize(st);
    return out;
}

// Collects the saves offered to the community in two passes: first the candidates by name, then
// their properties and counters. It also writes, since a campaign seen as active for the first
// time gets its stats row here.
std::vector<LocalGameServer::Campaign> LocalGameServer::PublishedCampaigns() {
    std::vector<Campaign> out;
    sqlite3_stmt* st = nullptr;
    // '_' is a wildcard in LIKE, so it is escaped to match a real underscore.
    sqlite3_prepare_v2(db_, "SELECT s.account, s.name, s.data, a.player_name FROM saves s JOIN accounts a ON a.id = s.account"
                       " WHERE s.name LIKE 'Custom\\_%' ESCAPE '\\' ORDER BY s.account, s.pos", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        Campaign c;
        c.account = sqlite3_column_int64(st, 0);
        c.name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        const unsigned char* d = sqlite3_column_text(st, 2);
        c.data = d ? reinterpret_cast<const char*>(d) : "";
        const unsigned char* n = sqlite3_column_text(st, 3);
        c.playerName = n ? reinterpret_cast<const char*>(n) : "";
        // What follows the 7-character prefix must be a number from 1 to INT32_MAX; other saves
        // are passed over. It then fits below the account number in the id: account 3 with
        // Custom_5 gives 3 * 4294967296 + 5 = 12884901893.
        auto uid = Int(c.name.substr(7));
        if (!uid || *uid <= 0 || *uid > INT32_MAX) continue;
        // Stable per account and save name.
        c.id = (c.account << 32) | *uid;
        out.push_back(std::move(c));
    }
    sqlite3_finalize(st);
    std::vector<Campaign> published;
    for (Campaign& c : out) {
        sqlite3_prepare_v2(db_, "SELECT key, value FROM props WHERE account = ?1 AND name = ?2", -1, &st, nullptr);
        sqlite3_bind_int64(st, 1, c.account);
        sqlite3_bind_text(st, 2, c.name.c_str(), -1, SQLITE_TRANSIENT);
        // A campaign counts as published when its property active is "1"; without that property it
        // is left out.
        bool active = false;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const std::string k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            const std::string v = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            if (k == "active") active = v == "1";
            else if (k == "title") c.title = v;
            else if (k == "author_difficulty") c.authorDifficulty = static_cast<int>(Int(v).value_or(0));
            else if (k == "missions") c.missions = static_cast<int>(Int(v).value_or(0));
            else if (k == "nation") c.nation = static_cast<int>(Int(v).value_or(0));
        }
        sqlite3_finalize(st);
        if (!active) continue;
        // created is a running number, not a time: the highest so far plus 1. OR IGNORE keeps an
        // existing row, so a campaign withdrawn and published again under the same name gets back
        // its old place and votes.
        sqlite3_prepare_v2(db_, "INSERT OR IGNORE INTO stats(account, name, created) VALUES(?1, ?2,"
                           " (SELECT IFNULL(MAX(created), 0) + 1 FROM stats))", -1, &st, nullptr);
        sqlite3_bind_int64(st, 1, c.account);
        sqlite3_bind_text(st, 2, c.name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_finalize(st);
        sqlite3_prepare_v2(db_, "SELECT created, rating_sum, rating_cnt, difficulty_sum, difficulty_cnt, games, games2"
                           " FROM stats WHERE account = ?1 AND name = ?2", -1, &st, nullptr);
        sqlite3_bind_int64(st, 1, c.account);
        sqlite3_bind_text(st, 2, c.name.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) {
            c.created = sqlite3_column_int64(st, 0);
            c.ratingSum = sqlite3_column_double(st, 1);
            c.ratingCount = sqlite3_column_int64(st, 2);
            c.difficultySum = sqlite3_column_double(st, 3);
            c.difficultyCount = sqlite3_column_int64(st, 4);
            c.games = sqlite3_column_int64(st, 5);
            c.games2 = sqlite3_column_int64(st, 6);
        }
        sqlite3_finalize(st);
        published.push_back(std::move(c));
    }
    return published;
}

// Builds the comma-separated list of key=value pairs that both the campaign list and the single
// download use. rating_weight repeats the number of votes.
std::string LocalGameServer::Record(const Campaign& c) const {
    return "id=" + std::to_string(c.id) + ",title=" + c.title + ",account_id=" + std::to_string(c.account) +
           ",player_name=" + Base64(c.playerName) + ",author_difficulty=" + std::to_string(c.authorDifficulty) +
           ",missions=" + std::to_string(c.missions) + ",nation=" + std::to_string(c.nation) +
           ",rating_cnt=" + std::to_string(c.ratingCount) + ",rating_avrg=" + Number(c.Rating()) +
           ",rating_weight=" + std::to_string(c.ratingCount) + ",difficulty_cnt=" + std::to_string(c.difficultyCount) +
           ",difficulty_avrg=" + Number(c.Difficulty()) + ",difficulty_lvl=" + std::to_string(c.DifficultyLevel()) +
           ",totalgames_cnt=" + std::to_string(c.games) + ",totalgames2_cnt=" + std::to_string(c.games2);
}

// For community actions that need a login. An unknown account and a wrong password both give
// nullopt, and the caller decides whether that is an error.
std::optional<LocalGameServer::Account> LocalGameServer::LoggedAccount(const Form& form) {
    auto a = FindAccount(Trim(FieldOr(form, "Mail")));
    if (!a || !CheckPassword(*a, FieldOr(form, "Password"))) return std::nullopt;
    return a;
}

// Returns nullopt for an action it does not know, which tells Handle to go on. The caller holds
// dbMutex_, which also covers randomOrder_.
std::optional<std::string> LocalGameServer::HandleCommunity(const std::string& action, const Form& form) {
    // A missing, empty or malformed field gives the fallback.
    auto number = [&](const char* name, int64_t fallback) { return Int(FieldOr(form, name)).value_or(fallback); };
    if (action == "GetGameSavesListV2") {
        std::vector<Campaign> all = PublishedCampaigns();
        // The defaults mean no filter: -1 for the nation, because 0 is a value that can be asked
        // for, and 0 for the difficulty.
        const int64_t nation = number("Nation", -1), difficulty = number("Difficulty", 0);
        const int64_t start = std::max<int64_t>(0, number("StartIndex", 0));
        // A MaxCount of 500 becomes 50, and a negative one becomes 0, which returns the total
        // without records.
        const int64_t count = std::clamp<int64_t>(number("MaxCount", kMaxListCount), 0, kMaxListCount);
        const int64_t sortBy = number("SortByType", 0), topId = number("TopId", 0);
        std::optional<int64_t> author;
        if (const std::string a = FieldOr(form, "Author"); !a.empty()) {
            // A name that does not decode, or decodes to nothing, drops the filter; one that
            // decodes but belongs to nobody ends the request with its own answer.
            auto name = Unbase64(a);
            if (name && !name->empty()) {
                sqlite3_stmt* st = nullptr;
                sqlite3_prepare_v2(db_, "SELECT id FROM accounts WHERE player_name = ?1 COLLATE NOCASE", -1, &st, nullptr);
                sqlite3_bind_text(st, 1, name->c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(st) == SQLITE_ROW) author = sqlite3_column_int64(st, 0);
                sqlite3_finalize(st);
                if (!author) return std::string("<AUTHOR_NOT_FOUND>");
            }
        }
        std::set<int64_t> only;
        const std::string ids = FieldOr(form, "OnlyId");
        // Reads numbers separated by ';' and skips pieces that are none: "5;x;9" gives 5 and 9.
        // The filter below tests the text and not the set, so a list without a valid number
        // matches nothing.
        for (size_t p = 0; !ids.empty() && p <= ids.size();) {
            size_t e = ids.find(';', p);
            if (e == std::string::npos) e = ids.size();
            if (auto v = Int(ids.substr(p, e - p))) only.insert(*v);
            p = e + 1;
        }
        std::vector<Campaign> list;
        for (Campaign& c : all) {
            if (nation >= 0 && c.nation != nation) continue;
            if (difficulty > 0 && c.DifficultyLevel() != difficulty) continue;
            if (author && c.account != *author) continue;
            if (!ids.empty() && !only.count(c.id)) continue;
            list.push_back(std::move(c));
        }
        if (sortBy == 3) {
            // Random: shuffled afresh for the first page, kept for the pages after it.
            if (start == 0 || randomOrder_.empty()) {
                randomOrder_.clear();
                for (const Campaign& c : list) randomOrder_.push_back(c.id);
                std::shuffle(randomOrder_.begin(), randomOrder_.end(), std::mt19937(std::random_device{}()));
            }
            // An id missing from the kept order, such as a campaign published since the shuffle,
            // ranks after those in it.
            auto rank = [&](int64_t id) {
                auto it = std::find(randomOrder_.begin(), randomOrder_.end(), id);
                return it - randomOrder_.begin();
            };
            std::stable_sort(list.begin(), list.end(), [&](const Campaign& a, const Campaign& b) { return rank(a.id) < rank(b.id); });
        } else {
            // The sort is stable, so equal campaigns keep the order of PublishedCampaigns, by
            // account and then position. A SortByType without a case falls back to the number of
            // games.
            std::stable_sort(list.begin(), list.end(), [&](const Campaign& a, const Campaign& b) {
                switch (sortBy) {
                    case 1: return a.Rating() > b.Rating();
                    case 2: return a.created > b.created;
                    case 4: return a.games2 > b.games2;
                    default: return a.games > b.games;
                }
            });
        }
        auto top = std::find_if(list.begin(), list.end(), [&](const Campaign& c) { return topId != 0 && c.id == topId; });
        // Moves the campaign to the front and shifts those before it by one: A B C D with C on top
        // becomes C A B D. It has to have passed the filters to be found.
        if (top != list.end()) std::rotate(list.begin(), top, top + 1);
        // Counts the matches before paging, so a client can tell how many pages there are.
        std::string out = "<TOTAL_COUNT=" + std::to_string(list.size()) + ">";
        for (int64_t i = start; i < static_cast<int64_t>(list.size()) && i < start + count; ++i)
            out += "<SAVE>" + Record(list[static_cast<size_t>(i)]) + "</SAVE>";
        return out;
    }
    if (action == "GetGameSaveV2" || action == "SetGameSaveParamsV2") {
        // The fallback 0 matches no campaign, because an id contains a positive save number.
        const int64_t id = number("SaveId", 0);
        std::vector<Campaign> all = PublishedCampaigns();
        auto c = std::find_if(all.begin(), all.end(), [&](const Campaign& x) { return x.id == id; });
        if (c == all.end()) return std::string("<ERROR=tCommunityErrorNotFound>");
        if (action == "GetGameSaveV2")
            return "<PARAMS>" + Record(*c) + "</PARAMS>" + (FieldOr(form, "RetSave") == "1" ? "<##SAVE>" + c->data + "</##SAVE>" : "");
        // A previous value of -1 adds a vote; another replaces the earlier vote.
        auto vote = [&](const char* field, const char* prevField, int lo, int hi, double& sum, int64_t& cnt) {
            // A field that was not sent is no error; it leaves the totals alone.
            if (!Field(form, field)) return true;
            const int64_t v = number(field, 0), prev = number(prevField, -1);
            if (v < lo || v > hi || (prev != -1 && (prev < lo || prev > hi))) return false;
            // With no votes on record there is nothing to replace, so the value counts as a new
            // vote even when a previous one is named.
            if (prev == -1 || cnt == 0) {
                sum += static_cast<double>(v);
                ++cnt;
            } else {
                // The number of votes stays: a sum of 9 from 3 votes, with one changed from 2 to
                // 5, becomes 12 from 3, and the average goes from 3 to 4.
                sum += static_cast<double>(v - prev);
            }
            return true;
        };
        // The votes change the copy in memory. If the second is refused after the first was
        // applied, the return comes before the UPDATE and nothing is stored.
        if (!vote("Difficulty", "PrevDifficulty", 1, 3, c->difficultySum, c->difficultyCount) ||
            !vote("Rating", "PrevRating", 1, 5, c->ratingSum, c->ratingCount))
            return std::string("<ERROR=tCloudErrorBadRequest>");
        if (FieldOr(form, "IncreaseGamesCount") == "1") ++c->games;
        if (FieldOr(form, "IncreaseGames2Count") == "1") ++c->games2;
        sqlite3_stmt* st = nullptr;
        // Writes whole totals, not increments. That works because dbMutex_ has been held since
        // PublishedCampaigns read them.
        sqlite3_prepare_v2(db_, "UPDATE stats SET rating_sum = ?1, rating_cnt = ?2, difficulty_sum = ?3, difficulty_cnt = ?4,"
                           " games = ?5, games2 = ?6 WHERE account = ?7 AND name = ?8", -1, &st, nullptr);
        sqlite3_bind_double(st, 1, c->ratingSum);
        sqlite3_bind_int64(st, 2, c->ratingCount);
        sqlite3_bind_double(st, 3, c->difficultySum);
        sqlite3_bind_int64(st, 4, c->difficultyCount);
        sqlite3_bind_int64(st, 5, c->games);
        sqlite3_bind_int64(st, 6, c->games2);
        sqlite3_bind_int64(st, 7, c->account);
        sqlite3_bind_text(st, 8, c->name.c_str(), -1, SQLITE_TRANSIENT);
        const bool ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_finalize(st);
        return std::string(ok ? "<SETPARAMS_OK>" : "<ERROR=tCloudErrorServer>");
    }
    if (action == "GetChallangeOfTheDayLeaderboard") {
        std::string out;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, "SELECT s.account, a.player_name, s.points, s.games FROM scores s JOIN accounts a ON a.id = s.account"
                           " ORDER BY s.points DESC, s.account", -1, &st, nullptr);
        // A failed login is no error here; the list then comes without the player's own row.
        const std::optional<Account> own =
            FieldOr(form, "IncludePlayerScore") == "2" ? LoggedAccount(form) : std::optional<Account>{};
        int position = 0;
        bool ownShown = false;
        std::string ownRow;
        // Runs through the whole table and not just the first 50 rows, since the player's own
        // position is known only by counting up to it.
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++position;
            const int64_t id = sqlite3_column_int64(st, 0);
            const unsigned char* n = sqlite3_column_text(st, 1);
            const std::string row = "<SCORE_PLAYER>ACCOUNT_ID=" + std::to_string(id) + ",NAME=" +
                                    Base64(n ? reinterpret_cast<const char*>(n) : "") + ",POINTS=" +
                                    std::to_string(sqlite3_column_int64(st, 2)) + ",GAMES=" +
                                    std::to_string(sqlite3_column_int64(st, 3)) + ",POSITION=" + std::to_string(position) +
                                    "</SCORE_PLAYER>";
            if (position <= kLeaderboardRows) {
                out += row;
                ownShown = ownShown || (own && own->id == id);
            } else if (own && own->id == id) {
                ownRow = row;
            }
        }
        sqlite3_finalize(st);
        // A player in place 73 is added as a 51st row that carries POSITION=73; one within the
        // first 50 is not repeated.
        if (own && !ownShown) out += ownRow;
        return out;
    }
    if (action == "CompletedChallangeOfTheDay" || action == "Multi_ChangePlayerName") {
        auto a = LoggedAccount(form);
        if (!a) return std::string("<ERROR=tCloudErrorWrongPassword>");
        sqlite3_stmt* st = nullptr;
        if (action == "CompletedChallangeOfTheDay") {
            // Missing points become -1 and are refused by the same range test.
            const int64_t points = number("Points", -1);
            if (points < 0 || points > 1000000) return std::string("<ERROR=tCloudErrorBadRequest>");
            // The first result creates the row and later ones add to it: 100 and then 40 points
            // leave 140 points and 2 games.
            sqlite3_prepare_v2(db_, "INSERT INTO scores(account, points, games) VALUES(?1, ?2, 1) ON CONFLICT(account)"
                               " DO UPDATE SET points = points + ?2, games = games + 1", -1, &st, nullptr);
            sqlite3_bind_int64(st, 1, a->id);
            sqlite3_bind_int64(st, 2, points);
            sqlite3_step(st);
            sqlite3_finalize(st);
            return std::string("<OK>");
        }
        const std::string name = FieldOr(form, "PlayerName");
        if (name.size() < 4 || name.size() > 15 || !std::all_of(name.begin(), name.end(), AllowedNameCharacter))
            return std::string("<ERROR=tCloudErrorBadRequest>");
        // Names are unique without regard to ASCII case. Leaving out the player's own id lets a
        // player change just the case of a name.
        sqlite3_prepare_v2(db_, "SELECT id FROM accounts WHERE player_name = ?1 COLLATE NOCASE AND id != ?2", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 2, a->id);
        const bool used = sqlite3_step(st) == SQLITE_ROW;
        sqlite3_finalize(st);
        if (used) return std::string("<CHANGENAME_USED>");
        sqlite3_prepare_v2(db_, "UPDATE accounts SET player_name = ?1 WHERE id = ?2", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 2, a->id);
        sqlite3_step(st);
        sqlite3_finalize(st);
        return std::string("<CHANGENAME_OK>");
    }
    return std::nullopt;
}

// Faults queue in the order they are added, together with the number of requests they apply to. An
// empty action matches any request.
void LocalGameServer::AddFault(const std::string& action, Fault fault, int count) {
    std::lock_guard lock(faultMutex_);
    faults_.push_back({action, {std::move(fault), count}});
}

// Drops faults still waiting for a request; requests already held stay held until Release.
void LocalGameServer::ClearFaults() {
    std::lock_guard lock(faultMutex_);
    faults_.clear();
}

// Takes the first match in the queue, so an earlier fault for any action comes before a later one
// for this action. A count of 3 is removed at its third use. The fault is copied first, because
// erasing the entry destroys it.
std::optional<LocalGameServer::Fault> LocalGameServer::TakeFault(const std::string& action) {
    std::lock_guard lock(faultMutex_);
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (!it->first.empty() && it->first != action) continue;
        Fault f = it->second.first;
        if (--it->second.second <= 0) faults_.erase(it);
        return f;
    }
    return std::nullopt;
}

// Frees the requests held at this moment. Later ones see the new generation as their own and wait
// for the next call.
void LocalGameServer::Release() {
    std::lock_guard lock(faultMutex_);
    ++releaseGeneration_;
    releaseCv_.notify_all();
}

// Counting happens in Handle, so a held request does not show up until it is released, and a body
// that failed to parse does not show up at all.
int LocalGameServer::RequestCount(const std::string& action) const {
    std::lock_guard lock(faultMutex_);
    auto it = counts_.find(action);
    return it == counts_.end() ? 0 : it->second;
}

bool LocalGameServer::Start(const std::string& host, int port) {
    if (!IsLoopback(host)) {
        LogLine("refusing to listen on " + host + ": only 127.0.0.1 and ::1 are served");
        return false;
    }
    auto& s = *impl_->server;
    // A bad certificate or key and a missing database come to light here, after construction.
    if (!s.is_valid() || !db_) return false;
    host_ = host;
    // Port 0 lets the system choose a free port, which Url then reports.
    if (port == 0) port_ = s.bind_to_any_port(host);
    else port_ = s.bind_to_port(host, port) ? port : -1;
    if (port_ <= 0) {
        LogLine("cannot listen on " + host + ":" + std::to_string(port));
        return false;
    }
    // Binding came first, so a port already in use is reported by Start and not lost in the
    // thread. The wait below makes sure the server is running before the caller connects or stops
    // it.
    thread_ = std::thread([&s] { s.listen_after_bind(); });
    while (!s.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

// Blocks until the listening thread ends, which takes a stop from elsewhere.
void LocalGameServer::Wait() {
    if (thread_.joinable()) thread_.join();
}

// Asks the server to stop without joining the thread or freeing held requests; Stop does both.
void LocalGameServer::StopListening() {
    if (impl_ && impl_->server) impl_->server->stop();
}

void LocalGameServer::Stop() {
    // Must come first: a held request would otherwise keep its handler waiting and the join below
    // would not return.
    Release();
    if (impl_ && impl_->server) impl_->server->stop();
    // A thread cannot join itself, so a call from the listening thread leaves that out. A second
    // Stop finds nothing joinable and passes through.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

std::string LocalGameServer::Url() const {
    // An IPv6 address needs brackets in a URL, or its colons would run into the port. The port is
    // the bound one, so call this after Start.
    const std::string h = host_ == "::1" ? "[::1]" : host_;
    return "https://" + h + ":" + std::to_string(port_) + "/Game/Server.php";
}

}  // namespace zel
