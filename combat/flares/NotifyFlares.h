// Lets AI aircraft react to the player's lock sight: in series of four checks at the physics step, an
// aircraft held in the rocket sight ahead of a player's aircraft with air-to-air missiles may release flares.
#pragma once
#include <cstdint>

#include "engine/scene/Component.h"

class NotifyFlares : public eng::Component {
    ZEL_COMPONENT(NotifyFlares, eng::Component)
public:
    /// Game time of the next check.
    float time = 0;
    /// Checks in the current series.
    int32_t count = 0;

    void ShortSleep();
    void EndOfSeriesSleep();
    /// Pauses for 2 s, whatever the argument.
    void Sleep(float seconds);

    void Awake() override;
    void FixedUpdate() override;
};
