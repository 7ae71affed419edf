// Explicit neighbours of a control for the four directions of gamepad navigation.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class ControllerNextSelection : public eng::Component {
    ZEL_COMPONENT(ControllerNextSelection, eng::Component)
public:
    eng::Handle<eng::GameObject> left;
    eng::Handle<eng::GameObject> right;
    eng::Handle<eng::GameObject> top;
    eng::Handle<eng::GameObject> bottom;
};
