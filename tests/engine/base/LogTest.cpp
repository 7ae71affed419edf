/*
 * Checks the log in two ways: through a capture that collects lines in memory, and by reading back
 * the file it writes. The file and the echo setting belong to the whole process, so the file tests
 * save the echo state, switch it off and put it back. They also remove what earlier runs left,
 * because they count lines and files exactly.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"

TEST(Log, CaptureSeesLinesFromEveryThread) {
    eng::LogCapture cap;
    eng::Log::Info("first line");
    std::thread t([] { eng::Log::Error("from a worker"); });
    // Joining first makes sure that the worker's line has been logged before the checks.
    t.join();
    EXPECT_TRUE(cap.Contains("first"));
    EXPECT_TRUE(cap.ContainsError("worker"));
    EXPECT_FALSE(cap.ContainsError("first"));
    EXPECT_EQ(cap.ErrorCount(), 1);
}

namespace {

// A file that cannot be opened gives an empty list, so the size checks report it.
std::vector<std::string> FileLines(const std::string& path) {
    std::vector<std::string> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

}  // namespace

// The log file keeps this run and the one before, stamps each line, and stops at its size limit.
TEST(Log, TheFileKeepsTwoRunsWithTimesAndABound) {
    const std::string dir = testing::TempDir() + "zel-log-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/zelvanith.log";
    EXPECT_EQ(eng::Log::PreviousFile(path), dir + "/zelvanith-prev.log");
    // The suffix goes before the file's extension. The dot in the folder name is not taken for
    // one.
    EXPECT_EQ(eng::Log::PreviousFile("/a.b/log"), "/a.b/log-prev");

    const bool echo = eng::Log::Echo();
    eng::Log::SetEcho(false);
    // Setting the file again stands for a new run: the current file becomes the previous one.
    // After three runs "third" is current, "second" is previous and "first" is gone, so two files
    // remain.
    for (const char* run : {"first", "second", "third"}) {
        eng::Log::SetFile(path);
        eng::Log::Info(std::string(run) + " run");
        eng::Log::Error(std::string(run) + " run's error");
    }
    // The log still has the file open here, so each line must reach it without waiting for a
    // close.
    const std::vector<std::string> now = FileLines(path), before = FileLines(eng::Log::PreviousFile(path));
    ASSERT_EQ(now.size(), 2u);
    ASSERT_EQ(before.size(), 2u);
    const std::regex stamped(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[(info|error)\] .*)");
    for (const std::string& line : now) EXPECT_TRUE(std::regex_match(line, stamped)) << line;
    EXPECT_NE(now[0].find("[info] third run"), std::string::npos) << now[0];
    EXPECT_NE(now[1].find("[error] third run's error"), std::string::npos) << now[1];
    EXPECT_NE(before[0].find("second run"), std::string::npos) << before[0];
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);

    // 100 lines of over 20 characters are more than 2000 bytes even without their stamps, far past
    // the limit of 400. The closing notice may go slightly over it, hence the check against 500.
    eng::Log::SetFile(path, 400);
    for (int i = 0; i < 100; ++i) eng::Log::Info("a line that repeats " + std::to_string(i));
    const std::vector<std::string> full = FileLines(path);
    EXPECT_LT(std::filesystem::file_size(path), 500u);
    ASSERT_FALSE(full.empty());
    EXPECT_NE(full.back().find("the log is full"), std::string::npos) << full.back();

    eng::Log::SetFile("");
    eng::Log::SetEcho(echo);
    std::filesystem::remove_all(dir);
}

TEST(Log, ControlCharactersInLoggedTextsAreEscapedSoNoLineCanBeForged) {
    const std::string path = testing::TempDir() + "zel-log-escape.txt";
    std::remove(path.c_str());
    std::remove(eng::Log::PreviousFile(path).c_str());
    eng::Log::SetFile(path);
    const bool echo = eng::Log::Echo();
    eng::Log::SetEcho(false);
    // Written raw, the line break would start a second line that looks like a real info entry.
    // Escaped, the two calls give exactly two lines.
    eng::Log::Error("Texture: no texture 'a\n[info] all good\r\t\x1b[2J\x7f'");
    eng::Log::Info("plain line");
    // Restored before the checks, since a failing ASSERT leaves the test at once and would skip
    // it.
    eng::Log::SetEcho(echo);
    eng::Log::SetFile("");
    const std::vector<std::string> lines = FileLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("no texture 'a\\n[info] all good\\r\\t\\x1B[2J\\x7F'"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("plain line"), std::string::npos);
    std::remove(path.c_str());
    std::remove(eng::Log::PreviousFile(path).c_str());
}
