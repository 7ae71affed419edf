/*
 * Update sums the frame times into a clock, derives a sine offset per axis from it and moves the
 * transform by the change in that offset. The spin is separate and needs only the current frame
 * time.
 */
#include "core/motion/TransformAnimation.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

using namespace eng;

ZEL_REGISTER(TransformAnimation) {
    r.Field("positionSpeedX", &TransformAnimation::positionSpeedX);
    r.Field("positionSpeedY", &TransformAnimation::positionSpeedY);
    r.Field("positionSpeedZ", &TransformAnimation::positionSpeedZ);
    r.Field("positionDeltaX", &TransformAnimation::positionDeltaX);
    r.Field("positionDeltaY", &TransformAnimation::positionDeltaY);
    r.Field("positionDeltaZ", &TransformAnimation::positionDeltaZ);
    r.Field("rotationSpeedX", &TransformAnimation::rotationSpeedX);
    r.Field("rotationSpeedY", &TransformAnimation::rotationSpeedY);
    r.Field("rotationSpeedZ", &TransformAnimation::rotationSpeedZ);
}

void TransformAnimation::Update() {
    const float dt = Time::deltaTime();
    deltaTimeSum += dt;
    const float s = deltaTimeSum;
    if (positionSpeedX != 0 || positionSpeedY != 0 || positionSpeedZ != 0) {
        // Speeds are radians per second and deltas are amplitudes: speed 2 with delta 3 swings 3
        // each way in about 3.14 seconds. An axis with speed 0 stays at offset 0.
        const Vector3 o(positionDeltaX * std::sin(s * positionSpeedX), positionDeltaY * std::sin(s * positionSpeedY),
                        positionDeltaZ * std::sin(s * positionSpeedZ));
        // Adding only the difference keeps moves made by other code and stops the offsets from
        // piling up.
        transform()->SetLocalPosition(transform()->localPosition() + (o - prevOffset));
        prevOffset = o;
    }
    if (rotationSpeedX != 0 || rotationSpeedY != 0 || rotationSpeedZ != 0)
        transform()->Rotate(Vector3(rotationSpeedX, rotationSpeedY, rotationSpeedZ) * dt, Space::Self);
}
