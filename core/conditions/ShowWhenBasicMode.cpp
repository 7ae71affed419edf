#include "core/conditions/ShowWhenBasicMode.h"

#include "career/Player.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(ShowWhenBasicMode) { r.Field("destroyIfNotShow", &ShowWhenBasicMode::destroyIfNotShow); }

void ShowWhenBasicMode::Awake() {
    if (Player::basicMode) return;
    if (destroyIfNotShow) eng::Object::Destroy(gameObject());
    else gameObject()->SetActive(false);
}
