/*
 * Registers a component without fields; its presence alone is the mark.
 */
#include "forces/Ship.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(Ship) {}
