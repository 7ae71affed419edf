// A marker in town resources that turns itself into a forest tree at start.
#pragma once
#include "engine/scene/Component.h"

class TownTree : public eng::Component {
    ZEL_COMPONENT(TownTree, eng::Component)
public:
    void Start() override;
};
