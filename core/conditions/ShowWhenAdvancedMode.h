// Hides (or destroys) its object at creation unless the career is in advanced mode.
#pragma once
#include "engine/scene/Component.h"

class ShowWhenAdvancedMode : public eng::Component {
    ZEL_COMPONENT(ShowWhenAdvancedMode, eng::Component)
public:
    bool destroyIfNotShow = false;
    void Awake() override;
};
