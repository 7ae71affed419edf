// A scripted flight over the test flight scene: the plane flies, fires and destroys its target.
#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"

namespace {

TEST(FlightScene, AScriptedFlightShootsTheHangingTargetDown) {
    const zeltest::ProgramRun r = zeltest::RunProgram("--headless --scene flight_test --frames 900 --script \"" +
                                                      std::string(ZEL_SOURCE_DIR) + "/tests/e2e/flight_test.zscript\"");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("flight_test.zscript passed"), std::string::npos) << r.output;
}

}  // namespace
