// Key/value stores kept in SQLite files in the data folder: integers, floats and texts per key.
// Reads come from memory; sets are kept in memory until Flush writes them in one durable transaction,
// so a crash loses at most what was set since the last flush. A sealed store encrypts every value
// with AES-256-GCM under a random per-install key kept in a file only the user can read.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace eng {

/// A store file found damaged and replaced by a fresh one (or values in it that did not open).
struct StoreDamage {
    std::string fileName;
    bool sealed = false;
    /// What was wrong, as the log says it.
    std::string why;
    /// The full path the damaged copy was kept under; empty when it could not be kept.
    std::string keptAs;
};

class KeyValueStore {
public:
    /// Called for every damage a store finds when it opens; damage found before a listener was set is
    /// handed to it at once. The listener must not open a store.
    using DamageListener = std::function<void(const StoreDamage&)>;
    static void SetDamageListener(DamageListener listener);

    /// Opens (or creates) the store file `fileName` in the data folder. With `keyFileName` set the
    /// store is sealed with the key in that file (created on first use, mode 0600). A file SQLite
    /// cannot open is moved aside, logged and replaced by a fresh store. Never fails: when even a
    /// fresh file cannot be made, the store lives in memory only (logged).
    KeyValueStore(std::string fileName, std::string keyFileName = "");
    /// Flushes what is pending.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool HasKey(std::string_view key) const;
    /// The stored integer, or the default when the key is missing or holds another type.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Writes every change since the last flush in one transaction; false (logged) when the write
    /// failed, in which case the changes stay pending for the next flush.
    bool Flush();
    /// Flush under the name the game's code uses.
    bool Save() { return Flush(); }

    std::vector<std::string> Keys() const;
    /// Whether changes reach a file (false when the store fell back to memory).
    bool persistent() const { return db_ != nullptr; }
    bool sealed() const { return !keyFileName_.empty(); }
    const std::string& fileName() const { return fileName_; }

private:
    using Value = std::variant<int, float, std::string>;
    void Set(std::string_view key, Value value);
    bool OpenFile();
    bool LoadKey();
    bool TryOpen(const std::string& path, int& code, std::string& why);
    void CloseDb();
    void MoveFilesAside(const std::string& why);
    void KeepUnopenedAside();
    void ReportDamage(const std::string& why, const std::optional<std::string>& asideName) const;
    std::optional<std::vector<unsigned char>> Seal(const std::string& key, const Value& v) const;
    std::optional<Value> Unseal(const std::string& key, const unsigned char* data, size_t size) const;
    std::string Label() const;

    std::string fileName_;
    std::string keyFileName_;
    std::vector<unsigned char> cipherKey_;
    sqlite3* db_ = nullptr;
    mutable std::mutex mutex_;
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, std::optional<Value>, std::less<>> pending_;  // none: delete
    bool clearAll_ = false;
    std::vector<std::string> unopened_;  // sealed values the last open could not open
};

/// The plain store (options, language, small flags): "prefs.db" in the data folder, opened on first use.
class PlainStore {
public:
    static KeyValueStore& Instance();
    /// Flushes and closes the shared store; the next Instance() opens it again (tests change the folder).
    static void ResetForTests();
};

/// The sealed store (career, cloud login, ad timers): "secure.db" with its key in "secure.key".
class SecureStore {
public:
    static KeyValueStore& Instance();
    static void ResetForTests();
};

}  // namespace eng
