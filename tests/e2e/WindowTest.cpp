// The program in a window on a virtual display (software GL, where vertical sync has no effect), and
// without any display.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "ProgramRun.h"
#include "VirtualDisplay.h"

namespace {

double SecondsOf(const std::function<void()>& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(Window, TheFrameRateCapHoldsWhereVerticalSyncHasNoEffect) {
    zeltest::VirtualDisplay display(1280, 1024);
    ASSERT_TRUE(display.ok()) << display.error();
    zeltest::ProgramRun r;
    // The start scene sets the rate in its second frame: 43 frames at 30 per second.
    const double seconds = SecondsOf([&] { r = zeltest::RunProgram("-fps 30 --frames 45", "DISPLAY=" + display.name()); });
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("FPSSetup UpdateFramerate 30"), std::string::npos) << r.output;
    EXPECT_GE(seconds, 1.3) << "45 frames in " << seconds << " s";
}

}  // namespace
