#include "core/interface/MapIcon.h"

#include "core/conditions/DeleteAtCreation.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(MapIcon) {}

void MapIcon::Awake() { DeleteAtCreation(gameObject()); }
