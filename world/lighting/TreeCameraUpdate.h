// Publishes the forest's camera axes once, from its own object, for a scene whose camera stands still.
#pragma once
#include "engine/scene/Component.h"

class TreeCameraUpdate : public eng::Component {
    ZEL_COMPONENT(TreeCameraUpdate, eng::Component)
public:
    void Start() override;
};
