// Makes a control's gamepad action glyph blink in colour and size at given tutorial steps.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class ControllerSelectable;
namespace eng {
class TextMesh;
}

class AnimateActionIconWhenTutorials : public eng::Component {
    ZEL_COMPONENT(AnimateActionIconWhenTutorials, eng::Component)
public:
    std::vector<int32_t> steps;
    std::vector<eng::Handle<eng::GameObject>> stopIfObjectActive;
    eng::Handle<ControllerSelectable> controllerSelectable;
    eng::Color blinkColor = eng::Color(1, 1, 1, 1);
    eng::Vector3 blinkScale = eng::Vector3::one;
    float animationSpeed = 3;
    eng::Color originalColor = eng::Color(1, 1, 1, 1);
    eng::Vector3 originalScale = eng::Vector3::one;
    bool animating = false;
    eng::Handle<eng::TextMesh> icon;

    void OnActionIconCreated(eng::GameObject* glyph);
    bool ShouldAnimate() const;
    /// Puts the glyph's colour and scale back.
    void Reset();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    int subscription_ = 0;
};
