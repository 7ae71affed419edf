// Runs the program headless with a script against the UI kit's test scene.
#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"

namespace {

TEST(UiScene, ScrollingTheListBringsItsLastRowInReachAndItsClickOpensTheDrawer) {
    zeltest::ProgramRun r = zeltest::RunProgram("--headless --scene ui_test --frames 900 --script \"" +
                                                std::string(ZEL_SOURCE_DIR) + "/tests/e2e/ui_list.zscript\"");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("ui_list.zscript passed"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
}

}  // namespace
