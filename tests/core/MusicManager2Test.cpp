// Music in simulated frames on OpenAL Soft's null output. Clips play in real time there, so tests move
// the voice's position where a clip would end or wrap, and use short clips where it must really end.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "AudioTestSupport.h"
#include "core/audio/MusicManager2.h"
#include "core/config/MUI_data.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "ui/Fade.h"

using namespace eng;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Blocks in real time, which simulated frames alone do not spend, so loader threads and playing
// voices can get ahead.
void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Each test writes its own tone clips, places one or more music components through Place and then
// reads the manager's fields directly. Frames advance simulated time by 1/60 s, so 60 frames are
// one second of fading, while the clips themselves move on only as fast as the real clock.
class MusicManager2Test : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        dir_ = UseOwnResources("music");
        fs::create_directories(dir_ / "MUSIC");
        // This slider value is the leading 0.5 in the volume checks: with a full fade and a cue
        // volume of 0.5, the source ends up at 0.5 * 1 * 0.5 = 0.25.
        MUI_data::SetFloat(eSlider::volumeMusic, 0.5f);
    }

    // A tone as a music clip that loads in the background and only when asked.
    void Clip(const std::string& name, float seconds, bool background = true) {
        // The settings file below appends to the full name, so clip "a" gets a.wav and a.wav.json
        // side by side.
        const fs::path p = dir_ / "MUSIC" / (name + ".wav");
        WriteTone(p, seconds);
        // The temporary stream closes at the end of the statement, so the settings are complete on
        // disk before a cue can look the clip up. With preloading off, a clip's data stays
        // unloaded until the music asks for it.
        std::ofstream(p.string() + ".json") << "{\"loadInBackground\": " << (background ? "true" : "false")
                                            << ", \"preloadAudioData\": false}";
    }
    // Loop counts are repeats after the first pass: 0, 0 plays a cue once and 2, 2 plays it three
    // times. An empty clip name leaves the "cue" key out altogether, which is how a test makes a
    // null cue.
    static json Cue(const std::string& clip, bool first, int lo = 1, int hi = 1, float volume = 1) {
        json c = {{"first", first}, {"loopsMin", lo}, {"loopsMax", hi}, {"volume", volume}};
        if (!clip.empty()) c["cue"] = "MUSIC/" + clip;
        return c;
    }
    // The silence of 3 s is 180 simulated frames, so a wait for music that starts over needs a
    // larger frame limit than that.
    static json Entry(eMusic t, json cues) {
        return {{"type", static_cast<int>(t)}, {"cues", std::move(cues)}, {"finishFadeOutTime", 2},
                {"finishSilenceTime", 3}};
    }
    // Places a scene's music component, as a scene load does.
    static MusicManager2* Place(eMusic t, json entries) {
        // The manager needs a voice to play through, so the AudioSource sits on the same object
        // and is listed ahead of it.
        json node = {{"name", "Music"},
                     {"components",
                      {{{"type", "AudioSource"}},
                       {{"type", "MusicManager2"}, {"musicType", static_cast<int>(t)}, {"cues", std::move(entries)}}}}};
        GameObject* go = TemplateLoader::Build(node, nullptr, "test music");
        // While an earlier manager lives, the pointer returned here is the second copy, which is
        // destroyed at the end of the frame. Tests therefore keep using the pointer from their
        // first call.
        return go ? go->GetComponent<MusicManager2>() : nullptr;
    }
    // Tests the condition before each frame, so one that already holds costs no frame. The default
    // limit of 400 frames is about 6.7 simulated seconds but may be little more than 0.4 s of real
    // time, so waits for a clip to end pass a higher limit.
    static bool RunUntil(const std::function<bool()>& cond, int maxFrames = 400) {
        for (int i = 0; i < maxFrames; ++i) {
            if (cond()) return true;
            Engine::RunFrame();
            Sleep(1);
        }
        // The loop leaves after running a frame, so this last look counts what that frame changed.
        return cond();
    }
    static bool Playing(MusicManager2* m) { return m->audios && m->audios->isPlaying(); }
    // Reads the voice without checking it, so call it once Playing has held or the voice is known
    // to exist. A voice without a clip gives an empty name.
    static std::string ClipName(MusicManager2* m) { return m->audios->clip ? m->audios->clip->name() : ""; }

    fs::path dir_;
};

// One good cue and three bad ones go in together. The exact count of 3 shows that each fault is
// reported once and that the good cue adds no error.
TEST_F(MusicManager2Test, CreationReportsBadCues) {
    Clip("a", 2, true);
    Clip("sync", 2, false);
    LogCapture log;
    MusicManager2* m = Place(eMusic::menu, {Entry(eMusic::menu, {Cue("a", true), Cue("", false),
                                                                 Cue("sync", false), Cue("a", false, 3, 2)})});
    ASSERT_EQ(MusicManager2::instance.get(), m);
    // The object outlives scene loads, which is what lets a later scene's component find this one
    // through the instance.
    EXPECT_TRUE(m->gameObject()->keptAlive());
    EXPECT_TRUE(log.ContainsError("#MusicManager: cue is null"));
    EXPECT_TRUE(log.ContainsError("#MusicManager: sync - enable loadInBackground"));
    EXPECT_TRUE(log.ContainsError("#MusicManager: mc.loopsMax < mc.loopsMin"));
    EXPECT_EQ(log.ErrorCount(), 3);
}

// The new scene lists the playing clip as a later cue, not as its opening one. That is enough for
// the type to change at once, with neither a fade-out nor a restart.
TEST_F(MusicManager2Test, MenuToBaseWithTheSharedClipCarriesOnAtOnce) {
    Clip("shared", 5);
    Clip("base_open", 5);
    MusicManager2* m = Place(eMusic::menu, {Entry(eMusic::menu, {Cue("shared", true, 0, 0)})});
    ASSERT_TRUE(RunUntil([&] { return Playing(m); }));
    EXPECT_EQ(ClipName(m), "shared");
    EXPECT_EQ(m->audios->clip->loadState(), AudioDataLoadState::Loaded);
    RunFrames(60);
    // Level and position are noted before the switch, since a restart would show up as either of
    // them dropping back.
    const float fade = m->currentFadeVal;
    const float pos = m->audios->time();

    MusicManager2* second = Place(eMusic::inbase, {Entry(eMusic::inbase, {Cue("base_open", true, 0, 0),
                                                                          Cue("shared", false, 1, 1, 0.5f)})});
    ASSERT_NE(second, m);
    EXPECT_EQ(m->type, eMusic::inbase);
    EXPECT_EQ(m->nextTypeAfterLoad, -1);
    ASSERT_TRUE(m->currentCue);
    EXPECT_EQ(m->currentCue->cue->name(), "shared");
    EXPECT_FLOAT_EQ(m->volumeFromPrevCue, 1.0f);  // glides from the old cue's level to 0.5
    // The clip was carried over, not started by the new type, so it does not count as a play.
    EXPECT_EQ(m->playCnt, 0);
    RunFrames(1);  // the second copy is gone at the end of the frame
    EXPECT_EQ(GameObject::FindObjectsOfType<MusicManager2>().size(), 1u);
    EXPECT_TRUE(Playing(m));
    EXPECT_EQ(ClipName(m), "shared");
    EXPECT_GE(m->audios->time(), pos);  // no restart
    EXPECT_GE(m->currentFadeVal, fade);
    // 150 frames are 2.5 s, enough for the glide between the two cue volumes to finish.
    RunFrames(150);
    EXPECT_FLOAT_EQ(m->volumeFromPrevCue, 0.0f);
    EXPECT_NEAR(m->audios->volume, 0.5f * m->currentFadeVal * 0.5f, 1e-5f);
}

// From the menu to the base the new type is only noted as pending, and the menu clip keeps its
// full level.
TEST_F(MusicManager2Test, MenuToBaseWithoutASharedClipDoesNotFade) {
    Clip("menu", 6);
    Clip("base", 6);
    MusicManager2* m = Place(eMusic::menu, {Entry(eMusic::menu, {Cue("menu", true, 0, 0)})});
    ASSERT_TRUE(RunUntil([&] { return Playing(m); }));
    // 130 frames are a little over 2 s, so the fade-in has reached its end and any later drop must
    // come from a fade-out.
    RunFrames(130);
    ASSERT_FLOAT_EQ(m->currentFadeVal, 1.0f);
    Place(eMusic::inbase, {Entry(eMusic::inbase, {Cue("base", true, 0, 0)}), Entry(eMusic::mission, {Cue("base", true)})});
    EXPECT_EQ(m->nextTypeAfterLoad, static_cast<int>(eMusic::inbase));
    EXPECT_EQ(m->cues.size(), 2u);  // the single-entry list was replaced by the fuller one
    // 120 frames are the whole 2 s that a fade-out would take, so one started by mistake would be
    // at zero by now.
    RunFrames(120);
    EXPECT_EQ(m->type, eMusic::menu);
    EXPECT_FLOAT_EQ(m->currentFadeVal, 1.0f);
    EXPECT_TRUE(Playing(m));
    EXPECT_EQ(ClipName(m), "menu");
}

// Unlike the step from menu to base, this one cuts the playing clip short with a 2 s fade.
TEST_F(MusicManager2Test, MissionAfterTheBaseFadesOutThenOpensTheMissionMusic) {
    Clip("base", 8);
    Clip("mission_open", 8);
    json all = {Entry(eMusic::inbase, {Cue("base", true, 0, 0)}), Entry(eMusic::mission, {Cue("mission_open", true, 0, 0)})};
    MusicManager2* m = Place(eMusic::inbase, all);
    ASSERT_TRUE(RunUntil([&] { return Playing(m); }));
    RunFrames(130);
    ASSERT_FLOAT_EQ(m->currentFadeVal, 1.0f);
    Place(eMusic::mission, all);
    // One second of a two-second fade: 1 - 1/2 = 0.5. A frame is worth 1/120, about 0.008, so the
    // tolerance of 0.02 allows for two frames either way.
    RunFrames(60);
    EXPECT_NEAR(m->currentFadeVal, 0.5f, 0.02f);  // fadeOutTime 2 s
    EXPECT_EQ(m->type, eMusic::inbase);
    EXPECT_NEAR(m->audios->volume, 0.5f * m->currentFadeVal, 1e-5f);
    // 122 frames in all, just past the 120 that the fade lasts. The type changes only once the old
    // music is silent.
    RunFrames(62);
    EXPECT_EQ(m->type, eMusic::mission);
    EXPECT_EQ(m->nextTypeAfterLoad, -1);
    // The new clip loads in the background, so it is waited for and not expected in the frame of
    // the switch.
    ASSERT_TRUE(RunUntil([&] { return Playing(m); }));
    EXPECT_EQ(ClipName(m), "mission_open");
    EXPECT_EQ(m->playCnt, 1);
}

// A mission ending must be heard soon, so the fade takes a quarter of its usual 2 s.
TEST_F(MusicManager2Test, APendingEndingQuartersTheFade) {
    Clip("mission", 8);
    Clip("win", 8);
    MusicManager2* m = Place(eMusic::mission, {Entry(eMusic::mission, {Cue("mission", true, 0, 0)}),
                                               Entry(eMusic::victory, {Cue("win", true, 0, 0)})});
    ASSERT_TRUE(RunUntil([&] { return Playing(m); }));
    RunFrames(130);
    MusicManager2::PlayMissionEndingMusic(false);  // no defeat music: nothing pending
    EXPECT_EQ(m->nextTypeAfterLoad, -1);
    MusicManager2::PlayMissionEndingMusic(true);
    EXPECT_EQ(m->nextTypeAfterLoad, static_cast<int>(eMusic::victory));
    // 15 frames are 0.25 s, and 1 - 0.25 / 0.5 = 0.5. Each frame is now worth 1/30, about 0.033,
    // hence the wider tolerance.
    RunFrames(15);
    EXPECT_NEAR(m->currentFadeVal, 0.5f, 0.04f);  // 0.5 s instead of 2 s
    // 32 frames in all, past the 30 of the short fade.
    RunFrames(17);
    EXPECT_EQ(m->type, eMusic::victory);
    ASSERT_TRUE(RunUntil([&] { return Playing(m); }));
    EXPECT_EQ(ClipName(m), "win");
}

// Two slots hold what comes next. The ending keeps the first and the base type waits in the
// second, then moves up when the ending has become current.
TEST_F(MusicManager2Test, ATypeWaitingBehindAnEndingIsHandedOnOnce) {
    Clip("mission", 8);
    // Short enough to end by itself in real time, which the hand-over to the base music depends
    // on.
    Clip("win", 0.3f);
    Clip("base", 8);
    json all = {Entry(eMusic::mission, {Cue("mission", true, 0, 0)}), Entry(eMusic::victory, {Cue("win", true, 0, 0)}),
                Entry(eMusic::inbase, {Cue("base", true, 0, 0)})};
    MusicManager2* m = Place(eMusic::mission, all);
    ASSERT_TRUE(RunUntil([&] { return Playing(m); }));
    MusicManager2::PlayMissionEndingMusic(true);
    Place(eMusic::inbase, all);  // the next scene loads while the ending is pending
    EXPECT_EQ(m->nextTypeAfterLoad, static_cast<int>(eMusic::victory));
    EXPECT_EQ(m->nextTypeAfterLoad2, static_cast<int>(eMusic::inbase));
    ASSERT_TRUE(RunUntil([&] { return m->type == eMusic::victory && Playing(m); }));
    // The move from the second slot to the first is seen one frame after the ending starts to
    // play.
    RunFrames(1);
    EXPECT_EQ(m->nextTypeAfterLoad, static_cast<int>(eMusic::inbase));
    EXPECT_EQ(m->nextTypeAfterLoad2, -1);
    // The short ending plays out, then the base music starts and stays.
    ASSERT_TRUE(RunUntil([&] { return m->type == eMusic::inbase && Playing(m); }, 600));
    EXPECT_EQ(ClipName(m), "base");
    // 300 frames, or 5 s, give a repeated hand-over time to show itself as a new fade or a second
    // play.
    RunFrames(300);
    EXPECT_EQ(m->type, eMusic::inbase);
    EXPECT_EQ(m->nextTypeAfterLoad, -1);
    EXPECT_EQ(m->nextTypeAfterLoad2, -1);
    EXPECT_FLOAT_EQ(m->currentFadeVal, 1.0f);
    EXPECT_EQ(m->playCnt, 1);
}

// Here two rules meet: a shared clip makes the pending type current at once, and the pending type
// is the ending, not the scene that has just loaded.
TEST_F(MusicManager2Test, ASharedClipWhileAnEndingIsPendingMakesTheEndingCurrent) {
    Clip("shared", 8);
    Clip("win", 8);
    MusicManager2* m = Place(eMusic::mission, {Entry(eMusic::mission, {Cue("shared", true, 0, 0)}),
                                               Entry(eMusic::victory, {Cue("win", true, 0, 0)})});
    ASSERT_TRUE(RunUntil([&] { return Playing(m); }));
    MusicManager2::PlayMissionEndingMusic(true);
    Place(eMusic::inbase, {Entry(eMusic::inbase, {Cue("shared", true, 0, 0)})});
    // The pending ending becomes the current type at once; the base type waits behind it.
    EXPECT_EQ(m->type, eMusic::victory);
    EXPECT_EQ(m->nextTypeAfterLoad, -1);
    EXPECT_EQ(m->nextTypeAfterLoad2, static_cast<int>(eMusic::inbase));
    ASSERT_TRUE(m->currentCue);
    EXPECT_EQ(m->currentCue->cue->name(), "shared");
    EXPECT_EQ(m->playCnt, 0);
    RunFrames(1);
    EXPECT_TRUE(Playing(m));
    // The type is already victory while the clip heard is still the shared one: taking over the
    // type does not cut the clip off.
    EXPECT_EQ(ClipName(m), "shared");
    EXPECT_EQ(m->nextTypeAfterLoad, static_cast<int>(eMusic::inbase));
    EXPECT_EQ(m->nextTypeAfterLoad2, -1);
}

// With a count of 2 the voice loops through two wraps, then looping is switched off and the third
// pass runs to its end.
TEST_F(MusicManager2Test, LoopCountsRepeatTheChosenCueAndThenLetItEnd) {
    Clip("a", 4);
    Clip("b", 4);
    MusicManager2* m = Place(eMusic::mission, {Entry(eMusic::mission, {Cue("a", false, 2, 3), Cue("b", false, 0, 0)})});
    ASSERT_TRUE(RunUntil([&] { return Playing(m); }));
    ASSERT_EQ(ClipName(m), "a");  // right after the start only the first looped cue can be chosen
    const int loops = m->currentLoopsCnt;
    EXPECT_TRUE(loops == 2 || loops == 3) << loops;
    EXPECT_TRUE(m->audios->loop);
    int wraps = 0;
    // The cap of 10 ends the test should looping never be switched off.
    while (m->audios->loop && wraps < 10) {
        // A wrap shows as the position going backwards between frames, so each position needs a
        // frame of its own for the manager to see it.
        m->audios->SetTime(2.0f);
        RunFrames(1);
        m->audios->SetTime(0.1f);  // the clip starts over
        RunFrames(1);
        ++wraps;
    }
    EXPECT_EQ(wraps, loops);  // plays loops + 1 times in all
    EXPECT_FALSE(m->audios->loop);
    EXPECT_TRUE(m->isLastCue);
    EXPECT_EQ(m->currentLoopsCnt, 0);
}

// Indexes count the looped cues alone: x is 0, y is 1 and z is 2, while the opening cue has none.
TEST_F(MusicManager2Test, NextCueIsPreChosenNearTheEndAndNeverRepeatsTheCurrent) {
    Clip("open", 6);
    Clip("x", 6);
    Clip("y", 6);
    Clip("z", 6);
    MusicManager2* m = Place(eMusic::mission, {Entry(eMusic::mission, {Cue("open", true, 0, 0), Cue("x", false),
                                                                       Cue("y", false), Cue("z", false)})});
    ASSERT_TRUE(RunUntil([&] { return Playing(m); }));
    ASSERT_EQ(ClipName(m), "open");
    m->audios->SetTime(3.0f);
    RunFrames(1);
    EXPECT_EQ(m->cachedNextCueIdx, -1);  // not yet within 2 s of the end
    std::set<int> afterOpening;
    for (int i = 0; i < 60; ++i) {
        // Clearing the choice forces a new draw each time. At 4.5 s of a 6 s clip 1.5 s remain,
        // inside the 2 s window.
        m->cachedNextCueIdx = -1;
        m->audios->SetTime(4.5f);
        RunFrames(1);
        afterOpening.insert(m->cachedNextCueIdx);
    }
    // The last looped cue, z, is left out right after the opening. Were the draw even, 60 tries
    // would practically never miss one of the two allowed cues.
    EXPECT_EQ(afterOpening, (std::set<int>{0, 1}));
    // Its data starts loading in time for the next cue.
    EXPECT_NE(m->loopedCues[static_cast<size_t>(m->cachedNextCueIdx)]->cue->loadState(), AudioDataLoadState::Unloaded);

    // Makes y the current cue without playing it, so the draw must now leave out 1 and may give 2.
    m->currentCue = m->loopedCues[1];
    std::set<int> afterY;
    for (int i = 0; i < 60; ++i) {
        m->cachedNextCueIdx = -1;
        m->audios->SetTime(4.5f);
        RunFrames(1);
        afterY.insert(m->cachedNextCueIdx);
    }
    EXPECT_EQ(afterY, (std::set<int>{0, 2}));
}

TEST_F(MusicManager2Test, MutingStopsAndUnloadsThenStartsAfreshWithTheOpeningCue) {
    Clip("open", 6);
    Clip("x", 6);
    MusicManager2* m = Place(eMusic::menu, {Entry(eMusic::menu, {Cue("open", true, 0, 0), Cue("x", false)})});
    ASSERT_TRUE(RunUntil([&] { return Playing(m); }));
    // Keeps a hold on the clip, because the voice lets go of it and its load state is checked
    // afterwards.
    auto clip = m->audios->clip;
    // Not zero, yet low enough to count as off.
    MUI_data::SetFloat(eSlider::volumeMusic, 0.02f);
    RunFrames(1);
    EXPECT_FALSE(Playing(m));
    EXPECT_EQ(m->audios->clip, nullptr);
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Unloaded);
    EXPECT_FALSE(m->currentCue);
    // The fade goes back to zero as well, so the music that returns rises from silence.
    EXPECT_FLOAT_EQ(m->currentFadeVal, 0.0f);
    RunFrames(10);
    EXPECT_FALSE(Playing(m));
    MUI_data::SetFloat(eSlider::volumeMusic, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return Playing(m); }));
    EXPECT_EQ(ClipName(m), "open");
}

TEST_F(MusicManager2Test, IntroPlaysItsOpeningCueOnce) {
    Clip("intro", 0.3f);
    MusicManager2* m = Place(eMusic::intro, {Entry(eMusic::intro, {Cue("intro", true, 0, 0)})});
    ASSERT_TRUE(RunUntil([&] { return Playing(m); }));
    // The clip must really end here. With at least 1 ms slept per frame, 1000 frames cover its 0.3
    // s.
    ASSERT_TRUE(RunUntil([&] { return !Playing(m); }, 1000));
    for (int i = 0; i < 30; ++i) {
        RunFrames(1);
        Sleep(5);
        EXPECT_FALSE(Playing(m));
    }
    EXPECT_EQ(m->playCnt, 1);
}

TEST_F(MusicManager2Test, AClipThatFailsToLoadEndsItsCueAndTheMusicGoesOn) {
    Clip("open", 0.3f);
    Clip("broken", 3);
    MusicManager2* m = Place(eMusic::menu, {Entry(eMusic::menu, {Cue("open", true, 0, 0), Cue("broken", false, 0, 0)})});
    // Removed only after the component is built: the cue has found its clip by then, but
    // preloading is off, so the data has not been read.
    fs::remove(dir_ / "MUSIC" / "broken.wav");  // its data can no longer be read
    ASSERT_TRUE(RunUntil([&] { return Playing(m); }));
    LogCapture log;
    ASSERT_TRUE(RunUntil([&] { return log.ContainsError("#MusicManager: broken could not be loaded"); }, 1000));
    // A request left standing would keep the manager waiting for a clip that never plays.
    EXPECT_FALSE(m->playRequested);
    // After the sequence's silence the music starts over with its opening cue.
    ASSERT_TRUE(RunUntil([&] { return Playing(m); }, 400));
    EXPECT_EQ(ClipName(m), "open");
}

// The fade belongs to the picture, but the music reads it: while the screen is at least half dark,
// the pending type neither starts its fade-out nor takes over.
TEST_F(MusicManager2Test, ASceneThatIsStillMostlyBlackHoldsTheNextMusicBack) {
    Clip("base", 8);
    Clip("mission_open", 8);
    json all = {Entry(eMusic::inbase, {Cue("base", true, 0, 0)}), Entry(eMusic::mission, {Cue("mission_open", true, 0, 0)})};
    MusicManager2* m = Place(eMusic::inbase, all);
    ASSERT_TRUE(RunUntil([&] { return Playing(m); }));
    RunFrames(130);
    ASSERT_FLOAT_EQ(m->currentFadeVal, 1.0f);
    // The new scene's fade: 15 black frames, then 2 s from black to clear.
    json fade = {{"name", "UICamera"},
                 {"components", {{{"type", "Fade"}, {"screen", "Quad#MeshRenderer"}}}},
                 {"children", {{{"name", "Quad"}, {"components", {{{"type", "MeshRenderer"}}}}}}}};
    // Built only after the base music has reached its full level, so the dark screen can hold back
    // nothing but the switch.
    ASSERT_TRUE(TemplateLoader::Build(fade, nullptr, "test fade"));
    ASSERT_TRUE(Fade::IsFadingIn());
    Place(eMusic::mission, all);
    // 15 black frames and 45 of the 120 clearing ones leave about 1 - 45/120 = 0.625 of the dark.
    RunFrames(60);  // still at least half dark: the switch waits
    EXPECT_GE(Fade::GetVal(), 0.5f);
    EXPECT_EQ(m->type, eMusic::inbase);
    EXPECT_FLOAT_EQ(m->currentFadeVal, 1.0f);
    // Half is passed near frame 75, so by frame 100 the old music has had about 25 frames of its
    // 120-frame fade: it is lower, but the switch is still pending.
    RunFrames(40);  // the screen has cleared past half: the old music fades out
    EXPECT_LT(Fade::GetVal(), 0.5f);
    EXPECT_TRUE(Fade::IsFadingIn());
    EXPECT_LT(m->currentFadeVal, 1.0f);
    EXPECT_EQ(m->nextTypeAfterLoad, static_cast<int>(eMusic::mission));
}

}  // namespace
