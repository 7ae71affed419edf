// Removes its own object at creation.
#pragma once
#include "engine/scene/Component.h"

class MapIcon : public eng::Component {
    ZEL_COMPONENT(MapIcon, eng::Component)
public:
    void Awake() override;
};
