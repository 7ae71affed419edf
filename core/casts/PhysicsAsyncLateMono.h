// Drives the cast service's scheduling after every ordinary component's late step.
#pragma once
#include "engine/scene/Component.h"

class PhysicsAsyncLateMono : public eng::Component {
    ZEL_COMPONENT(PhysicsAsyncLateMono, eng::Component)
public:
    void LateUpdate() override;
};
