#include "engine/io/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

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

    std::vector<uint8_t> bytes = {0, 255, 10, 13, 0};
    ASSERT_TRUE(DataFolder::WriteBytes("b.bin", bytes));
    EXPECT_EQ(DataFolder::ReadBytes("b.bin").value_or(std::vector<uint8_t>{}), bytes);
    EXPECT_TRUE(DataFolder::Delete("b.bin"));
    EXPECT_FALSE(DataFolder::Exists("b.bin"));
    // No temporary files are left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.File("cache")), {}), 1);
}

TEST(DataFolderTest, RefusesNamesThatLeaveTheFolder) {
    zeltest::TempDataFolder folder;
    for (std::string bad : {"", "/etc/passwd", "../escape.txt", "a/../../b", "a//b", "./a", "a/.", "a/"}) {
        eng::LogCapture cap;
        EXPECT_FALSE(DataFolder::IsValidName(bad)) << bad;
        EXPECT_FALSE(DataFolder::WriteText(bad, "x")) << bad;
        EXPECT_FALSE(DataFolder::ReadText(bad).has_value()) << bad;
        EXPECT_TRUE(cap.ContainsError("refused the name")) << bad;
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.path()).parent_path() / "escape.txt"));
    for (std::string good : {"a", "a.b", "..a", "a..", "saves/x/y.json"}) EXPECT_TRUE(DataFolder::IsValidName(good)) << good;
}

TEST(DataFolderTest, FollowsTheEnvironment) {
    zeltest::TempDataFolder folder;
    DataFolder::SetRoot("");
    const char* oldDir = std::getenv("ZELVANITH_DATA_DIR");
    std::string saved = oldDir ? oldDir : "";
    setenv("ZELVANITH_DATA_DIR", (folder.path() + "/override").c_str(), 1);
    EXPECT_EQ(DataFolder::Root(), folder.path() + "/override");
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("override")));
    unsetenv("ZELVANITH_DATA_DIR");
    setenv("XDG_DATA_HOME", (folder.path() + "/xdg").c_str(), 1);
    EXPECT_EQ(DataFolder::Root(), folder.path() + "/xdg/zelvanith");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataFolder::Root(), std::string(std::getenv("HOME")) + "/.local/share/zelvanith");
    if (oldDir) setenv("ZELVANITH_DATA_DIR", saved.c_str(), 1);
    DataFolder::SetRoot(folder.path());
}

}  // namespace
