// The test flight scene's stand-in for a mission start: marks the flight scene as a running mission
// and hands the scene's player planes to the steering, which takes the first one over.
#pragma once
#include <vector>

#include "engine/scene/Component.h"

class PlaneBody;

class TestFlight : public eng::Component {
    ZEL_COMPONENT(TestFlight, eng::Component)
public:
    /// The player's flight group, in order.
    std::vector<eng::Handle<PlaneBody>> planes;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
