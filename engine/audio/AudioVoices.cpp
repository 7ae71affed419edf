/*
 * Creates the OpenAL sources and does the audio work of each frame. A voice belongs to its
 * AudioSource; the registry holds weak pointers, through which ForEach reaches the living ones.
 * EnsureService hooks Update into the frame, and Update finishes clip loads, steps the sources
 * that have a voice and then places the OpenAL listener.
 */
#include "engine/audio/AudioVoices.h"

#include <AL/al.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {
// Never destroyed: voices may go away during static destruction at exit.
std::vector<std::weak_ptr<Voice>>& Registry() {
    static auto* r = new std::vector<std::weak_ptr<Voice>>();
    return *r;
}
bool gHooked = false;
bool gOutOfSourcesLogged = false;
}  // namespace

Voice::~Voice() {
    if (source && AudioDevice::IsOpen()) {
        ALuint s = source;
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
        alDeleteSources(1, &s);
    }
}

std::shared_ptr<Voice> AudioVoices::Create(AudioSource* owner) {
    EnsureService();
    auto v = std::make_shared<Voice>();
    v->owner = Handle<AudioSource>(owner);
    if (AudioDevice::Open()) {
        // Clears an older error, so the check below sees only that of alGenSources.
        alGetError();
        ALuint s = 0;
        alGenSources(1, &s);
        if (alGetError() == AL_NO_ERROR) {
            v->source = s;
        } else if (!gOutOfSourcesLogged) {
            gOutOfSourcesLogged = true;
            Log::Error("Audio: no OpenAL source left; further voices stay silent");
        }
    }
    auto& reg = Registry();
    reg.erase(std::remove_if(reg.begin(), reg.end(), [](const auto& w) { return w.expired(); }), reg.end());
    reg.push_back(v);
    return v;
}

// fn must not create a voice, because Create erases from and appends to the registry being walked
// here. The lock keeps the voice alive during the call.
void AudioVoices::ForEach(const std::function<void(Voice&)>& fn) {
    for (auto& w : Registry())
        if (auto v = w.lock()) fn(*v);
}

void AudioVoices::StopVoicesUsing(unsigned buffer) {
    // Buffer 0 means none is attached and would match every idle voice.
    if (!buffer || !AudioDevice::IsOpen()) return;
    ForEach([buffer](Voice& v) {
        if (v.buffer != buffer || !v.source) return;
        alSourceStop(v.source);
        // OpenAL won't delete a buffer that is still attached to a source.
        alSourcei(v.source, AL_BUFFER, 0);
        v.buffer = 0;
        if (AudioSource* src = v.owner.get()) {
            src->bound_.reset();
            src->paused_ = false;
            src->waitingForData_ = false;
        }
    });
}

void AudioVoices::EnsureService() {
    if (gHooked) return;
    gHooked = true;
    // After every late step, so cameras and listeners have moved for this frame.
    Engine::AddHook(FramePhase::AfterLateUpdate, [] { Update(); }, 100);
}

void AudioVoices::Update() {
    AudioClip::CompletePendingLoads();
    std::vector<Handle<AudioSource>> owners;
    // The owners are copied first, so FrameStep runs outside the walk over the registry. Each
    // handle is read just before its step, as an earlier step may have removed the owner.
    ForEach([&](Voice& v) { owners.push_back(v.owner); });
    for (auto& h : owners)
        if (AudioSource* s = h.get()) s->FrameStep();
    if (!AudioDevice::IsOpen()) return;
    if (AudioListener* l = AudioListener::current()) {
        Transform* t = l->transform();
        Vector3 p = t->position(), f = t->forward(), u = t->up();
        // Our world is left-handed (z forward); OpenAL's is right-handed (-z forward).
        alListener3f(AL_POSITION, p.x, p.y, -p.z);
        float ori[6] = {f.x, f.y, -f.z, u.x, u.y, -u.z};
        alListenerfv(AL_ORIENTATION, ori);
    }
}

}  // namespace eng
