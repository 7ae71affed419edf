#include "engine/math/Vector2.h"

namespace eng {

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    if (deltaTime < 0.0f) deltaTime = Mathf::frameDeltaTime;
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 goal = target;
    Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector2 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector2 out = target + (change + temp) * decay;
    // Stop at the goal instead of passing it.
    if (Dot(goal - current, out - goal) > 0.0f) {
        out = goal;
        velocity = zero;
    }
    return out;
}

} // namespace eng
