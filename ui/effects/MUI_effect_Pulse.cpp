/*
 * Scales an object along a repeating curve and toggles its renderer on and off; the two effects
 * run independently in Update and are switched by messages. Start captures the object's own scale,
 * which every pulsing frame multiplies and StopPulse restores.
 */
#include "ui/effects/MUI_effect_Pulse.h"

#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

using namespace eng;

ZEL_REGISTER(MUI_effect_Pulse) {
    r.Field("time", &MUI_effect_Pulse::time);
    r.Field("scale", &MUI_effect_Pulse::scale);
    r.Field("startPulsing", &MUI_effect_Pulse::startPulsing);
    r.Field("pulseWhenPaused", &MUI_effect_Pulse::pulseWhenPaused);
    r.Field("blinkFrequency", &MUI_effect_Pulse::blinkFrequency);
    r.Message("StartPulse", &MUI_effect_Pulse::StartPulse);
    r.Message("StopPulse", &MUI_effect_Pulse::StopPulse);
    r.Message("StartBlink", &MUI_effect_Pulse::StartBlink);
    r.Message("StartBlinkTime", &MUI_effect_Pulse::StartBlinkTime);
    r.Message("StopBlink", &MUI_effect_Pulse::StopBlink);
}

void MUI_effect_Pulse::Awake() { r = GetComponent<Renderer>(); }

void MUI_effect_Pulse::Start() {
    localScale = transform()->localScale();
    initialized = true;
    pulse = startPulsing;
}

void MUI_effect_Pulse::StopPulse() {
    pulse = false;
    currentTime = 0;
    // Before Start has run, localScale does not hold the object's scale yet, so restoring it would
    // spoil the scale.
    if (initialized) transform()->SetLocalScale(localScale);
}

void MUI_effect_Pulse::StartBlink() {
    blink = true;
    blinkTime = 0;
}

void MUI_effect_Pulse::StartBlinkTime(float seconds) {
    blink = true;
    blinkTime = seconds;
}

void MUI_effect_Pulse::StopBlink() {
    blink = false;
    blinkTime = blinkCurrTime = 0;
    // Blinking may stop while the renderer is hidden, so it is switched back on.
    if (Renderer* rr = r.get()) rr->SetEnabled(true);
}

void MUI_effect_Pulse::Update() {
    if (pulse) {
        const float f = scale.Evaluate(time > 0 ? currentTime / time : 0);
        transform()->SetLocalScale(localScale * f);
        if (Time::timeScale() > 0 || pulseWhenPaused) {
            currentTime += Time::unscaledDeltaTime();
            // The overshoot carries into the next pulse: with time 3, a value of 3.02 becomes
            // 0.02, so the rhythm does not drift.
            if (currentTime > time) currentTime -= time;
        }
    }
    if (!blink) return;
    // Dividing by the time scale gives real seconds. At scale 0 the test prevents a division by
    // zero, and the blinking stands still.
    if (Time::timeScale() > 0) blinkCurrTime += Time::deltaTime() / Time::timeScale();
    if (blinkFrequency > 0 && blinkCurrTime >= blinkFrequency) {
        blinkCurrTime -= blinkFrequency;
        if (Renderer* rr = r.get()) rr->SetEnabled(!rr->enabled());
    }
    if (blinkTime > 0) {
        blinkTime -= Time::deltaTime();
        if (blinkTime <= 0) StopBlink();
    }
}
