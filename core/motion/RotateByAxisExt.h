// Spins a list of transforms about their own chosen axis at a speed drawn at start.
#pragma once
#include <vector>

#include "core/motion/RotateByAxis.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class RotateByAxisExt : public eng::Component {
    ZEL_COMPONENT(RotateByAxisExt, eng::Component)
public:
    RotateByAxis::Axis axis = RotateByAxis::Axis::Z;
    float speedMin = 10;
    float speedMax = 20;
    std::vector<eng::Handle<eng::Transform>> objects;
    float speed = 0;

    void Start() override;
    void Update() override;
};
