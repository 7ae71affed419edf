/*
 * Steps through the stages of a warning each frame: undetected, waiting out the delay, sounding,
 * then silent until detection breaks off. StopWarning only ends the looping, and Update releases
 * the handle once the sound has stopped playing.
 */
#include "forces/radar/RadarWarning.h"

#include "core/audio/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"
#include "forces/radar/RadarSystem.h"

using namespace eng;

ZEL_REGISTER(RadarWarning) {}

bool RadarWarning::IsPlayerDetected() {
    PlaneBody* plane = PlaneSteering::GetPlane();
    RadarSystem* net = RadarSystem::Get(eParty::enemy);
    if (!plane || !net) return false;
    const Vector3 pos = plane->transform()->position();
    // The margin of 200 widens each gun's reach, so the player can count as detected slightly
    // before a gun is able to pick him as a target.
    return pos.y >= net->GetDetectionHeight(pos) && net->IsWithinRange(pos, 200);
}

void RadarWarning::Update() {
    PlaneBody* plane = PlaneSteering::GetPlane();
    if (!plane) return;
    const float now = Time::unscaledTime();
    if (!IsPlayerDetected()) {
        if (stopAudioTime != 0 && warningSfx) StopWarning();
        // Arms the next warning: a new detection finds zero here and starts a fresh delay.
        detectTime = 0;
    } else if (detectTime == 0) {
        canPlayWarning = true;
        // Detected at 10.0, the sound starts on the first frame at or after 10.5, and its looping
        // ends five seconds after that frame.
        detectTime = now + warnAfterTime;
    } else if (canPlayWarning && detectTime <= now) {
        canPlayWarning = false;
        warningSfx = SoundManager::PlayLooped(eSoundFX::radarDetectedWarning, plane->gameObject());
        stopAudioTime = now + stopWarnAfter;
    } else if (stopAudioTime != 0 && stopAudioTime <= now && warningSfx) {
        StopWarning();
    }
    if (AudioSource* a = warningSfx) {
        if (a->isPlaying()) SoundManager::UpdateLoopedVolume(a, warningSfxVolume);
        else warningSfx = {};
    }
}

void RadarWarning::StopWarning() {
    AudioSource* a = warningSfx;
    if (!a) return;
    if (a->isPlaying()) {
        // The current pass ends on its own.
        a->loop = false;
        // Zero keeps Update from stopping the sound again while the last pass plays out.
        stopAudioTime = 0;
    } else {
        warningSfx = {};
    }
}

void RadarWarning::OnDisable() { StopWarning(); }
void RadarWarning::OnDestroy() { StopWarning(); }
