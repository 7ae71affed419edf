// A damaged career store, as the player may find it: the key file deleted, the store cut short or
// emptied. Each run keeps the damaged copy aside, says what happened in the log and tells the player on
// the first screen, in the message box, where the copy was kept; the next run starts clean.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ProgramRun.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"
#include "support/TempDataFolder.h"

namespace fs = std::filesystem;

namespace {

// A career store as a played career leaves it: several pages of values, closed.
void WriteCareer() {
    eng::KeyValueStore store("secure.db", "secure.key");
    store.SetString("Career_0_Campaigns", "cmp|3");
    store.SetInt("Career_0_Finished", 3);
    for (int i = 0; i < 200; ++i) store.SetString("Career_0_Plane_" + std::to_string(i), std::string(60, 'p'));
    ASSERT_TRUE(store.Flush());
}

TEST(StoreDamage, EachDamageIsLoggedAndToldOnTheFirstScreenWithTheKeptCopy) {
    struct Case {
        const char* name;
        void (*damage)(const fs::path& folder);
        const char* logged;
    };
    const Case cases[] = {
        {"secure.key deleted", [](const fs::path& d) { fs::remove(d / "secure.key"); }, "key file secure.key is missing"},
        {"secure.db cut to 5,000 bytes", [](const fs::path& d) { fs::resize_file(d / "secure.db", 5000); },
         "the store file could not be opened"},
        {"secure.db emptied", [](const fs::path& d) { fs::resize_file(d / "secure.db", 0); }, "the file is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zeltest::TempDataFolder folder;
        WriteCareer();
        eng::SecureStore::ResetForTests();
        fs::remove(folder.File("secure.db-wal"));
        fs::remove(folder.File("secure.db-shm"));
        ASSERT_GT(fs::file_size(folder.File("secure.db")), 5000u);
        c.damage(folder.path());

        const std::string data = "ZELVANITH_DATA_DIR=" + folder.path();
        const zeltest::ProgramRun r = zeltest::RunProgram("--headless --frames 120", data);
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_NE(r.output.find(c.logged), std::string::npos) << r.output;
        // The first screen the player sees (the main menu, past the cloud-save step) shows it once.
        const size_t at = r.output.find("StartupNotices: shown in the message box of menu: Your saved career could not be read");
        ASSERT_NE(at, std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("StartupNotices: shown", at + 1), std::string::npos) << r.output;
        std::string kept;
        for (const auto& e : fs::directory_iterator(folder.path())) {
            const std::string f = e.path().filename().string();
            if (f.rfind("secure.db.unreadable-", 0) == 0 && f.find("-wal") == std::string::npos) kept = e.path().string();
        }
        ASSERT_FALSE(kept.empty()) << "the damaged copy is kept";
        EXPECT_NE(r.output.find(kept, at), std::string::npos) << "the box says where: " << kept << "\n" << r.output;

        // The next run finds the fresh store sound and says nothing.
        const zeltest::ProgramRun again = zeltest::RunProgram("--headless --frames 60", data);
        EXPECT_EQ(again.code, 0) << again.output;
        EXPECT_EQ(again.output.find("StartupNotices"), std::string::npos) << again.output;
    }
}

}  // namespace
