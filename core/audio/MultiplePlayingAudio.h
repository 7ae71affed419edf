// Lets one sound overlap itself: several copies of the object's voice take turns, and the previous
// play fades out while the next one starts (the flare launcher uses it).
#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

class MultiplePlayingAudio : public eng::Component {
    ZEL_COMPONENT(MultiplePlayingAudio, eng::Component)
public:
    eng::AudioSource* audios = nullptr;
    eng::AudioSource* fadingAudio = nullptr;
    std::vector<eng::AudioSource*> audioArr;
    float audiosPitch = 1;
    float audiosVolume = 1;
    float lastPlayedVolume = 0;
    bool useAudioFadeOut = false;
    bool useAudioFadeIn = false;
    int audioIndex = 0;
    /// Unscaled time at which the current voice starts fading out by itself; 0 when cleared.
    float audioTime = 0;
    int count = 1;
    float pitchVariance = 0.02f;
    float fadeSpeed = 4;
    float audioDuration = 0;
    float overrideFadeSpeed = 0;
    float currentAudioVolume = 0;
    float currentFadingAudioVolume = 0;

    float PitchFactor() const { return pitchFactor_; }
    void SetPitchFactor(float f) { pitchFactor_ = f; }

    /// Builds the voices: the object's own first, then count - 1 disabled copies of it.
    void Setup(int count, float pitchVariance, float fadeSpeed);
    /// Starts the next voice; none when the battle volume is below 0.01.
    eng::AudioSource* Play(float overrideFadeSpeed, bool fadeIn);

    void Start() override;
    void Update() override;

private:
    void StartFadeOutOfCurrent();
    float pitchFactor_ = 1;
};
