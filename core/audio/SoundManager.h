// The process-wide pool of 8 voices that plays battle sounds by kind at a scene object's position.
// Created from "_PARAMETERS/SoundManager" on first use and kept across scene loads.
#pragma once
#include <vector>

#include "core/audio/SoundPack.h"
#include "core/audio/eSoundFX.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class SoundManager : public eng::Component {
    ZEL_COMPONENT(SoundManager, eng::Component)
public:
    static constexpr int kPoolSize = 8;

    /// The packs of the child objects, in child order.
    std::vector<eng::Handle<SoundPack>> soundPack;
    /// The object carrying the template voice; it never plays itself.
    eng::Handle<eng::GameObject> source;
    /// The pool: copies of the template voice, children of the manager.
    std::vector<eng::Handle<eng::AudioSource>> sources;

    static inline eng::Handle<SoundManager> instance;
    static inline bool destroyed = false;

    /// Creates the manager when there is none.
    static void Init();
    /// Plays the sound once at the object's position; the voice, or none.
    static eng::AudioSource* Play(eSoundFX type, eng::GameObject* obj);
    /// The same, looping from a random offset; the caller keeps the voice and stops it.
    static eng::AudioSource* PlayLooped(eSoundFX type, eng::GameObject* obj);
    /// Mutes a looped voice while the game is paused and gives its level back afterwards.
    static void UpdateLoopedVolume(eng::AudioSource* voice, float& savedVolume);
    static void FadeOut(eng::AudioSource* voice, float seconds);
    static void FadeOutDelayed(eng::AudioSource* voice, float seconds, float delay);
    static bool IsDestroyed() { return destroyed; }

    void FadeOutStart(eng::AudioSource* voice, float seconds, float delay);

    void Awake() override;
    void OnDestroy() override;

private:
    static eng::AudioSource* PlayInternal(eSoundFX type, eng::GameObject* obj, bool looped);
    void CollectPacks();
    void BuildPool();
    eng::AudioSource* FreeVoice();
    eng::Routine FadeOutRoutine(eng::Handle<eng::AudioSource> voice, float seconds, float delay);
    bool built_ = false;
};
