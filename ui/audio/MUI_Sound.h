// The interface sound player: a table of sounds and a pool of four voices. A scene object that keeps
// itself alive across scene loads; a second copy destroys itself.
#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

/// One interface sound; its number is its index in the table.
struct MUI_SoundSoundParameters {
    std::shared_ptr<eng::AudioClip> clip;
    float volume = 1;
    float pitch = 1;
};

class MUI_Sound : public eng::Component {
    ZEL_COMPONENT(MUI_Sound, eng::Component)
public:
    using SoundParameters = MUI_SoundSoundParameters;
    static constexpr int kPoolSize = 4;

    std::vector<SoundParameters> soundParam;
    std::vector<eng::Handle<eng::AudioSource>> audios;

    static inline eng::Handle<MUI_Sound> instance;

    /// Plays a sound unless the interface volume is below 0.1.
    static void Play(int num);
    void PlayI(int num);
    /// The first idle voice of the pool, or none.
    eng::AudioSource* FindFreeSource();
    /// The instance, or the first player found in the loaded scenes.
    static MUI_Sound* FindInstance();

    void Awake() override;
};
