/*
 * Plays overlapping copies of one sound by moving round a ring of voices on one object. Setup
 * builds the ring from the object's own AudioSource and has to run before Play, which returns null
 * while the ring is empty. Play steps to the next voice and hands the old one to the fade-out;
 * Update then moves both volumes. There is a single fade-out slot, shared by the voice replaced in
 * Play and the one nearing the end of its clip.
 */
#include "core/audio/MultiplePlayingAudio.h"

#include <algorithm>

#include "core/config/MUI_data.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

using eng::AudioSource;

ZEL_REGISTER(MultiplePlayingAudio) {
    r.Field("count", &MultiplePlayingAudio::count);
    r.Field("pitchVariance", &MultiplePlayingAudio::pitchVariance);
    r.Field("fadeSpeed", &MultiplePlayingAudio::fadeSpeed);
}

void MultiplePlayingAudio::Start() { Setup(count, pitchVariance, fadeSpeed); }

void MultiplePlayingAudio::Setup(int n, float variance, float speed) {
    // At least one voice, since Play takes the index modulo count.
    count = std::max(n, 1);
    pitchVariance = variance;
    fadeSpeed = speed;
    audios = GetComponent<AudioSource>();
    audioArr.clear();
    if (!audios) return;
    // The base values are kept apart because Play overwrites pitch and volume on the voices
    // themselves.
    audiosPitch = audios->pitch;
    audiosVolume = audios->volume;
    audioDuration = audios->clip ? audios->clip->length() : 0.0f;
    audioArr.push_back(audios);
    for (int i = 1; i < count; ++i) {
        AudioSource* a = gameObject()->AddComponent<AudioSource>();
        a->SetEnabled(false);
        a->loop = audios->loop;
        a->clip = audios->clip;
        a->priority = audios->priority;
        a->reverbZoneMix = audios->reverbZoneMix;
        a->dopplerLevel = audios->dopplerLevel;
        a->mute = audios->mute;
        a->volume = audios->volume;
        a->pitch = audios->pitch;
        a->panStereo = audios->panStereo;
        a->minDistance = audios->minDistance;
        a->maxDistance = audios->maxDistance;
        a->rolloffMode = audios->rolloffMode;
        a->spatialBlend = audios->spatialBlend;
        a->spatialize = audios->spatialize;
        a->spatializePostEffects = audios->spatializePostEffects;
        a->spread = audios->spread;
        a->velocityUpdateMode = audios->velocityUpdateMode;
        a->playOnAwake = false;
        audioArr.push_back(a);
    }
}

void MultiplePlayingAudio::StartFadeOutOfCurrent() {
    // Has to run while audios is still the old voice; the fade continues from the level that voice
    // had reached.
    fadingAudio = audios;
    currentFadingAudioVolume = currentAudioVolume;
    useAudioFadeOut = true;
}

AudioSource* MultiplePlayingAudio::Play(float overrideSpeed, bool fadeIn) {
    const float b = MUI_data::GetFloat(eSlider::volumeBattle);
    if (b < 0.01f || audioArr.empty()) return nullptr;
    audioIndex = (audioIndex + 1) % count;
    if (count > 1) {
        // Only one fading voice is tracked, so a third play during a fade silences the first voice
        // at once.
        if (useAudioFadeOut && fadingAudio) fadingAudio->SetEnabled(false);  // cut
        StartFadeOutOfCurrent();
    }
    audios = audioArr[static_cast<size_t>(audioIndex)];
    overrideFadeSpeed = overrideSpeed;
    useAudioFadeIn = fadeIn;
    lastPlayedVolume = b * audiosVolume;
    if (audios->isPlaying()) {
        audios->volume = 0;
        audios->Stop();
    }
    if (!audios->enabled()) audios->SetEnabled(true);
    currentAudioVolume = fadeIn ? 0.0f : lastPlayedVolume;
    audios->volume = currentAudioVolume;
    const float p = audiosPitch * pitchFactor_;
    audios->pitch = eng::Random::Range(p - pitchVariance, p + pitchVariance);
    // The fade starts early enough to end with the clip: 2 s of sound at fadeSpeed 4 starts fading
    // after 1.75 s.
    audioTime = eng::Time::unscaledTime() + audioDuration - 1.0f / fadeSpeed;
    audios->Play();
    return audios;
}

void MultiplePlayingAudio::Update() {
    if (!audios) return;
    const float dt = eng::Time::unscaledDeltaTime();
    const float speed = overrideFadeSpeed != 0 ? overrideFadeSpeed : fadeSpeed;
    if (eng::Time::timeScale() == 0) {
        if (audios->isPlaying()) audios->Stop();
        if (fadingAudio && fadingAudio->isPlaying()) fadingAudio->Stop();
    }
    if (useAudioFadeIn) {
        if (!audios->enabled()) {
            useAudioFadeIn = false;
            return;
        }
        if (currentAudioVolume < lastPlayedVolume) {
            // Rises at twice the fade-out rate: at speed 4, full volume takes 0.125 s to reach and
            // 0.25 s to leave.
            currentAudioVolume += speed * dt * 2;
            if (currentAudioVolume >= lastPlayedVolume) {
                currentAudioVolume = lastPlayedVolume;
                useAudioFadeIn = false;
            }
        } else {
            useAudioFadeIn = false;
        }
        audios->volume = currentAudioVolume;
    }
    // A voice fading at its clip's end is both audios and fadingAudio, so the fade-out below has
    // to write after this line.
    if (audios->isPlaying()) audios->volume = currentAudioVolume;
    if (useAudioFadeOut) {
        if (!fadingAudio) {
            useAudioFadeOut = false;
        } else if (currentFadingAudioVolume > 0) {
            currentFadingAudioVolume = std::max(currentFadingAudioVolume - speed * dt, 0.0f);
            fadingAudio->volume = currentFadingAudioVolume;
        } else {
            fadingAudio->volume = 0;
            fadingAudio->Stop();
            fadingAudio->SetEnabled(false);
            useAudioFadeOut = false;
            // Left set, a time already past would make the last line start the same fade again.
            if (audioTime != 0 && audioTime <= eng::Time::unscaledTime()) audioTime = 0;
        }
    }
    if (audioTime != 0 && audioTime <= eng::Time::unscaledTime() && !useAudioFadeOut) StartFadeOutOfCurrent();
}
