/*
 * Registers the component without fields, since its two counters are static.
 */
#include "forces/Factory.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(Factory) {}
