/*
 * Runs at order -999, so answers from PhysicsAsync::Step arrive before ordinary components update.
 */
#include "core/casts/PhysicsAsyncEarlyMono.h"

#include "core/casts/PhysicsAsync.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(PhysicsAsyncEarlyMono) { r.Order(-999); }

void PhysicsAsyncEarlyMono::Update() { PhysicsAsync::Step(); }
