/*
 * Checks the folder that holds the game's writable files: reading, writing and deleting by
 * relative name, the refusal of names that could lead outside, and the choice of the folder from
 * the environment. The root is static state, so each test first makes a TempDataFolder, which
 * points the root at a directory of its own. Tests that move the root with SetRoot do so after
 * that, while the temporary folder is still alive. Errors are read back through LogCapture, which
 * must exist before the call that logs them.
 */
#include "engine/io/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "support/TempDataFolder.h"

namespace {

using eng::DataFolder;

TEST(DataFolderTest, ReadsAndWritesFilesInsideTheFolder) {
    zeltest::TempDataFolder folder;
    EXPECT_EQ(DataFolder::Root(), folder.path());
    EXPECT_FALSE(DataFolder::Exists("cache/a.txt"));
    EXPECT_FALSE(DataFolder::ReadText("cache/a.txt").has_value());
    ASSERT_TRUE(DataFolder::WriteText("cache/a.txt", "first"));
    ASSERT_TRUE(DataFolder::WriteText("cache/a.txt", "second"));
    EXPECT_EQ(DataFolder::ReadText("cache/a.txt").value_or(""), "second");
    EXPECT_TRUE(std::filesystem::exists(folder.File("cache/a.txt")));

    // Zeros at both ends, a line feed, a carriage return and 255 would show a write that stops at
    // a zero byte or converts line ends.
    std::vector<uint8_t> bytes = {0, 255, 10, 13, 0};
    ASSERT_TRUE(DataFolder::WriteBytes("b.bin", bytes));
    EXPECT_EQ(DataFolder::ReadBytes("b.bin").value_or(std::vector<uint8_t>{}), bytes);
    EXPECT_TRUE(DataFolder::Delete("b.bin"));
    EXPECT_FALSE(DataFolder::Exists("b.bin"));
    // No temporary files are left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.File("cache")), {}), 1);
}

TEST(DataFolderTest, AFileInPlaceOfTheFolderIsReportedOnce) {
    zeltest::TempDataFolder folder;
    std::ofstream(folder.File("plain")) << "not a folder";
    DataFolder::SetRoot(folder.File("plain"));
    eng::LogCapture cap;
    // Nine failing calls in all, but a single error: the report is tied to the root, not to the
    // call.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(DataFolder::WriteText("settings/options.txt", "x"));
        EXPECT_FALSE(DataFolder::ReadText("saves/a.txt").has_value());
        EXPECT_FALSE(DataFolder::Exists("secure.key"));
    }
    EXPECT_EQ(cap.ErrorCount(), 1);
    EXPECT_TRUE(cap.ContainsError("it is a file, not a folder")) << cap.Lines().front().text;
    // A usable folder again, then the file once more: reported again.
    DataFolder::SetRoot(folder.path());
    EXPECT_TRUE(DataFolder::WriteText("a.txt", "x"));
    DataFolder::SetRoot(folder.File("plain"));
    // Asking for the root is enough to trigger the report, with no read or write. The usable
    // folder in between is what makes the second report due.
    DataFolder::Root();
    EXPECT_EQ(cap.ErrorCount(), 2);
}

TEST(DataFolderTest, RefusesNamesThatLeaveTheFolder) {
    zeltest::TempDataFolder folder;
    // The last four names would stay inside the folder and are refused all the same: empty and
    // single-dot parts are not accepted in a name.
    for (std::string bad : {"", "/etc/passwd", "../escape.txt", "a/../../b", "a//b", "./a", "a/.", "a/"}) {
        eng::LogCapture cap;
        EXPECT_FALSE(DataFolder::IsValidName(bad)) << bad;
        EXPECT_FALSE(DataFolder::WriteText(bad, "x")) << bad;
        EXPECT_FALSE(DataFolder::ReadText(bad).has_value()) << bad;
        EXPECT_TRUE(cap.ContainsError("refused the name")) << bad;
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.path()).parent_path() / "escape.txt"));
    // Dots are fine as part of a longer name, so "..a" passes where ".." as a whole part does not.
    for (std::string good : {"a", "a.b", "..a", "a..", "saves/x/y.json"}) EXPECT_TRUE(DataFolder::IsValidName(good)) << good;
}

// Sets an environment variable (none: unsets it) and puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string* value) : name_(name) {
        // Copied into a string before the change, because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        // Kept apart from the text so that a variable set to an empty value is not mistaken for
        // one that was unset.
        had_ = std::getenv(name) != nullptr;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

// Every choice points into the test's folder: the user's real home is never written.
TEST(DataFolderTest, FollowsTheEnvironment) {
    zeltest::TempDataFolder folder;
    // An empty root drops the fixed folder, so Root() works it out from the environment again.
    DataFolder::SetRoot("");
    const std::string override = folder.path() + "/override", xdg = folder.path() + "/xdg", home = folder.path() + "/home";
    ScopedEnv keepHome("HOME", &home);
    {
        ScopedEnv dir("ZELVANITH_DATA_DIR", &override);
        ScopedEnv xdgHome("XDG_DATA_HOME", &xdg);
        // The game's own variable wins over XDG_DATA_HOME and is taken as it stands, while the XDG
        // and HOME choices get a zelvanith folder below them.
        EXPECT_EQ(DataFolder::Root(), override);
        EXPECT_TRUE(std::filesystem::is_directory(override));
    }
    ScopedEnv dir("ZELVANITH_DATA_DIR", nullptr);
    {
        ScopedEnv xdgHome("XDG_DATA_HOME", &xdg);
        EXPECT_EQ(DataFolder::Root(), xdg + "/zelvanith");
    }
    ScopedEnv xdgHome("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DataFolder::Root(), home + "/.local/share/zelvanith");
    EXPECT_TRUE(std::filesystem::is_directory(home + "/.local/share/zelvanith"));
    // Fixes the root again before the ScopedEnv objects put the real HOME back.
    DataFolder::SetRoot(folder.path());
}

}  // namespace
