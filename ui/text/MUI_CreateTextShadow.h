// Gives a 3D text a drop shadow: a darker copy behind it, remade a few frames after each change.
#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

class MUI_CreateTextShadow : public eng::Component {
    ZEL_COMPONENT(MUI_CreateTextShadow, eng::Component)
public:
    eng::Color shadowColor{0, 0, 0, 1};
    eng::Vector3 shadowOffset{0.03f, -0.03f, 0.1f};
    /// Frames to the shadow; -1 when idle.
    int createShadowDelay = -1;
    eng::Handle<eng::GameObject> shadowObject;

    void Start() override { createShadowDelay = 3; }
    void Update() override;
    void TextChanged();
    void CreateShadow();
};
