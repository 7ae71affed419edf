#include "career/PlaneStand.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(PlaneStand) { r.Field("y", &PlaneStand::y); }
