// The whine of a falling wreck: swells for about a second, fades over about five while its pitch
// climbs, then removes its object.
#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

class FallingPlaneSound : public eng::Component {
    ZEL_COMPONENT(FallingPlaneSound, eng::Component)
public:
    eng::AudioSource* _audio = nullptr;
    bool fadeOut = false;
    float volume = 0.01f;

    void Awake() override;
    void Update() override;
};
