/*
 * Passes its own object to DeleteAtCreation as soon as it awakes.
 */
#include "core/MapIcon.h"

#include "core/DeleteAtCreation.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(MapIcon) {}

void MapIcon::Awake() { DeleteAtCreation(gameObject()); }
