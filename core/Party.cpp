/*
 * Registers the component with no reflected fields and no order.
 */
#include "core/Party.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(Party) {}
