// The wreck of a ship: it takes the fires of its ship along and sinks, tilting, until it is gone.
#pragma once
#include <vector>

#include "engine/scene/Component.h"

class SinkingShip : public eng::Component {
    ZEL_COMPONENT(SinkingShip, eng::Component)
public:
    /// The ship's guns on the wreck.
    std::vector<eng::Handle<eng::GameObject>> cannonObjects;
    /// Fires waiting to be carried down by the next sinking wreck.
    static inline std::vector<eng::Handle<eng::GameObject>> fires;

    static void RegisterFire(eng::GameObject* fire);
    void AttachFires();

    void Start() override;

private:
    eng::Routine Sink();
};
