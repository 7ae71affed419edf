// Battle sounds on OpenAL Soft's null output: the voice pool, the distance rule, pitch ranges, the
// pause mute of looped voices, and the components that drive their own voice.
#include <gtest/gtest.h>

#include <set>

#include "AudioTestSupport.h"
#include "core/audio/FallingPlaneSound.h"
#include "core/audio/MultiplePlayingAudio.h"
#include "core/audio/SoundManager.h"
#include "core/audio/StukaSiren.h"
#include "core/audio/TownSiren.h"
#include "core/config/MUI_data.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "flight/PlaneCamera.h"

using namespace eng;

namespace {

// Drives the battle sounds through real AudioSources and reads back the state of the voice. The
// fixture makes a camera as the listening point and a target as the emitter, and Manager() builds
// the SoundManager on demand. The pool tests call the static Play and PlayLooped, where a null
// result means the sound was skipped or refused. The derived OwnVoiceTest instead gives an object
// its own source and steps a component with RunFrames. Battle volume and time scale are global, so
// SetUp resets both before each test.
class SoundManagerTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        Resources::SetRoot(ZEL_RESOURCE_DIR);
        MUI_data::SetFloat(eSlider::volumeBattle, 1.0f);
        Time::SetTimeScale(1);
        camera_ = GameObject::Create("Camera")->AddComponent<PlaneCamera>();
        target_ = GameObject::Create("Target");
    }
    void TearDown() override {
        Time::SetTimeScale(1);
        AudioTest::TearDown();
    }
    // Init keeps an existing manager, so this can be called at any point in a test.
    SoundManager* Manager() {
        SoundManager::Init();
        return SoundManager::instance.get();
    }
    // The returned pack belongs to the live manager: a test that changes its maxDist, pitch or
    // clips changes what the next Play does. Null if no pack has the type.
    SoundPack* Pack(eSoundFX t) {
        for (auto& h : Manager()->soundPack)
            if (h && h->type == t) return h.get();
        return nullptr;
    }
    PlaneCamera* camera_ = nullptr;
    GameObject* target_ = nullptr;
};

TEST_F(SoundManagerTest, InitBuildsEightVoicesAndPlaysWithThePackSettings) {
    SoundManager* m = Manager();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->gameObject()->keptAlive());
    ASSERT_EQ(m->sources.size(), 8u);
    SoundManager::Init();  // a second Init keeps the manager
    EXPECT_EQ(SoundManager::instance.get(), m);

    // Changed after the manager was built, so the expected level of 0.8 times the pack's factor
    // also shows that the setting is read at play time.
    MUI_data::SetFloat(eSlider::volumeBattle, 0.8f);
    SoundPack* pack = Pack(eSoundFX::cannon20mm);
    ASSERT_NE(pack, nullptr);
    target_->transform()->SetPosition(Vector3(10, 20, 30));
    AudioSource* v = SoundManager::Play(eSoundFX::cannon20mm, target_);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isPlaying());
    EXPECT_FALSE(v->loop);
    EXPECT_FLOAT_EQ(v->volume, 0.8f * pack->volumeMul);
    EXPECT_FLOAT_EQ(v->maxDistance, pack->maxDist);
    EXPECT_EQ(v->transform()->position(), Vector3(10, 20, 30));
    bool fromPack = false;
    for (auto& c : pack->clip) fromPack |= c == v->clip;
    EXPECT_TRUE(fromPack);
    EXPECT_EQ(v, m->sources[0].get());  // the first free voice
}

TEST_F(SoundManagerTest, DistanceCutAtMaxDist) {
    SoundPack* pack = Pack(eSoundFX::cannon20mm);
    ASSERT_NE(pack, nullptr);
    // Fixes the limit so that the test does not depend on the shipped value. The target then sits
    // 699 units from the camera along z, which plays, and 701 units, which does not.
    pack->maxDist = 700;
    camera_->transform()->SetPosition(Vector3(100, 50, -20));
    target_->transform()->SetPosition(Vector3(100, 50, -20 + 699));
    EXPECT_NE(SoundManager::Play(eSoundFX::cannon20mm, target_), nullptr);
    target_->transform()->SetPosition(Vector3(100, 50, -20 + 701));
    LogCapture log;
    EXPECT_EQ(SoundManager::Play(eSoundFX::cannon20mm, target_), nullptr);
    EXPECT_EQ(log.ErrorCount(), 0);  // skipped silently
    // Without a viewer there is nothing to measure from, and the sound plays.
    Object::DestroyImmediate(camera_->gameObject());
    EXPECT_EQ(PlaneCamera::t.get(), nullptr);
    EXPECT_NE(SoundManager::Play(eSoundFX::cannon20mm, target_), nullptr);
}

TEST_F(SoundManagerTest, AllBusyStealsTheQuietestFirstAmongEquals) {
    SoundManager* m = Manager();
    std::vector<AudioSource*> voices;
    // Looped voices do not run out by themselves, so eight calls keep the whole pool busy. The set
    // below proves that no voice was handed out twice.
    for (int i = 0; i < 8; ++i) voices.push_back(SoundManager::PlayLooped(eSoundFX::radarDetectedWarning, target_));
    std::set<AudioSource*> distinct(voices.begin(), voices.end());
    ASSERT_EQ(distinct.size(), 8u);
    // Voices 2 and 5 tie at 0.2, the lowest level. The lower index wins, so voice 2 is taken
    // first.
    const float levels[8] = {0.9f, 0.5f, 0.2f, 0.7f, 0.6f, 0.2f, 0.3f, 0.8f};
    for (int i = 0; i < 8; ++i) m->sources[i]->volume = levels[i];
    AudioSource* v = SoundManager::Play(eSoundFX::cannon20mm, target_);
    EXPECT_EQ(v, m->sources[2].get());
    // The stolen voice was looping; if the flag stayed set, the one-shot sound would repeat
    // without end.
    EXPECT_FALSE(v->loop);
    EXPECT_TRUE(v->isPlaying());
    // The stolen voice now carries the new sound's level; the other quiet one goes next.
    MUI_data::SetFloat(eSlider::volumeBattle, 1.0f);
    // With voice 2 raised to 1.0, voice 5 at 0.2 is the quietest, ahead of voice 6 at 0.3.
    v->volume = 1.0f;
    EXPECT_EQ(SoundManager::Play(eSoundFX::cannon20mm, target_), m->sources[5].get());
}

TEST_F(SoundManagerTest, PitchRangesFollowThePercentage) {
    SoundPack* pack = Pack(eSoundFX::gun_hit);
    ASSERT_NE(pack, nullptr);
    // The percentage is the full width of the range and is halved in whole numbers: 10 gives 5
    // percent to each side, 7 gives 3, and 1 gives 0, so the pitch stays at 1.
    struct Case {
        int percent;
        float lo, hi;
    } cases[] = {{10, 0.95f, 1.05f}, {7, 0.97f, 1.03f}, {1, 1.0f, 1.0f}, {0, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        pack->pitchVariationInPercent = c.percent;
        float seenLo = 10, seenHi = 0;
        for (int i = 0; i < 200; ++i) {
            AudioSource* v = SoundManager::Play(eSoundFX::gun_hit, target_);
            ASSERT_NE(v, nullptr);
            seenLo = std::min(seenLo, v->pitch);
            seenHi = std::max(seenHi, v->pitch);
            // Frees the voice at once, so the 200 draws do not fill the pool.
            v->Stop();
        }
        EXPECT_GE(seenLo, c.lo - 1e-6f) << c.percent;
        EXPECT_LE(seenHi, c.hi + 1e-6f) << c.percent;
        if (c.lo == c.hi) {
            EXPECT_FLOAT_EQ(seenLo, 1.0f) << c.percent;
            EXPECT_FLOAT_EQ(seenHi, 1.0f) << c.percent;
        } else {
            // The draws spread over the range, not just one side of it.
            EXPECT_LT(seenLo, 1.0f - (1.0f - c.lo) / 2) << c.percent;
            // For 10 percent the lowest draw must be under 0.975 and the highest over 1.025,
            // halfway to each limit.
            EXPECT_GT(seenHi, 1.0f + (c.hi - 1.0f) / 2) << c.percent;
        }
    }
}

TEST_F(SoundManagerTest, LoopedPlayStartsAtARandomOffsetWithinASecond) {
    for (int i = 0; i < 8; ++i) {
        AudioSource* v = SoundManager::PlayLooped(eSoundFX::missileTargeted, target_);
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->loop);
        // The offset is capped by the clip's length when that is under a second; the 0.1 s allows
        // for playback between the call and the reading.
        EXPECT_LE(v->time(), std::min(1.0f, v->clip->length()) + 0.1f);
        v->Stop();
    }
}

TEST_F(SoundManagerTest, SkipsAndErrors) {
    // Built before the log capture starts, so that messages from the set-up cannot count as errors
    // here.
    Manager();
    LogCapture log;
    EXPECT_EQ(SoundManager::Play(eSoundFX::none, target_), nullptr);
    MUI_data::SetFloat(eSlider::volumeBattle, 0.05f);
    EXPECT_EQ(SoundManager::Play(eSoundFX::cannon20mm, target_), nullptr);
    EXPECT_EQ(log.ErrorCount(), 0);
    MUI_data::SetFloat(eSlider::volumeBattle, 1.0f);

    // Two different failures: first the pack is found but has no clips, then the whole list is
    // emptied and the pack itself is missing. Each has its own error, unlike the silent skips
    // above.
    Pack(eSoundFX::gun_hit)->clip.clear();
    EXPECT_EQ(SoundManager::Play(eSoundFX::gun_hit, target_), nullptr);
    EXPECT_TRUE(log.ContainsError("sound clip  not found: gun_hit"));

    Manager()->soundPack.clear();
    EXPECT_EQ(SoundManager::Play(eSoundFX::cannon20mm, target_), nullptr);
    EXPECT_TRUE(log.ContainsError("soundpack  not found: cannon20mm"));
}

TEST_F(SoundManagerTest, RefusesInitAfterDestroyed) {
    // The flag is static and would make later tests unable to build a manager, so it is cleared at
    // the end. The checks in between are EXPECTs, which do not leave the function, so that line is
    // reached.
    SoundManager::destroyed = true;
    LogCapture log;
    EXPECT_EQ(SoundManager::Play(eSoundFX::cannon20mm, target_), nullptr);
    EXPECT_TRUE(log.ContainsError("SoundManager.Init called after destroyed"));
    EXPECT_TRUE(SoundManager::IsDestroyed());
    SoundManager::destroyed = false;
}

TEST_F(SoundManagerTest, LoopedVolumeIsMutedWhilePaused) {
    AudioSource* v = SoundManager::PlayLooped(eSoundFX::radarDetectedWarning, target_);
    ASSERT_NE(v, nullptr);
    v->volume = 0.7f;
    // The caller keeps this value between calls: it holds the level from before the pause, and 0
    // when nothing is put aside.
    float saved = 0;
    SoundManager::UpdateLoopedVolume(v, saved);
    EXPECT_FLOAT_EQ(v->volume, 0.7f);
    Time::SetTimeScale(0);
    SoundManager::UpdateLoopedVolume(v, saved);
    EXPECT_FLOAT_EQ(v->volume, 0.0f);
    EXPECT_FLOAT_EQ(saved, 0.7f);
    // A second paused call sees a voice at 0. Storing that would overwrite the 0.7 and leave the
    // voice silent after the pause.
    SoundManager::UpdateLoopedVolume(v, saved);  // stays muted
    EXPECT_FLOAT_EQ(saved, 0.7f);
    Time::SetTimeScale(1);
    SoundManager::UpdateLoopedVolume(v, saved);
    EXPECT_FLOAT_EQ(v->volume, 0.7f);
    EXPECT_FLOAT_EQ(saved, 0.0f);
    // A null voice has to be accepted; returning at all is the check.
    SoundManager::UpdateLoopedVolume(nullptr, saved);
}

TEST_F(SoundManagerTest, FadeOutLowersTheVoiceAndStopsIt) {
    AudioSource* v = SoundManager::PlayLooped(eSoundFX::radarDetectedWarning, target_);
    ASSERT_NE(v, nullptr);
    v->volume = 1.0f;
    // At 60 frames per second the checks fall at 0.33 s, inside the 0.5 s delay, at 0.83 s, partly
    // faded, and at 2 s, after the end.
    SoundManager::FadeOutDelayed(v, 1.0f, 0.5f);
    RunFrames(20);  // within the delay
    EXPECT_FLOAT_EQ(v->volume, 1.0f);
    RunFrames(30);
    EXPECT_LT(v->volume, 1.0f);
    EXPECT_TRUE(v->isPlaying());
    RunFrames(70);
    EXPECT_FLOAT_EQ(v->volume, 0.0f);
    EXPECT_FALSE(v->isPlaying());
}

class OwnVoiceTest : public SoundManagerTest {
protected:
    AudioSource* Voice(GameObject* go, float seconds, bool loop) {
        auto* a = go->AddComponent<AudioSource>();
        // The sample count sets the length: 2 seconds give 44100 samples. The timing checks below
        // rely on it.
        a->clip = AudioClip::Create("tone", static_cast<int>(seconds * 22050), 1, 22050);
        a->loop = loop;
        return a;
    }
};

TEST_F(OwnVoiceTest, MultiplePlayingAudioHandsEachPlayToTheFadeOut) {
    GameObject* go = GameObject::Create("Flares");
    AudioSource* own = Voice(go, 2.0f, false);
    own->volume = 0.5f;
    auto* m = go->AddComponent<MultiplePlayingAudio>();
    // The count includes the object's own source, which becomes index 0; two more are built with
    // the same clip and stay disabled until used.
    m->count = 3;
    RunFrames(1);  // Start builds the voices
    ASSERT_EQ(m->audioArr.size(), 3u);
    EXPECT_EQ(m->audioArr[0], own);
    EXPECT_FALSE(m->audioArr[1]->enabled());
    EXPECT_EQ(m->audioArr[2]->clip, own->clip);

    MUI_data::SetFloat(eSlider::volumeBattle, 0.05f);  // below the manager's limit, not below this one
    // The voices take turns starting at index 1, so three plays use 1, 2 and 0. There is one
    // fading slot: when c starts, b moves into it and a, which held it, is cut by being disabled.
    AudioSource* a = m->Play(0, false);
    AudioSource* b = m->Play(0, false);
    AudioSource* c = m->Play(0, false);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, m->audioArr[1]);
    EXPECT_EQ(b, m->audioArr[2]);
    EXPECT_EQ(c, m->audioArr[0]);
    EXPECT_FALSE(a->enabled());  // cut
    EXPECT_EQ(m->fadingAudio, b);
    EXPECT_TRUE(b->isPlaying());
    EXPECT_TRUE(c->isPlaying());
    EXPECT_FLOAT_EQ(c->volume, 0.05f * 0.5f);
    // The time at which this play should begin to fade: its 2 s length less 0.25 s, on the
    // unscaled clock.
    EXPECT_NEAR(m->audioTime, Time::unscaledTime() + 2.0f - 0.25f, 1e-4f);
    RunFrames(10);
    EXPECT_LT(b->volume, 0.05f * 0.5f);

    MUI_data::SetFloat(eSlider::volumeBattle, 0.005f);
    EXPECT_EQ(m->Play(0, false), nullptr);
}

TEST_F(OwnVoiceTest, MultiplePlayingAudioWithOneVoiceRestartsAndFadesNearTheEnd) {
    GameObject* go = GameObject::Create("One");
    AudioSource* own = Voice(go, 2.0f, false);
    auto* m = go->AddComponent<MultiplePlayingAudio>();
    m->count = 1;
    m->fadeSpeed = 4;
    RunFrames(1);
    // With true the play starts silent and rises; with false it starts at full level. A single
    // voice has no partner to hand over to, so the second play rewinds it.
    ASSERT_EQ(m->Play(0, true), own);
    EXPECT_FLOAT_EQ(own->volume, 0.0f);  // fading in
    RunFrames(10);
    EXPECT_FLOAT_EQ(own->volume, 1.0f);
    own->SetTime(1.0f);
    ASSERT_EQ(m->Play(0, false), own);
    EXPECT_LT(own->time(), 0.3f);  // from the start again, at full level
    EXPECT_FLOAT_EQ(own->volume, 1.0f);
    // The play fades by itself from 1.75 s on (game frames of 1/60 s).
    RunFrames(100);
    EXPECT_FALSE(m->useAudioFadeOut);
    RunFrames(6);
    EXPECT_TRUE(m->useAudioFadeOut);
    RunFrames(20);
    EXPECT_FALSE(own->enabled());
}

TEST_F(OwnVoiceTest, StukaSirenSwellsInADiveAndIgnoresSlowMotion) {
    GameObject* go = GameObject::Create("Stuka");
    AudioSource* a = Voice(go, 1.0f, true);
    go->transform()->SetPosition(Vector3(0, 1000, 0));
    auto* s = go->AddComponent<StukaSiren>();
    // Only the transform is moved, so the siren has to get its dive speed from the change in
    // position. Half a second of diving brings the volume to about 0.5.
    for (int i = 0; i < 30; ++i) {  // diving at 60 units per second
        go->transform()->Translate(Vector3(0, -1, 0));
        RunFrames(1);
    }
    EXPECT_NEAR(s->volume, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(s->pitch, 1.1f);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_NEAR(a->volume, s->volume, 1e-5f);

    Time::SetTimeScale(0.5f);
    const float v = s->volume, p = s->pitch;
    // A steep climb that would quieten the siren at normal speed; in slow motion volume and pitch
    // must both stay frozen.
    for (int i = 0; i < 10; ++i) {
        go->transform()->Translate(Vector3(0, 5, 0));
        RunFrames(1);
    }
    EXPECT_FLOAT_EQ(s->volume, v);
    EXPECT_FLOAT_EQ(s->pitch, p);
    Time::SetTimeScale(1);
    for (int i = 0; i < 40; ++i) RunFrames(1);  // level flight: dies away
    EXPECT_FLOAT_EQ(s->volume, 0.0f);
    EXPECT_FLOAT_EQ(s->pitch, 0.9f);
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(OwnVoiceTest, TownSirenHoldsItsPlaceOverAPauseAndFollowsTheBattleVolume) {
    GameObject* go = GameObject::Create("Town");
    AudioSource* a = Voice(go, 10.0f, true);
    go->AddComponent<TownSiren>();
    a->Play();  // as the template's play-on-awake does
    RunFrames(1);
    ASSERT_TRUE(a->isPlaying());
    a->SetTime(3.0f);
    Time::SetTimeScale(0);
    RunFrames(1);
    EXPECT_FALSE(a->isPlaying());
    // Read after the pause took hold, since playback may have moved on from 3.0 before it. From
    // here the position must not change until time runs again.
    const float held = a->time();
    EXPECT_GE(held, 3.0f);
    RunFrames(5);
    EXPECT_FLOAT_EQ(a->time(), held);
    Time::SetTimeScale(1);
    RunFrames(1);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_GE(a->time(), held);

    MUI_data::SetFloat(eSlider::volumeBattle, 0.05f);
    RunFrames(1);
    EXPECT_FALSE(a->isPlaying());
    // The siren must not restart while the setting stays low; only raising the volume brings it
    // back.
    RunFrames(3);
    EXPECT_FALSE(a->isPlaying());
    MUI_data::SetFloat(eSlider::volumeBattle, 0.6f);
    RunFrames(1);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_FLOAT_EQ(a->volume, 0.6f);
}

TEST_F(OwnVoiceTest, FallingPlaneSoundSwellsFadesAndRemovesItsObject) {
    GameObject* go = GameObject::Create("Wreck");
    AudioSource* a = Voice(go, 1.0f, true);
    auto* f = go->AddComponent<FallingPlaneSound>();
    // The handle turns false when the object is destroyed, while go, a and f are plain pointers
    // that must not be used after that.
    Handle<GameObject> h(go);
    EXPECT_FLOAT_EQ(a->pitch, 0.9f);
    EXPECT_FLOAT_EQ(a->volume, 0.01f);
    // The fade has begun by 1 s. At 5 s the object still exists, higher in pitch and quiet, and by
    // 7 s it is gone.
    RunFrames(60);
    EXPECT_TRUE(f->fadeOut);
    RunFrames(60 * 4);
    ASSERT_TRUE(h);
    EXPECT_GT(a->pitch, 1.1f);
    EXPECT_LT(a->volume, 0.25f);
    RunFrames(60 * 2);
    EXPECT_FALSE(h);
}

}  // namespace
