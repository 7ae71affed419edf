// Keyed float curve: cubic Hermite between keys, held flat before the first and after the last key.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/math/Keyframe.h"

namespace eng {

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in any order; sorted by time, later duplicates of a time dropped.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(const std::vector<Keyframe>& keys);

    /// 0 for an empty curve, the value for a single key.
    float Evaluate(float time) const;

    /// Index of the new key, or -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    /// Adds a key with smooth tangents (the slope between its neighbours; flat at the ends).
    int AddKey(float time, float value);
    /// Replaces key index; returns its new index. If another key already sits at key.time, the old
    /// key's time is kept. -1 for a bad index.
    int MoveKey(int index, const Keyframe& key);
    /// Ignores a bad index.
    void RemoveKey(int index);
    void SetKeys(const std::vector<Keyframe>& keys);
    /// Sets the tangents of key index to the slope between its neighbours.
    void SmoothTangents(int index);

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int i) const { return keys_.at(static_cast<size_t>(i)); }

    /// Straight line from (t0, v0) to (t1, v1); one key when t0 == t1.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// Flat tangents at both ends: ease in and out.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

private:
    std::vector<Keyframe> keys_;
};

} // namespace eng
