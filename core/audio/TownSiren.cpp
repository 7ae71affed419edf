/*
 * Keeps the siren's source in step with the battle volume and the time scale, playing, pausing or
 * stopping it when either changes.
 */
#include "core/audio/TownSiren.h"

#include "core/config/MUI_data.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(TownSiren) {}

void TownSiren::Awake() { audios = GetComponent<eng::AudioSource>(); }

void TownSiren::Update() {
    if (!audios) return;
    const float b = MUI_data::GetFloat(eSlider::volumeBattle);
    const float ts = eng::Time::timeScale();
    if (audios->volume == b && ts == timeScale) return;
    audios->volume = b;
    timeScale = ts;
    const bool playing = audios->isPlaying();
    if (playing || paused) {
        if (audios->volume < 0.1f) {
            audios->Stop();
            // With the flag cleared, the check at the end can start the siren again once the
            // volume is back above 0.1.
            paused = false;
        } else if (ts < 0.5f) {
            audios->Pause();
            paused = true;
        } else if (ts > 0.5f && paused) {
            audios->UnPause();
            paused = false;
        }
    }
    // Without the paused test, a siren just paused by a low time scale could be started again
    // here.
    if (!audios->isPlaying() && !paused && audios->volume > 0.1f) {
        audios->Play();
        paused = false;
    }
}
