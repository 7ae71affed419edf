/*
 * Sends the config value of key to its own object once, at start.
 */
#include "core/config/SetUrlFromGameConfig.h"

#include "ads/GamesPromoConfig.h"
#include "core/config/GameConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(SetUrlFromGameConfig) { r.Field("key", &SetUrlFromGameConfig::key); }

void SetUrlFromGameConfig::Start() {
    // The pointer only decides whether anything is sent; the value itself comes from GameConfig.
    if (!GamesPromoConfig::GameConfig_GetConfigValue) return;
    gameObject()->SendMessage("SetUrl", GameConfig::GetConfigValue(key));
}
