// The two frame rates by refresh rate and device class, and which one is applied.
#include <gtest/gtest.h>

#include "core/config/MUI_data.h"
#include "core/platform/FPSSetup.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "support/TempDataFolder.h"

namespace {

TEST(FPSSetup, RatesByRefreshRateAndDeviceClass) {
    // Phones limit to 30 and use 60 as the high rate except at 90; even 120 gives 60. Desktops use
    // the refresh rate and half of it, rounded down: 75 gives 37. The half does not go below 30,
    // so 50 gives 30 and not 25. An unknown rate of 0 counts as 120 on a desktop.
    struct Case {
        int r;
        bool desktop;
        int limited, high;
    } cases[] = {
        {90, false, 30, 90}, {120, false, 30, 60}, {60, false, 30, 60}, {0, false, 30, 60}, {-1, false, 30, 60},
        {144, true, 72, 144}, {60, true, 30, 60}, {0, true, 60, 120}, {50, true, 30, 50}, {120, true, 60, 120},
        {75, true, 37, 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.r) + (c.desktop ? " desktop" : " phone"));
        auto [limited, high] = FPSSetup::Rates(c.r, c.desktop);
        EXPECT_EQ(limited, c.limited);
        EXPECT_EQ(high, c.high);
    }
}

TEST(FPSSetup, ForcedRateWinsOverTheOption) {
    zeltest::TempDataFolder data;
    MUI_data::Init();
    // Set by hand, so the result doesn't depend on the screen of the machine running the test.
    FPSSetup::valLimited = 30;
    FPSSetup::valHigh = 60;
    for (bool high : {false, true}) {
        MUI_data::Set(eCheck::highFPS, high);
        // 45 is neither of the two rates, so it can only come from the forced value.
        FPSSetup::forceFrameRate = 45;
        eng::LogCapture cap;
        FPSSetup::UpdateFramerate();
        EXPECT_EQ(eng::Application::targetFrameRate, 45);
        EXPECT_TRUE(cap.Contains("FPSSetup UpdateFramerate 45"));
        // 0 means that no rate is forced, and the option decides again.
        FPSSetup::forceFrameRate = 0;
        FPSSetup::UpdateFramerate();
        EXPECT_EQ(eng::Application::targetFrameRate, high ? 60 : 30);
    }
    // The target rate is static, so it is put back to -1 for the tests that follow.
    eng::Application::targetFrameRate = -1;
}

}  // namespace
