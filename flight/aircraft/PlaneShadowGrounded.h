// Marks the fixed shadow of a parked aircraft, which the hangar stand places just above the ground.
#pragma once
#include "engine/scene/Component.h"

class PlaneShadowGrounded : public eng::Component {
    ZEL_COMPONENT(PlaneShadowGrounded, eng::Component)
};
