#include "core/conditions/ShowWhenPaidGame.h"

#include "core/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(ShowWhenPaidGame) { r.Field("destroyIfNotShow", &ShowWhenPaidGame::destroyIfNotShow); }

void ShowWhenPaidGame::Awake() {
    if (Platform::paidGame()) return;
    if (destroyIfNotShow) eng::Object::Destroy(gameObject());
    else gameObject()->SetActive(false);
}
