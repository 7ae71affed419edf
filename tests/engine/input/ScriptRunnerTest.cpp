// The scripted run in-process: the e2e script file against the input test scene.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/ActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptRunner.h"
#include "engine/io/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

using namespace eng;

namespace {

class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Init(EngineOptions{});
        Resources::SetRoot(ZEL_RESOURCE_DIR);
        ActionMap::SetPersistBindings(false);
        InputSystem::Init();
        InputSystem::Reset();
        Application::quitRequested = false;
    }
    void TearDown() override {
        Engine::Shutdown();
        ActionMap::Clear();
        InputSystem::Reset();
        Application::quitRequested = false;
    }
    static void RunUntilDone(ScriptRunner& r, int maxFrames) {
        for (int i = 0; i < maxFrames && !r.done(); ++i) Engine::RunFrame();
    }
};

TEST_F(ScriptRunnerTest, TheE2eScriptPassesAgainstTheInputScene) {
    ScriptRunner r;
    ASSERT_TRUE(r.LoadFile(ZEL_SOURCE_DIR "/tests/e2e/input_basic.zscript"));
    SceneManager::LoadScene("e2e_input_test");
    r.Start();
    RunUntilDone(r, 300);
    EXPECT_TRUE(r.done());
    EXPECT_EQ(r.exitCode(), 0) << r.failure();
    EXPECT_TRUE(Application::quitRequested);
}

TEST_F(ScriptRunnerTest, FailuresNameTheirLine) {
    struct Case {
        const char* script;
        const char* failure;
    };
    const Case cases[] = {
        {"check object Nobody\n", "script:1: check object Nobody: no object"},
        {"# comment\n\ncheck log \"never logged\"\n", "script:3:"},
        {"wait object Ghost timeout 0.05\n", "timed out"},
        {"tap object Nobody\n", "no active object"},
        {"pad button A press\n", "no scripted gamepad"},
        {"action NoSuchAction press\n", "unknown action"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptRunner r;
        r.SetQuitWhenDone(false);
        ASSERT_TRUE(r.LoadText(c.script));
        r.Start();
        RunUntilDone(r, 600);
        EXPECT_EQ(r.exitCode(), 1);
        EXPECT_NE(r.failure().find(c.failure), std::string::npos) << r.failure();
    }
}

TEST_F(ScriptRunnerTest, BadLinesAreRefusedWhenRead) {
    ScriptRunner r;
    EXPECT_FALSE(r.LoadText("jump 3\n@x key press A\n"));
    EXPECT_FALSE(r.LoadFile("/nonexistent/script.txt"));
    // A folder opens as a stream that reads nothing, which must not make an empty script that passes.
    LogCapture log;
    EXPECT_FALSE(r.LoadFile(ZEL_SOURCE_DIR "/tests/e2e"));
    EXPECT_TRUE(log.ContainsError("(a folder, not a file)"));
}

TEST_F(ScriptRunnerTest, FrameStampsWaitForTheirFrame) {
    ScriptRunner r;
    r.SetQuitWhenDone(false);
    ASSERT_TRUE(r.LoadText("@20 log stamped\n"));
    r.Start();
    int start = Time::frameCount();
    RunUntilDone(r, 100);
    EXPECT_EQ(r.exitCode(), 0);
    EXPECT_GE(Time::frameCount(), 20);
    EXPECT_GE(Time::frameCount() - start, 1);
}

}  // namespace
