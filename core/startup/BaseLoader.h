// The loader scene between a mission and the next scene: asks for the interstitial ad, if any, and
// loads the next scene.
#pragma once
#include <string>

#include "engine/scene/Component.h"

class BaseLoader : public eng::Component {
    ZEL_COMPONENT(BaseLoader, eng::Component)
public:
    /// Makes the ad calls in their order and answers the scene to load next.
    static std::string Decide();
    eng::Routine StartYielded();
    void Start() override;
};
