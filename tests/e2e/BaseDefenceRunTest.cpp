// The first mission of the base-defence campaign, played from the command line: its base holds the
// targets it protects, so it is still running ten seconds after the evaluation starts.
#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"

namespace {

TEST(BaseDefenceRun, TheFirstBaseDefenceMissionIsNotLostBeforeTheEnemyArrives) {
    const std::string script = "\"" + std::string(ZEL_SOURCE_DIR) + "/tests/e2e/base_defence.zscript\"";
    const zeltest::ProgramRun r = zeltest::RunProgram("--headless --gl --scene mission -mission 1 0 -seed 1 --frames 1500 --script " + script);
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("base_defence.zscript passed"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
}

}  // namespace
