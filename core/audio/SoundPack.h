// One battle sound of the sound manager: its kind, level, hearing distance, pitch spread and clips.
#pragma once
#include <memory>
#include <vector>

#include "core/audio/eSoundFX.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class SoundPack : public eng::Component {
    ZEL_COMPONENT(SoundPack, eng::Component)
public:
    /// The sound this pack provides (scene data key "soundType": a component's "type" names its class).
    eSoundFX type = eSoundFX::none;
    /// Multiplies the battle volume.
    float volumeMul = 1;
    /// Not started farther than this from the viewer; also the voice's hearing distance.
    float maxDist = 700;
    /// Width of the random pitch range in percent.
    int pitchVariationInPercent = 0;
    /// One is picked at random for each play.
    std::vector<std::shared_ptr<eng::AudioClip>> clip;

    /// A uniformly random clip; none when the list is empty.
    std::shared_ptr<eng::AudioClip> GetClip() const;
    /// Renames the scene object "SP_" + the sound's name (for editing the resource).
    void UpdateName();
};
