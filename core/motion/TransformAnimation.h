// Bobs a transform about its place on sine waves per axis and spins it in its own frame.
#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class TransformAnimation : public eng::Component {
    ZEL_COMPONENT(TransformAnimation, eng::Component)
public:
    float positionSpeedX = 0, positionSpeedY = 0, positionSpeedZ = 0;
    float positionDeltaX = 0, positionDeltaY = 0, positionDeltaZ = 0;
    float rotationSpeedX = 0, rotationSpeedY = 0, rotationSpeedZ = 0;
    float deltaTimeSum = 0;
    eng::Vector3 prevOffset;

    void Update() override;
};
