/*
 * Stops game time on enable and sets scale 1 on disable, whatever applied before.
 */
#include "core/startup/PauseWhenActive.h"

#include "core/startup/PauseManager.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(PauseWhenActive) {}

void PauseWhenActive::OnEnable() { PauseManager::SetTimeScale(0); }

void PauseWhenActive::OnDisable() { PauseManager::SetTimeScale(1); }
