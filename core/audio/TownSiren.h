// The air-raid siren of a town: follows the battle volume, holds its place while the game is paused.
#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

class TownSiren : public eng::Component {
    ZEL_COMPONENT(TownSiren, eng::Component)
public:
    eng::AudioSource* audios = nullptr;
    /// The game time scale last seen.
    float timeScale = 1;
    bool paused = false;

    void Awake() override;
    void Update() override;
};
