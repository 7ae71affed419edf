// A target of a town: a building or vehicle that the factory, airfield and town anti-aircraft tasks
// count, with its counters.
#pragma once
#include "engine/scene/Component.h"

class Factory : public eng::Component {
    ZEL_COMPONENT(Factory, eng::Component)
public:
    /// Factories present in the mission, and those counted at its start.
    static inline int count = 0;
    static inline int max = 0;
};
