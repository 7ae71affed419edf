/*
 * Keeps typed values in memory and saves them to a SQLite file. The constructor loads the file;
 * getters read only the map in memory, while setters and deletes change that map and note the
 * change as pending, and Flush writes the pending changes in one transaction. In a sealed store
 * each value is encrypted with a key from its own file, loaded before the store. A file that
 * cannot be read is moved aside, and a damage listener is told, at once or when it is set. Two
 * shared stores, plain and sealed, are created on first use.
 */
#include "engine/io/KeyValueStore.h"

#include <cstring>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/io/DataFolder.h"

namespace eng {
namespace {

// These numbers are stored in files, so changing one makes existing values unreadable. A sealed
// row has 0 in its type column; its real type is the first encrypted byte.
constexpr int kTypeSealed = 0, kTypeInt = 1, kTypeFloat = 2, kTypeText = 3;
// A sealed value is laid out as nonce, encrypted bytes, tag. The sizes are those of AES-256-GCM
// with its default 12-byte nonce.
constexpr size_t kKeySize = 32, kNonceSize = 12, kTagSize = 16;
// Authenticated with each sealed value, together with the value's key. A different prefix would
// keep existing values from opening.
constexpr char kAadPrefix[] = "zelvanith-kv1:";

// Finalizes the statement on every way out of a scope. If preparing fails, s stays null, the bool
// test is false and finalizing does nothing.
struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
    explicit operator bool() const { return s != nullptr; }
};

// Lowest byte first whatever the host's order: 258 is written as 2, 1, 0, 0. GetU32 reads the same
// order back.
void PutU32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

uint32_t GetU32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Reports made while no listener is set wait in unheard until SetDamageListener hands them over.
struct DamageState {
    std::mutex mutex;
    KeyValueStore::DamageListener listener;
    std::vector<StoreDamage> unheard;
};

// Never freed, so a store destroyed during program exit can still reach the mutex and the
// listener.
DamageState& Damage() {
    static DamageState* d = new DamageState();
    return *d;
}

[[maybe_unused]] const bool kDamageTestReset = TestReset::Register(0, [] {
    std::lock_guard lock(Damage().mutex);
    Damage().listener = nullptr;
    Damage().unheard.clear();
});

}  // namespace

// Earlier reports go to the new listener after the lock is released, so the listener may call this
// method itself. Setting an empty listener leaves the waiting reports in place.
void KeyValueStore::SetDamageListener(DamageListener listener) {
    std::vector<StoreDamage> earlier;
    {
        std::lock_guard lock(Damage().mutex);
        Damage().listener = listener;
        if (listener) earlier.swap(Damage().unheard);
    }
    for (const StoreDamage& d : earlier) listener(d);
}

// keptAs stays empty when the file could not be moved. The listener is copied under the lock and
// called outside it, so it cannot block on this mutex.
void KeyValueStore::ReportDamage(const std::string& why, const std::optional<std::string>& asideName) const {
    StoreDamage d{fileName_, sealed(), why, ""};
    if (asideName) d.keptAs = DataFolder::FullPath(*asideName).value_or(*asideName);
    DamageListener listener;
    {
        std::lock_guard lock(Damage().mutex);
        listener = Damage().listener;
        if (!listener) Damage().unheard.push_back(d);
    }
    if (listener) listener(d);
}

KeyValueStore::KeyValueStore(std::string fileName, std::string keyFileName)
    : fileName_(std::move(fileName)), keyFileName_(std::move(keyFileName)) {
    // A failed open does not stop the program: the getters and setters go on working on the maps,
    // and Flush returns false because there is no database.
    if (!OpenFile())
        Log::Error(Label() + ": no store file could be opened in the data folder; changes are kept in memory only");
}

KeyValueStore::~KeyValueStore() {
    // Saves what was set since the last Flush; it must run before the database is closed.
    Flush();
    CloseDb();
}

std::string KeyValueStore::Label() const { return (sealed() ? "SecureStore " : "PlainStore ") + fileName_; }

// Clearing the pointer is what tells Flush that there is no file. It is also called after a failed
// open, since SQLite may hand out a handle even then.
void KeyValueStore::CloseDb() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Call it with the database closed. The -wal file can hold committed data not yet in the main
// file, so it is kept too, and it must not lie beside the new store. The -shm file is only an
// index that SQLite rebuilds.
void KeyValueStore::MoveFilesAside(const std::string& why) {
    auto aside = DataFolder::MoveAside(fileName_, "unreadable");
    // The Exists test spares the log an error, since MoveAside reports a missing file as a
    // failure.
    if (DataFolder::Exists(fileName_ + "-wal")) DataFolder::MoveAside(fileName_ + "-wal", "unreadable");
    if (DataFolder::Exists(fileName_ + "-shm")) DataFolder::Delete(fileName_ + "-shm");
    Log::Error(Label() + ": the store file could not be opened (" + why + "); it was kept as " +
               aside.value_or("(could not be moved)") + " and a new store was started");
    ReportDamage(why, aside);
}

// A key of the right size is used as it is. A wrong-sized one is set aside together with its
// store, and a store without a key file is set aside alone, as nothing could open its values. Both
// cases, like a first start, go on to make a new key.
bool KeyValueStore::LoadKey() {
    bool storeExists = DataFolder::Exists(fileName_);
    if (DataFolder::Exists(keyFileName_)) {
        auto bytes = DataFolder::ReadBytes(keyFileName_);
        if (bytes && bytes->size() == kKeySize) {
            cipherKey_.assign(bytes->begin(), bytes->end());
            if (auto path = DataFolder::FullPath(keyFileName_)) {
                struct stat st{};
                // Any permission bit for group or others is taken away: 0644 & 077 is 044, so the
                // mode becomes 0600.
                if (stat(path->c_str(), &st) == 0 && (st.st_mode & 077)) chmod(path->c_str(), 0600);
            }
            return true;
        }
        auto aside = DataFolder::MoveAside(keyFileName_, "unreadable");
        Log::Error(Label() + ": the key file " + keyFileName_ + " is not a valid key; it was kept as " +
                   aside.value_or("(could not be moved)"));
        if (storeExists) MoveFilesAside("its key file is not valid");
    } else if (storeExists) {
        MoveFilesAside("its key file " + keyFileName_ + " is missing");
    }
    cipherKey_.resize(kKeySize);
    if (RAND_bytes(cipherKey_.data(), kKeySize) != 1) {
        Log::Error(Label() + ": no random bytes for a key");
        return false;
    }
    if (!DataFolder::WriteFile(keyFileName_, cipherKey_.data(), cipherKey_.size(), 0600))
        Log::Error(Label() + ": the new key could not be written; sealed values will not open after a restart");
    // True even if the key was not written, because the copy in memory still serves this run.
    return true;
}

// Tries the file as it is and, if that fails for a reason other than being in use, sets it aside
// and tries once more with a new one. Runs only from the constructor, so it takes no lock.
bool KeyValueStore::OpenFile() {
    if (sealed() && !LoadKey()) return false;
    // Asked after LoadKey, which may just have moved the store away.
    bool existed = DataFolder::Exists(fileName_);
    auto path = DataFolder::FullPath(fileName_);
    if (!path) return false;
    // SQLite takes an empty file for a new store, but every store this game made holds at least its
    // header: a file emptied from outside has lost everything it held.
    std::error_code ec;
    if (existed && std::filesystem::file_size(*path, ec) == 0 && !ec) MoveFilesAside("the file is empty");
    int code = SQLITE_OK;
    std::string why;
    if (TryOpen(*path, code, why)) {
        // Reading succeeded, but some sealed values did not open; they are copied aside before any
        // Flush can overwrite them.
        if (!unopened_.empty()) KeepUnopenedAside();
        return true;
    }
    CloseDb();
    // Loading may have stopped halfway, and a partial set of values must not pass for the store's
    // content.
    values_.clear();
    // There was no file before, so there is nothing to set aside and a second try would meet the
    // same obstacle.
    if (!existed) {
        Log::Error(Label() + ": " + why);
        return false;
    }
    // Busy is not damaged: another process holds the file. It is left exactly as it is.
    if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED) {
        // SQLite keeps the main result in the low byte of an extended code: 261 & 0xff is 5,
        // SQLITE_BUSY. Moving the file now would pull it away from the process using it.
        Log::Error(Label() + ": the store file is in use by another process (" + why + "); it was left as it is");
        return false;
    }
    MoveFilesAside(why);
    if (TryOpen(*path, code, why)) {
        if (!unopened_.empty()) KeepUnopenedAside();
        return true;
    }
    CloseDb();
    values_.clear();
    Log::Error(Label() + ": " + why);
    return false;
}

// Opens, checks, sets up and loads, in that order. On false, code and why tell the reason and db_
// may still be set, so the caller must call CloseDb.
bool KeyValueStore::TryOpen(const std::string& path, int& code, std::string& why) {
    code = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int c) {
        code = c;
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(c);
        return false;
    };
    if (code != SQLITE_OK) return fail(code);
    // Waits up to two seconds for another process's lock before a call reports busy.
    sqlite3_busy_timeout(db_, 2000);
    // Damage a first read may not notice shows here. It runs before anything is written, so a file
    // moved aside is the file as it was found.
    {
        // A sound file answers with a single row, "ok"; otherwise the row describes the damage.
        // The block finalizes the statement, ending its read before the journal mode is changed
        // below.
        Statement check(db_, "PRAGMA quick_check");
        if (!check) return fail(sqlite3_errcode(db_));
        if (int c = sqlite3_step(check.s); c != SQLITE_ROW) return fail(c);
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.s, 0));
        if (!verdict || std::strcmp(verdict, "ok") != 0) {
            // The query itself succeeded, so the code is set by hand; OpenFile then treats the
            // file as damaged, not as busy.
            code = SQLITE_CORRUPT;
            why = std::string("the file is damaged: ") + (verdict ? verdict : "no answer");
            return false;
        }
    }
    // WAL with full sync: a committed flush is on disk before Flush returns.
    const char* setup =
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;";
    if (int c = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr); c != SQLITE_OK) return fail(c);
    // A second try must not inherit the list of the first.
    unopened_.clear();
    Statement q(db_, "SELECT key, type, value FROM kv");
    if (!q) return fail(sqlite3_errcode(db_));
    int c;
    while ((c = sqlite3_step(q.s)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(q.s, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(q.s, 0)));
        int type = sqlite3_column_int(q.s, 1);
        // A sealed store reads only sealed rows. A row with a plain type counts as unopened, just
        // like one that fails to decrypt.
        if (sealed()) {
            auto data = static_cast<const unsigned char*>(sqlite3_column_blob(q.s, 2));
            auto v = type == kTypeSealed ? Unseal(key, data, static_cast<size_t>(sqlite3_column_bytes(q.s, 2)))
                                         : std::nullopt;
            if (v) values_[key] = std::move(*v);
            else unopened_.push_back(key);
        } else if (type == kTypeInt) {
            values_[key] = sqlite3_column_int(q.s, 2);
        } else if (type == kTypeFloat) {
            values_[key] = static_cast<float>(sqlite3_column_double(q.s, 2));
        } else if (type == kTypeText) {
            auto data = static_cast<const char*>(sqlite3_column_blob(q.s, 2));
            // SQLite returns null for an empty blob, so an empty text is built from "" with length
            // 0.
            values_[key] = std::string(data ? data : "", static_cast<size_t>(sqlite3_column_bytes(q.s, 2)));
        } else {
            Log::Error(Label() + ": the value of \"" + key + "\" has an unknown type; it reads as absent");
        }
    }
    // Anything but SQLITE_DONE means that reading broke off before the last row.
    if (c != SQLITE_DONE) return fail(c);
    return true;
}

// Needs the open database that TryOpen leaves behind. Rows that did not open are deleted from the
// live store only once a full copy exists.
void KeyValueStore::KeepUnopenedAside() {
    const std::vector<std::string> keys = std::move(unopened_);
    unopened_.clear();
    for (const std::string& k : keys)
        Log::Error(Label() + ": the value of \"" + k + "\" could not be opened; it reads as absent");
    // Values sealed under another key (or damaged) must not be lost to the next write: the store as
    // found is copied aside, and only then are they taken out of the live store.
    const std::string aside = DataFolder::AsideName(fileName_, "unreadable");
    auto asidePath = DataFolder::FullPath(aside);
    // Writes a complete copy of the database to a new file. SQLite refuses a target that already
    // has content, hence the free name from AsideName.
    Statement copy(db_, "VACUUM INTO ?");
    if (asidePath && copy) sqlite3_bind_text(copy.s, 1, asidePath->c_str(), -1, SQLITE_TRANSIENT);
    if (!asidePath || !copy || sqlite3_step(copy.s) != SQLITE_DONE) {
        Log::Error(Label() + ": the store could not be copied aside (" + sqlite3_errmsg(db_) +
                   "); the values that did not open are lost once they are written again");
        return;
    }
    Statement del(db_, "DELETE FROM kv WHERE key = ?");
    for (const std::string& k : keys) {
        // A statement that has been stepped must be reset before it takes a new binding.
        sqlite3_reset(del.s);
        sqlite3_bind_text(del.s, 1, k.data(), static_cast<int>(k.size()), SQLITE_STATIC);
        sqlite3_step(del.s);
    }
    Log::Error(Label() + ": the store as found, with the values that did not open, was kept as " + aside);
    ReportDamage(std::to_string(keys.size()) + " values did not open", aside);
}

// The plain form is a type byte followed by four bytes for an int or float, or by the text itself.
// An int thus takes 12 + 5 + 16 = 33 bytes when sealed. Any failure gives none, which makes Flush
// roll back.
std::optional<std::vector<unsigned char>> KeyValueStore::Seal(const std::string& key, const Value& v) const {
    std::vector<unsigned char> plain;
    if (auto i = std::get_if<int>(&v)) {
        plain.push_back(kTypeInt);
        PutU32(plain, static_cast<uint32_t>(*i));
    } else if (auto f = std::get_if<float>(&v)) {
        plain.push_back(kTypeFloat);
        uint32_t bits;
        // Copying the bits keeps the float exactly as it was, with no rounding through text.
        std::memcpy(&bits, f, 4);
        PutU32(plain, bits);
    } else {
        const auto& s = std::get<std::string>(v);
        plain.push_back(kTypeText);
        plain.insert(plain.end(), s.begin(), s.end());
    }
    std::vector<unsigned char> out(kNonceSize + plain.size() + kTagSize);
    // The nonce is new for each sealing, because GCM breaks down when one nonce is used twice with
    // the same key. It fills the start of out, where the cipher reads it.
    if (RAND_bytes(out.data(), kNonceSize) != 1) return std::nullopt;
    std::string aad = kAadPrefix + key;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0, fin = 0;
    // The order is fixed: key and nonce, then the authenticated key name (a null output means it
    // is not encrypted), then the data. The tag can be read only after the final call.
    bool ok = ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, cipherKey_.data(), out.data()) == 1 &&
              EVP_EncryptUpdate(ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(aad.data()),
                                static_cast<int>(aad.size())) == 1 &&
              EVP_EncryptUpdate(ctx, out.data() + kNonceSize, &len, plain.data(), static_cast<int>(plain.size())) == 1 &&
              EVP_EncryptFinal_ex(ctx, out.data() + kNonceSize + len, &fin) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, out.data() + kNonceSize + plain.size()) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return std::nullopt;
    return out;
}

// Reverses Seal. It gives none if the value was sealed with another cipher key, stored under
// another name or changed in any byte, since the tag then does not match.
std::optional<KeyValueStore::Value> KeyValueStore::Unseal(const std::string& key, const unsigned char* data,
                                                          size_t size) const {
    // The smallest sealed value is 12 + 16 + 1 = 29 bytes, an empty text. The check also
    // guarantees that plain[0] exists.
    if (!data || size < kNonceSize + kTagSize + 1) return std::nullopt;
    size_t n = size - kNonceSize - kTagSize;
    std::vector<unsigned char> plain(n);
    std::vector<unsigned char> tag(data + kNonceSize + n, data + size);
    std::string aad = kAadPrefix + key;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0, fin = 0;
    // The tag is handed over before the final call, which compares it. The decrypted bytes are not
    // looked at until that has succeeded.
    bool ok = ctx && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, cipherKey_.data(), data) == 1 &&
              EVP_DecryptUpdate(ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(aad.data()),
                                static_cast<int>(aad.size())) == 1 &&
              EVP_DecryptUpdate(ctx, plain.data(), &len, data + kNonceSize, static_cast<int>(n)) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
              EVP_DecryptFinal_ex(ctx, plain.data() + len, &fin) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return std::nullopt;
    switch (plain[0]) {
        case kTypeInt:
            // One type byte and four value bytes; any other length would make GetU32 read the
            // wrong data.
            if (n != 5) return std::nullopt;
            return Value(static_cast<int>(GetU32(&plain[1])));
        case kTypeFloat: {
            if (n != 5) return std::nullopt;
            uint32_t bits = GetU32(&plain[1]);
            float f;
            std::memcpy(&f, &bits, 4);
            return Value(f);
        }
        case kTypeText: return Value(std::string(plain.begin() + 1, plain.end()));
        default: return std::nullopt;
    }
}

bool KeyValueStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

// The stored type must match exactly: a key last set as a float gives the default here, without
// conversion. The other getters work the same way.
int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    auto v = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    auto v = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    auto v = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

// Updates both maps under one lock, so getters see the value at once. Setting a key several times
// leaves one pending entry, and only its last value is written.
void KeyValueStore::Set(std::string_view key, Value value) {
    std::lock_guard lock(mutex_);
    std::string k(key);
    values_[k] = value;
    pending_[k] = std::move(value);
}

void KeyValueStore::SetInt(std::string_view key, int value) { Set(key, value); }
void KeyValueStore::SetFloat(std::string_view key, float value) { Set(key, value); }
// The explicit std::string is needed because a string_view does not convert to one by itself.
void KeyValueStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void KeyValueStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    // An empty entry tells Flush to delete the row. It is noted even if the key is not in memory,
    // since the file may hold a row that was not loaded, such as one of unknown type.
    pending_[std::string(key)] = std::nullopt;
}

void KeyValueStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    // Changes made before the clear no longer matter. Those made after it are pending again, and
    // Flush writes them once the table is emptied.
    pending_.clear();
    clearAll_ = true;
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> keys;
    for (const auto& [k, v] : values_) keys.push_back(k);
    return keys;
}

// True means that the file holds every change, including when there was nothing to write. On false
// the changes remain in memory and pending.
bool KeyValueStore::Flush() {
    std::lock_guard lock(mutex_);
    if (!db_) return false;
    if (pending_.empty() && !clearAll_) return true;
    std::string failure;
    // Keeps only the first failure, as later messages would be mere consequences of it.
    auto check = [&](int c, const char* what) {
        if (failure.empty() && c != SQLITE_OK && c != SQLITE_DONE) failure = std::string(what) + ": " + sqlite3_errmsg(db_);
        return failure.empty();
    };
    // IMMEDIATE takes the write lock at the start, so a file in use shows up here and not halfway
    // through the changes.
    if (!check(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), "begin")) {
        Log::Error(Label() + ": flush failed (" + failure + "); the changes stay pending");
        return false;
    }
    // The clear must come before the pending rows, which were all set or deleted after it.
    if (clearAll_) check(sqlite3_exec(db_, "DELETE FROM kv", nullptr, nullptr, nullptr), "clear");
    Statement put(db_, "INSERT OR REPLACE INTO kv(key, type, value) VALUES(?, ?, ?)");
    Statement del(db_, "DELETE FROM kv WHERE key = ?");
    if (!put || !del) check(sqlite3_errcode(db_), "prepare");
    for (const auto& [key, value] : pending_) {
        if (!failure.empty()) break;
        // An entry without a value uses the delete statement, which takes only the key.
        sqlite3_stmt* s = value ? put.s : del.s;
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        // SQLITE_STATIC makes no copy; the key stays in pending_, under the lock, until the step
        // is done.
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        // Declared outside the branch so that the bytes bound below live until sqlite3_step has
        // read them.
        std::optional<std::vector<unsigned char>> sealedBytes;
        if (value && sealed()) {
            sealedBytes = Seal(key, *value);
            if (!sealedBytes) {
                failure = "sealing \"" + key + "\" failed";
                break;
            }
            sqlite3_bind_int(s, 2, kTypeSealed);
            sqlite3_bind_blob(s, 3, sealedBytes->data(), static_cast<int>(sealedBytes->size()), SQLITE_STATIC);
        } else if (value) {
            if (auto i = std::get_if<int>(&*value)) {
                sqlite3_bind_int(s, 2, kTypeInt);
                sqlite3_bind_int(s, 3, *i);
            } else if (auto f = std::get_if<float>(&*value)) {
                sqlite3_bind_int(s, 2, kTypeFloat);
                sqlite3_bind_double(s, 3, *f);
            } else {
                const auto& t = std::get<std::string>(*value);
                sqlite3_bind_int(s, 2, kTypeText);
                // Bound as a blob so that the bytes are stored untouched; TryOpen reads them back
                // as a blob too.
                sqlite3_bind_blob(s, 3, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
            }
        }
        check(sqlite3_step(s), "write");
    }
    if (failure.empty()) check(sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr), "commit");
    if (!failure.empty()) {
        // The file returns to its state before BEGIN. pending_ and clearAll_ are left alone, so
        // the next Flush repeats the whole work.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Error(Label() + ": flush failed (" + failure + "); the changes stay pending");
        return false;
    }
    // Forgotten only after COMMIT has succeeded.
    pending_.clear();
    clearAll_ = false;
    return true;
}

namespace {
// Guards both pointers, so two threads asking first cannot create a store twice.
std::mutex gSharedMutex;
std::unique_ptr<KeyValueStore> gPlain, gSecure;
}  // namespace

// The reference stays valid until ResetForTests destroys the store.
KeyValueStore& PlainStore::Instance() {
    std::lock_guard lock(gSharedMutex);
    if (!gPlain) gPlain = std::make_unique<KeyValueStore>("prefs.db");
    return *gPlain;
}

// Destroying the store flushes it to the file it has open. The next Instance call loads afresh
// from the data folder in force then.
void PlainStore::ResetForTests() {
    std::lock_guard lock(gSharedMutex);
    gPlain.reset();
}

[[maybe_unused]] static const bool kPlainStoreTestReset = TestReset::Register(0, [] { PlainStore::ResetForTests(); });

// The key file lies beside the store in the data folder. Whoever copies or restores the store
// needs both, as LoadKey starts a new store when the key is missing.
KeyValueStore& SecureStore::Instance() {
    std::lock_guard lock(gSharedMutex);
    if (!gSecure) gSecure = std::make_unique<KeyValueStore>("secure.db", "secure.key");
    return *gSecure;
}

void SecureStore::ResetForTests() {
    std::lock_guard lock(gSharedMutex);
    gSecure.reset();
}

[[maybe_unused]] static const bool kSecureStoreTestReset = TestReset::Register(1, [] { SecureStore::ResetForTests(); });

}  // namespace eng
