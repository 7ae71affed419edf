/*
 * Update maps the axis to a unit vector and turns by speed times frame time, so the default 900
 * gives 18 degrees in a 0.02 second frame.
 */
#include "core/motion/RotateByAxis.h"

#include "engine/base/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

using namespace eng;

ZEL_REGISTER(RotateByAxis) {
    r.Field("axis", &RotateByAxis::axis);
    r.Field("speed", &RotateByAxis::speed);
}

Vector3 RotateByAxis::AxisVector(Axis a) {
    switch (a) {
        case Axis::X: return Vector3::right;
        case Axis::Y: return Vector3::up;
        case Axis::Z: return Vector3::forward;
    }
    // Reached by a number outside the enum; Update then skips the turn.
    return Vector3::zero;
}

void RotateByAxis::Update() {
    const Vector3 v = AxisVector(axis);
    if (v == Vector3::zero) return;
    transform()->Rotate(v, speed * Time::deltaTime(), Space::Self);
}
