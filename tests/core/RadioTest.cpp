// Radio messages on OpenAL Soft's null output with clips made in a temporary resource folder: repeat
// delays, the queue, recorded versions, subtitles and the radio's life per scene.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "AudioTestSupport.h"
#include "core/audio/Radio.h"
#include "core/audio/RadioList.h"
#include "core/config/MUI_data.h"
#include "core/localization/Trl.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "missions/Mission.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// The queue holds roger, letsDoIt, roger after the four calls: the third call is dropped, the
// fourth is not. Get on an empty list gives an empty text instead of failing.
TEST(RadioListTest, QueueInOrderWithoutDuplicates) {
    RadioList q;
    EXPECT_TRUE(q.Empty());
    EXPECT_EQ(q.Get(), "");
    q.Add("Misc/roger");
    q.AddDifferent("Misc/letsDoIt");
    q.AddDifferent("Misc/roger");  // already waiting
    q.Add("Misc/roger");           // Add does not check
    EXPECT_TRUE(q.Has("Misc/letsDoIt"));
    EXPECT_FALSE(q.Has("Misc/targetAcquired"));
    EXPECT_EQ(q.head->data, "Misc/roger");
    EXPECT_EQ(q.tail->data, "Misc/roger");
    EXPECT_EQ(q.Get(), "Misc/roger");
    EXPECT_EQ(q.Get(), "Misc/letsDoIt");
    EXPECT_EQ(q.Get(), "Misc/roger");
    EXPECT_TRUE(q.Empty());
    EXPECT_EQ(q.head, nullptr);
    // Only waiting entries count as duplicates, so a path that has already been taken out is
    // accepted again.
    q.AddDifferent("Misc/roger");
    EXPECT_FALSE(q.Empty());
    for (int i = 0; i < 100000; ++i) q.Add("x" + std::to_string(i));
    q.Clear();  // a long queue goes without deep recursion
    EXPECT_TRUE(q.Empty());
    EXPECT_EQ(q.Get(), "");
}

// Numbers are padded to two digits but never cut, matching clip names such as roger_01.
TEST(RadioListTest, VersionTexts) {
    EXPECT_EQ(Radio::VersionText(1), "01");
    EXPECT_EQ(Radio::VersionText(9), "09");
    EXPECT_EQ(Radio::VersionText(10), "10");
    EXPECT_EQ(Radio::VersionText(123), "123");
}

// Gives each test its own resource folder and clears Radio's static state, since the queue, repeat
// times and version counts would otherwise carry over from one test to the next.
class RadioTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        dir_ = UseOwnResources("radio");
        fs::create_directories(dir_ / "_PARAMETERS");
        for (const char* d : {"fonts", "shaders"}) fs::create_directory_symlink(fs::path(ZEL_RESOURCE_DIR) / d, dir_ / d);
        for (const char* t : {"RadioMission.json", "RadioBase.json"})
            fs::copy_file(fs::path(ZEL_RESOURCE_DIR) / "_PARAMETERS" / t, dir_ / "_PARAMETERS" / t);
        // The set is chosen for its gaps: roger has three versions, letsDoIt one, the Destroyed
        // and Intro clips carry no number, and flyingHome is left out so that a test can ask for a
        // clip that does not exist.
        for (const char* c : {"Misc/roger_01", "Misc/roger_02", "Misc/roger_03", "Misc/letsDoIt_01",
                              "Misc/targetAcquired_01", "Destroyed/tankDestroyed", "Destroyed/truckDestroyed",
                              "Intro/IntroUS", "OrdersIntro/orders_intro_01"})
            Clip(c);
        // Drops resources cached under the previous folder, so that lookups find the files just
        // written.
        Resources::ClearCache();
        ResetRadio();
        MUI_data::Set(eCheck::showSubtitles, true);
        MUI_data::SetFloat(eSlider::volumeInterface, 0.8f);
        // A key is "t_" plus the clip name, as in t_roger_02. The unnumbered IntroUS keeps a
        // trailing underscore, and the destruction reports have no text here.
        Trl::SetLanguageFromText("EN", "t_roger_01=Roger.\nt_roger_02=Roger that.\nt_roger_03=Copy.\n"
                                       "t_letsDoIt_01=Let's do it!\nt_IntroUS_=Welcome.\n",
                                 false);
        Trl::current = "EN";
        Trl::initialized = true;
        Mission::on = false;
    }
    void TearDown() override {
        AudioTest::TearDown();
        ResetRadio();
    }
    static void ResetRadio() {
        Radio::radioList.reset();
        Radio::lastPlayTimes.clear();
        Radio::data.clear();
        Radio::dir.clear();
        Radio::localizedVO = {"EN"};
    }
    // The folder has to match what GetRadioDir returns for English, otherwise the radio would look
    // elsewhere.
    void Clip(const std::string& path) {
        WriteTone(dir_ / "RADIO" / "EN" / (path + ".wav"), 0.2f, false);
    }
    // Sound advances in real time while frames are simulated, so each frame is followed by a 1 ms
    // sleep to let a clip start or end. After maxFrames the condition is tested once more, so the
    // effect of the last frame counts.
    static bool RunUntil(const std::function<bool()>& cond, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (cond()) return true;
            Engine::RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return cond();
    }
    // Empty when there is no source, when it has stopped or when it has no clip. The name comes
    // without its folder, such as "roger_01".
    static std::string Playing() {
        AudioSource* a = Radio::audios.get();
        return a && a->isPlaying() && a->clip ? a->clip->name() : "";
    }
    // Returns "?" when the radio or the subtitle object is missing, which keeps that case apart
    // from an existing subtitle with empty text.
    static std::string Subtitle(int i) {
        Radio* r = Radio::instance.get();
        return r && r->subtitles.size() > static_cast<size_t>(i) && r->subtitles[i] ? r->subtitles[i]->text() : "?";
    }
    // The list does not exist until a message needs it, hence the null check.
    static bool Waiting(const std::string& path) { return Radio::radioList && Radio::radioList->Has(path); }
    fs::path dir_;
};

TEST_F(RadioTest, FirstMessageCreatesTheSceneRadioFromTheBaseOrMissionTemplate) {
    Radio::Message(eRadio::roger);
    Radio* r = Radio::instance.get();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->gameObject()->name(), "____RADIO____");
    ASSERT_EQ(r->subtitles.size(), 2u);
    // The character size tells the templates apart: 0.04 comes from the base one, 0.05 from the
    // mission one.
    EXPECT_FLOAT_EQ(r->subtitles[0]->characterSize(), 0.04f);
    Handle<GameObject> old(r->gameObject());

    Mission::on = true;
    Radio::Init();  // a new radio drops the old one with everything queued
    // Put back before the frame runs: the 0.05 size found below shows that Init itself read the
    // flag.
    Mission::on = false;
    RunFrames(1);
    EXPECT_FALSE(old);
    ASSERT_NE(Radio::instance.get(), r);
    EXPECT_FLOAT_EQ(Radio::instance->subtitles[0]->characterSize(), 0.05f);
    EXPECT_TRUE(Radio::radioList->Empty());
}

TEST_F(RadioTest, RepeatDelayPerKind) {
    Radio::Message(eRadio::roger);
    Radio::Message(eRadio::letsDoIt);  // another kind at the same moment
    ASSERT_TRUE(Waiting("Misc/roger"));
    ASSERT_TRUE(Waiting("Misc/letsDoIt"));
    // The tail is the oldest entry and the next to be taken; new ones go in at the head. Here
    // roger came first, so it is at the tail.
    EXPECT_EQ(Radio::radioList->tail->data, "Misc/roger");
    ASSERT_TRUE(RunUntil([] { return !Playing().empty(); }));
    // Only the prefix is compared because the version is drawn at random.
    EXPECT_EQ(Playing().rfind("roger_", 0), 0u);

    Radio::Message(eRadio::roger);  // within 3 s of the first
    // Not waiting, although the first roger has already left the queue to play: the repeat delay
    // refused it, not the duplicate check.
    EXPECT_FALSE(Waiting("Misc/roger"));
    Radio::ResetDelay(eRadio::roger);
    Radio::Message(eRadio::roger);
    EXPECT_TRUE(Waiting("Misc/roger"));
    // letsDoIt has waited longer than the roger just added, so it plays next.
    ASSERT_TRUE(RunUntil([] { return Playing().rfind("letsDoIt", 0) == 0; }));  // then the other kind

    // Destruction reports of different kinds share one delay.
    Radio::MessageD(eRadio::tankDestroyed);
    // No frame has run since the tank report, so the shared delay refuses this one even though its
    // path is not queued.
    Radio::MessageD(eRadio::truckDestroyed);
    EXPECT_TRUE(Waiting("Destroyed/tankDestroyed"));
    EXPECT_FALSE(Waiting("Destroyed/truckDestroyed"));
    // 181 frames at 60 a second are just over the 3 s delay. The truck report may be waiting or
    // already playing by then, so both are accepted.
    RunFrames(181);
    Radio::MessageD(eRadio::truckDestroyed);
    EXPECT_TRUE(Waiting("Destroyed/truckDestroyed") || Playing() == "truckDestroyed");
}

TEST_F(RadioTest, AWaitingPathIsNotQueuedTwiceButAPlayingOneIs) {
    Radio::Stop();  // nothing to stop yet
    Radio::MessageO(eRadio::orders_intro);
    Radio::MessageO(eRadio::orders_intro);
    Radio::PlayFile("destroy_tank");  // under the folder of the latest call
    // No frame has run, so nothing but these calls empties the queue. Two results from three
    // requests show that the second orders_intro was dropped.
    EXPECT_EQ(Radio::radioList->Get(), "OrdersIntro/orders_intro");
    EXPECT_EQ(Radio::radioList->Get(), "OrdersIntro/destroy_tank");
    EXPECT_TRUE(Radio::radioList->Empty());

    // Accepted although no time has passed since the earlier calls, so these messages have no
    // repeat delay; only a waiting copy blocks them.
    Radio::MessageO(eRadio::orders_intro);
    ASSERT_TRUE(RunUntil([] { return Playing() == "orders_intro_01"; }));
    EXPECT_TRUE(Radio::IsPlaying());
    Radio::MessageO(eRadio::orders_intro);  // plays now, so it is queued again
    EXPECT_TRUE(Waiting("OrdersIntro/orders_intro"));

    // While one plays and nothing waits, a message "if free" is accepted; with one waiting it is not.
    Radio::Stop();
    EXPECT_TRUE(Radio::radioList->Empty());
    EXPECT_FALSE(Radio::IsPlaying());
    Radio::Message(eRadio::letsDoIt);
    ASSERT_TRUE(RunUntil([] { return !Playing().empty(); }));
    Radio::MessageIfFree(eRadio::targetAcquired);
    EXPECT_TRUE(Waiting("Misc/targetAcquired"));
    // Refused because targetAcquired is waiting; that letsDoIt is playing did not stop the call
    // before it.
    Radio::MessageIfFree(eRadio::roger);
    EXPECT_FALSE(Waiting("Misc/roger"));
}

TEST_F(RadioTest, VersionsAreCountedOnceAndChosenAtRandomWithTheirSubtitle) {
    std::set<std::string> seen;
    // Stops as soon as all three versions were heard. With equal chances, 40 draws miss one of
    // them less than once in a million runs.
    for (int i = 0; i < 40 && seen.size() < 3; ++i) {
        // The rounds follow each other faster than the 3 s delay, which would otherwise refuse the
        // message.
        Radio::ResetDelay(eRadio::roger);
        Radio::Message(eRadio::roger);
        ASSERT_TRUE(RunUntil([] { return Playing().rfind("roger_", 0) == 0; }));
        const std::string clip = Playing();
        seen.insert(clip);
        const std::map<std::string, std::string> text = {{"roger_01", "Roger."}, {"roger_02", "Roger that."},
                                                         {"roger_03", "Copy."}};
        ASSERT_TRUE(text.count(clip)) << clip;
        EXPECT_EQ(Subtitle(0), text.at(clip));
        EXPECT_EQ(Subtitle(1), Subtitle(0));
        EXPECT_FLOAT_EQ(Radio::audios->volume, 0.8f);
        ASSERT_TRUE(RunUntil([] { return Playing().empty(); }));
        // The subtitle is cleared by a frame that finds the voice stopped, so one more has to run.
        RunFrames(1);
        EXPECT_EQ(Subtitle(0), "");  // cleared once the voice stops
    }
    EXPECT_EQ(seen.size(), 3u);
    // The stored number is the count of versions: 3 here, -1 for a clip without a number, 0 when
    // no clip was found.
    EXPECT_EQ(Radio::data.at("Misc/roger"), 3);

    Radio::MessageI("IntroUS");  // an unnumbered clip: key "t_IntroUS_"
    ASSERT_TRUE(RunUntil([] { return Playing() == "IntroUS"; }));
    EXPECT_EQ(Radio::data.at("Intro/IntroUS"), -1);
    EXPECT_EQ(Subtitle(0), "Welcome.");
}

TEST_F(RadioTest, AMissingClipIsLoggedAndItsSubtitleShownEvenWithSubtitlesOff) {
    MUI_data::Set(eCheck::showSubtitles, false);
    Trl::SetLanguageFromText("EN", "t_flyingHome_01=Heading home.\n", false);
    LogCapture log;
    Radio::Message(eRadio::flyingHome);
    // With no version found the radio still asks for "_01", which gives both the path in the log
    // and the subtitle key.
    ASSERT_TRUE(RunUntil([&] { return log.Contains("ClipNotFound"); }));
    EXPECT_TRUE(log.ContainsError("ClipNotFound  RADIO/EN/Misc/flyingHome_01"));
    EXPECT_EQ(Radio::data.at("Misc/flyingHome"), 0);
    EXPECT_EQ(Subtitle(0), "Heading home.");
    // No voice is playing to hold the text, so it is gone one frame later.
    RunFrames(1);
    EXPECT_EQ(Subtitle(0), "");
    // A clip that plays shows no subtitle while they are switched off.
    Radio::Message(eRadio::letsDoIt);
    ASSERT_TRUE(RunUntil([] { return !Playing().empty(); }));
    EXPECT_EQ(Subtitle(0), "");
}

TEST_F(RadioTest, NoSubtitleAfterTheFirstDestructionReport) {
    Radio::MessageD(eRadio::tankDestroyed);
    ASSERT_TRUE(RunUntil([] { return Playing() == "tankDestroyed"; }));
    // The report turns subtitles off on the radio itself, so letsDoIt below shows none although
    // its text exists and the player's setting is on.
    EXPECT_FALSE(Radio::instance->showSubtitles);
    EXPECT_EQ(Subtitle(0), "");
    Radio::Message(eRadio::letsDoIt);
    ASSERT_TRUE(RunUntil([] { return Playing() == "letsDoIt_01"; }));
    EXPECT_EQ(Subtitle(0), "");
}

TEST_F(RadioTest, AnotherLanguageStillTakesTheEnglishVoices) {
    Trl::current = "DE";
    // DE is not among the localized voices, so the folder falls back to EN.
    EXPECT_EQ(Radio::GetRadioDir(), "EN");
    Radio::localizedVO = {"EN", "de"};
    // The result keeps the spelling of the list entry, not that of Trl::current.
    EXPECT_EQ(Radio::GetRadioDir(), "de");  // matched without case
    Radio::Message(eRadio::letsDoIt);  // no "de" folder: the English clip plays
    ASSERT_TRUE(RunUntil([] { return Playing() == "letsDoIt_01"; }));
}

TEST_F(RadioTest, BriefingMessagesPlayNothing) {
    Radio::MessageB("Briefing_BaseAttacked_");
    // Neither the scene radio nor the queue is created by such a message.
    EXPECT_FALSE(Radio::instance);
    EXPECT_FALSE(Radio::radioList);
}

}  // namespace
