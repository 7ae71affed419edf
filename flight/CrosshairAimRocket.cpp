#include "flight/CrosshairAimRocket.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(CrosshairAimRocket) {}
