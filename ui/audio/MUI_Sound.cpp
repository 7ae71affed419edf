/*
 * Play checks the interface volume, finds the single player and hands the number to PlayI, which
 * starts the sound on an idle voice. Awake must have filled the pool first, since without voices
 * PlayI returns silently.
 */
#include "ui/audio/MUI_Sound.h"

#include "core/config/MUI_data.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

using namespace eng;
using SoundParameters = MUI_SoundSoundParameters;

ZEL_RECORD(SoundParameters) {
    r.Field("clip", &SoundParameters::clip);
    r.Field("volume", &SoundParameters::volume);
    r.Field("pitch", &SoundParameters::pitch);
}

ZEL_REGISTER(MUI_Sound) { r.Field("soundParam", &MUI_Sound::soundParam); }

void MUI_Sound::Awake() {
    // FindInstance may have stored this very object before its Awake ran, so only a different one
    // makes this a duplicate.
    if (instance && instance.get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance = this;
    // Kept alone at the root, so keeping it never keeps the scene's UI camera it came with.
    transform()->SetParent(nullptr, true);
    GameObject::DontDestroyOnLoad(gameObject());
    audios.clear();
    auto* first = gameObject()->GetComponentInChildren<AudioSource>(true);
    if (!first) return;
    audios.emplace_back(first);
    GameObject* original = first->gameObject();
    Transform* parent = original->transform()->parent();
    // Counting starts at 1 because the existing source is the first voice; three more make four.
    for (int i = 1; i < kPoolSize; ++i) {
        if (original == gameObject()) {
            // A copy of this object would be a second player; the voices then share the object.
            auto* a = gameObject()->AddComponent<AudioSource>();
            a->volume = first->volume;
            a->pitch = first->pitch;
            a->spatialBlend = first->spatialBlend;
            a->priority = first->priority;
            audios.emplace_back(a);
        } else if (GameObject* copy = GameObject::Instantiate(original, parent)) {
            audios.emplace_back(copy->GetComponent<AudioSource>());
        }
    }
}

MUI_Sound* MUI_Sound::FindInstance() {
    if (!instance) instance = GameObject::FindObjectOfType<MUI_Sound>(true);
    return instance.get();
}

void MUI_Sound::Play(int num) {
    // Only this static path applies the threshold; a direct PlayI call still plays at low volume.
    if (MUI_data::GetFloat(eSlider::volumeInterface) < 0.1f) return;
    if (MUI_Sound* s = FindInstance()) s->PlayI(num);
}

AudioSource* MUI_Sound::FindFreeSource() {
    for (const auto& h : audios)
        if (AudioSource* a = h.get(); a && !a->isPlaying()) return a;
    return nullptr;
}

void MUI_Sound::PlayI(int num) {
    if (num < 0 || num >= static_cast<int>(soundParam.size())) return;
    AudioSource* a = FindFreeSource();
    // With all voices busy the new sound is dropped, and none that is playing gets cut off.
    if (!a) return;
    const SoundParameters& p = soundParam[num];
    a->clip = p.clip;
    // The table's volume is relative to the player's setting: 0.5 at a setting of 0.4 plays at
    // 0.2.
    a->volume = p.volume * MUI_data::GetFloat(eSlider::volumeInterface);
    a->pitch = p.pitch;
    a->Play();
}
