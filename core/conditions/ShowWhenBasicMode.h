// Hides (or destroys) its object at creation unless the career is in basic mode.
#pragma once
#include "engine/scene/Component.h"

class ShowWhenBasicMode : public eng::Component {
    ZEL_COMPONENT(ShowWhenBasicMode, eng::Component)
public:
    bool destroyIfNotShow = false;
    void Awake() override;
};
