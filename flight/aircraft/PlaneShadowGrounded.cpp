/*
 * Registers a component without fields or behaviour of its own.
 */
#include "flight/aircraft/PlaneShadowGrounded.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(PlaneShadowGrounded) {}
