// At start: after delayLoops frames and then delaySec seconds, activates its objects.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class DelayedActivateObject : public eng::Component {
    ZEL_COMPONENT(DelayedActivateObject, eng::Component)
public:
    std::vector<eng::Handle<eng::GameObject>> objects;
    int32_t delayLoops = 0;
    float delaySec = 0;
    void Start() override;

private:
    eng::Routine Activate();
};
