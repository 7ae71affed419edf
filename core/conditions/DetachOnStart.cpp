/*
 * Unparents the object so that it no longer goes when its former parent is destroyed. The default
 * destroyTime of -1 sets no timer.
 */
#include "core/conditions/DetachOnStart.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

ZEL_REGISTER(DetachOnStart) { r.Field("destroyTime", &DetachOnStart::destroyTime); }

void DetachOnStart::Start() {
    transform()->SetParent(nullptr, true);
    if (destroyTime > 0) eng::Object::Destroy(gameObject(), destroyTime);
}
