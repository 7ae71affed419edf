/*
 * Plays a clip on an OpenAL source that is created at the first start and kept until OnDestroy.
 * Play goes through StartNow, which makes sure of the voice, waits while the clip's data is
 * loading, attaches the buffer and starts it. FrameStep picks up a wait that has ended and calls
 * Sync, which copies the public settings to the source. bound_ is the clip whose buffer is
 * attached; when it differs from clip, the source is stopped.
 */
#include "engine/audio/AudioSource.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioVoices.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

namespace eng {

ZEL_REGISTER(AudioSource) {
    r.Field("clip", &AudioSource::clip);
    r.Field("volume", &AudioSource::volume);
    r.Field("pitch", &AudioSource::pitch);
    r.Field("loop", &AudioSource::loop);
    r.Field("mute", &AudioSource::mute);
    r.Field("playOnAwake", &AudioSource::playOnAwake);
    r.Field("priority", &AudioSource::priority);
    r.Field("spatialBlend", &AudioSource::spatialBlend);
    r.Field("minDistance", &AudioSource::minDistance);
    r.Field("maxDistance", &AudioSource::maxDistance);
    r.Field("rolloffMode", &AudioSource::rolloffMode);
    r.Field("panStereo", &AudioSource::panStereo);
    r.Field("spread", &AudioSource::spread);
    r.Field("dopplerLevel", &AudioSource::dopplerLevel);
    r.Field("reverbZoneMix", &AudioSource::reverbZoneMix);
    r.Field("spatialize", &AudioSource::spatialize);
    r.Field("spatializePostEffects", &AudioSource::spatializePostEffects);
    r.Field("bypassEffects", &AudioSource::bypassEffects);
    r.Field("bypassListenerEffects", &AudioSource::bypassListenerEffects);
    r.Field("bypassReverbZones", &AudioSource::bypassReverbZones);
    r.Field("velocityUpdateMode", &AudioSource::velocityUpdateMode);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

unsigned AudioSource::alSource() const { return voice_ ? voice_->source : 0; }

void AudioSource::Awake() { AudioVoices::EnsureService(); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    Stop();
    voice_.reset();
    bound_.reset();
}

bool AudioSource::EnsureVoice() {
    // Created once: a voice that got no source is kept and not tried again, so its plays stay
    // silent.
    if (!voice_) voice_ = AudioVoices::Create(this);
    return voice_->source != 0;
}

bool AudioSource::BindClip() {
    unsigned want = clip ? clip->alBuffer() : 0;
    if (bound_ == clip && voice_->buffer == want) return want != 0;
    // OpenAL refuses to change the buffer of a playing or paused source, so it is stopped first.
    alSourceStop(voice_->source);
    alSourcei(voice_->source, AL_BUFFER, static_cast<ALint>(want));
    voice_->buffer = want;
    bound_ = clip;
    paused_ = false;
    return want != 0;
}

void AudioSource::Sync() {
    if (!voice_ || !voice_->source) return;
    ALuint s = voice_->source;
    if (bound_ != clip) {  // a new clip stops the old one, as a changed clip does on any voice
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
        voice_->buffer = 0;
        bound_.reset();
        paused_ = false;
    }
    alSourcef(s, AL_GAIN, mute ? 0.0f : std::max(volume, 0.0f));
    alSourcef(s, AL_PITCH, std::max(pitch, 0.01f));
    alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    if (blend <= 0.0f) {
        float pan = std::clamp(panStereo, -1.0f, 1.0f);
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        // Places the voice on a half circle in front of the listener: pan 0.6 gives (0.6, 0,
        // -0.8), one unit away. The clamp above keeps the root's argument from going below zero.
        alSource3f(s, AL_POSITION, pan, 0.0f, -std::sqrt(1.0f - pan * pan));
        alSourcef(s, AL_ROLLOFF_FACTOR, 0.0f);
    } else {
        Vector3 p = gameObject() ? transform()->position() : Vector3();
        alSourcei(s, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(s, AL_POSITION, p.x, p.y, -p.z);
        // A partial blend keeps part of the level at distance.
        alSourcef(s, AL_ROLLOFF_FACTOR, blend);
        // With the inverse model and minDistance 1, a voice 5 units away plays at 1 / (1 + 0.5 *
        // 4), a third, for blend 0.5, and at a fifth for blend 1.
        alSourcef(s, AL_REFERENCE_DISTANCE, std::max(minDistance, 0.0001f));
        alSourcef(s, AL_MAX_DISTANCE, std::max(maxDistance, minDistance));
        // Custom takes the inverse model, just as Logarithmic does.
        alSourcei(s, AL_DISTANCE_MODEL,
                  rolloffMode == AudioRolloffMode::Linear ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED);
    }
}

// Starts the clip from pendingOffset_, or restarts it when it already plays. The early returns
// leave pendingOffset_ as it is, so an offset set before the data was there still counts.
void AudioSource::StartNow() {
    delayedStart_ = -1;
    if (!clip) return;
    if (!EnsureVoice()) return;
    auto st = clip->loadState();
    if (st == AudioDataLoadState::Unloaded) clip->LoadAudioData(), st = clip->loadState();
    if (st == AudioDataLoadState::Loading) {
        waitingForData_ = true;  // starts in the frame step once the data is there
        return;
    }
    waitingForData_ = false;
    Sync();
    if (!BindClip()) return;
    Sync();
    ALuint s = voice_->source;
    alSourceStop(s);
    // OpenAL rejects an offset past the end, so the start stays a little before it: 2 in a 2 s
    // clip becomes 1.9999, and an empty clip gives 0.
    float offset = std::clamp(pendingOffset_, 0.0f, std::max(clip->length() - 1e-4f, 0.0f));
    alSourcef(s, AL_SEC_OFFSET, offset);
    alSourcePlay(s);
    pendingOffset_ = 0;
    paused_ = false;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    StartNow();
}

void AudioSource::PlayDelayed(float delay) {
    if (!isActiveAndEnabled()) return;
    if (delay <= 0) return Play();
    // Stop clears any earlier deadline, so the new one has to be stored after it.
    Stop();
    delayedStart_ = Time::realtimeSinceStartup() + delay;
}

// Drops a delayed start. paused_ is set only if the source was playing, so UnPause does nothing
// for a stopped voice, and SetPause(false) on the listener leaves a voice paused here alone.
void AudioSource::Pause() {
    delayedStart_ = -1;
    if (!voice_ || !voice_->source) return;
    ALint state = 0;
    alGetSourcei(voice_->source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) {
        alSourcePause(voice_->source);
        paused_ = true;
    }
}

void AudioSource::UnPause() {
    if (!voice_ || !voice_->source || !paused_) return;
    Sync();
    alSourcePlay(voice_->source);
    paused_ = false;
}

void AudioSource::Stop() {
    delayedStart_ = -1;
    waitingForData_ = false;
    paused_ = false;
    pendingOffset_ = 0;
    // A rewound source is neither playing nor paused, so time() then answers from pendingOffset_,
    // which is now 0.
    if (voice_ && voice_->source) alSourceRewind(voice_->source);
}

bool AudioSource::isPlaying() {
    if (delayedStart_ >= 0 || waitingForData_) return true;
    if (!voice_ || !voice_->source) return false;
    ALint state = 0;
    alGetSourcei(voice_->source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float AudioSource::time() {
    if (voice_ && voice_->source) {
        ALint state = 0;
        alGetSourcei(voice_->source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING || state == AL_PAUSED) {
            float t = 0;
            alGetSourcef(voice_->source, AL_SEC_OFFSET, &t);
            return t;
        }
    }
    return pendingOffset_;
}

// Seeks at once in a playing or paused source; otherwise the value is kept for the next start.
// Without a clip the length is 0, so the value becomes 0.
void AudioSource::SetTime(float seconds) {
    float len = clip ? clip->length() : 0.0f;
    seconds = std::clamp(seconds, 0.0f, len);
    if (voice_ && voice_->source) {
        ALint state = 0;
        alGetSourcei(voice_->source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING || state == AL_PAUSED) {
            alSourcef(voice_->source, AL_SEC_OFFSET, std::min(seconds, std::max(len - 1e-4f, 0.0f)));
            return;
        }
    }
    pendingOffset_ = seconds;
}

int AudioSource::timeSamples() {
    int f = clip ? clip->frequency() : 0;
    // Rounded, not cut, so a position just under a whole sample doesn't read one too low: 0.5 s at
    // 44100 Hz gives 22050.
    return static_cast<int>(std::lround(time() * f));
}

void AudioSource::SetTimeSamples(int samples) {
    int f = clip ? clip->frequency() : 0;
    if (f > 0) SetTime(static_cast<float>(samples) / f);
}

void AudioSource::FrameStep() {
    if (delayedStart_ >= 0 && Time::realtimeSinceStartup() >= delayedStart_) StartNow();
    if (waitingForData_ && clip && clip->loadState() != AudioDataLoadState::Loading) StartNow();
    if (voice_ && voice_->source) Sync();
}

}  // namespace eng
