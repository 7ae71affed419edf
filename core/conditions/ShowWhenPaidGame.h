// Hides (or destroys) its object at creation unless this is the paid edition.
#pragma once
#include "engine/scene/Component.h"

class ShowWhenPaidGame : public eng::Component {
    ZEL_COMPONENT(ShowWhenPaidGame, eng::Component)
public:
    bool destroyIfNotShow = false;
    void Awake() override;
};
