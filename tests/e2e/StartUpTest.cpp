// The program from the start scene: the desktop command line is read and the start sequence moves on.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ProgramRun.h"

namespace {

TEST(StartUp, CommandLineFrameRateAndVSyncThenTheNextScene) {
    const zeltest::ProgramRun r = zeltest::RunProgram("--headless -fps 30 -vSyncCount 2 --frames 60");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("StartApplication changed vSyncCount = 2"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("StartApplication changed frameRate = 30"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("FPSSetup UpdateFramerate 30"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Scene loaded: CloudSave"), std::string::npos) << r.output;
}

TEST(StartUp, BadArgumentsExitWithAMessage) {
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"--frames ten", "--frames needs a whole number"},
        {"--frames", "--frames needs a value"},
        {"--bogus", "unknown option --bogus"},
        {"--headless --scene nowhere", "no scene named \"nowhere\""},
    };
    for (const Case& c : cases) {
        const zeltest::ProgramRun r = zeltest::RunProgram(c.args);
        EXPECT_EQ(r.code, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
}

}  // namespace

namespace {

// A headless run that goes on until it ends (here: a script's quit) holds the frame rate, as a window does.
TEST(StartUp, HeadlessWithoutAFrameCountHoldsTheFrameRate) {
    const auto start = std::chrono::steady_clock::now();
    const zeltest::ProgramRun r = zeltest::RunProgram("--headless -fps 20 --script \"" + std::string(ZEL_SOURCE_DIR) +
                                                      "/tests/e2e/quit_after_40_frames.zscript\"");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_GE(seconds, 1.5) << "40 frames in " << seconds << " s";
}

}  // namespace
