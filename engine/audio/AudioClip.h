// A sound resource: metadata from its file at load, audio data loaded and unloaded on request.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace eng {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

class AudioClip : public Object {
public:
    AudioClip();
    ~AudioClip() override;

    /// Reads a WAV or OGG file's header and its settings (NAME.wav.json: "loadInBackground",
    /// "preloadAudioData"); loads the data unless preloading is off. nullptr when unreadable.
    static std::shared_ptr<AudioClip> FromFile(const std::string& fullPath);
    /// A clip made at run time, silent until SetData; its data is always loaded.
    static std::shared_ptr<AudioClip> Create(const std::string& name, int lengthSamples, int channels,
                                             int frequency);

    /// Length in seconds.
    float length() const { return frequency_ > 0 ? static_cast<float>(samples_) / frequency_ : 0.0f; }
    /// Sample frames per channel.
    int samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }

    /// Current state of the audio data; a finished background load completes here.
    AudioDataLoadState loadState();
    bool loadInBackground() const { return loadInBackground_; }
    /// Runs that must repeat themselves load every clip at once, whatever its setting.
    static void SetBackgroundLoadsAllowed(bool allowed);
    void SetLoadInBackground(bool on) { loadInBackground_ = on; }
    bool preloadAudioData() const { return preloadAudioData_; }

    /// Loads the data (on a worker when loadInBackground); true when loaded or under way.
    bool LoadAudioData();
    /// Frees the data; voices playing the clip stop. Clips made at run time keep their samples.
    bool UnloadAudioData();
    /// Writes samples (interleaved, -1..1) from `offsetSamples` on; run-time clips only.
    bool SetData(const float* data, size_t count, int offsetSamples = 0);

    /// The OpenAL buffer while loaded (0 otherwise, or with no audio device).
    unsigned alBuffer();

    /// Finishes background loads of every clip (called once per frame by the audio service).
    static void CompletePendingLoads();

protected:
    void OnRemove() override;

private:
    struct Job;
    bool Upload(const std::vector<int16_t>& pcm);
    void ReleaseBuffer();
    void Finish();

    std::string path_;
    bool generated_ = false;
    std::vector<int16_t> generatedPcm_;
    int samples_ = 0;
    int channels_ = 0;
    int frequency_ = 0;
    bool loadInBackground_ = false;
    bool preloadAudioData_ = true;
    AudioDataLoadState state_ = AudioDataLoadState::Unloaded;
    unsigned buffer_ = 0;
    std::shared_ptr<Job> job_;
};

}  // namespace eng
