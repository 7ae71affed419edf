// The frame loop: runs the steps of every component and the hooks of the engine services.
#pragma once
#include <functional>
#include <string>

namespace eng {

/// Points in the frame where engine services plug in, in frame order.
enum class FramePhase {
    Input,             // poll events and devices
    PhysicsStepBegin,  // each fixed step, before the components' physics step
    PhysicsStepEnd,    // each fixed step, after it: advance rigid bodies, deliver contacts
    EarlyUpdate,       // before the components' frame step
    AfterLateUpdate,   // after every late step; then objects destroyed so far are removed
    Render,            // cameras by depth; batched casts run on workers meanwhile
    AfterRender,       // work that ran during rendering is completed
    EndOfFrame,        // after end-of-frame routines, deferred destroys and a pending scene load
    SceneUnload,       // the old scene's objects are about to be removed
    SceneLoaded,       // a new scene's objects exist
    Shutdown,
    Count
};

struct EngineOptions {
    bool headless = true;
    /// Frame length in seconds for deterministic headless runs; 0 uses the real clock.
    float fixedFrameLength = 1.0f / 60.0f;
    /// Holds frames to Application::targetFrameRate: for a window (its vertical sync may have no
    /// effect: software GL, virtual displays) and a run that goes on until it quits. Runs of a counted
    /// number of frames (tests, tools) go as fast as they can.
    bool paced = false;
};

class Engine {
public:
    static void Init(const EngineOptions& options = {});
    static bool initialized();
    static const EngineOptions& options();
    /// Runs one whole frame.
    static void RunFrame();
    /// Runs frames until Quit() or `maxFrames` (0: no limit).
    static void Run(int64_t maxFrames = 0);
    /// Removes every object and resets time; hooks stay registered.
    static void Shutdown();

    static int AddHook(FramePhase phase, std::function<void()> fn, int order = 0);
    static void RemoveHook(int id);
    /// Runs the hooks of one phase (the loop and the scene loader call it).
    static void RunPhase(FramePhase phase);

    /// Application events, delivered to every component.
    static void SendApplicationFocus(bool focused);
    static void SendApplicationPause(bool paused);

    /// Sets the next frame's length (tests step time precisely).
    static void SetNextFrameLength(float seconds);
};

/// Facts and switches of the running program.
class Application {
public:
    /// Frame-rate cap (-1 or 0: none); paced runs (EngineOptions::paced) honour it.
    static inline int targetFrameRate = -1;
    /// Vertical sync count (0 off, 1 every refresh, 2 every second refresh).
    static inline int vSyncCount = 1;
    static inline bool isFocused = true;
    static inline bool isHeadless = true;
    static inline bool isQuitting = false;
    /// Asks the frame loop to stop after the current frame.
    static void Quit() { quitRequested = true; }
    static inline bool quitRequested = false;
};

}  // namespace eng
