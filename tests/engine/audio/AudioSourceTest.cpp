// Voices on OpenAL Soft's null output: what the game sets is asserted on the real OpenAL source.
#include <AL/al.h>
#include <AL/alext.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Plays voices into a null output that runs in real time, and asks OpenAL about the source behind
// each voice. The device is opened once for the suite; each test gets a fresh engine, a temporary
// resource folder and a voice with a two-second clip. Tests wait with Sleep for playback to move
// on, and run an engine frame where changed settings must reach the source. WriteTone makes the
// sound files for tests that load through Resources. Its samples are interleaved, so the frame
// count is size / channels: 2 s of stereo at 22050 is 88200 samples but 44100 frames.
void WriteTone(const fs::path& path, float seconds, int channels, int format) {
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    std::vector<float> pcm(static_cast<size_t>(seconds * info.samplerate) * channels);
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = 0.3f * std::sin(static_cast<float>(i) * 0.05f);
    sf_writef_float(f, pcm.data(), static_cast<sf_count_t>(pcm.size() / channels));
    sf_close(f);
}

// A failed query leaves v at 0, which is none of OpenAL's source states, so a bad source fails the
// comparison.
ALint State(unsigned s) {
    ALint v = 0;
    alGetSourcei(s, AL_SOURCE_STATE, &v);
    return v;
}
// OpenAL does not write the value when the query fails, so it starts at 0 instead of being
// undefined.
float Getf(unsigned s, ALenum p) {
    float v = 0;
    alGetSourcef(s, p, &v);
    return v;
}
ALint Geti(unsigned s, ALenum p) {
    ALint v = 0;
    alGetSourcei(s, p, &v);
    return v;
}
// A real wait, because the null output advances with the wall clock and not with the engine's
// frames.
void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

class AudioSourceTest : public ::testing::Test {
protected:
    // The output has to be chosen before the device is opened. With the null one no sound card is
    // needed.
    static void SetUpTestSuite() {
        AudioDevice::UseNullBackend();
        ASSERT_TRUE(AudioDevice::Open());
    }
    void SetUp() override {
        Engine::Init(EngineOptions{});
        // The process id keeps the folders of test programs running side by side apart.
        dir_ = fs::temp_directory_path() / ("zel_audio_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "SOUNDS");
        Resources::SetRoot(dir_.string());
        go_ = GameObject::Create("Voice");
        src_ = go_->AddComponent<AudioSource>();
        // 88200 mono samples at 44100 a second are 2 s, longer than the short waits of the tests
        // that use it, so it does not run out under them.
        clip_ = AudioClip::Create("tone", 44100 * 2, 1, 44100);
        src_->clip = clip_;
    }
    // The engine goes first, so no voice is playing when the cache is emptied. The cache must not
    // keep clips of this folder for later tests, and the folder is removed last, when the resource
    // root points elsewhere again.
    void TearDown() override {
        Engine::Shutdown();
        Resources::ClearCache();
        Resources::SetRoot(ZEL_RESOURCE_DIR);
        fs::remove_all(dir_);
    }
    fs::path dir_;
    GameObject* go_ = nullptr;
    AudioSource* src_ = nullptr;
    std::shared_ptr<AudioClip> clip_;
};

TEST_F(AudioSourceTest, StartOffsetPitchAndLoopReachTheSource) {
    src_->SetTime(0.5f);
    EXPECT_FLOAT_EQ(src_->time(), 0.5f);  // before play the time is the start offset
    src_->pitch = 1.5f;
    src_->loop = true;
    src_->volume = 0.4f;
    src_->Play();
    unsigned s = src_->alSource();
    // OpenAL never gives 0 to a real source, so 0 means that the voice has none.
    ASSERT_NE(s, 0u);
    EXPECT_EQ(State(s), AL_PLAYING);
    EXPECT_TRUE(src_->isPlaying());
    EXPECT_FLOAT_EQ(Getf(s, AL_PITCH), 1.5f);
    EXPECT_FLOAT_EQ(Getf(s, AL_GAIN), 0.4f);
    EXPECT_EQ(Geti(s, AL_LOOPING), AL_TRUE);
    // Playback already runs while the checks do, so the time is given as a range. At pitch 1.5 the
    // 0.4 s of room in the clip is about 0.27 s of real time.
    EXPECT_GE(src_->time(), 0.5f);
    EXPECT_LT(src_->time(), 0.9f);
    // A second play starts over from the beginning, not from the earlier offset.
    src_->Stop();
    EXPECT_FALSE(src_->isPlaying());
    EXPECT_FLOAT_EQ(src_->time(), 0.0f);
    src_->Play();
    // The limit lies below the old offset of 0.5, so a start from there would fail.
    EXPECT_LT(src_->time(), 0.3f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseResumes) {
    src_->SetTime(1.0f);
    src_->Play();
    Sleep(30);
    src_->Pause();
    unsigned s = src_->alSource();
    EXPECT_EQ(State(s), AL_PAUSED);
    EXPECT_FALSE(src_->isPlaying());
    // A running voice would move on by about 60 ms during the next wait, so an equal time proves
    // that it stands still.
    float held = src_->time();
    EXPECT_GE(held, 1.0f);
    Sleep(60);
    EXPECT_FLOAT_EQ(src_->time(), held);
    src_->UnPause();
    EXPECT_EQ(State(s), AL_PLAYING);
    EXPECT_GE(src_->time(), held);
    // UnPause of a voice that was not paused does not restart a stopped one.
    src_->Stop();
    src_->UnPause();
    EXPECT_FALSE(src_->isPlaying());
}

TEST_F(AudioSourceTest, MuteVolumeAndChangesBetweenFramesReachTheSource) {
    src_->volume = 0.7f;
    src_->Play();
    unsigned s = src_->alSource();
    // Muting must work through the gain alone: the voice plays on and keeps its volume, so 0.7
    // returns when the mute ends.
    src_->mute = true;
    src_->pitch = 0.8f;
    Engine::RunFrame();  // the frame step pushes settings changed during play
    EXPECT_FLOAT_EQ(Getf(s, AL_GAIN), 0.0f);
    EXPECT_FLOAT_EQ(Getf(s, AL_PITCH), 0.8f);
    src_->mute = false;
    Engine::RunFrame();
    EXPECT_FLOAT_EQ(Getf(s, AL_GAIN), 0.7f);
    EXPECT_TRUE(src_->isPlaying());
}

TEST_F(AudioSourceTest, ShortClipEndsByItselfUnlessLooped) {
    src_->clip = AudioClip::Create("blip", 441, 1, 44100);  // 10 ms
    src_->Play();
    // 15 times the clip's length, which leaves room for a slow machine. The looped run below waits
    // just as long, so only the loop flag makes the difference.
    Sleep(150);
    EXPECT_FALSE(src_->isPlaying());
    src_->loop = true;
    src_->Play();
    Sleep(150);
    EXPECT_TRUE(src_->isPlaying());
}

TEST_F(AudioSourceTest, UnloadWhilePlayingStopsTheVoiceAndPlayLoadsAgain) {
    WriteTone(dir_ / "SOUNDS" / "engine.wav", 1.0f, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    // The path has no extension. The clip's name is its last part.
    auto clip = Resources::Load<AudioClip>("SOUNDS/engine");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "engine");
    EXPECT_NEAR(clip->length(), 1.0f, 1e-3f);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 1);
    // Without a settings file the data is loaded together with the clip, unlike the music in the
    // next test.
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
    src_->clip = clip;
    src_->loop = true;
    src_->Play();
    unsigned s = src_->alSource();
    ASSERT_EQ(State(s), AL_PLAYING);
    // OpenAL refuses to delete a buffer that is attached to a source, so unloading has to stop the
    // voice and detach the buffer, which then reads as 0.
    clip->UnloadAudioData();
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Unloaded);
    EXPECT_FALSE(src_->isPlaying());
    EXPECT_EQ(Geti(s, AL_BUFFER), 0);
    Engine::RunFrame();  // the frame step must not restart it
    EXPECT_FALSE(src_->isPlaying());
    // An explicit Play may load the data again, and the same source gets a buffer once more.
    src_->Play();
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
    EXPECT_TRUE(src_->isPlaying());
    EXPECT_NE(Geti(s, AL_BUFFER), 0);
}

TEST_F(AudioSourceTest, BackgroundLoadIsPolledAndAPlayWaitsForIt) {
    WriteTone(dir_ / "SOUNDS" / "music.ogg", 2.0f, 2, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    // The settings lie beside the sound under its full file name plus ".json", and must be there
    // before the clip is loaded.
    std::ofstream(dir_ / "SOUNDS" / "music.ogg.json") << R"({"loadInBackground": true, "preloadAudioData": false})";
    auto clip = Resources::Load<AudioClip>("SOUNDS/music");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->loadInBackground());
    // Channels and length are known although no sample data is loaded yet, as the state below
    // shows.
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_NEAR(clip->length(), 2.0f, 0.01f);
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Unloaded);
    EXPECT_TRUE(clip->LoadAudioData());
    src_->clip = clip;
    src_->Play();
    EXPECT_TRUE(src_->isPlaying());  // counts as playing while its data arrives
    // The load ends at a time of its own, so this polls for up to 200 * 10 ms = 2 s and stops as
    // soon as the state changes.
    for (int i = 0; i < 200 && clip->loadState() == AudioDataLoadState::Loading; ++i) Sleep(10);
    EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
    // The waiting voice is started by the frame step once its data is there.
    Engine::RunFrame();
    EXPECT_EQ(State(src_->alSource()), AL_PLAYING);
}

TEST_F(AudioSourceTest, MissingOrBrokenClipGivesNone) {
    LogCapture log;
    // A missing file and an unreadable one end alike, with null and a logged error, hence at least
    // two errors in all.
    EXPECT_EQ(Resources::Load<AudioClip>("SOUNDS/nothing"), nullptr);
    std::ofstream(dir_ / "SOUNDS" / "bad.wav") << "not a sound";
    EXPECT_EQ(Resources::Load<AudioClip>("SOUNDS/bad"), nullptr);
    EXPECT_GE(log.ErrorCount(), 2);
    // A voice without a clip does nothing and reports so.
    src_->clip = nullptr;
    src_->Play();
    EXPECT_FALSE(src_->isPlaying());
}

TEST_F(AudioSourceTest, DisabledVoiceDoesNotPlayAndDisablingStopsIt) {
    src_->SetEnabled(false);
    src_->Play();
    EXPECT_FALSE(src_->isPlaying());
    src_->SetEnabled(true);
    // Play is called anew after enabling, so the test does not depend on what became of the one
    // made while disabled.
    src_->Play();
    EXPECT_TRUE(src_->isPlaying());
    src_->SetEnabled(false);
    EXPECT_FALSE(src_->isPlaying());
}

TEST_F(AudioSourceTest, SpatialVoiceFollowsItsObjectAndListener) {
    // A blend of 1 makes the voice fully spatial, so its source must have a place in the world and
    // not one relative to the listener.
    src_->spatialBlend = 1;
    src_->minDistance = 5;
    src_->maxDistance = 700;
    src_->rolloffMode = AudioRolloffMode::Linear;
    go_->transform()->SetPosition(Vector3(1, 2, 3));
    GameObject* ear = GameObject::Create("Camera");
    ear->AddComponent<AudioListener>();
    ear->transform()->SetPosition(Vector3(0, 0, -10));
    src_->Play();
    unsigned s = src_->alSource();
    float p[3];
    alGetSourcefv(s, AL_POSITION, p);
    EXPECT_FLOAT_EQ(p[2], -3.0f);  // OpenAL's z points backwards
    EXPECT_FLOAT_EQ(Getf(s, AL_REFERENCE_DISTANCE), 5.0f);
    EXPECT_FLOAT_EQ(Getf(s, AL_MAX_DISTANCE), 700.0f);
    // The distance model is read from the source, through an OpenAL extension. Plain OpenAL has
    // one model for the whole context, which could not give each voice its own rolloff.
    EXPECT_EQ(Geti(s, AL_DISTANCE_MODEL), AL_LINEAR_DISTANCE_CLAMPED);
    EXPECT_EQ(Geti(s, AL_SOURCE_RELATIVE), AL_FALSE);
    // Moving the object does not go through the voice, so a frame has to carry the new place over:
    // z 50 becomes -50, and the listener's -10 becomes 10.
    go_->transform()->SetPosition(Vector3(0, 0, 50));
    Engine::RunFrame();
    alGetSourcefv(s, AL_POSITION, p);
    EXPECT_FLOAT_EQ(p[2], -50.0f);
    float lp[3];
    alGetListenerfv(AL_POSITION, lp);
    EXPECT_FLOAT_EQ(lp[2], 10.0f);
    EXPECT_EQ(AudioListener::current(), ear->GetComponent<AudioListener>());
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEveryVoiceButKeepsOwnPauses) {
    GameObject* other = GameObject::Create("Other");
    auto* b = other->AddComponent<AudioSource>();
    b->clip = clip_;
    src_->Play();
    b->Play();
    // This voice is paused on its own before the listener pauses everything. Lifting the
    // listener's pause must therefore not simply resume each paused source.
    b->Pause();
    AudioListener::SetPause(true);
    EXPECT_EQ(State(src_->alSource()), AL_PAUSED);
    AudioListener::SetPause(false);
    EXPECT_EQ(State(src_->alSource()), AL_PLAYING);
    EXPECT_EQ(State(b->alSource()), AL_PAUSED);
}

}  // namespace
