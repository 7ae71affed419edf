// Frame time, game time with its scale, and the fixed physics step.
#pragma once
#include <cstdint>

namespace eng {

class Time {
public:
    /// Game time since start (scaled).
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float deltaTime() { return deltaTime_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float realtimeSinceStartup();
    static int frameCount() { return static_cast<int>(frameCount_); }
    static float timeScale() { return timeScale_; }
    /// 0 pauses game time; negative values are taken as 0.
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float s) { fixedDeltaTime_ = s > 0 ? s : fixedDeltaTime_; }
    /// Game time at the current physics step.
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    /// Longest frame step game time takes (a stall does not run a burst of physics steps).
    static float maximumDeltaTime() { return maximumDeltaTime_; }

private:
    friend class Engine;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double fixedTime_ = 0;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline int64_t frameCount_ = 0;
    static inline float timeScale_ = 1;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline float maximumDeltaTime_ = 0.3333333f;
};

}  // namespace eng
