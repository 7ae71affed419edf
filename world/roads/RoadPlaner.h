// Starts a road object's build: two frames after start it turns the control points into the curve,
// asks the strip builder on the object for its mesh and removes the points.
#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
}
class SplineCurve;

class RoadPlaner : public eng::Component {
    ZEL_COMPONENT(RoadPlaner, eng::Component)
public:
    SplineCurve* spline = nullptr;
    std::vector<eng::Handle<eng::GameObject>> point;

    void Start() override;

private:
    eng::Routine Build();
};
