// Slides an element in from a start position each time it is enabled.
#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class ShowMoveAnim : public eng::Component {
    ZEL_COMPONENT(ShowMoveAnim, eng::Component)
public:
    eng::Handle<eng::GameObject> startPosition;
    float startDelay = 0;
    float moveTime = 0;
    float speedPow = 0;
    bool init = true;
    eng::Vector3 startPos;
    eng::Vector3 endPos;
    float startTime = 0;
    bool moving = false;

    void OnEnable() override;
    void Update() override;
};
