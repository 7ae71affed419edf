// The rocket and missile lock sight: its static lock target, which the flares read.
#pragma once
#include "engine/scene/Component.h"

class Hull;

class CrosshairAimRocket : public eng::Component {
    ZEL_COMPONENT(CrosshairAimRocket, eng::Component)
public:
    /// The current lock target; none while nothing is locked.
    static inline eng::Handle<Hull> aimTarget;
};
