/*
 * Registers the component with an empty body, so it exposes no fields.
 */
#include "core/devtools/SavePlaneTemplate.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(SavePlaneTemplate) {}
