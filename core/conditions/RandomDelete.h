// At creation: keeps the object by a chance that grows with the career (MissionGenerator's
// townAADeleteMul), else deletes it.
#pragma once
#include <cstdint>

#include "engine/scene/Component.h"

class RandomDelete : public eng::Component {
    ZEL_COMPONENT(RandomDelete, eng::Component)
public:
    int32_t deleteChancePercent = 50;
    void Awake() override;
};
