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

}  // namespace
