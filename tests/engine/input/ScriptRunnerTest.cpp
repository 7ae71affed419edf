// The scripted run in-process: the e2e script file against the input test scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/ActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptRunner.h"
#include "engine/io/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/SceneManager.h"

using namespace eng;

namespace {

// Fixture for scripts that run inside a real engine loop. Scripts advance only when
// Engine::RunFrame() is called, so each test starts a runner and then pumps frames until it is
// done or a frame budget is spent.
class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Init(EngineOptions{});
        Resources::SetRoot(ZEL_RESOURCE_DIR);
        ActionMap::SetPersistBindings(false);
        InputSystem::Init();
        InputSystem::Reset();
        // This flag is static, and a runner with its default settings raises it when it ends, so
        // it is cleared before and after each test.
        Application::quitRequested = false;
    }
    void TearDown() override {
        Engine::Shutdown();
        ActionMap::Clear();
        InputSystem::Reset();
        Application::quitRequested = false;
    }
    // Returns silently when the frames run out. Callers that need the script to have ended must
    // check done() themselves.
    static void RunUntilDone(ScriptRunner& r, int maxFrames) {
        for (int i = 0; i < maxFrames && !r.done(); ++i) Engine::RunFrame();
    }
    /// Runs a script text to its end within `maxFrames` frames; its failure, "" when it passed.
    static std::string RunText(const std::string& text, int maxFrames) {
        ScriptRunner r;
        // A script that ends would otherwise ask the application to quit, which only the e2e test
        // wants to see.
        r.SetQuitWhenDone(false);
        // EXPECT and not ASSERT: the ASSERT macros return without a value, so they don't compile
        // in a function that returns a string.
        EXPECT_TRUE(r.LoadText(text));
        r.Start();
        RunUntilDone(r, maxFrames);
        EXPECT_TRUE(r.done());
        // The exit code and the failure text must agree: 0 goes with an empty text, 1 with any
        // other.
        EXPECT_EQ(r.exitCode(), r.failure().empty() ? 0 : 1) << r.failure();
        return r.failure();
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
    // SetQuitWhenDone was not called, so this also checks that quitting at the end is the default.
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
        // The wait row fails only once its timeout has passed, which takes an unknown number of
        // frames, hence a budget far above the 10 used elsewhere.
        const std::string failure = RunText(c.script, 600);
        EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
    }
}

TEST_F(ScriptRunnerTest, ActivityChecksFindHiddenObjectsByTheirPath) {
    // Two objects of one name under different roots; the one asked for lies in a hidden panel.
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", root->transform());
    GameObject::Create("List", panel->transform());
    // Only the panel is switched off. The List below it still has to count as inactive, so the
    // checks look at the whole chain of parents and not just at the object's own flag.
    panel->SetActive(false);
    // This List is active. A lookup by the last name alone could pick it for Root/Panel/List and
    // give the wrong answer.
    GameObject::Create("List", GameObject::Create("Other")->transform());
    struct Case {
        const char* script;
        const char* failure;  // "" passes
    };
    const Case cases[] = {
        {"check inactive Root/Panel/List\ncheck active Other/List\ncheck missing Root/Nothing\n", ""},
        {"check active Root/Panel/List\n", "object is inactive"},
        {"check inactive Other/List\n", "object is active"},
        {"check inactive Root/Nothing\n", "no such object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const std::string failure = RunText(c.script, 10);
        if (*c.failure) {
            EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
        } else {
            EXPECT_EQ(failure, "");
        }
    }
}

TEST_F(ScriptRunnerTest, ActivityChecksFollowAPathPastADestroyedEntryAndATemplateOfTheSameName) {
    // A list rebuilt in the frame the script checks it: the old card is destroyed but stays until the
    // frame ends; the new one of its name is hidden. The list's template shares its cards' name and
    // has no badge.
    auto rebuiltList = [] {
        GameObject* window = GameObject::Create("Window");
        GameObject* list = GameObject::Create("List", window->transform());
        GameObject::Create("Card", list->transform());
        GameObject* old = GameObject::Create("Card0", list->transform());
        GameObject::Create("Name", old->transform());
        // Destruction is deferred, so two entries called Card0 now lie side by side: the old one,
        // still active, and the hidden new one. A walk that took the first match would report
        // Card0/Name as active.
        Object::Destroy(old);
        GameObject* card = GameObject::Create("Card0", list->transform());
        GameObject::Create("Name", card->transform());
        card->SetActive(false);
        // The second Card has the Badge that the first lacks. To find Window/List/Card/Badge the
        // walk must go on to the next sibling of the same name when the first one leads nowhere.
        GameObject* copy = GameObject::Create("Card", list->transform());
        GameObject::Create("Badge", copy->transform());
        return window;
    };
    // The last row has no match because neither Card has a Name child; those below Card0 must not
    // count, as names are compared whole.
    const struct {
        const char* script;
        const char* failure;  // "" passes
    } cases[] = {
        {"check inactive Window/List/Card0/Name\ncheck inactive Window/List/Card0\n", ""},
        {"check active Window/List/Card/Badge\ncheck object Window/List/Card/Badge\n", ""},
        {"check active Window/List/Card0/Name\n", "object is inactive"},
        {"check missing Window/List/Card/Badge\n", "exists"},
        {"check inactive Window/List/Card/Name\n", "no such object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        GameObject* window = rebuiltList();
        // A single frame is the point: after it the destroyed card is gone and the rows would no
        // longer meet two entries of one name. Both lines of the first two scripts must therefore
        // finish in that frame.
        const std::string failure = RunText(c.script, 1);
        if (*c.failure) {
            EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
        } else {
            EXPECT_EQ(failure, "");
        }
        // Removed at once, so the next row's paths can't lead into this row's Window.
        Object::DestroyImmediate(window);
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

TEST_F(ScriptRunnerTest, AddedCommandsRunWithTheirWordsAndFailWithTheirReason) {
    std::vector<std::string> seen;
    // A command gets all words of its line, its own name first, with a quoted part as one word. An
    // empty return means success; any other text becomes the reason of the failure.
    ASSERT_TRUE(ScriptRunner::AddCommand("probe", [&](const std::vector<std::string>& w) -> std::string {
        seen = w;
        return w.size() > 1 && w[1] == "bad" ? "probe refused" : "";
    }));
    // The name of a built-in command is taken, so the registration is refused.
    EXPECT_FALSE(ScriptRunner::AddCommand("wait", [](const std::vector<std::string>&) { return std::string(); }));

    EXPECT_EQ(RunText("probe one \"two words\"\n", 10), "");
    EXPECT_EQ(seen, (std::vector<std::string>{"probe", "one", "two words"}));

    const std::string failure = RunText("log before\nprobe bad\nlog after\n", 10);
    EXPECT_NE(failure.find("script:2: probe bad: probe refused"), std::string::npos) << failure;
}

TEST_F(ScriptRunnerTest, FrameStampsWaitForTheirFrame) {
    ScriptRunner r;
    r.SetQuitWhenDone(false);
    ASSERT_TRUE(r.LoadText("@20 log stamped\n"));
    r.Start();
    int start = Time::frameCount();
    RunUntilDone(r, 100);
    EXPECT_EQ(r.exitCode(), 0);
    // At least 20, not exactly: the frame counter may already be past the stamp when the script
    // starts.
    EXPECT_GE(Time::frameCount(), 20);
    // Even with a stamp already in the past, the command runs inside a frame and not during
    // LoadText or Start.
    EXPECT_GE(Time::frameCount() - start, 1);
}

TEST_F(ScriptRunnerTest, NumbersThatAreNotFiniteOrOutOfRangeAreRefusedWithTheirLine) {
    // With the map loaded FlyHorizontal is a known action, so its row is refused for the value nan
    // and not for the name.
    ASSERT_TRUE(ActionMap::Load("INPUT/ControllerInput"));
    struct Case {
        const char* file;
        const char* failure;  // "" when the line is refused as the script is read
    };
    // Bad stamps are found while the script is read. Bad arguments are found only when their line
    // runs, so those files load and then fail with exit code 1.
    const Case cases[] = {
        {"script-stamp-huge.zs", ""},
        {"script-stamp-nan.zs", ""},
        {"script-mouse-huge.zs", ":1: mouse down 1e10: expected a mouse button 0 to 4"},
        {"script-mouse-index.zs", ":1: mouse down 99999: expected a mouse button 0 to 4"},
        {"script-touch-huge.zs", ":1: touch begin -1e20 1 1: expected touch ACTION ID X Y"},
        {"script-wait-huge.zs", ":1: wait frames 1e300: expected wait frames N"},
        {"script-pad-axis.zs", ":2: pad axis LeftStickX 1e300: expected pad axis NAME VALUE"},
        {"script-action-nan.zs", ":1: action FlyHorizontal nan: expected down, up, press or a value"},
    };
    const std::string dir = ZEL_SOURCE_DIR "/tests/fixtures/fault-inputs/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ScriptRunner r;
        r.SetQuitWhenDone(false);
        LogCapture log;
        if (!*c.failure) {
            EXPECT_FALSE(r.LoadFile(dir + c.file));
            EXPECT_TRUE(log.ContainsError(std::string(c.file) + ":1: bad frame stamp"));
            continue;
        }
        ASSERT_TRUE(r.LoadFile(dir + c.file));
        r.Start();
        RunUntilDone(r, 30);
        EXPECT_EQ(r.exitCode(), 1);
        // A script loaded from a file is named by that file in the message, where LoadText uses
        // the word script.
        EXPECT_NE(r.failure().find(std::string(c.file) + c.failure), std::string::npos) << r.failure();
    }
    // The largest frame count is a wait like any other, not a wrapped one that ends at once.
    ScriptRunner r;
    r.SetQuitWhenDone(false);
    ASSERT_TRUE(r.LoadFile(dir + "script-wait-overflow.zs"));
    r.Start();
    RunUntilDone(r, 5);
    // Five frames are enough to tell: a count that had wrapped to zero or below would be done by
    // now.
    EXPECT_FALSE(r.done());
    EXPECT_EQ(r.failure(), "");
}

}  // namespace
