/*
 * Start draws one speed for the whole list, so the objects turn at the same rate, and Update
 * applies it through the axis mapping of RotateByAxis.
 */
#include "core/motion/RotateByAxisExt.h"

#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/Reflect.h"

using namespace eng;

ZEL_REGISTER(RotateByAxisExt) {
    r.Field("axis", &RotateByAxisExt::axis);
    r.Field("speedMin", &RotateByAxisExt::speedMin);
    r.Field("speedMax", &RotateByAxisExt::speedMax);
    r.Field("objects", &RotateByAxisExt::objects);
}

void RotateByAxisExt::Start() { speed = Random::Range(speedMin, speedMax); }

void RotateByAxisExt::Update() {
    const Vector3 v = RotateByAxis::AxisVector(axis);
    if (v == Vector3::zero) return;
    // Space::Self uses each object's own axis; empty handles are skipped.
    for (auto& h : objects)
        if (Transform* t = h.get()) t->Rotate(v, speed * Time::deltaTime(), Space::Self);
}
