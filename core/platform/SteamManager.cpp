/*
 * Registers the component and exposes gameAppId by name to reflection.
 */
#include "core/platform/SteamManager.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(SteamManager) { r.Field("gameAppId", &SteamManager::gameAppId); }
