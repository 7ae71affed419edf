// The frame-clocked output of headless runs: playback advances with the frames, not the wall clock.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

using namespace eng;

namespace {

class AudioFrameClockTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        AudioDevice::Close();
        AudioDevice::UseFrameClock();
        ASSERT_TRUE(AudioDevice::Open());
    }
    static void TearDownTestSuite() {
        AudioDevice::Close();
        AudioDevice::UseFrameClock(false);
    }
    void SetUp() override { Engine::Init(EngineOptions{}); }
    void TearDown() override { Engine::Shutdown(); }
};

TEST_F(AudioFrameClockTest, AClipPlaysForItsLengthInFramesWhateverTheWallClockDoes) {
    ASSERT_TRUE(AudioDevice::IsFrameClocked());
    EXPECT_TRUE(AudioDevice::IsNullBackend());
    GameObject* go = GameObject::Create("Voice");
    AudioSource* src = go->AddComponent<AudioSource>();
    src->clip = AudioClip::Create("half_second", 22050, 1, 44100);  // 0.5 s
    src->Play();
    ASSERT_TRUE(src->isPlaying());
    // Far longer than the clip on the wall clock, but no frame has run.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_TRUE(src->isPlaying());
    for (int i = 0; i < 24; ++i) Engine::RunFrame();  // 0.4 s at 60 frames a second
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.4f, 0.05f);
    for (int i = 0; i < 12; ++i) Engine::RunFrame();  // 0.6 s
    EXPECT_FALSE(src->isPlaying());
}

}  // namespace
