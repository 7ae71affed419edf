/*
 * Registers a component that exposes no fields to reflection.
 */
#include "core/SavePlaneTemplate.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(SavePlaneTemplate) {}
