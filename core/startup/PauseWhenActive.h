// Pauses the game while its scene object is active (windows that stop the game while shown).
#pragma once
#include "engine/scene/Component.h"

class PauseWhenActive : public eng::Component {
    ZEL_COMPONENT(PauseWhenActive, eng::Component)
public:
    void OnEnable() override;
    void OnDisable() override;
};
