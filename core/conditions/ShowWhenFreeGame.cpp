#include "core/conditions/ShowWhenFreeGame.h"

#include "core/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(ShowWhenFreeGame) { r.Field("destroyIfNotShow", &ShowWhenFreeGame::destroyIfNotShow); }

void ShowWhenFreeGame::Awake() {
    if (Platform::freeGame()) return;
    if (destroyIfNotShow) eng::Object::Destroy(gameObject());
    else gameObject()->SetActive(false);
}
