// Puts an object placed on generated terrain onto the ground three frames after start (once the
// terrain exists), or a boat onto the water at height 0.
#pragma once
#include "engine/scene/Component.h"

class StickToGround : public eng::Component {
    ZEL_COMPONENT(StickToGround, eng::Component)
public:
    bool boat = false;
    void Start() override;

private:
    eng::Routine Stick();
};
