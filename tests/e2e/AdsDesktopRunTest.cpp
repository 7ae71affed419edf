// The desktop build is the paid edition: from the start scene through the menu into a mission the
// game asks nothing of the ads or offerwall services. (The way from a mission back to the base is
// the mission runs' own: they allow no error line, and the stand-in services log every call they get
// as an error.)
#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"

namespace {

std::string Script(const std::string& name) { return "\"" + std::string(ZEL_SOURCE_DIR) + "/tests/e2e/" + name + "\""; }

TEST(AdsDesktopRun, NoAdIsAskedForFromTheStartIntoTheFirstMission) {
    const zeltest::ProgramRun r =
        zeltest::RunProgram("--headless --gl --frames 2400 --script " + Script("menu_to_mission.zscript"));
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("menu_to_mission.zscript passed"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("NullAdsService"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("NullOfferwallService"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("AdsManager: no ads on this build; nothing is requested"), std::string::npos) << r.output;
}

}  // namespace
