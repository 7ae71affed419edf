// The critically damped spring behind Vector2::SmoothDamp and Vector3::SmoothDamp (one algorithm for
// both vector sizes). Internal to engine/math.
#pragma once
#include <algorithm>

#include "engine/math/Mathf.h"

namespace eng::detail {

template <class V>
V SmoothDampVector(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (deltaTime < 0.0f) deltaTime = Mathf::frameDeltaTime;
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V goal = target;
    V change = V::ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const V temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    V out = target + (change + temp) * decay;
    // Stop at the goal instead of passing it.
    if (V::Dot(goal - current, out - goal) > 0.0f) {
        out = goal;
        velocity = V::zero;
    }
    return out;
}

}  // namespace eng::detail
