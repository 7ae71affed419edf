// Wobbles an icon about its z axis now and then: waits, shakes, rests, and stops starting new
// wobbles after maxTime (0: never stops).
#pragma once
#include "engine/scene/Component.h"

class ShakeIcon : public eng::Component {
    ZEL_COMPONENT(ShakeIcon, eng::Component)
public:
    float initDelay = 3;
    float shakeTime = 2;
    float stopTime = 3;
    float shakeSpeed = 30;
    float shakeAngle = 6;
    float maxTime = 60;
    float shakingTime = 0;
    float stopedTime = 0;
    float rotate = 0;
    float timeSum = 0;

    void Awake() override;
    void Update() override;
};
