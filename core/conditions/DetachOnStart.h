// At start: detaches the object from its parent in place, and deletes it later when destroyTime > 0.
#pragma once
#include "engine/scene/Component.h"

class DetachOnStart : public eng::Component {
    ZEL_COMPONENT(DetachOnStart, eng::Component)
public:
    float destroyTime = -1;
    void Start() override;
};
