// A horizontal slider: a knob along the bar (the slider's own object, local x -0.5..0.5) shows a value
// in 0..1, bound to a stored slider option or to a value of its own; the finger sets it.
#pragma once
#include <functional>

#include "core/config/MUI_data.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class MUI_Slider : public eng::Component {
    ZEL_COMPONENT(MUI_Slider, eng::Component)
public:
    eng::Handle<eng::Transform> square;
    /// The bound option; num: none.
    eSlider val = eSlider::num;
    /// Share of the bar the knob's centre cannot reach, half at each end.
    float margin = 0.2f;
    bool isCustom = false;
    float customVal = 0;
    /// Called after every change made by the finger.
    std::function<void(MUI_Slider*, float)> valChangedCallback;

    float GetVal() const;
    /// Custom: stored unclamped; option: clamped to 0..1. Moves the knob.
    void SetVal(float v);
    void SetCustomVal(float v);
    float GetCustomVal() const { return customVal; }
    void SetValChangedCallback(std::function<void(MUI_Slider*, float)> cb) { valChangedCallback = std::move(cb); }
    void UpdateSquarePos();
    /// Takes the value from the dispatcher's last UI hit point.
    void Process();

    void Awake() override;
    void OnEnable() override;
};
