// Builds the collision layer masks of AIPilot from the layer names at its creation. Every scene that
// casts carries one.
#pragma once
#include "engine/scene/Component.h"

class InitiateLayerMasks : public eng::Component {
    ZEL_COMPONENT(InitiateLayerMasks, eng::Component)
public:
    void Awake() override;
};
