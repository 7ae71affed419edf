#include "world/L_O_D.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(L_O_D) {}
