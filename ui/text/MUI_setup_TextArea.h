// Shrinks its 3D text uniformly until it fits a box of W × H (local units of the text's parent).
#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng { class TextMesh; }

class MUI_setup_TextArea : public eng::Component {
    ZEL_COMPONENT(MUI_setup_TextArea, eng::Component)
public:
    float W = 0.9f;
    float H = 1;
    eng::Vector3 scaleOrg;
    /// Frames to the next fit; negative when idle.
    int delay = 2;

    void Awake() override;
    void Update() override;
    void TextChanged() { delay = 2; }
    void Calculate();
    /// Products of the ancestors' x and y scales.
    eng::Vector2 Scale() const;

private:
    bool haveScale_ = false;
};
