/*
 * Registers the hull's side under the name "party" for reflection.
 */
#include "combat/Hull.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(Hull) { r.Field("party", &Hull::party); }
