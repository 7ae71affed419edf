// Headless runs with offscreen GL: frames are drawn as they run, and memory does not grow with them.
#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"

namespace {

TEST(Offscreen, MemoryStaysFlatOverThousandsOfFrames) {
    const zeltest::ProgramRun shortRun = zeltest::RunProgram("--headless --gl --scene Intro --frames 200");
    ASSERT_EQ(shortRun.code, 0) << shortRun.output;
    const zeltest::ProgramRun longRun = zeltest::RunProgram("--headless --gl --scene Intro --frames 2500");
    ASSERT_EQ(longRun.code, 0) << longRun.output;
    // Queued, never finished frames grew by about 70 MB per 1,000 frames.
    EXPECT_LT(longRun.peakKb - shortRun.peakKb, 40 * 1024) << shortRun.peakKb << " KiB after 200 frames, "
                                                          << longRun.peakKb << " KiB after 2500";
}

}  // namespace
