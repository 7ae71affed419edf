/*
 * Registers the component without fields, so scene data can carry it.
 */
#include "core/conditions/Party.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(Party) {}
