// Makes an object pulse in size along a curve and optionally blink, to draw the player's attention.
#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class Renderer;
}

class MUI_effect_Pulse : public eng::Component {
    ZEL_COMPONENT(MUI_effect_Pulse, eng::Component)
public:
    /// Length of one pulse, seconds.
    float time = 3;
    /// Scale factor over one pulse, sampled at 0..1.
    eng::AnimationCurve scale;
    bool startPulsing = true;
    bool pulseWhenPaused = false;
    /// Seconds between two toggles of the renderer.
    float blinkFrequency = 0.5f;
    float currentTime = 0;
    bool pulse = false;
    eng::Vector3 localScale;
    bool initialized = false;
    bool blink = false;
    /// Blinking time left; 0: until stopped.
    float blinkTime = 0;
    float blinkCurrTime = 0;
    eng::Handle<eng::Renderer> r;

    void StartPulse() { pulse = true; }
    void StopPulse();
    void StartBlink();
    void StartBlinkTime(float seconds);
    void StopBlink();

    void Awake() override;
    void Start() override;
    void Update() override;
};
