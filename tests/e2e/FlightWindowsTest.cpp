// The windows a player opens in flight, through the program with the keys a player presses: the
// wingman order panel (Tab) and the settings window (Escape), each closed again with Escape.
#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"

namespace {

std::string Script(const std::string& name) { return "\"" + std::string(ZEL_SOURCE_DIR) + "/tests/e2e/" + name + "\""; }

TEST(FlightWindows, TheOrderPanelAndTheSettingsWindowOpenOverTheFlightAndCloseBackToIt) {
    const zeltest::ProgramRun r = zeltest::RunProgram(
        "--headless --gl --scene mission -mission 0 0 -plane Af__F4F_Wildcat,As__P38_Lightning -seed 3 --frames 3000 --script " +
        Script("flight_windows.zscript"));
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("flight_windows.zscript passed"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("MissionTestHook: flying As__P38_Lightning"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
}

}  // namespace
