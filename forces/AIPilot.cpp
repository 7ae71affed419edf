#include "forces/AIPilot.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(AIPilot) {}
