/*
 * Runs at order 999, so casts queued in the frame's earlier steps join the batch.
 */
#include "core/casts/PhysicsAsyncLateMono.h"

#include "core/casts/PhysicsAsync.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(PhysicsAsyncLateMono) { r.Order(999); }

void PhysicsAsyncLateMono::LateUpdate() { PhysicsAsync::LateStep(); }
