// A fixture for tests with sound: OpenAL Soft's null output opened once per suite, the scene fixture's
// fresh engine and reset state, an optional resource folder of the test's own, and tone clips as WAV.
#pragma once
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/audio/AudioDevice.h"
#include "engine/io/Resources.h"

class AudioTest : public SceneTest {
protected:
    static void SetUpTestSuite() {
        eng::AudioDevice::UseNullBackend();
        ASSERT_TRUE(eng::AudioDevice::Open());
    }
    void TearDown() override {
        SceneTest::TearDown();
        if (!ownResources_.empty()) {
            eng::Resources::ClearCache();
            std::error_code ec;
            std::filesystem::remove_all(ownResources_, ec);
            ownResources_.clear();
        }
    }
    /// Serves resources from an empty folder of this test's own (removed after the test).
    std::filesystem::path UseOwnResources(const std::string& tag) {
        ownResources_ = std::filesystem::temp_directory_path() / ("zel_" + tag + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(ownResources_);
        std::filesystem::create_directories(ownResources_);
        eng::Resources::ClearCache();
        eng::Resources::SetRoot(ownResources_.string());
        return ownResources_;
    }
    /// Writes a mono 16-bit WAV at 22050 Hz: a quiet sine tone, or a constant level when `sine` is off.
    static void WriteTone(const std::filesystem::path& path, float seconds, bool sine = true) {
        std::filesystem::create_directories(path.parent_path());
        SF_INFO info{};
        info.samplerate = 22050;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
        ASSERT_NE(f, nullptr) << path;
        std::vector<float> pcm(static_cast<size_t>(seconds * info.samplerate), 0.1f);
        if (sine)
            for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = 0.2f * std::sin(static_cast<float>(i) * 0.03f);
        sf_writef_float(f, pcm.data(), static_cast<sf_count_t>(pcm.size()));
        sf_close(f);
    }

private:
    std::filesystem::path ownResources_;
};
