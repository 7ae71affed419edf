/*
 * Drives PhysicsAsync::Step from each Update, registered with order -999.
 */
#include "core/PhysicsAsyncEarlyMono.h"

#include "core/PhysicsAsync.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(PhysicsAsyncEarlyMono) { r.Order(-999); }

void PhysicsAsyncEarlyMono::Update() { PhysicsAsync::Step(); }
