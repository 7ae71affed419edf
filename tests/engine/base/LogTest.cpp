#include <gtest/gtest.h>

#include <thread>

#include "engine/base/Log.h"

TEST(Log, CaptureSeesLinesFromEveryThread) {
    eng::LogCapture cap;
    eng::Log::Info("first line");
    std::thread t([] { eng::Log::Error("from a worker"); });
    t.join();
    EXPECT_TRUE(cap.Contains("first"));
    EXPECT_TRUE(cap.ContainsError("worker"));
    EXPECT_FALSE(cap.ContainsError("first"));
    EXPECT_EQ(cap.ErrorCount(), 1);
}
