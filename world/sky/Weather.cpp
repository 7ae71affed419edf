#include "world/sky/Weather.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(Weather) {}
