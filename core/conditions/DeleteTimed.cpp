/*
 * Passes the delay to Destroy at Start, so the time counts from there, not from creation.
 */
#include "core/conditions/DeleteTimed.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(DeleteTimed) { r.Field("time", &DeleteTimed::time); }

void DeleteTimed::Start() { eng::Object::Destroy(gameObject(), time); }
