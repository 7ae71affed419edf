/*
 * Turns WAV and OGG files, or samples made at run time, into OpenAL buffers. A file's header and
 * settings are read first; its samples are decoded later by LoadAudioData, on the spot or on a
 * detached thread. That thread touches only a shared Job, and Finish uploads the result when the
 * state or the buffer is asked for or pending loads are completed, which keeps OpenAL calls off
 * the worker. Run-time clips keep their samples in memory, so they can be changed and uploaded
 * again. Voices using a buffer are stopped before SetData or an unload deletes it.
 */
#include "engine/audio/AudioClip.h"

#include <AL/al.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioVoices.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"

namespace eng {

// Owned jointly by the clip and its worker, so it outlives whichever goes first. The worker fills
// ok and pcm before it sets done; they may be read only after done is seen.
struct AudioClip::Job {
    std::atomic<bool> done{false};
    bool ok = false;
    std::vector<int16_t> pcm;
};

namespace {

struct Decoded {
    bool ok = false;
    int frames = 0, channels = 0, rate = 0;
    std::vector<int16_t> pcm;
};

// Without withData only the header is read. A file that opens but has a refused format returns ok
// false with its channel count filled in, which FromFile uses for its message.
Decoded Decode(const std::string& path, bool withData) {
    Decoded d;
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) return d;
    d.frames = static_cast<int>(std::min<sf_count_t>(info.frames, INT32_MAX));
    d.channels = info.channels;
    d.rate = info.samplerate;
    d.ok = info.channels >= 1 && info.channels <= 2 && info.samplerate > 0 && info.frames >= 0;
    if (d.ok && withData) {
        d.pcm.resize(static_cast<size_t>(d.frames) * d.channels);
        sf_count_t got = sf_readf_short(f, d.pcm.data(), d.frames);
        // Cut to what was really read: a stereo header promising 1000 frames gives 2000 values,
        // but 900 frames read leave 1800. A negative result counts as none.
        d.pcm.resize(static_cast<size_t>(std::max<sf_count_t>(got, 0)) * d.channels);
    }
    sf_close(f);
    return d;
}

// Drops the folders and the last extension: "RADIO/EN/Misc/roger_01.ogg" gives "roger_01".
std::string StemOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = file.find_last_of('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

// Guards gPending.
std::mutex gPendingMutex;

// Clips load by resource path ("MUSIC/menu", "RADIO/EN/Misc/roger_01").
[[maybe_unused]] const bool gLoaderRegistered = [] {
    Resources::RegisterLoader<AudioClip>({".wav", ".ogg"}, [](const std::string& full) { return AudioClip::FromFile(full); });
    return true;
}();

// Weak pointers, so waiting for a load does not keep a clip alive.
std::vector<std::weak_ptr<AudioClip>> gPending;

}  // namespace

AudioClip::AudioClip() = default;

AudioClip::~AudioClip() { ReleaseBuffer(); }

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& fullPath) {
    Decoded head = Decode(fullPath, false);
    if (!head.ok) {
        Log::Error("AudioClip: cannot read " + fullPath + (head.channels > 2 ? " (more than 2 channels)" : ""));
        return nullptr;
    }
    auto clip = Object::New<AudioClip>();
    clip->SetName(StemOf(fullPath));
    clip->path_ = fullPath;
    clip->samples_ = head.frames;
    clip->channels_ = head.channels;
    clip->frequency_ = head.rate;
    std::ifstream settings(fullPath + ".json");
    if (settings) {
        // Exceptions are off for parsing: broken JSON yields a value that is no object and ends in
        // the error branch. A missing settings file is normal and keeps the defaults silently.
        auto j = nlohmann::json::parse(settings, nullptr, false);
        if (j.is_object()) {
            clip->loadInBackground_ = j.value("loadInBackground", false);
            clip->preloadAudioData_ = j.value("preloadAudioData", true);
        } else {
            Log::Error("AudioClip: bad settings file " + fullPath + ".json; defaults used");
        }
    }
    // Comes after the settings, because LoadAudioData looks at loadInBackground_.
    if (clip->preloadAudioData_) clip->LoadAudioData();
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, int lengthSamples, int channels,
                                             int frequency) {
    if (lengthSamples < 0 || channels < 1 || channels > 2 || frequency <= 0) {
        Log::Error("AudioClip.Create: bad format for " + name);
        return nullptr;
    }
    auto clip = Object::New<AudioClip>();
    clip->SetName(name);
    clip->generated_ = true;
    clip->samples_ = lengthSamples;
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    clip->generatedPcm_.assign(static_cast<size_t>(lengthSamples) * channels, 0);
    clip->LoadAudioData();
    return clip;
}

bool AudioClip::SetData(const float* data, size_t count, int offsetSamples) {
    if (!generated_ || offsetSamples < 0 || !data) return false;
    // The offset counts frames, while count counts single values: in a stereo clip, offset 100
    // starts at value 200. Data past the clip's end is cut off.
    size_t start = static_cast<size_t>(offsetSamples) * channels_;
    if (start > generatedPcm_.size()) return false;
    size_t n = std::min(count, generatedPcm_.size() - start);
    // Clamping keeps the result inside 16 bits: 0.5 becomes 16384, and 3.0 becomes 32767 like 1.0.
    for (size_t i = 0; i < n; ++i)
        generatedPcm_[start + i] = static_cast<int16_t>(std::lround(std::clamp(data[i], -1.0f, 1.0f) * 32767.0f));
    if (state_ == AudioDataLoadState::Loaded) {
        // Voices stop first, as OpenAL refuses to delete a buffer that is still attached to a
        // source.
        AudioVoices::StopVoicesUsing(buffer_);
        ReleaseBuffer();
        Upload(generatedPcm_);
    }
    return true;
}

bool AudioClip::Upload(const std::vector<int16_t>& pcm) {
    if (!AudioDevice::Open()) return true;  // no device: the data counts as loaded, nothing sounds
    // Clears an older error, so that the check below does not blame it on this upload.
    alGetError();
    ALuint b = 0;
    alGenBuffers(1, &b);
    ALenum fmt = channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(b, fmt, pcm.empty() ? nullptr : pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                 frequency_);
    if (alGetError() != AL_NO_ERROR) {
        if (b) alDeleteBuffers(1, &b);
        return false;
    }
    buffer_ = b;
    return true;
}

void AudioClip::ReleaseBuffer() {
    // With the device closed there is no context to call into, so only the number is forgotten.
    if (buffer_ && AudioDevice::IsOpen()) {
        ALuint b = buffer_;
        alDeleteBuffers(1, &b);
    }
    buffer_ = 0;
}

namespace {
// Read when a load starts; loads already under way are not affected.
bool gBackgroundLoads = true;
}

void AudioClip::SetBackgroundLoadsAllowed(bool allowed) { gBackgroundLoads = allowed; }

bool AudioClip::LoadAudioData() {
    // Failed is not listed, so calling again after a failure tries once more.
    if (state_ == AudioDataLoadState::Loaded || state_ == AudioDataLoadState::Loading) return true;
    if (generated_) {
        state_ = Upload(generatedPcm_) ? AudioDataLoadState::Loaded : AudioDataLoadState::Failed;
        return state_ == AudioDataLoadState::Loaded;
    }
    if (loadInBackground_ && gBackgroundLoads) {
        auto job = std::make_shared<Job>();
        job_ = job;
        state_ = AudioDataLoadState::Loading;
        // The thread gets copies of the path and the job pointer, not the clip, so the clip may be
        // destroyed while it runs.
        std::string path = path_;
        std::thread([job, path] {
            Decoded d = Decode(path, true);
            job->ok = d.ok;
            job->pcm = std::move(d.pcm);
            // Pairs with the acquire load in Finish, which makes ok and pcm visible there.
            job->done.store(true, std::memory_order_release);
        }).detach();
        std::lock_guard lock(gPendingMutex);
        gPending.push_back(std::static_pointer_cast<AudioClip>(shared_from_this()));
        return true;
    }
    Decoded d = Decode(path_, true);
    state_ = d.ok && Upload(d.pcm) ? AudioDataLoadState::Loaded : AudioDataLoadState::Failed;
    if (state_ == AudioDataLoadState::Failed) Log::Error("AudioClip: cannot load the data of " + path_);
    return state_ == AudioDataLoadState::Loaded;
}

void AudioClip::Finish() {
    // Does not wait: an unfinished job leaves the clip in Loading.
    if (!job_ || !job_->done.load(std::memory_order_acquire)) return;
    // Taking the job out makes a second call return at once, so the data is uploaded once.
    auto job = std::move(job_);
    job_.reset();
    state_ = job->ok && Upload(job->pcm) ? AudioDataLoadState::Loaded : AudioDataLoadState::Failed;
    if (state_ == AudioDataLoadState::Failed) Log::Error("AudioClip: cannot load the data of " + path_);
}

AudioDataLoadState AudioClip::loadState() {
    if (state_ == AudioDataLoadState::Loading) Finish();
    return state_;
}

bool AudioClip::UnloadAudioData() {
    // A running background load is dropped: its result is ignored when it arrives.
    job_.reset();
    if (buffer_) AudioVoices::StopVoicesUsing(buffer_);
    ReleaseBuffer();
    state_ = AudioDataLoadState::Unloaded;
    return true;
}

unsigned AudioClip::alBuffer() {
    if (state_ == AudioDataLoadState::Loading) Finish();
    return state_ == AudioDataLoadState::Loaded ? buffer_ : 0;
}

void AudioClip::OnRemove() { UnloadAudioData(); }

void AudioClip::CompletePendingLoads() {
    // Collected under the lock but finished after it, so uploads do not hold up the mutex. The
    // strong pointers keep the clips alive until then. A finished clip leaves gPending on the next
    // call, when its state is no longer Loading.
    std::vector<std::shared_ptr<AudioClip>> live;
    {
        std::lock_guard lock(gPendingMutex);
        auto it = gPending.begin();
        while (it != gPending.end()) {
            auto c = it->lock();
            if (!c || c->state_ != AudioDataLoadState::Loading) {
                it = gPending.erase(it);
                continue;
            }
            live.push_back(std::move(c));
            ++it;
        }
    }
    for (auto& c : live) c->Finish();
}

}  // namespace eng
