/*
 * Stores a curve as keys sorted by strictly increasing time and evaluates it by cubic
 * interpolation. Constructors, SetKeys, MoveKey and the factory functions all insert through
 * AddKey, which keeps the order and refuses NaN and duplicate times. Evaluate depends on that for
 * its binary search and its division by the key distance.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) { SetKeys(std::vector<Keyframe>(keys)); }

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) { SetKeys(keys); }

void AnimationCurve::SetKeys(const std::vector<Keyframe>& keys) {
    keys_.clear();
    for (const Keyframe& k : keys) AddKey(k);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (!(time > keys_.front().time)) return keys_.front().value; // also NaN
    if (time >= keys_.back().time) return keys_.back().value;
    // The two checks above leave a time strictly inside the curve, so the search finds neither the
    // first key nor the end, and it - 1 is valid.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    const float dt = k1.time - k0.time;
    // An infinite tangent on either side makes the segment a step that holds k0's value until k1
    // is reached.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt. For
    // EaseInOut(0, 0, 1, 10) at 0.25, h01 is 0.15625 and the result 1.5625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    if (std::isnan(key.time)) return -1;
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
    if (it != keys_.end() && it->time == key.time) return -1;
    auto pos = keys_.insert(it, key);
    return static_cast<int>(pos - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    int i = AddKey(Keyframe(time, value));
    // Only the new key is smoothed; its neighbours keep their tangents.
    if (i >= 0) SmoothTangents(i);
    return i;
}

void AnimationCurve::SmoothTangents(int index) {
    if (index < 0 || index >= length()) return;
    Keyframe& k = keys_[static_cast<size_t>(index)];
    float slope = 0.0f;
    if (index > 0 && index + 1 < length()) {
        const Keyframe& a = keys_[static_cast<size_t>(index - 1)];
        const Keyframe& b = keys_[static_cast<size_t>(index + 1)];
        // Neighbours at (0, 0) and (4, 8) give a slope of 2, whatever the key's own value is.
        slope = (b.value - a.value) / (b.time - a.time);
    }
    k.inTangent = k.outTangent = slope;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    Keyframe moved = key;
    const float oldTime = keys_[static_cast<size_t>(index)].time;
    // Erased before the clash test so the key cannot clash with itself. Its old time is then free,
    // so falling back to it always lets AddKey succeed.
    keys_.erase(keys_.begin() + index);
    auto clash = std::lower_bound(keys_.begin(), keys_.end(), moved, ByTime);
    if ((clash != keys_.end() && clash->time == moved.time) || std::isnan(moved.time)) moved.time = oldTime;
    return AddKey(moved);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve{Keyframe(t0, v0)};
    // Equal times were handled above, so this never divides by zero. Reversed times give the same
    // slope, and the keys are sorted on insertion.
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve{Keyframe(t0, v0, slope, slope), Keyframe(t1, v1, slope, slope)};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve{Keyframe(t0, v0)};
    return AnimationCurve{Keyframe(t0, v0, 0, 0), Keyframe(t1, v1, 0, 0)};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    if (t0 == t1) return AnimationCurve{Keyframe(t0, value)};
    return AnimationCurve{Keyframe(t0, value, 0, 0), Keyframe(t1, value, 0, 0)};
}

} // namespace eng
