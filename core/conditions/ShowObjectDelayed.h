// At start: after delayInSeconds whole seconds of game time, activates its objects.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class ShowObjectDelayed : public eng::Component {
    ZEL_COMPONENT(ShowObjectDelayed, eng::Component)
public:
    int32_t delayInSeconds = 3;
    std::vector<eng::Handle<eng::GameObject>> objectToShow;
    void Start() override;

private:
    eng::Routine Show();
};
