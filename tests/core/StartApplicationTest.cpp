// The desktop command line of the one-time start-up.
#include <gtest/gtest.h>

#include "core/platform/FPSSetup.h"
#include "core/startup/StartApplication.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace {

// Runs ReadCommandLine on argument lists, program name first, and compares the two static settings
// it writes. Both are reset to 1 and 0 before each row and after the last, so a row expecting 1
// and 0 means nothing was changed. Bad values must not log an error.
struct CommandLineCase {
    const char* what;
    std::vector<std::string> args;
    int vSyncCount;
    int forceFrameRate;
};

TEST(StartApplication, ReadsVSyncCountAndFpsFromTheCommandLine) {
    // An option takes the next word whatever it is: in "-fps -vSyncCount 3" the word -vSyncCount
    // is used up as a bad frame rate, and the 3 is left without an option.
    const CommandLineCase cases[] = {
        {"both", {"zelvanith", "-fps", "30", "-vSyncCount", "2"}, 2, 30},
        {"any case", {"zelvanith", "-FPS", "30", "-VSYNCCOUNT", "0"}, 0, 30},
        {"option last is ignored", {"zelvanith", "-vSyncCount"}, 1, 0},
        {"fps last is ignored", {"zelvanith", "-fps"}, 1, 0},
        {"a bad value is consumed and skipped", {"zelvanith", "-fps", "x", "-vSyncCount", "2"}, 2, 0},
        {"not an integer", {"zelvanith", "-fps", "29.97", "-vSyncCount", "two"}, 1, 0},
        {"the value is not read as an option", {"zelvanith", "-fps", "-vSyncCount", "3"}, 1, 0},
        {"unrelated arguments", {"zelvanith", "--headless", "fps", "30"}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Application::vSyncCount = 1;
        FPSSetup::forceFrameRate = 0;
        eng::LogCapture cap;
        StartApplication::ReadCommandLine(c.args);
        EXPECT_EQ(eng::Application::vSyncCount, c.vSyncCount);
        EXPECT_EQ(FPSSetup::forceFrameRate, c.forceFrameRate);
        if (c.forceFrameRate) { EXPECT_TRUE(cap.Contains("StartApplication changed frameRate = " + std::to_string(c.forceFrameRate))); }
        EXPECT_EQ(cap.ErrorCount(), 0);
    }
    eng::Application::vSyncCount = 1;
    FPSSetup::forceFrameRate = 0;
}

}  // namespace
