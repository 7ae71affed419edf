// The program in a window on a virtual display (software GL, where vertical sync has no effect), and
// without any display.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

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

TEST(Window, TheFirstSizeFitsASmallDisplay) {
    zeltest::VirtualDisplay display(1024, 600);
    ASSERT_TRUE(display.ok()) << display.error();
    const zeltest::ProgramRun r = zeltest::RunProgram("--frames 3", "DISPLAY=" + display.name());
    ASSERT_EQ(r.code, 0) << r.output;
    int w = 0, h = 0;
    const size_t at = r.output.find("Window: ");
    ASSERT_NE(at, std::string::npos) << r.output;
    ASSERT_EQ(std::sscanf(r.output.c_str() + at, "Window: %dx%d on a 1024x600 display", &w, &h), 2) << r.output;
    EXPECT_LE(w, 1024);
    EXPECT_LE(h, 600);
    EXPECT_NEAR(static_cast<double>(w) / h, 16.0 / 9.0, 0.01) << w << "x" << h;
}

TEST(Window, AQuickClickOfARealMousePressesAButton) {
    ASSERT_EQ(std::system("command -v xdotool > /dev/null"), 0) << "xdotool is missing (scripts/setup installs it)";
    zeltest::VirtualDisplay display(1280, 720);
    ASSERT_TRUE(display.ok()) << display.error();
    // One click on "Play without an account", once the window is up and the cloud-save screen shown:
    // it presses and releases the button within a frame.
    std::thread clicker([&] {
        const std::string d = "DISPLAY=" + display.name() + " ";
        for (int i = 0; i < 100 && std::system((d + "xdotool search --name . > /dev/null 2>&1").c_str()) != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::this_thread::sleep_for(std::chrono::seconds(4));
        std::system((d + "xdotool mousemove 640 460 click 1 > /dev/null 2>&1").c_str());
    });
    const zeltest::ProgramRun r = zeltest::RunProgram("-fps 30 --frames 360", "DISPLAY=" + display.name());
    clicker.join();
    ASSERT_EQ(r.code, 0) << r.output;
    const size_t cloud = r.output.find("Scene loaded: CloudSave");
    ASSERT_NE(cloud, std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Scene loaded: menu", cloud), std::string::npos) << r.output;
}

TEST(Window, WithoutADisplayTheProgramSaysSoAndStops) {
    const zeltest::ProgramRun r = zeltest::RunProgram("--frames 30", "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find("cannot open a window: no display to open a window on; run with --headless"),
              std::string::npos) << r.output;
    // That one message only: no offscreen drawing was started on the way.
    EXPECT_EQ(r.output.find("offscreen"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("no window"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("cannot open a window"), r.output.rfind("cannot open a window")) << r.output;
}

}  // namespace
