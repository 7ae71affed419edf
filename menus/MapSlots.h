// The world map's slot list: each slot shows only where a campaign can be flown.
#pragma once
#include "engine/scene/Component.h"

class MapSlots : public eng::Component {
    ZEL_COMPONENT(MapSlots, eng::Component)
public:
    void OnEnable() override;
};
