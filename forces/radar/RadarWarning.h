// The player's radar warning: a looped sound 0.5 s after the flown aircraft enters the coverage of the
// enemy network, for 5 s, once per continuous detection.
#pragma once
#include "engine/scene/Component.h"

namespace eng {
class AudioSource;
}

class RadarWarning : public eng::Component {
    ZEL_COMPONENT(RadarWarning, eng::Component)
public:
    static constexpr float warnAfterTime = 0.5f;
    static constexpr float stopWarnAfter = 5;

    eng::Handle<eng::AudioSource> warningSfx;
    /// The volume kept while the game is paused.
    float warningSfxVolume = 0;
    /// Unscaled time when the warning may start; 0 = not detected.
    float detectTime = 0;
    /// Unscaled time when the looping stops; 0 = no stop pending.
    float stopAudioTime = 0;
    bool canPlayWarning = true;

    /// Whether the flown aircraft is inside the enemy network's coverage now.
    static bool IsPlayerDetected();

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopWarning();
};
