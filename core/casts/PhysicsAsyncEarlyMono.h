// Drives the cast service's delivery before every ordinary component's frame step.
#pragma once
#include "engine/scene/Component.h"

class PhysicsAsyncEarlyMono : public eng::Component {
    ZEL_COMPONENT(PhysicsAsyncEarlyMono, eng::Component)
public:
    void Update() override;
};
