// A vertical slider: as the horizontal one along local y; it gets "Down" and "Click" but no drag
// moves, and can follow changes of its option made elsewhere.
#pragma once
#include <functional>
#include <string>

#include "core/config/MUI_data.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

class MUI_SliderVertical : public eng::Component {
    ZEL_COMPONENT(MUI_SliderVertical, eng::Component)
public:
    eng::Handle<eng::Transform> square;
    eSlider val = eSlider::num;
    float margin = 0.2f;
    bool isCustom = false;
    float customVal = 0;
    /// Receiver and name of the change message (a receiver is expected).
    eng::Handle<eng::GameObject> objectToCall;
    std::string functionToCall;
    /// Follow changes of the bound option made elsewhere.
    bool update = false;
    /// Called with the old and the new value after every change made by the finger.
    std::function<void(MUI_SliderVertical*, float, float)> valChangedCallback;
    /// The last value the slider showed.
    float newVal = 0;

    float GetVal() const;
    void SetCustomVal(float v);
    float GetCustomVal() const { return customVal; }
    void SetValChangedCallback(std::function<void(MUI_SliderVertical*, float, float)> cb) {
        valChangedCallback = std::move(cb);
    }
    void UpdateSquarePos();
    void Process();

    void OnEnable() override;
    void Update() override;
};
