// The one place the game time scale is set: pausing sets it to 0, resuming to 1. Pauses do not
// nest; the first resume wins.
#pragma once
#include "engine/scene/Component.h"

class PauseManager : public eng::Component {
    ZEL_COMPONENT(PauseManager, eng::Component)
public:
    /// Sets the game time scale (0 pauses; values below 0 count as 0).
    static void SetTimeScale(float scale);
    /// Component actions (scene data): SetTimeScale(0) and SetTimeScale(1).
    void Pause();
    void UnPause();
};
