/*
 * Binds a pack's scene data to its fields, picks a random clip on request and names the scene
 * object after its kind.
 */
#include "core/audio/SoundPack.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(SoundPack) {
    r.Field("soundType", &SoundPack::type);
    r.Field("volumeMul", &SoundPack::volumeMul);
    r.Field("maxDist", &SoundPack::maxDist);
    r.Field("pitchVariationInPercent", &SoundPack::pitchVariationInPercent);
    r.Field("clip", &SoundPack::clip);
}

std::shared_ptr<eng::AudioClip> SoundPack::GetClip() const {
    if (clip.empty()) return nullptr;
    // Range leaves out its upper bound, so with 3 clips the index is 0 to 2.
    return clip[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(clip.size())))];
}

void SoundPack::UpdateName() {
    if (gameObject()) gameObject()->SetName("SP_" + eSoundFXName(type));
}
