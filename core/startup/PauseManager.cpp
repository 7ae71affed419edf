#include "core/startup/PauseManager.h"

#include "engine/base/Time.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(PauseManager) {
    r.Message("Pause", &PauseManager::Pause);
    r.Message("UnPause", &PauseManager::UnPause);
}

// Casts stay right while paused without a physics step: the collision world takes moved transforms
// before every query, so there is no automatic-sync setting to switch here.
void PauseManager::SetTimeScale(float scale) { eng::Time::SetTimeScale(scale); }

void PauseManager::Pause() { SetTimeScale(0); }

void PauseManager::UnPause() { SetTimeScale(1); }
