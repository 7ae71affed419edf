// Runs the program headless with scripts against the input test scene.
#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"

namespace {

// Offscreen GL, so the script's screenshot has a screen to capture.
zeltest::ProgramRun RunScript(const std::string& script) {
    return zeltest::RunProgram("--headless --gl --scene e2e_input_test --frames 600 --script \"" +
                               std::string(ZEL_SOURCE_DIR) + "/tests/e2e/" + script + "\"");
}

TEST(ScriptedRun, DrivesTheInputSceneThroughAScript) {
    zeltest::ProgramRun r = RunScript("input_basic.zscript");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("input_basic.zscript passed"), std::string::npos) << r.output;
}

TEST(ScriptedRun, WithoutGLAScreenshotIsSkippedSayingWhatItNeeds) {
    const zeltest::ProgramRun r = zeltest::RunProgram("--headless --scene e2e_input_test --frames 600 --script \"" +
                                                      std::string(ZEL_SOURCE_DIR) + "/tests/e2e/input_basic.zscript\"");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("screenshot e2e_input_test.png skipped: screenshots need GL (--gl)"), std::string::npos)
        << r.output;
}

TEST(ScriptedRun, AFailedCheckExitsNonZeroWithItsLine) {
    zeltest::ProgramRun r = RunScript("failing.zscript");
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find("failing.zscript:2: check object NoSuchObject"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("never reached"), std::string::npos);
}

// A run that ends before its script says why: its frames ran out, a signal stopped it, or the game
// itself quit (the menu's exit button). Only a signal's run exits with the shell's code for it.
TEST(ScriptedRun, ARunEndedBeforeItsScriptSaysWhatEndedIt) {
    const std::string scripts = ZEL_SOURCE_DIR "/tests/e2e/";
    struct Case {
        const char* args;
        const char* script;
        const char* prefix;
        int code;
        const char* says;
    };
    const Case cases[] = {
        {"--headless --scene e2e_input_test --frames 30", "wait_long.zscript", "", 1,
         "the script did not finish within 30 frames"},
        // Paced (no frame count), so the signal comes while it waits. In the foreground `timeout` signals
        // the program once; otherwise it signals its process group as well, and a loaded machine delivers
        // both, which ends the run at once as a second signal should.
        {"--headless --scene e2e_input_test", "wait_long.zscript", "timeout --foreground --preserve-status -s TERM 4", 128 + 15,
         "stopped by SIGTERM at frame"},
        {"--headless --scene e2e_input_test", "wait_long.zscript", "timeout --foreground --preserve-status -s INT 4", 128 + 2,
         "stopped by SIGINT at frame"},
        {"--headless --gl --frames 3000", "menu_exit.zscript", "", 1, "asked to quit at frame"},
    };
    for (const Case& c : cases) {
        const zeltest::ProgramRun r =
            zeltest::RunProgram(std::string(c.args) + " --script \"" + scripts + c.script + "\"", c.prefix);
        EXPECT_EQ(r.code, c.code) << c.args << " " << c.prefix << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << " " << c.prefix << "\n" << r.output;
        if (c.code != 1) {
            EXPECT_EQ(r.output.find("did not finish"), std::string::npos) << r.output;
        }
    }
}

}  // namespace
