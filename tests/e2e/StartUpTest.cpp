// The program from the start scene: the desktop command line is read and the start sequence moves on.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

std::string RunProgram(const std::string& args, int& status) {
    std::string out;
    const std::string cmd = std::string(ZEL_PROGRAM) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    status = pclose(p);
    return out;
}

TEST(StartUp, CommandLineFrameRateAndVSyncThenTheNextScene) {
    int status = -1;
    const std::string log = RunProgram("--headless -fps 30 -vSyncCount 2 --frames 60", status);
    EXPECT_EQ(status, 0) << log;
    EXPECT_NE(log.find("StartApplication changed vSyncCount = 2"), std::string::npos) << log;
    EXPECT_NE(log.find("StartApplication changed frameRate = 30"), std::string::npos) << log;
    EXPECT_NE(log.find("FPSSetup UpdateFramerate 30"), std::string::npos) << log;
    EXPECT_NE(log.find("Scene loaded: CloudSave"), std::string::npos) << log;
}

}  // namespace
