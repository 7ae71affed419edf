// The desktop build is the paid edition: from the start scene through the menu into a mission, and
// from a mission back to the base, the game asks nothing of the ads or offerwall services.
#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"

namespace {

std::string Script(const std::string& name) { return "\"" + std::string(ZEL_SOURCE_DIR) + "/tests/e2e/" + name + "\""; }

TEST(AdsDesktopRun, NoAdIsAskedForFromTheStartToTheMissionAndBackToTheBase) {
    struct Case {
        const char* what;
        std::string args;
        const char* passed;
        bool fromStart;
    };
    const Case cases[] = {
        {"start, menu, intro, mission", "--headless --gl --frames 2400 --script " + Script("menu_to_mission.zscript"),
         "menu_to_mission.zscript passed", true},
        {"a lost mission back to the base",
         "--headless --scene mission -mission 0 0 -seed 38 --frames 9000 --script " + Script("mission_lose.zscript"),
         "mission_lose.zscript passed", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const zeltest::ProgramRun r = zeltest::RunProgram(c.args);
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_NE(r.output.find(c.passed), std::string::npos) << r.output;
        // The stand-in services log every call they get as an error.
        EXPECT_EQ(r.output.find("NullAdsService"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("NullOfferwallService"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
        if (c.fromStart) {
            EXPECT_NE(r.output.find("AdsManager: no ads on this build; nothing is requested"), std::string::npos)
                << r.output;
        }
    }
}

}  // namespace
