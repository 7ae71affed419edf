// Placeholder for a desktop store client; this build has none, so it never initialises.
#pragma once
#include <cstdint>

#include "engine/scene/Component.h"

class SteamManager : public eng::Component {
    ZEL_COMPONENT(SteamManager, eng::Component)
public:
    int32_t gameAppId = 0;
    static bool Initialized() { return false; }
};
