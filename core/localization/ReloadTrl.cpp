/*
 * Registers a component that has no fields or behaviour of its own.
 */
#include "core/localization/ReloadTrl.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(ReloadTrl) {}
