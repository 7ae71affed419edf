// A fixture for tests that run frames: a fresh engine with fixed 60 fps frames, the test resources, and
// every registered process-wide state reset before and after.
#pragma once
#include <gtest/gtest.h>

#include "engine/base/TestReset.h"
#include "engine/base/Time.h"
#include "engine/io/Resources.h"
#include "engine/scene/Engine.h"

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::EngineOptions o;
        o.headless = true;
        o.fixedFrameLength = 1.0f / 60.0f;
        eng::Engine::Init(o);
        eng::TestReset::All();
        eng::Resources::SetRoot(ZEL_SOURCE_DIR "/tests/fixtures/resources");
    }
    void TearDown() override {
        eng::Engine::Shutdown();
        eng::TestReset::All();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
    }
    static void RunFrames(int n) {
        for (int i = 0; i < n; ++i) eng::Engine::RunFrame();
    }
};
