// At start: deletes the object after `time` seconds of game time.
#pragma once
#include "engine/scene/Component.h"

class DeleteTimed : public eng::Component {
    ZEL_COMPONENT(DeleteTimed, eng::Component)
public:
    float time = 1;
    void Start() override;
};
