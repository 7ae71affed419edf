/*
 * Runs the 2D spring by forwarding its arguments to the shared template, which updates velocity
 * through the reference.
 */
#include "engine/math/Vector2.h"

#include "engine/math/SmoothDampVector.h"

namespace eng {

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    return detail::SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace eng
