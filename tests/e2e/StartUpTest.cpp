// The program from the start scene or another: the command line, the one-time start-up, bad input.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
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
        {"--headless --scene e2e_input_test --script \"" ZEL_SOURCE_DIR "/tests/e2e\"", "(a folder, not a file)"},
        // The game's own options with a bad value stop the run the same way.
        {"--headless --scene mission -mission 0 x", "-mission needs a campaign and a mission"},
        {"--headless --scene mission -mission 1", "-mission needs a value"},
        {"--headless --scene mission -MISSION -1 0", "the campaign is \"-1\""},
        {"--headless -seed 9999999999", "-seed needs a whole number from 0, not \"9999999999\""},
        {"--headless -seed", "-seed needs a value"},
        {"--headless --scene flight_range -weather 6", "-weather needs a number from 0 to 5, not \"6\""},
        {"--headless -Weather 2.5", "-weather needs a number from 0 to 5"},
    };
    for (const Case& c : cases) {
        const zeltest::ProgramRun r = zeltest::RunProgram(c.args);
        EXPECT_EQ(r.code, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
}

// The start-up's own options keep skipping a value that is no number, as they always have.
TEST(StartUp, HelpNamesEveryOptionAndSceneAndFrameRateValuesAreStillSkipped) {
    const zeltest::ProgramRun help = zeltest::RunProgram("--help");
    EXPECT_EQ(help.code, 0) << help.output;
    for (const char* item : {"-mission C M", "-seed N", "-weather N", "-desert", "-night", "--scene NAME", " mission",
                             " flight_range", " menu"})
        EXPECT_NE(help.output.find(item), std::string::npos) << item << "\n" << help.output;
    const zeltest::ProgramRun r = zeltest::RunProgram("--headless -fps fast -vSyncCount x --frames 5");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(r.output.find("changed frameRate"), std::string::npos) << r.output;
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

namespace {

// The intro without the main menu: the start-up runs once with the command line, the main menu's
// first nation is set, and the sound device is closed at the end.
TEST(StartUp, AnotherSceneGetsTheOneTimeStartUpAndTheIntroItsNation) {
    const zeltest::ProgramRun r = zeltest::RunProgram("--headless --scene Intro -fps 30 --frames 200");
    ASSERT_EQ(r.code, 0) << r.output;
    for (const char* line : {"deviceType=Desktop", "StartApplication changed frameRate = 30", "FPSSetup UpdateFramerate 30",
                             "Audio: opened", "InitFirstMission"}) {
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
    }
    EXPECT_EQ(r.output.find("no intro for nation"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("device not closed"), std::string::npos) << r.output;
    // From the start scene the start-up runs once, in the scene.
    const zeltest::ProgramRun start = zeltest::RunProgram("--headless --frames 5");
    EXPECT_EQ(start.output.find("deviceType="), start.output.rfind("deviceType=")) << start.output;
}

TEST(StartUp, ASceneThatDoesNotParseStopsTheRun) {
    char dir[] = "/tmp/zel-resources-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    std::filesystem::create_directories(std::string(dir) + "/scenes");
    std::ofstream(std::string(dir) + "/scenes/broken.json") << "{\"objects\": [";
    const zeltest::ProgramRun r = zeltest::RunProgram("--headless --resources " + std::string(dir) + " --scene broken --frames 30");
    std::filesystem::remove_all(dir);
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find("the scene \"broken\" cannot be read"), std::string::npos) << r.output;
}

}  // namespace

namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The log file a player sends: a header per run, times on its lines, and only this run and the one before.
TEST(StartUp, EachRunsLogBeginsWithItsHeaderAndKeepsTheRunBefore) {
    char dir[] = "/tmp/zel-log-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    const std::string folder = std::string("ZELVANITH_DATA_DIR=") + dir;
    for (const char* frames : {"1", "2", "3"}) {
        const zeltest::ProgramRun r = zeltest::RunProgram(std::string("--headless --frames ") + frames, folder);
        ASSERT_EQ(r.code, 0) << r.output;
    }
    const std::string now = FileText(std::string(dir) + "/zelvanith.log");
    const std::string before = FileText(std::string(dir) + "/zelvanith-prev.log");
    std::filesystem::remove_all(dir);
    const std::string header = "[info] Zelvanith 1.0.0, arguments: --headless --frames ";
    EXPECT_EQ(now.find(header + "3, data folder: " + dir + "\n"), 24u) << now;
    EXPECT_EQ(before.find(header + "2, data folder: "), 24u) << before;
    EXPECT_EQ(now.find("Zelvanith 1.0.0", 40), std::string::npos) << now;
    EXPECT_NE(now.find("[info] Scene loaded: start"), std::string::npos) << now;
}

}  // namespace

namespace {

// The README's option list names every option the program's usage does.
TEST(StartUp, TheReadmeNamesEveryOption) {
    const zeltest::ProgramRun r = zeltest::RunProgram("--help");
    ASSERT_EQ(r.code, 0) << r.output;
    const std::string readme = FileText(ZEL_SOURCE_DIR "/README.md");
    const std::regex option(R"(\[(-{1,2}[A-Za-z]+))");
    int seen = 0;
    for (std::sregex_iterator it(r.output.begin(), r.output.end(), option), end; it != end; ++it, ++seen)
        EXPECT_NE(readme.find("`" + (*it)[1].str()), std::string::npos) << (*it)[1].str() << " is not in the README";
    EXPECT_GE(seen, 9) << r.output;
}

}  // namespace
