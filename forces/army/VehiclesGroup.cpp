/*
 * Registers the component and exposes its template list to scene data.
 */
#include "forces/army/VehiclesGroup.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"

ZEL_REGISTER(VehiclesGroup) { r.Field("vehicles", &VehiclesGroup::vehicles); }
