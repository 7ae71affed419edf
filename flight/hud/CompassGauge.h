// The heading tape: scrolls the mask texture of its material with the flown aircraft's heading, one
// texture width per full turn.
#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {
class Material;
class Renderer;
}  // namespace eng

class CompassGauge : public eng::Component {
    ZEL_COMPONENT(CompassGauge, eng::Component)
public:
    eng::Handle<eng::Renderer> rend;
    eng::Material* mat = nullptr;
    /// The mask's texture offset at start.
    eng::Vector2 srcOffset;

    /// Heading of the flown aircraft in radians in [0, 2π); 0 without one.
    float GetValue() const;
    /// The yaw of `q` in radians.
    static float EulerY(const eng::Quaternion& q);

    void Start() override;
    void LateUpdate() override;
};
