// The dive siren of a diving aircraft: swells and rises in pitch while the object sinks fast.
#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

class StukaSiren : public eng::Component {
    ZEL_COMPONENT(StukaSiren, eng::Component)
public:
    float lastY = 0;
    eng::AudioSource* audios = nullptr;
    float vy = 0;
    float vyTreshold = 20;
    float pitchMulIn = 1;
    float pitchMulOut = 1;
    float volumeMulIn = 1;
    float volumeMulOut = 1;
    float volume = 0;
    float pitch = 0.9f;
    float pitchMin = 0.9f;
    float pitchMax = 1.1f;

    void Awake() override;
    void LateUpdate() override;
};
