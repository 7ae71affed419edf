/*
 * Awake destroys the whole game object, not just this component.
 */
#include "core/interface/MapIcon.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(MapIcon) {}

void MapIcon::Awake() { eng::Object::Destroy(gameObject()); }
