/*
 * Runs a volume envelope from 0.01 up to 1 and back, scaled each frame by the battle volume
 * setting, so a changed setting is heard at once.
 */
#include "core/audio/FallingPlaneSound.h"

#include "core/config/MUI_data.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(FallingPlaneSound) {}

void FallingPlaneSound::Awake() {
    _audio = GetComponent<eng::AudioSource>();
    volume = 0.01f;
    fadeOut = false;
    if (!_audio) return;
    _audio->pitch = 0.9f;
    _audio->volume = MUI_data::GetFloat(eSlider::volumeBattle) * 0.01f;
}

void FallingPlaneSound::Update() {
    const float dt = eng::Time::deltaTime();
    if (!fadeOut) {
        volume += dt;
        if (volume >= 1) {
            volume = 1;
            fadeOut = true;
        }
    } else if (volume > 0.01f) {
        volume -= 0.2f * dt;
    } else {
        eng::Object::Destroy(gameObject());
        return;
    }
    if (!_audio) return;
    _audio->volume = volume * MUI_data::GetFloat(eSlider::volumeBattle);
    // Climbs during the swell too, so the pitch goes from 0.9 to about 1.1 in two seconds and then
    // holds.
    if (_audio->pitch <= 1.1f) _audio->pitch += 0.1f * dt;
}
