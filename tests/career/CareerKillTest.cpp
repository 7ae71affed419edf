// A career save killed part way: the program saves a growing career again and again and is killed with
// SIGKILL at moments spread over the saves; each time the stored career is whole and readable, either
// the text before the save or the one after it, and the next run goes on from it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "CareerTestSupport.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"

namespace {

constexpr const char* kWriterFolder = "ZEL_CAREER_KILL_WRITER";

// The writer: opens the career of that folder and saves it with one more mission each time, forever.
[[noreturn]] void RunWriter(const char* folder) {
    eng::DataFolder::SetRoot(folder);
    eng::SecureStore::ResetForTests();
    SaveWrapper::ResetForTests();
    Player::SetNation(eNation::us);
    while (Player::GetPlanesCount() < 40) Player::AddStartPlane(CareerTest::kBomber, -1);
    ++Player::finishedMissions;
    Player::Save();
    // The watcher kills only runs that have saved at least once.
    std::FILE* f = std::fopen((std::string(folder) + "/saving").c_str(), "w");
    if (f) std::fclose(f);
    for (;;) {
        ++Player::finishedMissions;
        Player::Save();
    }
}

using CareerKillTest = CareerTest;

TEST_F(CareerKillTest, AKilledSaveLeavesTheOldOrTheNewTextWhole) {
    if (const char* folder = std::getenv(kWriterFolder)) RunWriter(folder);
    char d[] = "/tmp/zel-career-kill-XXXXXX";
    ASSERT_NE(mkdtemp(d), nullptr);
    const std::string folder = d;
    int32_t last = -1;
    for (int round = 0; round < 8; ++round) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            setenv(kWriterFolder, folder.c_str(), 1);
            execl("/proc/self/exe", "/proc/self/exe", "--gtest_filter=CareerKillTest.*", static_cast<char*>(nullptr));
            _exit(127);
        }
        const std::string marker = folder + "/saving";
        for (int i = 0; i < 3000 && !std::filesystem::exists(marker); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(std::filesystem::exists(marker)) << "the writer never saved";
        std::filesystem::remove(marker);
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 29 * round));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself: " << status;

        eng::DataFolder::SetRoot(folder);
        eng::SecureStore::ResetForTests();
        SaveWrapper::ResetForTests();
        ASSERT_TRUE(SaveWrapper::HasKey("Save_QL_0")) << "round " << round;
        const std::string text = SaveWrapper::GetString("Save_QL_0");
        ASSERT_TRUE(Player::LoadNationSaveText(text)) << "round " << round << ": " << text.substr(0, 200);
        EXPECT_EQ(Player::GetSaveString(), text);
        EXPECT_FALSE(SaveWrapper::HasKey("Save_QL_0_unreadable"));
        EXPECT_GT(Player::finishedMissions, last) << "each run goes on from the stored career";
        last = Player::finishedMissions;
        eng::SecureStore::ResetForTests();
    }
    eng::DataFolder::SetRoot("");
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace
