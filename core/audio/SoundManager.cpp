/*
 * Plays battle sounds through a fixed pool of voices. Play and PlayLooped create the manager when
 * needed and share PlayInternal, which turns down sounds that are too quiet or too far away, takes
 * a voice from FreeVoice and sets it up from the pack of that kind. Voices are reused, so each
 * play writes every setting that an earlier sound may have changed. Fades run as routines on the
 * kept manager and not on the object that asked for them.
 */
#include "core/audio/SoundManager.h"

#include <cmath>

#include "core/config/MUI_data.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "flight/PlaneCamera.h"

using eng::AudioSource;
using eng::GameObject;
using eng::Handle;
using eng::Log;

ZEL_REGISTER(SoundManager) {
    r.Field("soundPack", &SoundManager::soundPack);
    r.Field("source", &SoundManager::source);
}

void SoundManager::Init() {
    if (instance) return;
    if (destroyed) {
        Log::Error("SoundManager.Init called after destroyed");
        return;
    }
    GameObject* go = eng::Template::Instantiate("_PARAMETERS/SoundManager");
    if (!go) return;  // the missing resource is logged by the loader
    auto* mgr = go->GetComponent<SoundManager>();
    if (!mgr) {
        Log::Error("SoundManager: _PARAMETERS/SoundManager has no SoundManager component");
        eng::Object::Destroy(go);
        return;
    }
    GameObject::DontDestroyOnLoad(go);
    // Both calls do nothing if Awake has already run, because BuildPool sets built_. For the same
    // reason the packs must be collected first.
    mgr->CollectPacks();
    mgr->BuildPool();
    instance = Handle<SoundManager>(mgr);
}

void SoundManager::Awake() {
    CollectPacks();
    BuildPool();
}

void SoundManager::OnDestroy() {
    // Only the end of the program removes the kept manager; later plays must not build a new one then.
    if (instance.get() == this && eng::Application::isQuitting) destroyed = true;
}

void SoundManager::CollectPacks() {
    if (built_) return;
    soundPack.clear();
    eng::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* p = t->GetChild(i)->gameObject()->GetComponent<SoundPack>()) soundPack.emplace_back(p);
    if (soundPack.empty()) Log::Error("Missing SoundPack  children in SoundManager object");
}

void SoundManager::BuildPool() {
    if (built_) return;
    built_ = true;
    sources.clear();
    GameObject* tpl = source.get();
    if (!tpl || !tpl->GetComponent<AudioSource>()) {
        Log::Error("SoundManager: no template voice in \"source\"");
        return;
    }
    for (int i = 0; i < kPoolSize; ++i) {
        GameObject* copy = GameObject::Instantiate(tpl, transform());
        copy->SetName(tpl->name() + "_" + std::to_string(i));
        copy->SetActive(true);
        auto* voice = copy->GetComponent<AudioSource>();
        voice->playOnAwake = false;
        sources.emplace_back(voice);
    }
}

AudioSource* SoundManager::FreeVoice() {
    for (auto& h : sources)
        if (AudioSource* s = h.get(); s && !s->isPlaying()) return s;
    // Every voice busy: the quietest one is cut off, the first of equally quiet ones.
    AudioSource* best = nullptr;
    // Starts above the full volume of 1, so a voice at full level can still be chosen.
    float bestVolume = 1.1f;
    for (auto& h : sources) {
        AudioSource* s = h.get();
        if (s && s->volume < bestVolume) {
            best = s;
            bestVolume = s->volume;
        }
    }
    if (best) best->Stop();
    return best;
}

AudioSource* SoundManager::Play(eSoundFX type, GameObject* obj) { return PlayInternal(type, obj, false); }

AudioSource* SoundManager::PlayLooped(eSoundFX type, GameObject* obj) { return PlayInternal(type, obj, true); }

AudioSource* SoundManager::PlayInternal(eSoundFX type, GameObject* obj, bool looped) {
    Init();
    SoundManager* mgr = instance.get();
    if (!mgr) return nullptr;
    const float b = MUI_data::GetFloat(eSlider::volumeBattle);
    // A battle volume below 0.1 starts nothing, so no voice is used up.
    if (type == eSoundFX::none || b < 0.1f) return nullptr;
    SoundPack* pack = nullptr;
    // With two packs of one kind, the first child wins.
    for (auto& h : mgr->soundPack)
        if (SoundPack* p = h.get(); p && p->type == type) {
            pack = p;
            break;
        }
    if (!pack) {
        Log::Error("soundpack  not found: " + eSoundFXName(type));
        return nullptr;
    }
    if (!obj) {
        Log::Error("SoundManager: no object to play " + eSoundFXName(type) + " at");
        return nullptr;
    }
    const eng::Vector3 pos = obj->transform()->position();
    // Without a viewer (no flight or hangar camera yet) there is nothing to measure from: the sound plays.
    if (eng::Vector3 viewer; PlaneCamera::ViewerPosition(viewer)) {
        // Squares are compared to save a square root: with maxDist 700 the sound is dropped beyond
        // 490000.
        if ((viewer - pos).sqrMagnitude() > pack->maxDist * pack->maxDist) return nullptr;
    }
    AudioSource* voice = mgr->FreeVoice();
    if (!voice) {
        Log::Error("Free Audio Source not found!");
        return nullptr;
    }
    auto clip = pack->GetClip();
    if (!clip) {
        Log::Error("sound clip  not found: " + eSoundFXName(type));
        return nullptr;
    }
    voice->clip = clip;
    voice->transform()->SetPosition(pos);
    voice->volume = b * pack->volumeMul;
    voice->maxDistance = pack->maxDist;
    // 20 percent gives h = 10 and a pitch from 0.9 to 1.1. The halving is in whole numbers, so 1
    // percent gives h = 0 and a pitch of 1.
    if (pack->pitchVariationInPercent >= 1) {
        const int h = pack->pitchVariationInPercent / 2;
        voice->pitch = eng::Random::Range((100 - h) / 100.0f, (100 + h) / 100.0f);
    } else {
        // A reused voice still has the pitch of its last sound.
        voice->pitch = 1;
    }
    voice->loop = looped;
    // The random offset keeps loops of the same clip from running in step when they start
    // together.
    voice->SetTime(looped ? eng::Random::Range(0.0f, 1.0f) : 0.0f);
    voice->Play();
    return voice;
}

void SoundManager::UpdateLoopedVolume(AudioSource* voice, float& savedVolume) {
    if (!voice) return;
    // The caller must keep savedVolume between calls, one per voice. Pausing at 0.8 stores 0.8 and
    // writes 0; further paused calls find 0 and leave the stored level alone, and the first call
    // after the pause puts it back.
    if (eng::Time::timeScale() != 0) {
        if (voice->volume == 0) {
            voice->volume = savedVolume;
            savedVolume = 0;
        }
    } else if (voice->volume != 0) {
        savedVolume = voice->volume;
        voice->volume = 0;
    }
}

void SoundManager::FadeOut(AudioSource* voice, float seconds) { FadeOutDelayed(voice, seconds, 0); }

void SoundManager::FadeOutDelayed(AudioSource* voice, float seconds, float delay) {
    Init();
    if (SoundManager* mgr = instance.get()) mgr->FadeOutStart(voice, seconds, delay);
}

void SoundManager::FadeOutStart(AudioSource* voice, float seconds, float delay) {
    StartRoutine(FadeOutRoutine(Handle<AudioSource>(voice), seconds, delay));
}

eng::Routine SoundManager::FadeOutRoutine(Handle<AudioSource> voice, float seconds, float delay) {
    if (delay > 0) co_await eng::WaitForSeconds(delay);
    // The voice may have been destroyed during the delay.
    if (!voice) co_return;
    if (seconds < 0.05f) {
        voice->Stop();
        co_return;
    }
    float v = voice->volume;
    // The rate is fixed from the starting level: 0.8 over 2 seconds falls by 0.4 a second.
    const float rate = v / seconds;
    for (;;) {
        AudioSource* s = voice.get();
        if (!s) co_return;
        if (v <= 0) {
            s->Stop();
            co_return;
        }
        v -= rate * eng::Time::deltaTime();
        // The fade is carried in v, so a volume set elsewhere meanwhile is overwritten. Levels up
        // to 0.05 are written as 0, and the voice stops on a later pass once v has reached 0.
        s->volume = v > 0.05f ? v : 0.0f;
        co_await eng::NextFrame();
    }
}
