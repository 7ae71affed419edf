// Runs the program headless with a script against the UI kit's test scene.
#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"

namespace {

// The script drives the scene and its "passed" line is the proof that it reached its end; an exit
// code of 0 is checked apart from that. The 900 frames bound the run.
TEST(UiScene, ScrollingTheListBringsItsLastRowInReachAndItsClickOpensTheDrawer) {
    zeltest::ProgramRun r = zeltest::RunProgram("--headless --scene ui_test --frames 900 --script \"" +
                                                std::string(ZEL_SOURCE_DIR) + "/tests/e2e/ui_list.zscript\"");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("ui_list.zscript passed"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
}

TEST(UiScene, AVirtualGamepadOpensAndConfirmsTheMessageBoxThenFadesToTheMenu) {
    zeltest::ProgramRun r = zeltest::RunProgram("--headless --scene ui_test --frames 900 --script \"" +
                                                std::string(ZEL_SOURCE_DIR) + "/tests/e2e/ui_gamepad.zscript\"");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("ui_gamepad.zscript passed"), std::string::npos) << r.output;
    // The test message has no recorded voice-over; that is only logged.
    size_t errors = 0;
    // Starting the next search at + 1 visits each "[error]" once. The prefix compared is 27
    // characters long, counting both spaces before RADIO, so the length must change along with the
    // text.
    for (size_t at = r.output.find("[error]"); at != std::string::npos; at = r.output.find("[error]", at + 1))
        if (r.output.compare(at, 27, "[error] ClipNotFound  RADIO") != 0) ++errors;
    EXPECT_EQ(errors, 0u) << r.output;
}

}  // namespace
