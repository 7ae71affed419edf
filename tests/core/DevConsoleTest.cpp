// The developer console: messages before it exists, the prefix filter, word wrap and clipping by
// measured text against the screen size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/devtools/DevConsole.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "support/SceneTestSupport.h"

using namespace eng;

namespace {

class DevConsoleTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Resources::SetRoot(ZEL_RESOURCE_DIR);  // the fonts
        // The text collected before a console exists is static, so leftovers from another test
        // would show up in the first console made here.
        DevConsole::startText.clear();
        // Large enough that nothing wraps or is clipped until a test sets a smaller screen.
        RenderSystem::SetScreenSize(4000, 4000);
    }
    void TearDown() override {
        DevConsole::startText.clear();
        RenderSystem::SetScreenSize(1280, 720);
        SceneTest::TearDown();
    }
    // A console whose text sits under a parent that scales text units to pixels.
    DevConsole* Console(bool start = true) {
        GameObject* root = GameObject::Create("console");
        GameObject* canvas = GameObject::Create("canvas", root->transform());
        // The scale of 2 makes text units differ from pixels, so a console that compared unscaled
        // sizes with the screen would fail the wrap and clip tests. Measure multiplies by the same
        // 2.
        canvas->transform()->SetLocalScale({2, 2, 2});
        GameObject* text = GameObject::Create("text", canvas->transform());
        tm = text->AddComponent<TextMesh>();
        auto* c = root->AddComponent<DevConsole>();
        c->textUI = Handle<TextMesh>(tm);
        // Keeps the messages out of the engine log; the test of the echo turns this on itself.
        c->outputToDebugLog = false;
        if (start) RunFrames(1);
        return c;
    }
    // Width and height of a text on screen, as the console measures it.
    Vector2 Measure(const std::string& s) {
        // Needs a console that has started: the probe copies the font size of tm, and that size is
        // set in the console's start step. Measuring earlier would give sizes for another font
        // height.
        GameObject* go = GameObject::Create("probe");
        auto* t = go->AddComponent<TextMesh>();
        t->SetFontSize(tm->fontSize());
        t->SetText(s);
        Vector2 size(t->layout().width * 2, t->layout().height * 2);
        // Removed at once and not at the end of a frame, so no probe is left in the scene while
        // the console is tested.
        Object::DestroyImmediate(go);
        return size;
    }
    // Set by Console and read by Measure and the tests, so Console has to be called first.
    TextMesh* tm = nullptr;
};

TEST_F(DevConsoleTest, MessagesBeforeTheConsoleShowAtItsStart) {
    DevConsole::Log("a");
    DevConsole::Log("b\n");
    DevConsole::Log("");
    // Each message ends in exactly one line break: "a" gets one, "b\n" keeps its own, and the
    // empty message adds nothing, not even a blank line.
    EXPECT_EQ(DevConsole::startText, "a\nb\n");
    EXPECT_FALSE(DevConsole::IsLogging());
    Console();
    EXPECT_TRUE(DevConsole::IsLogging());
    EXPECT_EQ(tm->text(), "a\nb\n");
    // The waiting text is handed over and emptied, so it can't be shown a second time.
    EXPECT_TRUE(DevConsole::startText.empty());
    // Font size from the screen density: 2.5 mm high.
    EXPECT_EQ(tm->fontSize(), Mathf::RoundToInt(RenderSystem::dpi() * 2.5f / 25.4f));
}

TEST_F(DevConsoleTest, PrefixFilterIgnoresCaseAndAnEmptyListPassesAll) {
    struct Case {
        std::vector<std::string> prefixes;
        std::string msg;
        bool shown;
    };
    const Case cases[] = {
        {{"AI", "Net"}, "ai: target lost", true},
        {{"AI", "Net"}, "NET down", true},
        {{"AI", "Net"}, "Physics: slow", false},
        {{"AI", "Net"}, "A", false},  // shorter than every prefix
        {{}, "Physics: slow", true},
    };
    DevConsole* c = Console();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.msg);
        c->filterLogPrefixes = k.prefixes;
        // Empties the text between the cases, so a filtered message has to leave it empty and a
        // shown one stands alone.
        DevConsole::Clear();
        DevConsole::Log(k.msg);
        EXPECT_EQ(tm->text(), k.shown ? k.msg + "\n" : "");
    }
}

TEST_F(DevConsoleTest, EchoesToTheEngineLogWhenAsked) {
    DevConsole* c = Console();
    c->outputToDebugLog = true;
    // The two outputs are independent: with the screen output off, the message still reaches the
    // engine log.
    c->outputToGUI = false;
    LogCapture log;
    DevConsole::Log("hello there");
    EXPECT_TRUE(log.Contains("hello there"));
    EXPECT_EQ(tm->text(), "");
}

TEST_F(DevConsoleTest, WrapsAtBlanksAndKeepsAWideWordWhole) {
    Console();
    // One pixel is added because the cast to int cuts off the fraction; without it the screen
    // could be slightly narrower than "aa aa", and the first line would break too early.
    const float width = Measure("aa aa").x + 1;
    RenderSystem::SetScreenSize(static_cast<int>(width), 4000);
    const std::string msg = "aa aa aa aa aa";
    DevConsole::Log(msg);
    const std::string text = tm->text();
    // The loop below collects only text that ends in a line break, so an unfinished last line
    // would be lost without notice.
    ASSERT_EQ(text.back(), '\n');
    std::vector<std::string> lines;
    for (size_t a = 0, b; (b = text.find('\n', a)) != std::string::npos; a = b + 1) lines.push_back(text.substr(a, b - a));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "aa aa");
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        joined += lines[i];
        EXPECT_LE(Measure(lines[i]).x, width) << lines[i];
        // Continuation lines begin with the blank they were cut at.
        if (i > 0) { EXPECT_EQ(lines[i][0], ' '); }
    }
    // Wrapping adds line breaks and drops nothing: since each blank stays at the head of the next
    // line, joining the lines with nothing in between gives back the message.
    EXPECT_EQ(joined, msg);
    DevConsole::Clear();
    DevConsole::Log("abcdefghijklmnop xy");
    // The long word has no blank to cut at, so it stays whole even though it sticks out of the
    // screen; the next line starts at the first blank after it.
    EXPECT_EQ(tm->text(), "abcdefghijklmnop\n xy\n");
    // Measuring leaves the text element as it was.
    EXPECT_TRUE(tm->gameObject()->activeSelf());
}

TEST_F(DevConsoleTest, ClipsTheOldestLinesToTheScreenHeight) {
    Console();
    // Room for exactly three lines, with one pixel more for the fraction lost in the cast. Five
    // messages are logged, so l1 and l2 have to go.
    RenderSystem::SetScreenSize(4000, static_cast<int>(Measure("l3\nl4\nl5\n").y) + 1);
    for (int i = 1; i <= 5; ++i) DevConsole::Log("l" + std::to_string(i));
    EXPECT_EQ(tm->text(), "l3\nl4\nl5\n");
    // A line taller than the screen goes with its line break.
    RenderSystem::SetScreenSize(4000, 1);
    DevConsole::Log("l6");
    EXPECT_EQ(tm->text(), "");
}

TEST_F(DevConsoleTest, AnInactiveConsoleDropsMessagesAndASecondCopyRemovesItself) {
    DevConsole* c = Console();
    c->gameObject()->SetActive(false);
    // Without a console messages wait in startText, but an existing inactive one loses them: after
    // it is active again only "kept" appears.
    DevConsole::Log("lost");
    c->gameObject()->SetActive(true);
    DevConsole::Log("kept");
    EXPECT_EQ(tm->text(), "kept\n");
    GameObject* second = GameObject::Create("second");
    second->AddComponent<DevConsole>();
    Handle<GameObject> alive(second);
    RunFrames(1);
    // The second copy takes its whole object with it, while instance still points to the first, so
    // a scene that brings its own console does not replace the running one.
    EXPECT_FALSE(alive);
    EXPECT_EQ(DevConsole::instance.get(), c);
    EXPECT_TRUE(c->gameObject()->keptAlive());
}

}  // namespace
