/*
 * Measures the sink speed from the change in height between frames, moves volume and pitch up or
 * down by it, then drives the source from them.
 */
#include "core/audio/StukaSiren.h"

#include <algorithm>

#include "core/config/MUI_data.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(StukaSiren) {
    r.Field("vyTreshold", &StukaSiren::vyTreshold);
    r.Field("pitchMulIn", &StukaSiren::pitchMulIn);
    r.Field("pitchMulOut", &StukaSiren::pitchMulOut);
    r.Field("volumeMulIn", &StukaSiren::volumeMulIn);
    r.Field("volumeMulOut", &StukaSiren::volumeMulOut);
    r.Field("pitchMin", &StukaSiren::pitchMin);
    r.Field("pitchMax", &StukaSiren::pitchMax);
}

void StukaSiren::Awake() {
    audios = GetComponent<eng::AudioSource>();
    lastY = transform()->position().y;
}

void StukaSiren::LateUpdate() {
    if (eng::Time::timeScale() < 1) return;
    const float dt = eng::Time::deltaTime();
    // A zero step would make the division below fail.
    if (dt <= 0) return;
    const float y = transform()->position().y;
    // Positive when sinking: from 100 to 99.5 in 0.02 s gives 25, above the default threshold of
    // 20.
    vy = (lastY - y) / dt;
    lastY = y;
    if (vy - vyTreshold > 0) {
        volume += dt * volumeMulIn;
        pitch += dt * pitchMulIn;
    } else {
        volume -= dt * volumeMulOut;
        pitch -= dt * pitchMulOut;
    }
    volume = std::clamp(volume, 0.0f, 1.0f);
    pitch = std::clamp(pitch, pitchMin, pitchMax);
    if (!audios) return;
    // The clamp yields exactly 0, so the comparison holds; a silent siren is stopped and not left
    // playing at no volume.
    if (volume == 0) {
        if (audios->isPlaying()) audios->Stop();
        return;
    }
    audios->volume = volume * MUI_data::GetFloat(eSlider::volumeBattle);
    audios->pitch = pitch;
    if (!audios->isPlaying()) audios->Play();
}
