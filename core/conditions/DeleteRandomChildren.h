// At creation: deletes every direct child (at most 100 handled) when there are two or more.
#pragma once
#include "engine/scene/Component.h"

class DeleteRandomChildren : public eng::Component {
    ZEL_COMPONENT(DeleteRandomChildren, eng::Component)
public:
    void Awake() override;
};
