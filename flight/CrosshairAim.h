// The marker over the target the gun aim assist has picked, with a short banner naming a newly aimed
// aircraft.
#pragma once
#include "engine/scene/Component.h"

namespace eng {
class Renderer;
}

class CrosshairAim : public eng::Component {
    ZEL_COMPONENT(CrosshairAim, eng::Component)
public:
    /// Distance of the marker from the camera.
    float dist2camera = 50;
    eng::Handle<eng::Renderer> r;

    void Start() override;
    void LateUpdate() override;
};
