/*
 * Exercises the key-value store, which keeps typed values in an SQLite file, either plain or
 * sealed with a key file. Values that are set become durable at Flush(), so most tests write and
 * flush in an inner scope, let the store close, then open the same file again and compare. Other
 * tests damage, swap or lock the files between the two and expect the old file to be kept under an
 * ".unreadable-" name, or left alone if it is merely busy. File names are relative to the data
 * folder, so a TempDataFolder has to exist before a store is opened.
 */
#include "engine/io/KeyValueStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "support/TempDataFolder.h"

namespace {

using eng::KeyValueStore;

// A file that can't be opened reads as an empty string. Callers rely on this for a -wal file that
// may not exist, and guard the size where an empty result would hide a missing fixture.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Naming a key file is what makes a store sealed; the two kinds also use different database names.
std::unique_ptr<KeyValueStore> OpenStore(bool sealed) {
    return sealed ? std::make_unique<KeyValueStore>("secure.db", "secure.key")
                  : std::make_unique<KeyValueStore>("prefs.db");
}

// The parameter is true for the sealed store and false for the plain one. Each test gets a folder
// of its own.
class KeyValueStoreTest : public ::testing::TestWithParam<bool> {
protected:
    zeltest::TempDataFolder folder;
};

TEST_P(KeyValueStoreTest, EveryTypeSurvivesFlushAndReopen) {
    const std::vector<int> ints = {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // Includes both zeros, the largest finite float, the smallest subnormal one and infinity,
    // which a detour through decimal text could easily lose.
    const std::vector<float> floats = {0.0f, -0.0f, 0.1f, -1234.5f, 3.4028235e38f, 1e-45f,
                                       std::numeric_limits<float>::infinity()};
    // The explicit length 10 keeps the zero byte in the middle: 3 characters, the zero, then 6
    // more. The last text is 1 MiB long.
    const std::vector<std::string> texts = {"", "plain", "Grüße – 日本 ✈", std::string("nul\0inside", 10),
                                            std::string(1 << 20, 'x')};
    {
        auto store = OpenStore(GetParam());
        for (size_t i = 0; i < ints.size(); ++i) store->SetInt("i" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < floats.size(); ++i) store->SetFloat("f" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < texts.size(); ++i) store->SetString("t" + std::to_string(i), texts[i]);
        EXPECT_TRUE(store->Flush());
        EXPECT_TRUE(store->persistent());
    }
    auto store = OpenStore(GetParam());
    // The default 7 is not among the stored numbers, so a missing key can't pass for a stored
    // value.
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store->GetInt("i" + std::to_string(i), 7), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) {
        float f = store->GetFloat("f" + std::to_string(i), 7);
        EXPECT_EQ(f, floats[i]);
        // -0.0f equals 0.0f in a comparison, so the sign has to be checked by itself.
        EXPECT_EQ(std::signbit(f), std::signbit(floats[i]));
    }
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(store->GetString("t" + std::to_string(i), "d"), texts[i]);
    // 5 ints, 7 floats and 5 texts give 17 keys, so no two types share or overwrite an entry.
    EXPECT_EQ(store->Keys().size(), ints.size() + floats.size() + texts.size());
}

TEST_P(KeyValueStoreTest, DefaultsTypesAndDeletes) {
    {
        auto store = OpenStore(GetParam());
        EXPECT_FALSE(store->HasKey("gold"));
        EXPECT_EQ(store->GetInt("gold"), 0);
        EXPECT_EQ(store->GetInt("gold", 5), 5);
        EXPECT_EQ(store->GetFloat("gold", 2.5f), 2.5f);
        EXPECT_EQ(store->GetString("gold", "none"), "none");
        store->SetInt("gold", 10);
        // A key holds one type; asking for another gives the default.
        EXPECT_EQ(store->GetFloat("gold", -1), -1);
        EXPECT_EQ(store->GetString("gold", "x"), "x");
        store->SetString("gold", "ten");  // a set of another type replaces it
        EXPECT_EQ(store->GetInt("gold", -1), -1);
        store->SetInt("keep", 1);
        store->SetInt("gone", 2);
        ASSERT_TRUE(store->Flush());
        // This key is already on disk, so the second flush has to carry the removal there.
        // Deleting a key that never existed must not make that flush fail.
        store->DeleteKey("gone");
        store->DeleteKey("never-there");
        ASSERT_TRUE(store->Flush());
    }
    {
        auto store = OpenStore(GetParam());
        EXPECT_EQ(store->GetString("gold"), "ten");
        EXPECT_TRUE(store->HasKey("keep"));
        EXPECT_FALSE(store->HasKey("gone"));
        store->DeleteAll();
        // Set after DeleteAll and flushed together with it: the clearing must apply first, or it
        // would take this value along.
        store->SetInt("after", 3);
        ASSERT_TRUE(store->Flush());
    }
    auto store = OpenStore(GetParam());
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"after"});
}

TEST_P(KeyValueStoreTest, FlushedValuesSurviveSigkillUnflushedOnesAreLost) {
    // The child uses this pipe to say that its flushes are done, so the parent never kills it too
    // early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        auto store = OpenStore(GetParam());
        for (int batch = 0; batch < 5; ++batch) {
            // Five batches of 40 give the keys k0 to k199, each holding its own number: batch 4
            // with i = 39 writes 199.
            for (int i = 0; i < 40; ++i) store->SetInt("k" + std::to_string(batch * 40 + i), batch * 40 + i);
            store->SetString("last", std::to_string(batch));
            // _exit ends the child without running the test framework's exit handlers or the
            // store's destructor.
            if (!store->Flush()) _exit(3);
        }
        // Set after the last flush and before the signal to the parent, so these values are
        // certainly pending when the kill comes.
        store->SetString("last", "unflushed");
        store->SetInt("unflushed", 1);
        char c = 'r';
        if (write(ready[1], &c, 1) != 1) _exit(4);
        // Keeps the store open: leaving the scope would close it in the ordinary way and there
        // would be no crash to recover from.
        for (;;) pause();
    }
    // With the parent's write end closed, a child that dies early makes the read below return 0
    // and fail instead of blocking forever.
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, and its file locks with it, before the store is opened
    // here.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = OpenStore(GetParam());
    for (int i = 0; i < 200; ++i) EXPECT_EQ(store->GetInt("k" + std::to_string(i), -1), i);
    // Batches count from 0, so the last one flushed is 4.
    EXPECT_EQ(store->GetString("last"), "4");
    EXPECT_FALSE(store->HasKey("unflushed"));
}

TEST_P(KeyValueStoreTest, UnreadableFileIsKeptAsideAndAFreshStoreWorks) {
    std::string name = GetParam() ? "secure.db" : "prefs.db";
    {
        auto store = OpenStore(GetParam());
        store->SetInt("old", 1);
        ASSERT_TRUE(store->Flush());
    }
    // Without the log files nothing is left from which SQLite could bring the old contents back
    // over the junk.
    std::filesystem::remove(folder.File(name + "-wal"));
    std::filesystem::remove(folder.File(name + "-shm"));
    const std::string junk = "this is not a database, but it is the player's file\n";
    { std::ofstream(folder.File(name), std::ios::binary) << junk << std::string(4096, '#'); }

    eng::LogCapture cap;
    {
        auto store = OpenStore(GetParam());
        EXPECT_TRUE(cap.ContainsError("kept as"));
        EXPECT_TRUE(store->persistent());
        EXPECT_FALSE(store->HasKey("x"));
        store->SetInt("x", 42);
        ASSERT_TRUE(store->Flush());
    }
    // Read through a new store, so the value must have reached the fresh file and not just memory.
    EXPECT_EQ(OpenStore(GetParam())->GetInt("x"), 42);
    int kept = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
        std::string f = e.path().filename().string();
        // rfind from position 0 is a starts-with test. The -wal name is skipped because a log file
        // set aside with the database would be counted as a second copy.
        if (f.rfind(name + ".unreadable-", 0) == 0 && f.find("-wal") == std::string::npos) {
            ++kept;
            // The start of the kept file must still be the junk text: the file was moved aside,
            // not repaired or overwritten.
            EXPECT_EQ(ReadFile(e.path().string()).substr(0, junk.size()), junk);
        }
    }
    EXPECT_EQ(kept, 1);
}

INSTANTIATE_TEST_SUITE_P(PlainAndSealed, KeyValueStoreTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Sealed" : "Plain"; });

class SealedStoreTest : public ::testing::Test {
protected:
    zeltest::TempDataFolder folder;

    // Reads the stored bytes through a separate SQLite connection, so they come back still sealed.
    // A missing key gives an empty vector.
    std::vector<unsigned char> Blob(const std::string& key) {
        std::vector<unsigned char> out;
        sqlite3* db = nullptr;
        sqlite3_open(folder.File("secure.db").c_str(), &db);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) {
            auto p = static_cast<const unsigned char*>(sqlite3_column_blob(s, 0));
            // Copied before the finalize below, which ends the life of the column's memory.
            out.assign(p, p + sqlite3_column_bytes(s, 0));
        }
        sqlite3_finalize(s);
        sqlite3_close(db);
        return out;
    }
    // Writes a value behind the store's back.
    void SetBlob(const std::string& key, const std::vector<unsigned char>& blob) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(folder.File("secure.db").c_str(), &db), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "UPDATE kv SET value = ? WHERE key = ?", -1, &s, nullptr);
        sqlite3_bind_blob(s, 1, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, key.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
        // An UPDATE that matches no row also ends with SQLITE_DONE, so only the change count shows
        // that the key was there.
        EXPECT_EQ(sqlite3_changes(db), 1);
        sqlite3_finalize(s);
        sqlite3_close(db);
    }
};

TEST_F(SealedStoreTest, ValuesAreNotReadableOnDiskAndTheKeyIsPrivate) {
    {
        KeyValueStore store("secure.db", "secure.key");
        store.SetString("CloudSave_email", "pilot@example.test");
        ASSERT_TRUE(store.Flush());
    }
    struct stat st{};
    ASSERT_EQ(stat(folder.File("secure.key").c_str(), &st), 0);
    // The mask leaves the permission bits; 0600 lets the owner read and write and gives nobody
    // else access.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
    // The log file is searched too, because a flushed value can still be there and not yet in the
    // main file.
    std::string disk = ReadFile(folder.File("secure.db")) + ReadFile(folder.File("secure.db-wal"));
    EXPECT_EQ(disk.find("pilot@example.test"), std::string::npos);
    EXPECT_NE(disk.find("CloudSave_email"), std::string::npos);  // keys stay readable on purpose
}

TEST_F(SealedStoreTest, AlteredOrMovedValuesReadAsAbsent) {
    {
        KeyValueStore store("secure.db", "secure.key");
        store.SetInt("gold", 5000);
        store.SetString("saveGame", "{\"level\":3}");
        store.SetFloat("fuel", 0.5f);
        ASSERT_TRUE(store.Flush());
    }
    // One flipped bit in the middle of a value, and one value copied under another key.
    auto save = Blob("saveGame");
    // Guards the index 18 used next, and would also catch an empty result from Blob.
    ASSERT_GT(save.size(), 20u);
    save[18] ^= 1;
    SetBlob("saveGame", save);
    // These bytes are a genuine sealed value, only under the wrong name. That they don't open
    // shows that a value is bound to its key.
    SetBlob("fuel", Blob("gold"));
    eng::LogCapture cap;
    KeyValueStore store("secure.db", "secure.key");
    // One value that fails to open must not cost the others: gold was not touched and still reads
    // 5000.
    EXPECT_EQ(store.GetInt("gold"), 5000);
    EXPECT_FALSE(store.HasKey("saveGame"));
    EXPECT_FALSE(store.HasKey("fuel"));
    EXPECT_TRUE(cap.ContainsError("\"saveGame\" could not be opened"));
    EXPECT_TRUE(cap.ContainsError("\"fuel\" could not be opened"));
    // A key whose value was lost can be written again like any other.
    store.SetString("saveGame", "fresh");
    EXPECT_TRUE(store.Flush());
}

TEST_F(SealedStoreTest, LostKeyKeepsTheOldStoreAside) {
    {
        KeyValueStore store("secure.db", "secure.key");
        store.SetInt("gold", 1);
        ASSERT_TRUE(store.Flush());
    }
    std::filesystem::remove(folder.File("secure.key"));
    eng::LogCapture cap;
    KeyValueStore store("secure.db", "secure.key");
    // A new key can't open the old values, so the store starts empty and the old database is set
    // aside instead of being written over.
    EXPECT_FALSE(store.HasKey("gold"));
    EXPECT_TRUE(cap.ContainsError("key file secure.key is missing"));
    store.SetInt("gold", 2);
    EXPECT_TRUE(store.Flush());
    bool kept = false;
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
        kept = kept || e.path().filename().string().rfind("secure.db.unreadable-", 0) == 0;
    EXPECT_TRUE(kept);
}

namespace {

// Lists the databases set aside for one store, by file name. Their -wal and -shm companions are
// left out, so the size of the result is the number of copies.
std::vector<std::string> AsideFiles(const std::string& folder, const std::string& name) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        std::string f = e.path().filename().string();
        if (f.rfind(name + ".unreadable-", 0) == 0 && f.find("-wal") == std::string::npos && f.find("-shm") == std::string::npos)
            out.push_back(f);
    }
    return out;
}

}  // namespace

TEST_F(SealedStoreTest, DamageTheFirstReadMissesIsFoundAtOpenAndTheFileKeptAsItWas) {
    // The regression input (its first byte chose a sealed store): the first read works, the file is not sound.
    const std::string damaged = ReadFile(ZEL_SOURCE_DIR "/tests/fixtures/fault-inputs/kvstore-late-corruption").substr(1);
    // Fails here if the fixture could not be read, since ReadFile would have returned an empty
    // string.
    ASSERT_GT(damaged.size(), 4000u);
    { std::ofstream(folder.File("secure.db"), std::ios::binary) << damaged; }
    { std::ofstream(folder.File("secure.key"), std::ios::binary) << std::string(32, 'k'); }
    eng::LogCapture cap;
    {
        // A key file of 32 bytes is in place, so what is reported is the damage and not a missing
        // key.
        KeyValueStore store("secure.db", "secure.key");
        EXPECT_TRUE(cap.ContainsError("the file is damaged"));
        EXPECT_TRUE(store.persistent());
        store.SetString("new", "kept");
        ASSERT_TRUE(store.Flush());
    }
    KeyValueStore again("secure.db", "secure.key");
    EXPECT_EQ(again.GetString("new"), "kept");
    auto aside = AsideFiles(folder.path(), "secure.db");
    ASSERT_EQ(aside.size(), 1u);
    // Compared byte for byte: the file must have been set aside before anything was written to it.
    EXPECT_EQ(ReadFile(folder.File(aside[0])), damaged);
}

TEST_F(SealedStoreTest, ValuesSealedUnderAnotherKeyAreKeptAsideBeforeAnyWrite) {
    {
        KeyValueStore store("secure.db", "secure.key");
        store.SetInt("gold", 5000);
        store.SetString("name", "Anna");
        ASSERT_TRUE(store.Flush());
    }
    const std::string key = ReadFile(folder.File("secure.key"));
    std::string wrong = key;
    // XOR with a nonzero value always changes the byte. The key keeps its length, so it loads
    // normally and simply opens nothing.
    wrong[0] = static_cast<char>(wrong[0] ^ 0x5A);
    { std::ofstream(folder.File("secure.key"), std::ios::binary) << wrong; }
    {
        eng::LogCapture cap;
        KeyValueStore store("secure.db", "secure.key");
        EXPECT_FALSE(store.HasKey("gold"));
        EXPECT_TRUE(cap.ContainsError("\"gold\" could not be opened"));
        EXPECT_TRUE(cap.ContainsError("with the values that did not open, was kept as secure.db.unreadable-"));
        store.SetInt("gold", 1);
        ASSERT_TRUE(store.Flush());
    }
    auto aside = AsideFiles(folder.path(), "secure.db");
    ASSERT_EQ(aside.size(), 1u);
    // Under the right key the copy holds everything; the live store no longer carries what it can't open.
    { std::ofstream(folder.File("old.key"), std::ios::binary) << key; }
    // The copy is a complete store in its own right and opens under its new name once it is paired
    // with the old key.
    KeyValueStore old(aside[0], "old.key");
    EXPECT_EQ(old.GetInt("gold"), 5000);
    EXPECT_EQ(old.GetString("name"), "Anna");
    eng::LogCapture cap;
    KeyValueStore live("secure.db", "secure.key");
    EXPECT_EQ(live.GetInt("gold"), 1);
    // No errors on this open: the values that failed before are gone from the live file, so they
    // are not reported, or set aside, a second time.
    EXPECT_EQ(cap.ErrorCount(), 0);
    EXPECT_EQ(AsideFiles(folder.path(), "secure.db").size(), 1u);
}

TEST_F(SealedStoreTest, EveryDamageThatLosesTheStoreIsLoggedAndHandedToTheListenerWithTheCopy) {
    // Each row spoils the closed store in its own way, given the paths of the database and the
    // key. The lambdas capture nothing, which lets them convert to this plain function pointer.
    struct Case {
        const char* name;
        void (*damage)(const std::string& db, const std::string& key);
        const char* logged;
    };
    const Case cases[] = {
        {"key deleted", [](const std::string&, const std::string& key) { std::filesystem::remove(key); },
         "key file secure.key is missing"},
        {"cut to 5000 bytes", [](const std::string& db, const std::string&) { std::filesystem::resize_file(db, 5000); },
         "kept as secure.db.unreadable-"},
        {"emptied", [](const std::string& db, const std::string&) { std::filesystem::resize_file(db, 0); },
         "the file is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each row, so copies set aside by one row are not counted in the next.
        zeltest::TempDataFolder own;
        {
            KeyValueStore store("secure.db", "secure.key");
            // Enough values that the file spans several pages, so a cut loses some.
            for (int i = 0; i < 300; ++i) store.SetString("k" + std::to_string(i), std::string(40, 'v'));
            ASSERT_TRUE(store.Flush());
        }
        // Closed: the values are in the store file itself.
        std::filesystem::remove(own.File("secure.db-wal"));
        // Had the file been smaller, resizing to 5000 would have extended it instead of cutting
        // it.
        ASSERT_GT(std::filesystem::file_size(own.File("secure.db")), 5000u);
        c.damage(own.File("secure.db"), own.File("secure.key"));
        std::vector<eng::StoreDamage> heard;
        // The listener is static and holds a reference to heard, so it has to be removed before
        // heard goes out of scope at the end of the row.
        KeyValueStore::SetDamageListener([&](const eng::StoreDamage& d) { heard.push_back(d); });
        eng::LogCapture cap;
        {
            KeyValueStore store("secure.db", "secure.key");
            EXPECT_TRUE(cap.ContainsError(c.logged));
            EXPECT_TRUE(store.persistent());
            // Even where only part of the file was cut off, the new store starts empty; what
            // remains of the old values is in the copy.
            EXPECT_FALSE(store.HasKey("k1"));
            store.SetInt("fresh", 1);
            EXPECT_TRUE(store.Flush());
        }
        // One damaged store means one call, whatever number of values it held.
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_TRUE(heard[0].sealed);
        EXPECT_EQ(heard[0].fileName, "secure.db");
        EXPECT_TRUE(std::filesystem::exists(heard[0].keptAs)) << heard[0].keptAs;
        EXPECT_EQ(AsideFiles(own.path(), "secure.db").size(), 1u);
        // The fresh store opens again without a word.
        heard.clear();
        // The temporary store is closed again at the end of this statement.
        EXPECT_EQ(KeyValueStore("secure.db", "secure.key").GetInt("fresh"), 1);
        EXPECT_TRUE(heard.empty());
        KeyValueStore::SetDamageListener(nullptr);
    }
}

TEST(StoreDamageListenerTest, DamageFoundBeforeAListenerIsHandedToItWhenItComes) {
    zeltest::TempDataFolder folder;
    { std::ofstream(folder.File("prefs.db"), std::ios::binary) << std::string(); }
    eng::LogCapture cap;
    { KeyValueStore store("prefs.db"); }
    // An existing file of zero bytes counts as damage, where a file that isn't there is just a new
    // store.
    EXPECT_TRUE(cap.ContainsError("the file is empty"));
    std::vector<eng::StoreDamage> heard;
    KeyValueStore::SetDamageListener([&](const eng::StoreDamage& d) { heard.push_back(d); });
    // The earlier damage is delivered during SetDamageListener itself; no store is opened in
    // between.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].sealed);
    EXPECT_EQ(heard[0].why, "the file is empty");
    KeyValueStore::SetDamageListener(nullptr);
}

TEST(BusyStoreTest, AStoreHeldByAnotherConnectionIsLeftAsItIs) {
    zeltest::TempDataFolder folder;
    // Exclusive locking in WAL mode, and an exclusive transaction over a rollback journal.
    const char* holds[] = {"PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM kv;",
                           "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE; DELETE FROM kv WHERE key = 'none';"};
    for (const char* hold : holds) {
        SCOPED_TRACE(hold);
        {
            // Closed again before the other connection takes its lock, as the change of journal
            // mode needs the file to itself.
            KeyValueStore store("prefs.db");
            store.SetInt("old", 1);
            ASSERT_TRUE(store.Flush());
        }
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(folder.File("prefs.db").c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, hold, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
        // Taken while the lock is held and read as plain bytes, so it can be compared below
        // without asking SQLite.
        const std::string before = ReadFile(folder.File("prefs.db"));
        {
            eng::LogCapture cap;
            KeyValueStore store("prefs.db");
            // A busy file is not a damaged one. The store opens without a file behind it and
            // without the old values, and must neither move nor change the database.
            EXPECT_FALSE(store.persistent());
            EXPECT_TRUE(cap.ContainsError("in use by another process"));
            EXPECT_FALSE(store.HasKey("old"));
        }
        EXPECT_TRUE(AsideFiles(folder.path(), "prefs.db").empty());
        EXPECT_EQ(ReadFile(folder.File("prefs.db")), before);
        sqlite3_exec(other, "COMMIT; PRAGMA locking_mode=NORMAL;", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // With the lock gone the same file opens normally and the old value is still there. This
        // store closes at the end of the row, before the next one starts.
        KeyValueStore store("prefs.db");
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(store.GetInt("old"), 1);
    }
}

TEST(SharedStoresTest, InstancesLiveInTheDataFolder) {
    zeltest::TempDataFolder folder;
    eng::PlainStore::Instance().SetString("Language", "DE");
    eng::PlainStore::Instance().Flush();
    eng::SecureStore::Instance().SetInt("gold", 9);
    eng::SecureStore::Instance().Flush();
    EXPECT_TRUE(std::filesystem::exists(folder.File("prefs.db")));
    EXPECT_TRUE(std::filesystem::exists(folder.File("secure.db")));
    // Drops the shared instances, so the reads below have to come from the files and not from
    // values still in memory.
    eng::PlainStore::ResetForTests();
    eng::SecureStore::ResetForTests();
    EXPECT_EQ(eng::PlainStore::Instance().GetString("Language"), "DE");
    EXPECT_EQ(eng::SecureStore::Instance().GetInt("gold"), 9);
}

}  // namespace
