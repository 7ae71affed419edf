#include "core/conditions/ShowWhenAdvancedMode.h"

#include "career/Player.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(ShowWhenAdvancedMode) { r.Field("destroyIfNotShow", &ShowWhenAdvancedMode::destroyIfNotShow); }

void ShowWhenAdvancedMode::Awake() {
    if (Player::advancedMode) return;
    if (destroyIfNotShow) eng::Object::Destroy(gameObject());
    else gameObject()->SetActive(false);
}
