// The built-in sound content: every battle sound kind has a pack with clips, every music type the
// music lists play has entries whose clips load, and every radio message that is sent has a clip.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "core/audio/MusicManager2.h"
#include "core/audio/Radio.h"
#include "core/audio/SoundManager.h"
#include "core/audio/eRadio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"

using namespace eng;

namespace {

// Checks the shipped audio data against the lists the code plays from. The fixture points
// Resources at the real resource directory; each test then instantiates or loads templates from
// it, or looks up clip files, while walking enum values or fixed names. The radio clip test only
// asks whether files exist, whereas the sound and music tests read the properties of the clips.
// ASSERT guards what is dereferenced next, and EXPECT lets the remaining entries still be
// reported.
class SoundContentTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        Resources::SetRoot(ZEL_RESOURCE_DIR);
    }
    // Accepts a plain file or a numbered first take: "Misc/x" is met by RADIO/EN/Misc/x.ogg or
    // RADIO/EN/Misc/x_01.wav. A set of takes that lacks _01 fails.
    static bool ClipExists(const std::string& path) {
        return Resources::Exists("RADIO/EN/" + path, {".ogg", ".wav"}) ||
               Resources::Exists("RADIO/EN/" + path + "_01", {".ogg", ".wav"});
    }
};

TEST_F(SoundContentTest, EverySoundKindHasAPackWithClips) {
    LogCapture log;
    GameObject* go = Template::Instantiate("_PARAMETERS/SoundManager");
    ASSERT_NE(go, nullptr);
    auto* m = go->GetComponent<SoundManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->sources.size(), 8u);
    for (int t = 1; t < static_cast<int>(eSoundFX::num); ++t) {
        SoundPack* pack = nullptr;
        // Null handles are skipped. There is no break, so of two packs with the same type the
        // later one is checked.
        for (auto& h : m->soundPack)
            if (h && static_cast<int>(h->type) == t) pack = h.get();
        ASSERT_NE(pack, nullptr) << eSoundFXName(static_cast<eSoundFX>(t));
        ASSERT_FALSE(pack->clip.empty()) << eSoundFXName(pack->type);
        for (auto& c : pack->clip) {
            ASSERT_NE(c, nullptr) << eSoundFXName(pack->type);
            EXPECT_GT(c->length(), 0.02f) << c->name();
            // By default OpenAL applies position and distance to mono buffers only, so a stereo
            // clip would sound equally loud everywhere.
            EXPECT_EQ(c->channels(), 1) << c->name();
            EXPECT_EQ(c->loadState(), AudioDataLoadState::Loaded) << c->name();
        }
    }
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(SoundContentTest, EveryMusicTypeHasEntriesWithBackgroundClips) {
    for (const char* scene : {"menu", "inbase", "mission", "intro", "victory", "defeat", "multi_victory",
                              "multi_defeat", "mission_freeFlight"}) {
        auto t = Template::Load(std::string("MUSIC/Music_") + scene);
        ASSERT_NE(t, nullptr) << scene;
        auto m = t->Read<MusicManager2>();
        ASSERT_NE(m, nullptr) << scene;
        EXPECT_EQ(eMusicName(m->type), scene);
        // Each scene's manager needs entries for all nine values 0 to 8, not just its own type.
        // The bound is a literal, so a new type has to be added here by hand.
        for (int type = 0; type <= 8; ++type) {
            EXPECT_GE(m->CountType(static_cast<eMusic>(type)), 1) << scene << " " << type;
        }
        for (const auto& e : m->cues) {
            ASSERT_FALSE(e.cues.empty());
            bool opener = false;
            for (const auto& c : e.cues) {
                ASSERT_NE(c.cue, nullptr) << scene;
                // The opposite of the battle clips, which must already be loaded once their pack
                // exists.
                EXPECT_TRUE(c.cue->loadInBackground()) << c.cue->name();
                EXPECT_FALSE(c.cue->preloadAudioData()) << c.cue->name();
                EXPECT_GT(c.cue->length(), 4.0f) << c.cue->name();
                EXPECT_LE(c.loopsMin, c.loopsMax) << c.cue->name();
                // Collects over the whole entry: at least one cue must be marked as a first one,
                // whichever position it has.
                opener |= c.first;
            }
            EXPECT_TRUE(opener) << scene << " " << eMusicName(e.type);
        }
    }
}

TEST_F(SoundContentTest, EverySentRadioMessageHasAClip) {
    int count = 0;
    const eRadio* all = eRadioAll(count);
    int checked = 0;
    for (int i = 0; i < count; ++i) {
        const eRadio r = all[i];
        const std::string name = eRadioName(r);
        const int v = static_cast<int>(r);
        if (r == eRadio::none || r == eRadio::num || name.front() == '_' || name.ends_with("_unused")) continue;
        std::string folder = "Misc/";
        // The folder follows the numeric value: 250 is looked up in Destroyed/, 702 in
        // OrdersIntro/, and 400 already in Misc/. Renumbering a message therefore moves the place
        // where its clip is expected.
        if (v >= 200 && v < 400) folder = "Destroyed/";
        else if (v >= 701 && v <= 703) folder = "OrdersIntro/";
        EXPECT_TRUE(ClipExists(folder + name)) << folder + name;
        ++checked;
    }
    // Keeps the test from passing because the filter above skipped nearly everything.
    EXPECT_GT(checked, 80);
    // Tutorial/ and Intro/ are folders the loop never builds, so their clips are listed by path.
    for (const char* c : {"Tutorial/Tutorial_AA", "Tutorial/Tutorial_AB", "Tutorial/Tutorial_AC", "Tutorial/Tutorial_AD",
                          "Tutorial/Tutorial_AE", "Tutorial/Tutorial_BC", "Tutorial/Tutorial_BD", "Tutorial/Tutorial_BE",
                          "Intro/IntroUS", "Intro/IntroEN", "Intro/IntroRUS", "Intro/IntroGER", "Intro/IntroJAP",
                          "OrdersIntro/destroy_tank", "OrdersIntro/protect_ourBase", "OrdersIntro/destroy_bridge"})
        EXPECT_TRUE(ClipExists(c)) << c;
}

TEST_F(SoundContentTest, RadioTemplatesCarryTheRadioAndTwoSubtitles) {
    for (const char* path : {"_PARAMETERS/RadioMission", "_PARAMETERS/RadioBase"}) {
        GameObject* go = Template::Instantiate(path);
        ASSERT_NE(go, nullptr) << path;
        auto* r = go->GetComponent<Radio>();
        ASSERT_NE(r, nullptr) << path;
        EXPECT_TRUE(r->showSubtitles);
        ASSERT_EQ(r->subtitles.size(), 2u) << path;
        EXPECT_TRUE(r->subtitles[0]);
        EXPECT_TRUE(r->subtitles[1]);
        EXPECT_NE(go->GetComponent<AudioSource>(), nullptr);
        Object::DestroyImmediate(go);
    }
}

}  // namespace
