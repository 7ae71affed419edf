/*
 * Keeps the latest awakened component in a static handle, so At can be called from any code
 * without a reference to it.
 */
#include "core/devtools/DbgBreakpoint.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(DbgBreakpoint) { r.Field("breakpointAt", &DbgBreakpoint::breakpointAt); }

void DbgBreakpoint::At(eng::GameObject* go) {
    DbgBreakpoint* d = instance.get();
    if (!d || !go) return;
    // The volatile write keeps the comparison in optimised builds.
    [[maybe_unused]] volatile bool hit = go == d->breakpointAt.get();  // break here when hit
}

void DbgBreakpoint::Awake() { instance = eng::Handle<DbgBreakpoint>(this); }

void DbgBreakpoint::OnDestroy() {
    // An older component must not clear the handle of a newer one.
    if (instance.get() == this) instance = {};
}
