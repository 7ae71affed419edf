// Hides (or destroys) its object at creation unless this is the free edition.
#pragma once
#include "engine/scene/Component.h"

class ShowWhenFreeGame : public eng::Component {
    ZEL_COMPONENT(ShowWhenFreeGame, eng::Component)
public:
    bool destroyIfNotShow = false;
    void Awake() override;
};
