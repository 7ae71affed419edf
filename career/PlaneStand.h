// The height by which an aircraft stands above its stand point (hangar stands, the helicopter wreck).
#pragma once
#include "engine/scene/Component.h"

class PlaneStand : public eng::Component {
    ZEL_COMPONENT(PlaneStand, eng::Component)
public:
    float y = 0;
};
