/*
 * Start launches a routine that waits out the frames, then the seconds, then activates the
 * objects. A wait of zero or less is skipped.
 */
#include "core/conditions/DelayedActivateObject.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(DelayedActivateObject) {
    r.Field("objects", &DelayedActivateObject::objects);
    r.Field("delayLoops", &DelayedActivateObject::delayLoops);
    r.Field("delaySec", &DelayedActivateObject::delaySec);
}

void DelayedActivateObject::Start() { StartRoutine(Activate()); }

eng::Routine DelayedActivateObject::Activate() {
    if (delayLoops > 0) co_await eng::WaitFrames(delayLoops);
    if (delaySec > 0) co_await eng::WaitForSeconds(delaySec);
    // The handles are read only after the waits, so an object destroyed meanwhile is passed over.
    for (auto& h : objects)
        if (eng::GameObject* go = h.get()) go->SetActive(true);
}
