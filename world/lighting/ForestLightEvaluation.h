// Publishes what the billboard forest's shader needs each frame: the camera's axes, along which each
// billboard turns to the viewer, and the light on the trees' two sides from where the sun stands
// relative to the camera's heading.
#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class ForestLightEvaluation : public eng::Component {
    ZEL_COMPONENT(ForestLightEvaluation, eng::Component)
public:
    /// Direct light by the front-light term, side light by the side term, ambient share by the front term.
    eng::AnimationCurve direct;
    eng::AnimationCurve directS;
    eng::AnimationCurve ambient;
    float dotF = 0;
    float dotR = 0;
    float dotL = 0;
    /// Horizontal unit direction in which the sunlight travels; fixed three frames after start.
    eng::Vector3 sunDir;

    void Start() override;
    void Update() override;

private:
    eng::Routine FindSun();
};
