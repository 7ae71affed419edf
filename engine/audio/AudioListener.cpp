/*
 * Keeps the enabled listeners in a list ordered by when they were enabled, and searches it from
 * the end for the one that is heard. Volume and pause are process-wide: the volume goes to the
 * OpenAL listener, while a pause is applied to the voices one by one. AudioVoices::Update asks
 * current() for the listener.
 */
#include "engine/audio/AudioListener.h"

#include <AL/al.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioVoices.h"
#include "engine/scene/Reflect.h"

namespace eng {

ZEL_REGISTER(AudioListener) {}

namespace {
float gVolume = 1;
bool gPause = false;
std::vector<Handle<AudioListener>>& Listeners() {
    // Never freed, so a listener disabled during static destruction still finds the list.
    static auto* l = new std::vector<Handle<AudioListener>>();
    return *l;
}
}  // namespace

float AudioListener::volume() { return gVolume; }

void AudioListener::SetVolume(float v) {
    gVolume = std::clamp(v, 0.0f, 1.0f);
    if (AudioDevice::Open()) alListenerf(AL_GAIN, gVolume);
}

bool AudioListener::pause() { return gPause; }

void AudioListener::SetPause(bool on) {
    if (on == gPause) return;
    gPause = on;
    // With no device open only the flag changes.
    if (!AudioDevice::IsOpen()) return;
    AudioVoices::ForEach([on](Voice& v) {
        if (!v.source) return;
        ALint state = 0;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        if (on && state == AL_PLAYING) alSourcePause(v.source);
        // Voices paused by their owners stay paused.
        if (!on && state == AL_PAUSED && !(v.owner && v.owner->isPausedByOwner())) alSourcePlay(v.source);
    });
}

AudioListener* AudioListener::current() {
    auto& l = Listeners();
    l.erase(std::remove_if(l.begin(), l.end(), [](const auto& h) { return !h; }), l.end());
    for (auto it = l.rbegin(); it != l.rend(); ++it)
        if ((*it)->isActiveAndEnabled()) return it->get();
    return nullptr;
}

void AudioListener::Awake() { AudioVoices::EnsureService(); }

void AudioListener::OnEnable() {
    auto& l = Listeners();
    // Removed before it is added, so it is listed once and moves to the end: with A, B listed,
    // enabling A gives B, A and current() tries A first.
    l.erase(std::remove(l.begin(), l.end(), Handle<AudioListener>(this)), l.end());
    l.push_back(Handle<AudioListener>(this));
}

void AudioListener::OnDisable() {
    auto& l = Listeners();
    l.erase(std::remove(l.begin(), l.end(), Handle<AudioListener>(this)), l.end());
}

}  // namespace eng
