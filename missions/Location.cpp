#include "missions/Location.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(Location) {}

void Location::Awake() { instance = eng::Handle<Location>(this); }

void Location::OnDestroy() {
    if (instance.get() == this) instance = {};
}
