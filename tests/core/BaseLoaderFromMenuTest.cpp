// The intro scene before the first finished mission, run from the built-in scene in simulated time:
// the nation's text at once, its voice after 1.5 s, the start button and saved options after 3 s.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "career/Player.h"
#include "core/CoreServicesTestSupport.h"
#include "core/audio/Radio.h"
#include "core/config/MUI_data.h"
#include "core/localization/Trl.h"
#include "core/startup/BaseLoaderFromMenu.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

using namespace eng;

namespace {

// Runs the intro on simulated frames, 60 to the second. The player's and the radio's state is
// static and outlives a scene, so it is cleared both before and after each test.
class BaseLoaderFromMenuTest : public zeltest::CoreServicesTest {
protected:
    void SetUp() override {
        CoreServicesTest::SetUp();
        Resources::SetRoot(ZEL_RESOURCE_DIR);
        ResetStatics();
    }
    void TearDown() override {
        ResetStatics();
        CoreServicesTest::TearDown();
    }
    static void ResetStatics() {
        // The value num stands for no career being open. Tests that need a nation set it after
        // this reset.
        Player::nation = eNation::num;
        Player::finishedMissions = 0;
        Radio::radioList.reset();
        Radio::lastPlayTimes.clear();
        Radio::data.clear();
        Radio::dir.clear();
    }
    /// Loads the built-in intro scene; its objects exist after this frame, their start comes next frame.
    static void LoadIntro() {
        // The nation and the mission count must be set before this call, because the routine reads
        // them when it starts on the frame after the load.
        SceneManager::LoadScene("Intro");
        RunFrames(1);
        ASSERT_EQ(SceneManager::activeSceneName(), "Intro");
    }
    // The path is relative to the Intro object, with a slash for each level, as in
    // "IntroText/Shadow". The helpers below use the result unchecked, so they may be called only
    // while the intro scene is active and the part exists.
    static Transform* Part(const std::string& path) { return GameObject::Find("Intro")->transform()->Find(path); }
    static std::string Text(const std::string& path) { return Part(path)->GetComponent<TextMesh>()->text(); }
    static bool Shown(const std::string& path) { return Part(path)->gameObject()->activeSelf(); }
    // Gives the name of the clip being heard, or an empty string when there is no source, no clip
    // or nothing playing, so it can be polled before the radio exists.
    static std::string Playing() {
        AudioSource* a = Radio::audios.get();
        return a && a->isPlaying() && a->clip ? a->clip->name() : "";
    }
    // A voice counts as asked for when its path is either in the radio list or already a key in
    // data, so the answer does not depend on how far loading has come.
    static bool RadioAsked(const std::string& path) {
        return (Radio::radioList && Radio::radioList->Has(path)) || Radio::data.count(path);
    }
    // The condition is tested before each frame, so one that already holds costs no frame. The
    // default of 300 frames is 5 s of simulated time, after which the condition is tested a last
    // time.
    static bool RunUntil(const std::function<bool()>& cond, int maxFrames = 300) {
        for (int i = 0; i < maxFrames && !cond(); ++i) Engine::RunFrame();
        return cond();
    }
    /// The friendsOnRadar switch as last saved to the options store.
    static char SavedFriendsOnRadar() {
        // The saved options are one string with a character per option, at the position of its
        // eCheck value. A string too short for that position, such as an empty one, gives '?',
        // which matches neither '0' nor '1'.
        const std::string s = PlainStore::Instance().GetString(MUI_data::StoreKey());
        const size_t i = static_cast<size_t>(eCheck::friendsOnRadar);
        return i < s.size() ? s[i] : '?';
    }
};

TEST_F(BaseLoaderFromMenuTest, ShowsTheTextThenPlaysTheVoiceThenOffersTheStart) {
    // The switch is stored as off first, so that a later '1' in the store can only come from the
    // intro's own save.
    MUI_data::Set(eCheck::friendsOnRadar, false);
    MUI_data::Save();
    Player::nation = eNation::rus;
    // Capturing begins before the scene loads, so messages written while its objects are created
    // count too.
    LogCapture log;
    LoadIntro();
    // At creation the text and the button are hidden.
    EXPECT_FALSE(Shown("IntroText"));
    EXPECT_FALSE(Shown("StartButton"));

    RunFrames(1);  // start: the routine runs up to its first wait
    const std::string text = Trl::Get("t_IntroRUS");
    EXPECT_EQ(text, "1941. The eastern front.\nYour squadron holds the line above the river.");
    EXPECT_TRUE(Shown("IntroText"));
    // The shadow is a child of the text, so it is visible only if its parent is active as well;
    // activeInHierarchy covers both.
    EXPECT_TRUE(Part("IntroText/Shadow")->gameObject()->activeInHierarchy());
    EXPECT_EQ(Text("IntroText"), text);
    EXPECT_EQ(Text("IntroText/Shadow"), text);
    // The switch turns on in memory at once, while the stored copy must stay off until the button
    // appears. The two are checked apart.
    EXPECT_TRUE(MUI_data::Get(eCheck::friendsOnRadar));
    EXPECT_EQ(SavedFriendsOnRadar(), '0') << "switched on, not yet saved";
    EXPECT_FALSE(Radio::instance) << "no voice before 1.5 s";

    // Frame by frame: when the voice is asked for, and when the button shows.
    int voiceAt = -1, buttonAt = -1;
    // Stops at the button or after 240 frames, which is 4 s. Anything that never happens keeps its
    // -1 and fails the timing checks below.
    for (int f = 1; f <= 240 && buttonAt < 0; ++f) {
        RunFrames(1);
        if (voiceAt < 0 && RadioAsked("Intro/IntroRUS")) voiceAt = f;
        if (buttonAt < 0 && Shown("StartButton")) buttonAt = f;
        // Up to the frame that brings the button, neither the save nor the mission preparation may
        // have happened. Both are checked again after the loop, when they must have.
        if (buttonAt < 0) {
            EXPECT_EQ(SavedFriendsOnRadar(), '0') << "frame " << f;
            EXPECT_FALSE(log.Contains("InitFirstMission")) << "frame " << f;
        }
    }
    // At 60 frames a second, 1.5 s is frame 90 and 3 s is frame 180. One frame either way is
    // allowed because the waits are sums of rounded frame times.
    EXPECT_NEAR(voiceAt, 90, 1);
    EXPECT_NEAR(buttonAt, 180, 1);
    EXPECT_TRUE(log.Contains("InitFirstMission")) << "the generator on the intro object prepared the mission";
    EXPECT_EQ(SavedFriendsOnRadar(), '1');
    EXPECT_EQ(Text("IntroText"), text) << "the text stays";
    // A voice that was asked for need not be audible yet, so this runs further frames until the
    // clip plays.
    EXPECT_TRUE(RunUntil([] { return Playing() == "IntroRUS"; })) << "the voice clip plays";
    EXPECT_EQ(log.ErrorCount(), 0);

    // The button's action loads the mission.
    GameObject::Find("Intro")->SendMessage("StartNow", {}, SendMessageOptions::RequireReceiver);
    // The button's action only asks for the scene; the test gives it a frame before looking at the
    // active one.
    RunFrames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "mission");
}

TEST_F(BaseLoaderFromMenuTest, EachNationHasItsOwnTextAndVoice) {
    // The name serves three purposes: with "t_" in front it is the text's key, below "Intro/" it
    // is the voice's path, and alone it is the clip's name.
    struct Case {
        eNation nation;
        const char* name;
        const char* opening;
        bool error;
    };
    const Case cases[] = {
        {eNation::us, "IntroUS", "1942. The Pacific.", false},
        {eNation::en, "IntroEN", "1940. Over the Channel.", false},
        {eNation::rus, "IntroRUS", "1941. The eastern front.", false},
        {eNation::ger, "IntroGER", "1939. The first days.", false},
        {eNation::jap, "IntroJAP", "1941. Dawn over the ocean.", false},
        // No career open: logged, and the first nation's intro stands in.
        {eNation::num, "IntroUS", "1942. The Pacific.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test and so get no SetUp between them. Without this reset a voice
        // asked for by the previous case could still be in the radio's tables.
        ResetStatics();
        Player::nation = c.nation;
        LogCapture log;
        LoadIntro();
        RunFrames(1);
        EXPECT_EQ(Text("IntroText"), Trl::Get(std::string("t_") + c.name));
        // rfind with position 0 can match only at the start, so this is a prefix test. It also
        // catches a missing translation, which the comparison with Trl::Get alone could let
        // through.
        EXPECT_EQ(Text("IntroText").rfind(c.opening, 0), 0u) << Text("IntroText");
        EXPECT_EQ(Text("IntroText/Shadow"), Text("IntroText"));
        // With the start frame already run, 92 more go just past the 90 frames at which the voice
        // is due.
        RunFrames(92);
        EXPECT_TRUE(RadioAsked(std::string("Intro/") + c.name));
        EXPECT_TRUE(RunUntil([&] { return Playing() == c.name; }));
        // The text stands on the screen once: its voice brings no subtitle repeating it.
        ASSERT_TRUE(Radio::instance);
        // Asserts that there are subtitle fields to look at; an empty list would let the loop
        // pass.
        ASSERT_GE(Radio::instance->subtitles.size(), 2u);
        for (const auto& s : Radio::instance->subtitles) {
            ASSERT_TRUE(s.get());
            EXPECT_EQ(s->text(), "");
        }
        // Compared both ways: an error must be logged without a career and must not be logged with
        // one.
        EXPECT_EQ(log.ErrorCount() > 0, c.error);
    }
}

TEST_F(BaseLoaderFromMenuTest, AFinishedMissionGoesStraightToTheBase) {
    // One finished mission is enough to skip the intro. The nation is valid, so the count alone
    // makes the difference.
    Player::finishedMissions = 1;
    Player::nation = eNation::ger;
    LogCapture log;
    LoadIntro();
    RunFrames(1);  // start: the base is asked for
    EXPECT_EQ(SceneManager::activeSceneName(), "base");
    EXPECT_FALSE(log.Contains("InitFirstMission"));
    EXPECT_FALSE(Radio::radioList) << "no voice";
    // The key being absent shows that the path to the base leaves before the step that saves the
    // options.
    EXPECT_FALSE(PlainStore::Instance().HasKey(MUI_data::StoreKey())) << "options not saved";
}

TEST_F(BaseLoaderFromMenuTest, MissingTextsButtonAndGeneratorAreSkipped) {
    Player::nation = eNation::us;
    GameObject* text = GameObject::Create("text");
    auto* tm = text->AddComponent<TextMesh>();
    // Builds the loader from a node with no other component and no children, so it has neither a
    // button nor a mission generator to find.
    const nlohmann::json node = {{"name", "intro"}, {"components", {{{"type", "BaseLoaderFromMenu"}}}}};
    GameObject* go = TemplateLoader::Build(node, nullptr, "test");
    auto* b = go->GetComponent<BaseLoaderFromMenu>();
    // The empty handle comes first on purpose: the text in element 1 is filled only if a missing
    // element is skipped and does not end the loop.
    b->tm = {Handle<TextMesh>(), Handle<TextMesh>(tm)};  // element 0 missing
    LogCapture log;
    RunFrames(1);
    EXPECT_EQ(tm->text(), Trl::Get("t_IntroUS"));
    EXPECT_TRUE(text->activeSelf());
    // Together with the start frame this makes 201 frames, or 3.35 s, which is past the 3 s at
    // which the sequence ends.
    RunFrames(200);
    EXPECT_TRUE(RadioAsked("Intro/IntroUS"));
    EXPECT_TRUE(MUI_data::Get(eCheck::friendsOnRadar));
    EXPECT_TRUE(PlainStore::Instance().HasKey(MUI_data::StoreKey())) << "the sequence ran to its end";
    EXPECT_FALSE(log.Contains("InitFirstMission"));
    EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
