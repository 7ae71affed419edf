// The ground shadow of the flown aircraft: a textured quad laid on the ground ahead of it every late
// frame, narrowed as the aircraft banks.
#pragma once
#include "engine/scene/Component.h"

class PlaneBody;
namespace eng {
class Renderer;
}

class PlaneShadow : public eng::Component {
    ZEL_COMPONENT(PlaneShadow, eng::Component)
public:
    /// The quad's width scale at start.
    float scaleX = 1;
    eng::Handle<eng::Renderer> r;
    /// The aircraft whose shadow texture is on the quad.
    eng::Handle<PlaneBody> lastPlane;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
};
