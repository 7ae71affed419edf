// A voice on a scene object: plays a clip at the object's position with volume, pitch and roll-off.
#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace eng {

struct Voice;

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

class AudioSource : public Component {
    ZEL_COMPONENT(AudioSource, Component)
public:
    AudioSource();
    ~AudioSource() override;

    // Settings; changes reach the voice at the next play, state call or frame.
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    /// Playback speed (1 normal); values at or below 0.01 are played at 0.01.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    /// 0..256, lower is more important.
    int priority = 128;
    /// 0 = 2D (no position, no roll-off), 1 = fully 3D.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    /// Left/right position of a 2D voice, -1..1.
    float panStereo = 0;
    // Kept for scene data and copies; this output has no effect for them.
    float spread = 0;
    float dopplerLevel = 1;
    float reverbZoneMix = 1;
    bool spatialize = false;
    bool spatializePostEffects = false;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    int velocityUpdateMode = 0;

    void Play();
    /// Starts after `delay` seconds of real time; counts as playing meanwhile.
    void PlayDelayed(float delay);
    /// Holds the position; UnPause resumes from there.
    void Pause();
    void UnPause();
    /// Stops and rewinds.
    void Stop();
    bool isPlaying();
    /// Position in seconds; before a play it is the start offset.
    float time();
    void SetTime(float seconds);
    int timeSamples();
    void SetTimeSamples(int samples);

    /// Pushes the settings to the voice now (the frame step does it for every voice).
    void Sync();
    /// The OpenAL source (0 before the first play or with no device); tests read it.
    unsigned alSource() const;
    /// Paused by Pause (not by the listener's pause).
    bool isPausedByOwner() const { return paused_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioVoices;
    bool EnsureVoice();
    void StartNow();
    void FrameStep();
    bool BindClip();

    std::shared_ptr<Voice> voice_;
    std::shared_ptr<AudioClip> bound_;
    float pendingOffset_ = 0;
    bool paused_ = false;
    bool waitingForData_ = false;
    double delayedStart_ = -1;
};

}  // namespace eng
