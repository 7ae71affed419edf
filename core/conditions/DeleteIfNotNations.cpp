/*
 * Looks the player's nation up once, at Start. An empty list matches no nation, so the object is
 * then deleted.
 */
#include "core/conditions/DeleteIfNotNations.h"

#include <algorithm>

#include "career/Player.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(DeleteIfNotNations) { r.Field("nations", &DeleteIfNotNations::nations); }

void DeleteIfNotNations::Start() {
    if (std::find(nations.begin(), nations.end(), Player::nation) != nations.end())
        eng::Object::Destroy(this);
    else
        eng::Object::Destroy(gameObject());
}
