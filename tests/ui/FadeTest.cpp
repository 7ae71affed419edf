// The screen fade frame by frame, its loading hints, and scene loads with a fade, one at a time.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

#include "UiTestSupport.h"
#include "career/Player.h"
#include "core/localization/Trl.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "ui/Fade.h"
#include "ui/actions/MUI_click_LoadScene_Fade.h"

using namespace eng;
using nlohmann::json;

namespace {

// Builds a fade from a JSON node, then steps frames and reads back its darkness, its hint text and
// the state of the scene loader that waits for it. The fade, the hint table, the player's progress
// and the loader are reached through statics, so a test sets up what it needs first: Place before
// a visible fade, Hints before a hint is drawn. Frame counts stand for time at 60 frames a second,
// so 30 frames make half a second.
class FadeTest : public UiTest {
protected:
    // These statics outlive a test: a finished mission count, basic mode or a stopped clock left
    // behind would change the hints and timings of the next one.
    void TearDown() override {
        Player::finishedMissions = 0;
        Player::basicMode = false;
        Time::SetTimeScale(1);
        UiTest::TearDown();
    }
    /// The fade as a scene places it on the UI camera: the quad, the hint and its shadow.
    static Fade* Place(bool fadeInOnAwake = true) {
        // A reference gives the child's path from the root, then the component type after the "#".
        // The hint's colour has green CC, which is 204 / 255 = 0.8; the fade-in test looks for
        // that value to see that only alpha changes.
        json node = {
            {"name", "FadeCamera"},
            {"components", {{{"type", "Fade"}, {"screen", "Quad#MeshRenderer"}, {"textM", "Hint#TextMesh"},
                             {"textS", "Hint/Shadow#TextMesh"}, {"fadeInOnAwake", fadeInOnAwake}}}},
            {"children",
             {{{"name", "Quad"},
               {"components", {{{"type", "MeshFilter"}, {"mesh", "MUI/Quad"}},
                               {{"type", "MeshRenderer"}, {"materials", {"MUI/Materials/Window"}}}}}},
              {{"name", "Hint"},
               {"components", {{{"type", "TextMesh"}, {"color", "#FFCC00FF"}}}},
               {"children", {{{"name", "Shadow"}, {"components", {{{"type", "TextMesh"}, {"color", "#00000080"}}}}}}}}}}};
        GameObject* go = TemplateLoader::Build(node, nullptr, "fade test");
        // A failed build gives null, so a caller can assert on the result before using it.
        return go ? go->GetComponent<Fade>() : nullptr;
    }
    static Renderer* Quad(Fade* f) { return f->screen.get(); }
    static float QuadAlpha(Fade* f) { return Quad(f)->material()->GetColor("_Color").a; }
    /// Hint keys "tHint_0" .. "tHint_<n-1>" as the only texts.
    static void Hints(int n) {
        Trl::initialized = true;
        // A fresh table drops the keys of an earlier call; otherwise a case with 3 keys would
        // still find the 25 of the case before it.
        Trl::data.emplace();
        for (int i = 0; i < n; ++i) (*Trl::data)["tHint_" + std::to_string(i)] = "hint " + std::to_string(i);
        // Zero is a real count, for a table without hints, so the reset uses -1. After the next
        // ChangeHint the count is expected to equal n.
        Fade::hintsNum = -1;
    }
};

// One black frame counted while placing and 14 stepped here make the fifteen. The clearing starts
// from the last of them, not from the creation of the fade.
TEST_F(FadeTest, ANewSceneHoldsBlackFifteenFramesThenClearsOverTwoSeconds) {
    Fade* f = Place();
    ASSERT_TRUE(f);
    ASSERT_EQ(Fade::instance.get(), f);
    EXPECT_TRUE(Fade::IsFadingIn());
    EXPECT_FALSE(Fade::IsFadingOut());
    EXPECT_TRUE(Quad(f)->enabled());
    // The placing counted the first black frame; 14 more frames stay fully black.
    for (int i = 0; i < 14; ++i) {
        RunFrames(1);
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(Fade::GetVal(), 1.0f);
        EXPECT_TRUE(Fade::IsFadingIn());
    }
    // The counter is used up while the value is still 1, so the next frame is the first that
    // clears.
    EXPECT_EQ(f->black, 0);
    // Then the 2 s of fade-in, counted from the last black frame.
    RunFrames(60);
    // 60 frames are 1 s of the 2 s, so the value is 1 - 1/2 = 0.5. Quad, hint and shadow must all
    // carry that same alpha.
    EXPECT_NEAR(Fade::GetVal(), 0.5f, 1e-3f);
    EXPECT_NEAR(QuadAlpha(f), 0.5f, 1e-3f);
    EXPECT_NEAR(f->textM->color().a, 0.5f, 1e-3f);
    EXPECT_NEAR(f->textS->color().a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(f->textM->color().g, 0.8f);  // the creation colour, with the fade's alpha
    EXPECT_TRUE(Fade::IsFadingIn());
    RunFrames(60);
    EXPECT_FALSE(Fade::IsFadingIn());
    EXPECT_FLOAT_EQ(Fade::GetVal(), 0.0f);
    // The value reaches 0 at the end of the 2 s; the quad is checked one frame later, when it must
    // no longer be drawn.
    RunFrames(1);
    EXPECT_FALSE(Quad(f)->enabled());
    EXPECT_FLOAT_EQ(Fade::GetVal(), 0.0f);
}

// The fade ends fully black and must not flash the scene at once: the quad stays for two more
// frames and is gone on the third.
TEST_F(FadeTest, OutRisesToBlackThenStaysTwoFramesBeforeTheQuadHides) {
    Fade* f = Place(false);
    EXPECT_FALSE(Quad(f)->enabled());
    EXPECT_FALSE(Fade::IsFadingIn());
    Fade::Out(1);
    EXPECT_TRUE(Fade::IsFadingOut());
    EXPECT_FLOAT_EQ(Fade::GetVal(), 0.0f);
    float last = 0;
    // Stops at frame 59, because frame 60 ends the fade and IsFadingOut turns false there. Frame
    // 30, for example, must give 30 / 60 = 0.5.
    for (int i = 1; i < 60; ++i) {
        RunFrames(1);
        EXPECT_NEAR(Fade::GetVal(), i / 60.0f, 1e-3f);
        EXPECT_GT(Fade::GetVal(), last);
        last = Fade::GetVal();
    }
    RunFrames(1);  // a = 1: the fade ends black
    EXPECT_FALSE(Fade::IsFadingOut());
    EXPECT_FLOAT_EQ(Fade::GetVal(), 1.0f);
    RunFrames(2);
    EXPECT_TRUE(Quad(f)->enabled());
    EXPECT_FLOAT_EQ(Fade::GetVal(), 1.0f);
    // With the quad hidden the value drops from 1 straight to 0, without a fade-in.
    RunFrames(1);
    EXPECT_FALSE(Quad(f)->enabled());
    EXPECT_FLOAT_EQ(Fade::GetVal(), 0.0f);
}

// No fade is placed here, so both calls must get by without an instance. Two log entries mean one
// for each call, and the value reads as clear.
TEST_F(FadeTest, WithoutAFadeTheCallsOnlyLog) {
    LogCapture log;
    Fade::Out(1);
    Fade::In(1);
    EXPECT_EQ(log.Count("Add Fade Script to MUI_Camera object"), 2);
    EXPECT_FALSE(Fade::IsFadingIn());
    EXPECT_FLOAT_EQ(Fade::GetVal(), 0.0f);
}

// The number of unlocked hints follows the finished missions, with at least one and at most as
// many as there are keys. With 4 missions, basic mode passes over hint 3 and takes hint 4 instead,
// so four hints remain in the draw.
TEST_F(FadeTest, HintsUnlockWithFinishedMissionsAndBasicModeSkipsAdvancedOnes) {
    struct Case {
        int keys, finished;
        bool basic;
        std::set<int> expected;
    } cases[] = {
        {25, 0, false, {0}},
        {25, 4, false, {0, 1, 2, 3}},
        {25, 4, true, {0, 1, 2, 4}},  // hint 3 is for advanced mode
        {3, 10, false, {0, 1, 2}},
        {0, 0, false, {0}},  // "tHint_0" itself, a missing key
        {0, 5, true, {0}},
    };
    // The draw is random; a fixed seed makes the 200 picks of each case the same on every run.
    Random::InitState(7);
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.keys) + " keys, " + std::to_string(k.finished) + " missions");
        Hints(k.keys);
        Player::finishedMissions = k.finished;
        Player::basicMode = k.basic;
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            Fade::ChangeHint();
            // Without keys the text is the key itself, "tHint_0", so the number is read after
            // another prefix.
            const std::string prefix = k.keys ? "hint " : "tHint_";
            // Searching backwards from position 0 can match only at the start, which makes this a
            // "starts with" test. It has to stop the test here, since stoi throws on text without
            // a number.
            ASSERT_EQ(Fade::text.rfind(prefix, 0), 0u) << Fade::text;
            seen.insert(std::stoi(Fade::text.substr(prefix.size())));
        }
        EXPECT_EQ(Fade::hintsNum, k.keys);
        // Comparing whole sets checks both ways: no locked hint was drawn, and no unlocked one was
        // left out.
        EXPECT_EQ(seen, k.expected);
    }
}

// With a single key the random pick is certain. In has to leave "kept" alone; a new pick would
// bring back "hint 0".
TEST_F(FadeTest, OutShowsANewHintAndInKeepsIt) {
    Hints(1);
    Fade* f = Place(false);
    Fade::Out(0.5f);
    EXPECT_EQ(f->textM->text(), "hint 0");
    EXPECT_EQ(f->textS->text(), "hint 0");
    Fade::SetText("kept");
    Fade::In(0.5f);
    EXPECT_EQ(f->textM->text(), "kept");
}

TEST_F(FadeTest, OneSceneLoadAtATimeThatUnpausesAndLoadsAfterTheFade) {
    // The scene name is looked up under the resource root, so the fixtures must be set before the
    // load starts.
    Resources::SetRoot(ZEL_SOURCE_DIR "/tests/fixtures/resources");
    Fade* f = Place(false);
    Time::SetTimeScale(0);  // started from a pause menu
    EXPECT_TRUE(MUI_click_LoadScene_Fade::LoadScane("test_scene_a", 0.5f));
    EXPECT_FALSE(MUI_click_LoadScene_Fade::LoadScane("test_scene_a", 0.5f));  // a second button, same frame
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(MUI_click_LoadScene_Fade::IsLoading());
    ASSERT_TRUE(GameObject::Find("Loading scene test_scene_a"));
    // The fade-out is checked after one frame, with the duration handed to LoadScane.
    RunFrames(1);
    EXPECT_TRUE(Fade::IsFadingOut());
    EXPECT_EQ(f->duration, 0.5f);
    Time::SetTimeScale(0);  // paused again meanwhile: the loader keeps the clock running
    RunFrames(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // 1 + 1 + 27 = 29 frames have run, one short of the 30 that make 0.5 s, so the old scene must
    // still be active. Three more frames cover the end of the fade and the load itself.
    RunFrames(27);
    EXPECT_NE(SceneManager::activeSceneName(), "test_scene_a");
    EXPECT_TRUE(MUI_click_LoadScene_Fade::IsLoading());
    RunFrames(3);
    EXPECT_EQ(SceneManager::activeSceneName(), "test_scene_a");
    EXPECT_FALSE(MUI_click_LoadScene_Fade::IsLoading());
    EXPECT_FALSE(GameObject::Find("Loading scene test_scene_a"));
    EXPECT_TRUE(MUI_click_LoadScene_Fade::LoadScane("test_scene_a", 0.5f));  // free again
}

// The action passes its own scene name and fade time on to the loader. Removing the loader before
// the load must also clear IsLoading, or later loads would be refused.
TEST_F(FadeTest, AClickActionStartsTheLoadAndTheRemovedLoaderFreesTheSlot) {
    auto* button = GameObject::Create("button");
    auto* a = button->AddComponent<MUI_click_LoadScene_Progress_Fade>();
    a->sceneName = "nowhere";
    a->fadeTime = 3;
    button->SendMessage("Click");
    ASSERT_TRUE(MUI_click_LoadScene_Fade::IsLoading());
    EXPECT_EQ(MUI_click_LoadScene_Fade::fadeLoad->sceneName, "nowhere");
    EXPECT_FLOAT_EQ(MUI_click_LoadScene_Fade::fadeLoad->fadeTime, 3.0f);
    Object::Destroy(MUI_click_LoadScene_Fade::fadeLoad->gameObject());
    // Destroy is deferred, so the loader goes only once a frame has run.
    RunFrames(1);
    EXPECT_FALSE(MUI_click_LoadScene_Fade::IsLoading());
}

}  // namespace
