// A scripted flight over the flight range under a chosen weather: a take-off from the ground, guns, a
// bomb on the bridge, a guided rocket at a locked target, the next plane, and the group flown into the
// ground until the mission is over for good. Screenshots on the way land in
// the run's data folder.
#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"

namespace {

TEST(FlightRange, AScriptedFlightTakesOffFightsSwitchesPlanesAndEndsInAGameOverThatHolds) {
    const zeltest::ProgramRun r =
        zeltest::RunProgram("--headless --gl --scene flight_range -weather 2 --frames 9000 --script \"" +
                            std::string(ZEL_SOURCE_DIR) + "/tests/e2e/flight_range.zscript\"");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("flight_range.zscript passed"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("FlightRange: WEATHER/WEATHER_2 over MISSIONS/LOCATION_0"), std::string::npos);
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    // What the script waited for, in the order it happened.
    size_t at = 0;
    for (const char* line : {"FlightRange: Plane_0 stands on the ground", "FlightRange: Plane_0 took off",
                             "FlightRange: rocket lock on Target_Bridge",
                             "FlightRange: guided rocket launched at Target_Bridge", "destroyed", "FlightRange: game over"}) {
        at = r.output.find(line, at);
        EXPECT_NE(at, std::string::npos) << line << "\n" << r.output;
        if (at == std::string::npos) break;
    }
    RecordProperty("peakKb", std::to_string(r.peakKb));
}

}  // namespace
