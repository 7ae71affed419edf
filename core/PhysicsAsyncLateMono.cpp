/*
 * Drives PhysicsAsync::LateStep from each LateUpdate, registered with order 999.
 */
#include "core/PhysicsAsyncLateMono.h"

#include "core/PhysicsAsync.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(PhysicsAsyncLateMono) { r.Order(999); }

void PhysicsAsyncLateMono::LateUpdate() { PhysicsAsync::LateStep(); }
