/*
 * Compares the nations once, in Awake, so a later change of the player's nation has no effect.
 */
#include "core/conditions/DeleteIfNotNation.h"

#include "career/Player.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(DeleteIfNotNation) { r.Field("nation", &DeleteIfNotNation::nation); }

void DeleteIfNotNation::Awake() {
    if (nation != Player::nation) eng::Object::Destroy(gameObject());
    eng::Object::Destroy(this);
}
